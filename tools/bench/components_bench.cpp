// What the scene model costs: the same turning, with and without the engine around it.

#include <memory>
#include <vector>

#include <benchmark/benchmark.h>

#include "bench/allocations.h"
#include "engine/engine.h"
#include "engine/scene/game_object.h"
#include "hosts/headless/headless_host.h"

namespace {

constexpr int kCount = 10'000;
constexpr float kFrame = 1.f / 60;
constexpr float kDegreesPerFrame = 1.5f;

/// Times `playFrame` and counts what it allocates.
template <class PlayFrame>
void MeasureFrames(benchmark::State& state, PlayFrame playFrame) {
  playFrame();  // the first frame sets things up
  const std::size_t before = AllocationCount();
  for (auto _ : state) playFrame();
  const auto allocations = static_cast<double>(AllocationCount() - before);
  state.counters["allocations_per_frame"] = {allocations, benchmark::Counter::kAvgIterations};
}

/// As little work as a turn can be, so that it hides none of the engine's cost.
[[gnu::noinline]] Quat Turned(Quat rotation) {
  static const Quat kStep = AngleAxis(kDegreesPerFrame, kForward);
  return rotation * kStep;
}

class Spinner : public Component {
 protected:
  void OnFrame() override {
    GetTransform().SetLocalRotation(Turned(GetTransform().LocalRotation()));
  }
};

struct BareObject {
  virtual ~BareObject() = default;
  virtual void Update() = 0;
};

struct BareSpinner : BareObject {
  void Update() override { rotation = Turned(rotation); }

  Quat rotation;
};

void TenThousandVirtualCalls(benchmark::State& state) {
  std::vector<std::unique_ptr<BareObject>> objects(kCount);
  for (auto& object : objects) object = std::make_unique<BareSpinner>();
  MeasureFrames(state, [&] {
    for (const auto& object : objects) object->Update();
    benchmark::ClobberMemory();
  });
}
BENCHMARK(TenThousandVirtualCalls)->Unit(benchmark::kMicrosecond);

void TenThousandComponents(benchmark::State& state) {
  HeadlessHost host;
  Engine engine(host);
  for (int i = 0; i < kCount; ++i) GameObject::Create("spinner").AddComponent<Spinner>();
  MeasureFrames(state, [&] { engine.Step(kFrame); });
}
BENCHMARK(TenThousandComponents)->Unit(benchmark::kMicrosecond);

}  // namespace
