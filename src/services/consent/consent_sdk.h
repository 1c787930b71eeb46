#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "services/sdk_error.h"

enum class ConsentStatus { Unknown, NotRequired, Required, Obtained };
enum class DebugGeography { Disabled, EEA };

struct ConsentDebugSettings {
  DebugGeography geography = DebugGeography::Disabled;
  std::vector<std::string> testDeviceHashedIds;
};

struct ConsentRequest {
  bool tagForUnderAgeOfConsent = false;
  std::optional<ConsentDebugSettings> debugSettings;
};

/// A loaded form, good for one show.
class ConsentForm {
 public:
  virtual ~ConsentForm() = default;

  virtual void Show(std::function<void(SdkError)> dismissed) = 0;
};

/// Asks the player about personalised ads. Every request completes, on the main thread.
class ConsentSdk {
 public:
  using FormCompletion = std::function<void(std::shared_ptr<ConsentForm>, SdkError)>;

  virtual ~ConsentSdk() = default;

  virtual void Update(const ConsentRequest& request, std::function<void(SdkError)> completed) = 0;
  /// `Obtained` means that the player has answered, whichever way.
  virtual ConsentStatus Status() const = 0;
  virtual bool IsFormAvailable() const = 0;
  virtual void LoadForm(FormCompletion completed) = 0;
};
