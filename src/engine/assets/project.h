#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/assets/resources.h"

/// The "Project" asset: what the engine needs to be told about the game.
class Project : public DataAsset {
 public:
  static const Project& Current();

  std::string productName;
  std::string identifier;
  std::string version;
  /// By build index; the game starts in the first.
  std::vector<std::string> scenes;
  std::map<std::string, int> layers;

 protected:
  void Describe(Fields& fields) override;
};
