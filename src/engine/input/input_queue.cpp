/*
 * Turns queued events into one `InputFrame` per `Advance`. Touches go first, since the pointer is
 * derived from them. `Drain` offers the events to `Apply`, which either consumes one or leaves it
 * queued because its finger or key has already changed in this frame.
 */
#include "engine/input/input_queue.h"

#include <algorithm>

namespace {

/// Applies events in order. Once one has to wait, later ones from the same source wait behind it.
template <class Event, class Source, class Apply>
void Drain(std::vector<Event>& events, Source Event::*source, Apply apply) {
  // Events that wait are packed at the front, before `waiting`, and the rest is erased. `apply`
  // must not add to `events`, as that would invalidate the iterators.
  auto waiting = events.begin();
  for (const Event& event : events) {
    const bool behind = std::any_of(events.begin(), waiting, [&](const Event& earlier) {
      return earlier.*source == event.*source;
    });
    if (behind || !apply(event)) *waiting++ = event;
  }
  events.erase(waiting, events.end());
}

Touch* FindTouch(std::vector<Touch>& touches, int fingerId) {
  for (Touch& touch : touches) {
    if (touch.fingerId == fingerId) return &touch;
  }
  return nullptr;
}

}  // namespace

void InputQueue::PushTouch(int fingerId, TouchPhase phase, Vec2 position) {
  // The way to where a finger lifts is a move like any other.
  if (phase == TouchPhase::Ended) _touchEvents.push_back({fingerId, TouchPhase::Moved, position});
  _touchEvents.push_back({fingerId, phase, position});
}

void InputQueue::PushKey(Key key, bool down) { _keyEvents.push_back({key, down}); }

// Queues a cancel for each listed touch and a release for each key. Those that turn out to be over
// or up already are consumed without effect.
void InputQueue::CancelAll() {
  _touchEvents.clear();
  _keyEvents.clear();
  for (const Touch& touch : _frame.touches) {
    PushTouch(touch.fingerId, TouchPhase::Canceled, touch.position);
  }
  for (std::size_t key = 0; key < kKeyCount; ++key) PushKey(static_cast<Key>(key), false);
}

void InputQueue::Advance(float deltaTime) {
  AdvanceTouches(deltaTime);
  AdvancePointer();
  AdvanceKeys();
}

void InputQueue::AdvanceTouches(float deltaTime) {
  // An ended touch stays listed for one frame and goes here, before new events, so its finger can
  // begin afresh.
  std::erase_if(_frame.touches, [](const Touch& touch) { return touch.IsOver(); });
  for (Touch& touch : _frame.touches) {
    // Stationary doubles as the mark that a touch hasn't changed in this frame, so the reset must
    // come before `Drain`.
    touch.phase = TouchPhase::Stationary;
    touch.delta = Vec2(0);
  }
  Drain(_touchEvents, &TouchEvent::fingerId, [this](const auto& event) { return Apply(event); });
  for (Touch& touch : _frame.touches) touch.deltaTime = deltaTime;
}

bool InputQueue::Apply(const TouchEvent& event) {
  Touch* touch = FindTouch(_frame.touches, event.fingerId);
  // Only a Began makes a touch. Other events of an unknown finger are consumed, or they would hold
  // up that finger's later ones.
  if (!touch) {
    if (event.phase == TouchPhase::Began) {
      _frame.touches.push_back({event.fingerId, TouchPhase::Began, event.position});
    }
    return true;
  }
  const bool unchanged = touch->phase == TouchPhase::Stationary;
  if (event.phase == TouchPhase::Moved) {
    if (event.position == touch->position) return true;
    // Moves within a frame merge: from x 10 to 14 to 20 gives one Moved with a delta of 10. A move
    // after Began waits.
    if (!unchanged && touch->phase != TouchPhase::Moved) return false;
    touch->phase = TouchPhase::Moved;
    touch->delta += event.position - touch->position;
    touch->position = event.position;
    return true;
  }
  if (!unchanged) return false;
  // A finger that comes down twice lost its release: the old touch makes way first.
  const bool again = event.phase == TouchPhase::Began;
  touch->phase = again ? TouchPhase::Canceled : event.phase;
  // The Began stays queued; the next frame removes the cancelled touch and then begins the new
  // one.
  return !again;
}

// A held pointer follows its own finger; otherwise the first touch that begins now takes the lead.
// A second finger that is already down never inherits it when the first lifts. With no match, only
// the flags are cleared.
void InputQueue::AdvancePointer() {
  Pointer& pointer = _frame.pointer;
  pointer.pressed = pointer.released = pointer.canceled = false;
  for (const Touch& touch : _frame.touches) {
    if (pointer.held ? touch.fingerId != pointer.fingerId : touch.phase != TouchPhase::Began) {
      continue;
    }
    pointer = {.fingerId = touch.fingerId,
               .position = touch.position,
               .pressed = touch.phase == TouchPhase::Began,
               .held = !touch.IsOver(),
               .released = touch.IsOver(),
               .canceled = touch.phase == TouchPhase::Canceled};
    return;
  }
}

void InputQueue::AdvanceKeys() {
  for (KeyState& key : _frame.keys) key.down = key.up = false;
  Drain(_keyEvents, &KeyEvent::key, [this](const auto& event) { return Apply(event); });
}

bool InputQueue::Apply(const KeyEvent& event) {
  KeyState& key = _frame[event.key];
  if (key.held == event.down) return true;
  // One change a frame: a key tapped within one frame is down in this frame and up in the next.
  // Repeats of the same state were consumed above.
  if (key.down || key.up) return false;
  key = {.down = event.down, .held = event.down, .up = !event.down};
  return true;
}
