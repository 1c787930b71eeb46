#pragma once

#include <string>

#include "engine/host.h"
#include "engine/scene/event.h"

/// The game as the device sees it.
namespace Application {

const std::string& ProductName();
const std::string& Identifier();
const std::string& Version();

/// Frames a second that the host should step at; 0 leaves it to the display.
int TargetFrameRate();
void SetTargetFrameRate(int framesPerSecond);

/// Raised with true on going to the background and with false on coming back.
Event<bool>& PauseChanged();

inline std::string DataFolder() { return Host::Current().DataFolder(); }
inline WallTime WallClock() { return Host::Current().WallClock(); }
inline void Vibrate() { Host::Current().Vibrate(); }
inline void OpenLink(const std::string& address) { Host::Current().OpenLink(address); }
inline void Quit() { Host::Current().Quit(); }

}  // namespace Application
