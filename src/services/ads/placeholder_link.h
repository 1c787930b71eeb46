#pragma once

#include <string>

#include "engine/ui/button.h"
#include "engine/ui/text.h"

/// The tappable body of a placeholder ad. It leads nowhere, and says so for a moment when tapped.
class PlaceholderLink : public Button {
 protected:
  void Describe(Fields& fields) override;
  void OnCreate() override { _usualText = _caption->GetText(); }
  void OnEnable() override { _caption->SetText(_usualText); }
  void OnClicked() override;

 private:
  Routine Explain();

  Ref<Text> _caption;
  std::string _tappedText;
  std::string _usualText;
};
