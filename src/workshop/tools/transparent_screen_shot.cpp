/*
 * Saves pictures of the weapon while a key is held, under a name made of the weapon's identifier
 * and the time. The layers the camera draws are narrowed for the picture and set again after it.
 */
#include "workshop/tools/transparent_screen_shot.h"

#include <ctime>

#include <fmt/core.h>

#include "engine/assets/fields.h"
#include "engine/input/input.h"
#include "engine/screen.h"
#include "foundation/utilities/date_time.h"
#include "workshop/flow/level_manager.h"
#include "workshop/tools/capture_screenshot.h"

namespace {

std::string TimeStamp() {
  constexpr int kDaysBefore1970 = 719'162;
  // Counts from the first day of year 1, where a default DateTime has to stand for this to hold.
  const TimeSpan since1970 = DateTime::Now() - (DateTime() + kOneDay * kDaysBefore1970);
  const auto millis = std::chrono::duration_cast<std::chrono::milliseconds>(since1970).count();
  const auto seconds = static_cast<std::time_t>(millis / 1000);
  // Sized from the pattern: 19 characters and the terminator.
  char text[sizeof "yyyy-MM-dd_HH-mm-ss"] = "";
  std::strftime(text, sizeof text, "%Y-%m-%d_%H-%M-%S", std::gmtime(&seconds));
  // The milliseconds keep pictures from the same second apart; 7 is written as 007.
  return fmt::format("{}-{:03}", text, millis % 1000);
}

}  // namespace

void TransparentScreenShot::Describe(Fields& fields) { fields.Add("UseSimple", UseSimple); }

void TransparentScreenShot::OnFrame() {
  if (!Input::KeyHeld(Key::S)) return;
  const std::string path = fmt::format("Screenshots/capture_ {}_ + {}.png",
                                       Build::LevelManager::Instance()->WeaponId(), TimeStamp());
  const auto capture = UseSimple ? CaptureScreenshot::SimpleCaptureTransparentScreenshot
                                 : CaptureScreenshot::CaptureTransparentScreenshot;
  const LayerMask foreground = Layers::Mask({"Gun", "Default", "UI"});
  const Ref<Camera> camera = Camera::Main();
  camera->SetCullingMask(UseSimple ? foreground : Layers::Mask({"Gun"}));
  capture(*camera, Screen::Width(), Screen::Height(), path);
  // The camera is left with the foreground layers, whatever it drew before.
  camera->SetCullingMask(foreground);
}
