/*
 * Shows progress as the horizontal scale of a handle, which is also the only place where the value
 * is kept.
 */
#pragma once

#include <cmath>

#include "engine/assets/fields.h"
#include "engine/render/text/world_text.h"

/// A bar in the world, with the percentage downloaded written beside it.
class SimpleProgressBar : public Component {
 public:
  float Progress() const { return _handle->LocalScale().x; }
  void SetProgress(float value) {
    // Only the text is rounded: 0.426 reads "43%" while the handle keeps 0.426.
    _txt->SetText("Downloading " + std::to_string(std::lrint(value * 100)) + "%");
    _handle->SetLocalScale({value, _handle->LocalScale().y, _handle->LocalScale().z});
  }

 protected:
  void Describe(Fields& fields) override {
    fields.Add("_handle", _handle);
    fields.Add("_txt", _txt);
  }

 private:
  Ref<Transform> _handle;
  Ref<WorldText> _txt;
};
