/*
 * Holds a string and its style; the setters only store, and the next `Paint` picks up what they
 * left.
 */
#pragma once

#include <string>

#include "engine/render/text/text_layout.h"
#include "engine/ui/ui_element.h"

/// A text set into its rectangle.
class Text : public UiElement {
 public:
  const std::string& GetText() const { return _text; }
  void SetText(std::string text) { _text = std::move(text); }
  void SetColor(Color color) { _style.color = color; }

  void Paint(Overlay& overlay, Color& tint) override;

 protected:
  void Describe(Fields& fields) override;

 private:
  std::string _text;
  TextStyle _style;
  // Refilled by `Paint`, so between paints it may lag behind the text and style.
  TextLayout _layout;
};
