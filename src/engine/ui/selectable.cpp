/*
 * Turns touches into a pressed state, a sound, a sinking face and a click. `_mayClick` remembers
 * whether the control was interactable when the finger came down, so a click counts only if it was
 * so then and still is at the end.
 */
#include "engine/ui/selectable.h"

#include "engine/assets/fields.h"
#include "engine/audio/audio_source.h"

void Selectable::Paint(Overlay&, Color& tint) {
  if (!_interactable) tint = tint * _disabledTint;
}

void Selectable::OnPointerDown(Vec2) {
  _mayClick = _interactable;
  if (!_interactable) return;
  if (_sound) AudioSource::PlayClipAtPoint(_sound, Vec3(0));
  SetPressed(true);
}

void Selectable::OnPointerUp() { SetPressed(false); }

void Selectable::OnPointerClick() {
  if (_mayClick && _interactable) OnClicked();
}

void Selectable::Describe(Fields& fields) {
  TouchArea::Describe(fields);
  fields.Add("interactable", _interactable);
  fields.Add("face", _face);
  fields.Add("pressDepth", _pressDepth);
  fields.Add("disabledTint", _disabledTint);
  fields.Add("sound", _sound);
  fields.Watch("pressed", _pressed);
}

void Selectable::SetPressed(bool pressed) {
  // The face moves by a relative step, so a second release, as after `OnDisable`, must not lift it
  // again.
  if (pressed == std::exchange(_pressed, pressed)) return;
  if (_face) {
    _face->SetAnchoredPosition(_face->AnchoredPosition() +
                               Vec2(0, pressed ? -_pressDepth : _pressDepth));
  }
  OnPressedChanged(pressed);
}
