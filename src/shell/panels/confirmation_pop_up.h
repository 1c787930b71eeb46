/*
 * Shows one question at a time: both buttons and Escape end in the same private step, which
 * answers the stored callback and hides the panel.
 */
#pragma once

#include <functional>
#include <string>

#include "engine/ui/text.h"
#include "foundation/panels/panel.h"

/// A plain yes-or-no question, which Escape answers with no.
class ConfirmationPopUp : public Core::Panel {
 public:
  struct ViewModel {
    std::string title;
    std::string message;
    std::function<void(bool)> onResult;
  };

  using Panel::Show;
  // Replaces the previous question, whose callback is dropped unanswered if it is still pending.
  void Show(const std::string& title, const std::string& message,
            std::function<void(bool)> callback);
  void OnClickPositive() { Answer(true); }
  void OnClickNegative() { Answer(false); }

 protected:
  void Describe(Fields& fields) override;
  void DescribeActions(Actions& actions) override;
  void OnFrame() override;

 private:
  void Answer(bool yes);

  Ref<Text> _titleTxt;
  Ref<Text> _messageTxt;
  ViewModel _mViewModel;
};
