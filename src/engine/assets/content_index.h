#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/assets/json.h"

/// The list of baked assets. Names are looked up here and never become paths.
class ContentIndex {
 public:
  struct Entry {
    /// Within the content folder, for messages.
    std::string file;
    /// Where the file is on this device.
    std::string path;
    /// What the index says of the asset, with the path under "file".
    std::shared_ptr<const Json> facts;

    /// The asset's JSON file, parsed; its facts where the file is of another sort.
    Json Source() const;
  };

  /// Reads the index of each of the host's content folders.
  ContentIndex();

  /// Lays the assets of one more folder over those already listed.
  void AddFolder(const std::string& folder);
  const Entry* Find(const std::string& kind, const std::string& name) const;

 private:
  std::map<std::string, std::map<std::string, Entry>> _kinds;
};
