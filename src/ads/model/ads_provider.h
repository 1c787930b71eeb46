#pragma once

#include <vector>

#include "ads/model/ad.h"

/// The ads of one network, at most one of each format.
class IAdsProvider {
 public:
  virtual ~IAdsProvider() = default;

  virtual std::vector<Zentar::Ads::Ad*> Ads() = 0;

  /// The ads that are a `T`.
  template <class T>
  std::vector<T*> AdsOf() {
    std::vector<T*> found;
    for (Zentar::Ads::Ad* ad : Ads()) {
      if (T* match = dynamic_cast<T*>(ad)) found.push_back(match);
    }
    return found;
  }

  /// The first ad that is a `T`, or null.
  template <class T>
  T* First() {
    const std::vector<T*> found = AdsOf<T>();
    return found.empty() ? nullptr : found.front();
  }
};
