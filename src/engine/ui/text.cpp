/*
 * Lays the text out at each paint for the rectangle's current size, then adds it from the bottom
 * left corner.
 */
#include "engine/ui/text.h"

#include "engine/assets/fields.h"
#include "engine/render/overlay.h"

void Text::Paint(Overlay& overlay, Color& tint) {
  if (_text.empty() || tint.a <= 0) return;
  const Rect area = GetRect().LocalRect();
  _layout.Set(_text, _style, area.Size());
  overlay.AddText(_layout, area.min, tint);
}

void Text::Describe(Fields& fields) {
  fields.Add("text", _text);
  _style.Describe(fields);
}
