/*
 * Keeps the key-value pairs in two maps that must agree: one leads from a key to its value, file
 * and line number, the other from a file to its JSON lines. The static calls reach both through
 * `Store`, which creates and loads the component when needed. Loading takes the file list from a
 * preference and parses each listed file. A change updates both maps and then rewrites the one
 * file concerned. For every entry, `lineNo` must be the index of its line in that file's vector.
 */
#include "foundation/saves/data_manager.h"

#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>

#include <fmt/core.h>

#include "engine/application.h"
#include "engine/assets/record_json.h"
#include "engine/files.h"
#include "engine/preferences/preferences.h"

namespace fs = std::filesystem;

namespace {

struct KeyValue {
  // Stays empty when the line could not be parsed, which tells a damaged line from one whose key
  // is an empty text.
  std::optional<std::string> key;
  std::string value;

  void Describe(Fields& fields) {
    fields.Add("key", key);
    fields.Add("value", value);
  }
};

struct FilePaths {
  std::vector<std::string> filePaths;

  void Describe(Fields& fields) { fields.Add("filePaths", filePaths); }
};

// Damaged JSON yields a default record, so one bad line costs only itself and a bad file list
// reads as no files.
template <class Record>
Record ParseOrEmpty(const std::string& json) {
  try {
    return FromJson<Record>(json);
  } catch (const ContentError&) {
    return {};
  }
}

template <class Number>
Number ParseNumber(const std::string& text) {
  std::istringstream in(text);
  Number number = 0;
  // The whole text must be used up: "12" gives 12, while "12abc", or "12.5" read as an `int`,
  // gives 0.
  return in >> number && in.eof() ? number : 0;
}

/// The list of files is stored text, so it must not lead to files that are not the store's own.
bool IsDataFile(const fs::path& path) {
  const std::string name = path.filename().string();
  // Rebuilding the path from the bare name and comparing refuses any other folder, even when the
  // file name fits.
  return path == fs::path(Application::DataFolder()) / name && name.starts_with("data_") &&
         name.ends_with("_file.json");
}

}  // namespace

void DataManager::SetInt(const std::string& key, int value) {
  SetString(key, std::to_string(value));
}

void DataManager::SetFloat(const std::string& key, float value) {
  // The shortest text that reads back as the same float, so 0.1f is stored as "0.1".
  SetString(key, fmt::format("{}", value));
}

void DataManager::SetString(const std::string& key, const std::string& value) {
  Store().Set(key, value);
}

int DataManager::GetInt(const std::string& key, int defValue) {
  return HasKey(key) ? ParseNumber<int>(GetString(key)) : defValue;
}

float DataManager::GetFloat(const std::string& key, float defValue) {
  return HasKey(key) ? ParseNumber<float>(GetString(key)) : defValue;
}

std::string DataManager::GetString(const std::string& key, const std::string& defValue) {
  return HasKey(key) ? Store()._keyValueDict.at(key).value : defValue;
}

bool DataManager::HasKey(const std::string& key) { return Store()._keyValueDict.contains(key); }

void DataManager::DeleteKey(const std::string& key) {
  // `Delete` extracts the entry and needs it to exist, so a missing key must stop here.
  if (HasKey(key)) Store().Delete(key);
}

void DataManager::DeleteAll() {
  // The preference still lists the files, so the reload finds them missing, takes them as empty
  // and lets `FileWithRoom` use them again.
  for (const auto& file : Store()._keyStringsForFileDict) fs::remove(file.first);
  Store().Load();
}

DataManager& DataManager::Store() {
  if (!Instance()) GameObject::Create("DataManager").AddComponent<DataManager>();
  // A file that could not be read must not pass for an empty one, and then be overwritten.
  if (!Instance()->_loaded) Instance()->Load();
  return *Instance();
}

