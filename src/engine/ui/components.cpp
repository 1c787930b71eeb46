/*
 * Registers the interface components, each under the name of its class. The string is separate
 * from the class, so renaming one leaves the other as it was. `RectTransform` and `TouchArea` have
 * no include of their own here and arrive through the other headers.
 */
#include "engine/ui/components.h"

#include "engine/scene/component_registry.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/dropdown.h"
#include "engine/ui/image.h"
#include "engine/ui/slider.h"
#include "engine/ui/stack_layout.h"
#include "engine/ui/text.h"
#include "engine/ui/toggle.h"

void RegisterUiComponents() {
  RegisterComponent<Button>("Button");
  RegisterComponent<Canvas>("Canvas");
  RegisterComponent<CanvasGroup>("CanvasGroup");
  RegisterComponent<Dropdown>("Dropdown");
  RegisterComponent<Image>("Image");
  RegisterComponent<RectTransform>("RectTransform");
  RegisterComponent<Slider>("Slider");
  RegisterComponent<StackLayout>("StackLayout");
  RegisterComponent<Text>("Text");
  RegisterComponent<Toggle>("Toggle");
  RegisterComponent<TouchArea>("TouchArea");
}
