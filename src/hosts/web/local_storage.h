#pragma once

#include <emscripten/val.h>

#include "engine/preferences/preference_storage.h"

/// The preferences as one JSON object in the browser's `localStorage`, so a commit is whole or not
/// at all.
class LocalStorage : public PreferenceStorage {
 public:
  explicit LocalStorage(emscripten::val page) : _page(std::move(page)) {}

  PreferenceValues Load() override;
  bool Commit(std::span<const PreferenceChange> changes) override;

 private:
  emscripten::val _page;
};
