/*
 * Wires four interaction detectors to the objects of a scene and turns their events into plain
 * totals and a string of letters. The detectors are made when the component is created, begin with
 * the input controller as their provider, and can be moved together to another one. Scripts read
 * the totals through the watched fields, and C++ tests read the same members directly.
 */
#pragma once

#include <optional>
#include <string>

#include "engine/assets/fields.h"
#include "interaction/detectors/angular_interaction_detector.h"
#include "interaction/detectors/linear_interaction_detector.h"
#include "interaction/detectors/pointer_interaction_detector.h"
#include "interaction/detectors/tap_interaction_detector.h"
#include "interaction/input/input_controller.h"

/// Works the objects of the "Toys" scene with one detector of each kind.
class Toys : public Component {
 public:
  // Detectors need their scene objects, which are looked up in OnCreate, so these stay empty until
  // then. SetProvider dereferences all four and must not be called earlier.
  std::optional<LinearInteractionDetector> slider;
  std::optional<AngularInteractionDetector> dial;
  std::optional<TapInteractionDetector> bell;
  std::optional<PointerInteractionDetector> pedal;

  float slid = 0;
  float turned = 0;
  int shakes = 0;
  /// A letter for each event: Start, End, Tap, Down and Up.
  std::string heard;

  void SetProvider(IInteractionProvider* provider) {
    for (InteractionDetector* detector : Detectors()) detector->SetInteractionProvider(provider);
  }

 protected:
  void Describe(Fields& fields) override {
    // Watched names are what scripts use, as in "toys:Toys.slid"; renaming one breaks the scripts
    // that expect it.
    fields.Watch("slid", slid);
    fields.Watch("turned", turned);
    fields.Watch("shakes", shakes);
    fields.Watch("heard", heard);
  }

  void OnCreate() override {
    GameObject& root = GetGameObject();
    InputController* input = InputController::Instance();
    slider.emplace(TransformDirection::Right, root.Find("slider"), nullptr, input);
    dial.emplace(TransformDirection::Forward, root.Find("dial"), nullptr, input);
    bell.emplace(root.Find("bell"), input);
    pedal.emplace(root.Find("pedal"), input);

    // Adding y as well makes a movement off the slider's axis change the total instead of passing
    // unnoticed.
    slider->DetectLinearMove.Add(this, [this](Vec3 move) { slid += move.x + move.y; });
    dial->DetectRotate.Add(this, [this](float degrees) { turned += degrees; });
    bell->DetectTap.Add(this, [this] { heard += 'T'; });
    pedal->DetectPointerDown.Add(this, [this] { heard += 'D'; });
    pedal->DetectPointerUp.Add(this, [this] { heard += 'U'; });
    InputController::ShakeDetected().Add(this, [this] { ++shakes; });
    // The listeners are added before the detector is enabled, so no start or end can slip by
    // unrecorded.
    for (InteractionDetector* detector : Detectors()) {
      detector->InteractionStart.Add(this, [this](IIntractable&) { heard += 'S'; });
      detector->InteractionEnd.Add(this, [this](IIntractable&) { heard += 'E'; });
      detector->SetEnableInteraction(true);
    }
  }

 private:
  // A detector added to the class has to be listed here too, or it is neither enabled nor given a
  // provider.
  std::array<InteractionDetector*, 4> Detectors() { return {&*slider, &*dial, &*bell, &*pedal}; }
};
