// What the scene model costs: the same turning, with and without the engine around it.

#include <memory>
#include <vector>

#include <benchmark/benchmark.h>

#include "bench/allocations.h"
#include "engine/engine.h"
#include "engine/game_time.h"
#include "engine/scene/game_object.h"
#include "hosts/headless/headless_host.h"

namespace {

constexpr int kCount = 10'000;
constexpr float kFrame = 1.f / 60;
constexpr float kDegreesPerSecond = 90;

class Spinner : public Component {
 protected:
  void OnFrame() override { GetTransform().Rotate(kDegreesPerSecond * Time::Delta(), kForward); }
};

struct BareObject {
  virtual ~BareObject() = default;
  virtual void Update(float seconds) = 0;
};

struct BareSpinner : BareObject {
  void Update(float seconds) override {
    rotation = glm::normalize(rotation * AngleAxis(kDegreesPerSecond * seconds, kForward));
  }

  Quat rotation;
};

template <class PlayFrame>
void MeasureFrames(benchmark::State& state, PlayFrame playFrame) {
  playFrame();  // the first frame sets things up
  std::size_t allocations = 0;
  for (auto _ : state) {
    const std::size_t before = AllocationCount();
    playFrame();
    allocations += AllocationCount() - before;
  }
  state.counters["allocations_per_frame"] = {static_cast<double>(allocations),
                                             benchmark::Counter::kAvgIterations};
}

void TenThousandVirtualCalls(benchmark::State& state) {
  std::vector<std::unique_ptr<BareObject>> objects(kCount);
  for (auto& object : objects) object = std::make_unique<BareSpinner>();
  MeasureFrames(state, [&] {
    float seconds = kFrame;
    benchmark::DoNotOptimize(seconds);
    for (const auto& object : objects) object->Update(seconds);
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
