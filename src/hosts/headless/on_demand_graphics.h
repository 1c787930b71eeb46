#pragma once

#include "engine/render/device/graphics.h"
#include "hosts/headless/headless_host.h"

/// The host's real renderer, which a run that takes no picture never has to start.
class OnDemandGraphics : public Graphics {
 public:
  explicit OnDemandGraphics(HeadlessHost& host) : _host(host) {}

  void Render(const Frame& frame) override { _host.OffScreenGraphics().Render(frame); }
  Bitmap Capture(const Frame& frame) override { return _host.OffScreenGraphics().Capture(frame); }

 private:
  HeadlessHost& _host;
};
