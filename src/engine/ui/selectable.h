#pragma once

#include "engine/assets/resources.h"
#include "engine/ui/touch_area.h"

class AudioClip;

/// What all controls share: they sink and click when pressed, and go dim when switched off.
class Selectable : public TouchArea, public IPointerHandler {
 public:
  bool Interactable() const { return _interactable; }
  void SetInteractable(bool interactable) { _interactable = interactable; }
  /// A control that was not interactable when the finger came down is not pressed.
  bool IsPressed() const { return _pressed; }

  void Paint(Overlay& overlay, Color& tint) override;
  void OnPointerDown(Vec2 point) override;
  void OnPointerUp() override;
  void OnPointerClick() override;

 protected:
  void Describe(Fields& fields) override;
  void OnDisable() override { OnPointerUp(); }

  virtual void OnPressedChanged(bool /*pressed*/) {}
  virtual void OnClicked() {}

 private:
  void SetPressed(bool pressed);

  bool _interactable = true;
  /// What sinks under the finger, and how far.
  Ref<RectTransform> _face;
  float _pressDepth = 8;
  Color _disabledTint{0.5f, 0.56f, 0.62f, 1};
  Asset<AudioClip> _sound;
  bool _pressed = false;
  bool _mayClick = false;
};
