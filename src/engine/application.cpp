/*
 * Answers for the game from two sources: name, identifier and version come from the current
 * project, while the frame rate and the pause event live in one `ApplicationState` that `Shared`
 * hands to getter, setter and listeners alike.
 */
#include "engine/application.h"

#include "engine/assets/project.h"
#include "engine/shared.h"

namespace {

struct ApplicationState {
  int targetFrameRate = 0;
  Event<bool> pauseChanged;
};

}  // namespace

const std::string& Application::ProductName() { return Project::Current().productName; }
const std::string& Application::Identifier() { return Project::Current().identifier; }
const std::string& Application::Version() { return Project::Current().version; }

int Application::TargetFrameRate() { return Shared<ApplicationState>().targetFrameRate; }

void Application::SetTargetFrameRate(int framesPerSecond) {
  Shared<ApplicationState>().targetFrameRate = framesPerSecond;
}

Event<bool>& Application::PauseChanged() { return Shared<ApplicationState>().pauseChanged; }
