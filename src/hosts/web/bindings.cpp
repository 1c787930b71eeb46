// All that the page may call. The free functions need a living `Game`.

#include <emscripten/bind.h>

#include "engine/application.h"
#include "engine/game_time.h"
#include "engine/input/input_device.h"
#include "engine/screen.h"
#include "hosts/inspection/query.h"
#include "hosts/inspection/targets.h"
#include "hosts/web/web_game.h"

using emscripten::val;

namespace {

// Asked for on each call and not kept here, so no reference outlives the call that uses it.
InputDevice& Controls() { return Shared<InputDevice>(); }

// The page calls plain functions, so this and the ones below pass its input on to the shared
// device.
void PushTouch(int finger, TouchPhase phase, Vec2 place) {
  Controls().PushTouch(finger, phase, place);
}
void PushKey(Key key, bool down) { Controls().PushKey(key, down); }
void SetAcceleration(float x, float y, float z) { Controls().SetAcceleration({x, y, z}); }
void Shake() { Controls().Shake(); }
void CancelInput() { Controls().CancelAll(); }

void Resize(int width, int height, Vec2 safeMin, Vec2 safeMax) {
  Screen::Resize(width, height);
  Screen::SetSafeArea({safeMin, safeMax});
}

/// Gives `{value}` or `{error}`, as a C++ exception would reach the page as a bare number.
template <class Read>
val Answer(Read read) {
  val answer = val::object();
  try {
    // `read` runs before anything is set, so an answer holds either a value or an error, never
    // both. Only exceptions derived from std::exception are caught.
    answer.set("value", read());
  } catch (const std::exception& error) {
    answer.set("error", std::string(error.what()));
  }
  return answer;
}

// The page can tell two cases apart: `{value: null}` when the object does not exist now, and
// `{error}` when the query makes no sense.
val Query(const std::string& query) {
  return Answer([&] {
    const std::optional<std::string> reading = ReadQuery(query);
    return reading ? val(*reading) : val::null();
  });
}

// The point reaches the page as `{value: [x, y]}`. A target that is missing or off the screen
// gives `{error}`.
val Point(const std::string& target) {
  return Answer([&] { return TargetPoint(target); });
}

}  // namespace

EMSCRIPTEN_BINDINGS(dryfire) {
  using namespace emscripten;

  // A Vec2 crosses as an array of two numbers, x first, in both directions. `resize`, `pushTouch`
  // and `point` depend on this.
  value_array<Vec2>("Vec2").element(&Vec2::x).element(&Vec2::y);
  enum_<TouchPhase>("TouchPhase")
      .value("Began", TouchPhase::Began)
      .value("Moved", TouchPhase::Moved)
      .value("Ended", TouchPhase::Ended)
      .value("Canceled", TouchPhase::Canceled);
  // The page can name only the keys listed here; another one needs a line of its own before
  // `pushKey` can send it.
  enum_<Key>("Key")
      .value("Escape", Key::Escape)
      .value("KeyR", Key::R)
      .value("KeyS", Key::S)
      .value("KeyG", Key::G);

  // The page makes the game with `new` and must call `delete()` on it, as JavaScript does not run
  // C++ destructors by itself.
  class_<WebGame>("Game")
      .constructor<val>()
      .function("start", &WebGame::Start)
      .function("step", &WebGame::Step)
      .function("setPaused", &WebGame::SetPaused)
      .function("hasQuit", &WebGame::HasQuit)
      .function("unlockAudio", &WebGame::UnlockAudio)
      .function("onContextLost", &WebGame::OnContextLost);

  function("targetFrameRate", &Application::TargetFrameRate);
  function("resize", &Resize);
  function("pushTouch", &PushTouch);
  function("pushKey", &PushKey);
  function("setAcceleration", &SetAcceleration);
  function("shake", &Shake);
  function("cancelInput", &CancelInput);

  // These two go through Answer, while the ones below are bound directly and return their plain
  // result.
  function("query", &Query);
  function("point", &Point);
  function("compare", &Compare);
  function("tree", &DescribeTree);
  function("time", &Time::UnscaledNow);
}
