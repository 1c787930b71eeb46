#pragma once

#include <map>
#include <string>
#include <vector>

#include "foundation/bases/singleton.h"

/// A key-value store in JSON-lines files of the data folder. It is made on first use, writes every
/// change at once, and lets file errors through to the caller.
class DataManager : public Singleton<DataManager> {
 public:
  static constexpr size_t MAX_LINE_PER_FILE = 10000;
  /// The preference that lists the files.
  static constexpr const char* FILE_PATH_KEY = "file_path";

  static void SetInt(const std::string& key, int value);
  static void SetFloat(const std::string& key, float value);
  static void SetString(const std::string& key, const std::string& value);
  /// Stored text that is no number reads as 0.
  static int GetInt(const std::string& key, int defValue = 0);
  static float GetFloat(const std::string& key, float defValue = 0);
  static std::string GetString(const std::string& key, const std::string& defValue = "");
  static bool HasKey(const std::string& key);
  static void DeleteKey(const std::string& key);
  static void DeleteAll();

 protected:
  void OnInit() override { Load(); }

 private:
  struct KeyValueWithDetails {
    std::string value;
    std::string filePath;
    size_t lineNo = 0;
  };

  static DataManager& Store();

  void Load();
  void LoadFile(const std::string& path);
  void Set(const std::string& key, const std::string& value);
  void Delete(const std::string& key);
  std::string FileWithRoom();
  void WriteFile(const std::string& path) const;

  std::map<std::string, KeyValueWithDetails> _keyValueDict;
  std::map<std::string, std::vector<std::string>> _keyStringsForFileDict;
  bool _loaded = false;
};
