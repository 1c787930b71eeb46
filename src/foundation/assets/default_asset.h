#pragma once

#include "engine/assets/resources.h"
#include "engine/shared.h"

/// The one asset of class `T`, loaded on first use and kept for the run. Null while it is missing.
template <class T>
const Asset<T>& DefaultAsset(const char* name) {
  Asset<T>& kept = Shared<Asset<T>>();
  if (!kept) kept = Resources::Find<T>(name);
  return kept;
}
