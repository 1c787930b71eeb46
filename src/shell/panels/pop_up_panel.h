#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "foundation/panels/panel.h"

/// The game's one dialog. YES answers true; NO, OK and the close button answer false; Escape closes
/// it without an answer. Every callback may be absent.
class PopUpPanel : public Core::Panel {
 public:
  using Answer = std::function<void(bool)>;

  struct ViewModel {
    struct Button {
      std::string Title{};
      ::Callback Callback{};
    };

    std::string Title{};
    std::string Message{};
    std::vector<Button> Buttons{};
    /// These two are shown when they have a callback.
    Button CloseBtn{};
    Button PrivacyPolicy{};
  };

  const ViewModel& MViewModel() const { return _mViewModel; }
  /// Throws, and changes nothing, for more buttons than the panel has.
  void SetMViewModel(ViewModel model);

  void ShowAsConfirmation(const std::string& title, const std::string& message, Answer callback,
                          bool withCloseBtn = false, bool withPrivacyBtn = false,
                          Callback callBackPrivacy = {});
  void ShowInfoPanel(const std::string& title, const std::string& message, Answer callback = {},
                     bool withPrivacyBtn = false, Callback callBackPrivacy = {});
  void ShowAsInfo(const std::string& title, const std::string& message, Callback onClose = {});
  void ShowForRateOnStore(Answer callback);

  /// Hides the panel and runs `action`. A second tap, while the panel fades, does nothing.
  void OnClickButton(Callback action);
  void OnClickPrivacyPolicy(Callback action) { Invoke(action); }

 protected:
  void Describe(Fields& fields) override;
  void OnCreate() override;
  void OnFrame() override;

 private:
  void Present(ViewModel model);

  Ref<Text> _titleTxt;
  Ref<Text> _messageTxt;
  std::vector<Ref<Button>> _buttons;
  Ref<Button> _closeXBtn;
  Ref<Button> _privacyButton;
  ViewModel _mViewModel;
};
