/*
 * Lists the style's fields under their own names, straight into the list of whoever holds the
 * style, as `WorldText` does next to its text and box.
 */
#include "engine/render/text/text_style.h"

#include "engine/assets/fields.h"

void TextStyle::Describe(Fields& fields) {
  fields.Add("font", font);
  fields.Add("size", size);
  fields.Add("minSize", minSize);
  fields.Add("color", color);
  fields.Add("align", align);
  fields.Add("verticalAlign", verticalAlign);
  fields.Add("wrap", wrap);
  fields.Add("lineSpacing", lineSpacing);
  fields.Add("letterSpacing", letterSpacing);
  fields.Add("outline", outline);
  fields.Add("drop", drop);
  fields.Add("outlineColor", outlineColor);
}
