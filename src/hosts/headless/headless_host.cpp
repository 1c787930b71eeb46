#include "hosts/headless/headless_host.h"

#include <cstdlib>

#include "engine/assets/media_file.h"
#include "engine/render/gl/gl_graphics.h"
#include "engine/scene/component_registry.h"
#include "hosts/headless/weapon_stand.h"
#include "hosts/native/baked_folder.h"
#include "hosts/native/gl_window.h"
#include "hosts/native/sqlite_storage.h"

HeadlessHost::HeadlessHost(const std::string& dataFolder) : _dataFolder(dataFolder) {
  RegisterComponent<WeaponStand>("WeaponStand");  // for the fixture scenes that this host adds
  if (dataFolder.empty()) {
    _dataFolder = _scratch.Path();
    _storage = std::make_unique<MemoryStorage>();
  } else {
    _storage = std::make_unique<SqliteStorage>(dataFolder);
  }
}

HeadlessHost::~HeadlessHost() = default;

// Mesa's software rasteriser holds on to the textures of the last frame that it drew.
extern "C" const char* __lsan_default_suppressions() { return "leak:swrast_dri"; }

namespace {

/// Mesa's software rasteriser starts two threads for each core, and its shader cache one more,
/// which ends as the process exits. The leak check that runs then stops every thread to read it,
/// and it has been seen to crash while doing so. Drawn on the calling thread, a run has no other.
GlWindow* OpenContext() {
  setenv("LP_NUM_THREADS", "0", 0);
  setenv("MESA_SHADER_CACHE_DISABLE", "true", 0);
  return new GlWindow("", Vec2Int(1), GlWindow::Kind::OffScreen);
}

}  // namespace

Graphics& HeadlessHost::OffScreenGraphics() {
  // Never closed: a driver that is unloaded leaves memory behind, which reads as our own leak.
  [[gnu::used]] static const auto* const kContext = OpenContext();
  if (!_graphics) _graphics = std::make_unique<GlGraphics>();
  return *_graphics;
}

std::vector<std::string> HeadlessHost::ContentFolders() const {
  return {FindBakedFolder("baked"), FindBakedFolder("baked-tests")};
}

std::shared_ptr<MediaFile> HeadlessHost::OpenMedia(const std::string& path, int) {
  return openMedia ? openMedia(path) : std::make_shared<MediaFile>(path);
}
