/*
 * Makes icons of materials: one component prepares the renderer and the file name on a key press,
 * then the other photographs the result with the camera on its own object. The material and the
 * name must be set before the picture is taken.
 */
#include "workshop/tools/icon_creator.h"

#include "engine/application.h"
#include "engine/assets/fields.h"
#include "engine/input/input.h"
#include "engine/render/material.h"
#include "engine/screen.h"
#include "workshop/tools/capture_screenshot.h"

std::string IconCreator::GetScreenShotPath(const std::string& name) {
  // The folder is joined without a separator, so DataFolder() has to end in one.
  return Application::DataFolder() + "Other/screenshots/" + name + ".png";
}

void IconCreator::TakeScreenShot() {
  const Ref<Camera> camera = GetComponent<Camera>();
  // The height is passed twice, which makes the picture square.
  CaptureScreenshot::SimpleCaptureTransparentScreenshot(*camera, Screen::Height(), Screen::Height(),
                                                        GetScreenShotPath(IconName));
}

void IconCreator::Describe(Fields& fields) {
  fields.Add("_renderer", _renderer);
  fields.Add("resWidth", resWidth);
  fields.Add("resHeight", resHeight);
  fields.Add("IconName", IconName);
}

void IconCreate::TakeScreenShot() {
  _screenShotTest->SetMaterial(_material);
  // By default the property "_DetailTex1Scale" gets 0.5, 0.5, 0, 0.
  _material->SetVector(std::string(TEXTURE_NAME) + "Scale", {_textureScale, 0, 0});
  _screenShotTest->IconName = _iconName;
  _screenShotTest->TakeScreenShot();
}

void IconCreate::Describe(Fields& fields) {
  fields.Add("_screenShotTest", _screenShotTest);
  fields.Add("_material", _material);
  fields.Add("_textureScale", _textureScale);
  fields.Add("_iconName", _iconName);
}

void IconCreate::OnFrame() {
  if (Input::KeyDown(Key::S)) TakeScreenShot();
}
