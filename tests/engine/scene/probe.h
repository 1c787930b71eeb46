/*
 * Supplies components that record the hooks they receive in one shared trace, and a fixture that
 * registers them for use in scene JSON. A probe notes the hook first and then runs the action
 * stored under that hook's name, so hooks set off by the action appear after the one that caused
 * them.
 */
#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/assets/fields.h"
#include "engine/scene/component_registry.h"
#include "engine/shared.h"
#include "support/engine_test.h"

/// "object.Hook" for every hook that a probe has run.
struct HookTrace : std::vector<std::string> {};

/// Notes each hook it gets, and does in it what the test has put into `on`.
class Probe : public Component {
 public:
  std::map<std::string, std::function<void()>> on;
  Ref<GameObject> friendObject;
  int number = 0;

 protected:
  void Describe(Fields& fields) override {
    // JSON refers to the target by its object name, as in "friend": "part".
    fields.Add("friend", friendObject);
    fields.Add("number", number);
  }
  void OnCreate() override { Note("Create"); }
  void OnEnable() override { Note("Enable"); }
  void OnFirstFrame() override { Note("FirstFrame"); }
  void OnFixedStep() override { Note("Fixed"); }
  void OnFrame() override { Note("Frame"); }
  void OnLateFrame() override { Note("Late"); }
  void OnDisable() override { Note("Disable"); }
  void OnDestroy() override { Note("Destroy"); }

 private:
  void Note(const std::string& hook) {
    Shared<HookTrace>().push_back(GetGameObject().Name() + "." + hook);
    // The check comes first because on[hook] would insert an empty function for a missing key, and
    // calling that throws.
    if (on.contains(hook)) on[hook]();
  }
};

class EarlyProbe : public Probe {
 public:
  // Lower orders run first, so these go ahead of plain probes.
  static constexpr int kExecutionOrder = -1;
};

class ProbeTest : public EngineTest {
 protected:
  ProbeTest() {
    RegisterComponent<Probe>("Probe");
    RegisterComponent<EarlyProbe>("EarlyProbe");
  }

  static Probe& AddProbe(const std::string& name, Transform* parent = nullptr) {
    return GameObject::Create(name, parent).AddComponent<Probe>();
  }
  // Leaves an empty trace behind, so that each call returns just the hooks since the one before.
  static std::vector<std::string> TakeTrace() { return std::exchange(Shared<HookTrace>(), {}); }
};
