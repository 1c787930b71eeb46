#pragma once

#include "engine/scene/event.h"

/// How long a stand-in takes over a request, as a real service would.
inline constexpr float kStandInLatency = 0.3f;

/// Runs `work` after that much unscaled game time, across scene loads, if `owner` is still there.
void AfterDelay(const Tracked* owner, float seconds, Callback work);
