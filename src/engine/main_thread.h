#pragma once

#include <functional>

/// The one way for other threads to reach the game.
namespace MainThread {

/// Has `work` run at the start of the next frame. Safe on any thread.
void Post(std::function<void()> work);

/// For the engine: runs, or drops, what has been posted so far.
void RunPosted();
void DropPosted();

}  // namespace MainThread
