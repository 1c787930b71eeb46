/*
 * Connects the page to the engine. The constructor sends the log to the browser console first, so
 * that later setup can report there, then makes the canvas's context current, and only then gives
 * the renderer its graphics device. Start boots the game and Step advances it by a frame's time,
 * both inside Guarded.
 */
#include "hosts/web/web_game.h"

#include <emscripten/html5.h>

#include "app/boot.h"
#include "engine/guarded.h"
#include "engine/log.h"
#include "engine/render/rendering.h"
#include "hosts/web/remote_file.h"

namespace {

void LogToConsole(Log::Level level, std::string_view line) {
  // Indexed by the level's number, so the order must be that of Log::Level.
  constexpr const char* kMethods[] = {"debug", "info", "warn", "error"};
  emscripten::val::global("console").call<void>(kMethods[static_cast<int>(level)],
                                                std::string(line));
}

/// The page has made the canvas's context already, with the attributes it wants.
void AdoptContext() {
  EmscriptenWebGLContextAttributes attributes;
  emscripten_webgl_init_context_attributes(&attributes);
  attributes.majorVersion = 2;
  attributes.enableExtensionsByDefault = false;
  emscripten_webgl_make_context_current(emscripten_webgl_create_context("#game", &attributes));
}

}  // namespace

WebGame::WebGame(const emscripten::val& page) : _graphics(RemoteFile::Upload), _host(page) {
  Log::SetSink(LogToConsole);
  AdoptContext();
  Rendering::UseDevice(_graphics);
}

bool WebGame::Start() {
  return Guarded(nullptr, [] { BootGame(); });
}

void WebGame::Step(float seconds) {
  Guarded(nullptr, [&] { _engine.Step(seconds); });
}
