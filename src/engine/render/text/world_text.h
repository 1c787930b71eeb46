#pragma once

#include <string>

#include "engine/render/renderer.h"
#include "engine/render/text/text_layout.h"

/// A text in its object's xy plane, measured like a drawing: 100 pixels make one unit.
class WorldText : public Renderer {
 public:
  const std::string& Text() const { return _text; }
  void SetText(std::string_view text) { _text = text; }

  void Enqueue(DrawQueue& queue) override;

 protected:
  void Describe(Fields& fields) override;

 private:
  std::string _text;
  TextStyle _style;
  /// Centred on the object.
  Vec2 _box{0};
  TextLayout _layout;
};
