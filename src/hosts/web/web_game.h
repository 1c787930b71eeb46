#pragma once

#include "engine/engine.h"
#include "engine/render/gl/gl_graphics.h"
#include "hosts/web/web_host.h"

/// The game on the page's canvas. The page (page/main.js) owns it and drives it.
class WebGame {
 public:
  explicit WebGame(const emscripten::val& page);

  /// False, with the reason logged, if the game can't run.
  bool Start();
  void Step(float seconds);
  void SetPaused(bool paused) { _engine.SetPaused(paused); }
  bool HasQuit() const { return _host.HasQuit(); }

  void UnlockAudio() { _host.Audio().Unlock(); }
  void OnContextLost() { _graphics.OnContextLost(); }

 private:
  GlGraphics _graphics;
  WebHost _host;
  Engine _engine{_host};
};
