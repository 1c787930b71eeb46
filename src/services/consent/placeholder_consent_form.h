#pragma once

#include <functional>
#include <optional>

#include "engine/input/input.h"
#include "engine/scene/component.h"

/// The form that the consent stand-in draws. It keeps all input from the game until it is answered.
class PlaceholderConsentForm : public Component {
 public:
  /// `answered` gets whether the player accepted.
  static void Open(std::function<void(bool)> answered);

 protected:
  void DescribeActions(Actions& actions) override;

 private:
  void Answer(bool accepted);

  std::function<void(bool)> _answered;
  std::optional<InputBlock> _inputBlock;
};