void DataManager::Load() {
  // Stays false if reading a file throws, so the next `Store` call starts over. Clearing the maps
  // keeps half a load from mixing with that one.
  _loaded = false;
  _keyValueDict.clear();
  _keyStringsForFileDict.clear();
  const auto listed = ParseOrEmpty<FilePaths>(Preferences::GetString(FILE_PATH_KEY));
  for (const std::string& path : listed.filePaths) {
    // A path listed twice gets one entry, so its file is loaded once.
    if (IsDataFile(path)) _keyStringsForFileDict.try_emplace(path);
  }
  for (const auto& file : _keyStringsForFileDict) LoadFile(file.first);
  _loaded = true;
}

void DataManager::LoadFile(const std::string& path) {
  std::vector<std::string>& lines = _keyStringsForFileDict.at(path);
  // A file is listed before it is first written, so a listed file may not exist yet and counts as
  // empty.
  std::istringstream file(fs::exists(path) ? ReadFile(path) : "");
  for (std::string line; std::getline(file, line);) {
    const auto entry = ParseOrEmpty<KeyValue>(line);
    // The first line with a key wins. Skipped lines are not kept in `lines`, so the next write of
    // this file drops them.
    if (!entry.key || _keyValueDict.contains(*entry.key)) continue;
    // Counts kept lines, not those in the file: after one good and one damaged line, the next good
    // one gets 1. It must be taken before the push.
    _keyValueDict[*entry.key] = {entry.value, path, lines.size()};
    lines.push_back(line);
  }
}

void DataManager::Set(const std::string& key, const std::string& value) {
  if (!_keyValueDict.contains(key)) {
    const std::string path = FileWithRoom();
    // The size before the append is the index of the new line. The blank line appended next is
    // filled in below, where new and existing keys share one path.
    _keyValueDict[key] = {"", path, _keyStringsForFileDict.at(path).size()};
    _keyStringsForFileDict.at(path).emplace_back();
  }
  KeyValueWithDetails& entry = _keyValueDict.at(key);
  entry.value = value;
  _keyStringsForFileDict.at(entry.filePath).at(entry.lineNo) = ToJson(KeyValue{key, value});
  WriteFile(entry.filePath);
}

void DataManager::Delete(const std::string& key) {
  const KeyValueWithDetails gone = _keyValueDict.extract(key).mapped();
  std::vector<std::string>& lines = _keyStringsForFileDict.at(gone.filePath);
  lines.erase(lines.begin() + static_cast<std::ptrdiff_t>(gone.lineNo));
  for (auto& [otherKey, entry] : _keyValueDict) {
    if (entry.filePath == gone.filePath && entry.lineNo > gone.lineNo) --entry.lineNo;
  }
  WriteFile(gone.filePath);
}

// Returns the first file, in path order, that is below the limit. Only when all are full does it
// add one, and by then `list` holds every known path.
std::string DataManager::FileWithRoom() {
  FilePaths list;
  for (const auto& [path, lines] : _keyStringsForFileDict) {
    if (lines.size() < MAX_LINE_PER_FILE) return path;
    list.filePaths.push_back(path);
  }
  for (size_t number = list.filePaths.size();; ++number) {
    const std::string path =
        fs::path(Application::DataFolder()) / fmt::format("data_{}_file.json", number);
    // The count of files is just a first guess at a free number: with 0 and 2 taken it tries 2,
    // then settles on 3.
    if (!_keyStringsForFileDict.try_emplace(path).second) continue;
    list.filePaths.push_back(path);
    // Listed and flushed before the file is written, because a file that is not on the list would
    // never be loaded.
    Preferences::SetString(FILE_PATH_KEY, ToJson(list));
    Preferences::Flush();
    return path;
  }
}

// The old file stays whole until the new one is, so a crash loses nothing.
void DataManager::WriteFile(const std::string& path) const {
  const std::string draft = path + ".new";
  std::ofstream file;
  // Makes a failed open, write or close throw, so that the rename below is not reached with an
  // incomplete draft.
  file.exceptions(std::ios::failbit | std::ios::badbit);
  file.open(draft);
  for (const std::string& line : _keyStringsForFileDict.at(path)) file << line << '\n';
  file.close();
  fs::rename(draft, path);
}
