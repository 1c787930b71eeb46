/*
 * A tile that shows a colour, can be marked as selected and reports clicks, while its whole state
 * lives in the two objects it refers to.
 */
#pragma once

#include "engine/assets/fields.h"
#include "engine/ui/image.h"
#include "engine/ui/touch_area.h"

namespace MaterialExplorer {

/// A colour swatch that can be picked. It needs a `TouchArea` beside it.
class ColorTileUI : public Component, public IPointerHandler {
 public:
  Event<ColorTileUI&> OnClicked;

  Color GetColor() const { return displayImg->GetColor(); }
  void SetColor(Color color) { displayImg->SetColor(color); }
  // The effect object's own active flag is the selection; no second copy has to be kept in step.
  bool Selected() const { return selectedEffectGo->ActiveSelf(); }
  void SetSelected(bool selected) { selectedEffectGo->SetActive(selected); }

  // A click leaves the selection alone; a listener has to call SetSelected.
  void OnPointerClick() override { OnClicked.Raise(*this); }

 protected:
  void Describe(Fields& fields) override {
    fields.Add("selectedEffectGo", selectedEffectGo);
    fields.Add("displayImg", displayImg);
  }

 private:
  Ref<GameObject> selectedEffectGo;
  Ref<Image> displayImg;
};

}  // namespace MaterialExplorer
