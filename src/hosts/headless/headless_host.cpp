#include "hosts/headless/headless_host.h"

#include "engine/render/gl/gl_graphics.h"
#include "hosts/native/baked_folder.h"
#include "hosts/native/gl_window.h"
#include "hosts/native/sqlite_storage.h"

struct HeadlessHost::Display {
  GlWindow window{"", Vec2Int(1), GlWindow::Kind::OffScreen};
  GlGraphics graphics;
};

HeadlessHost::HeadlessHost(const std::string& dataFolder) : _dataFolder(dataFolder) {
  if (dataFolder.empty()) {
    _dataFolder = _scratch.Path();
    _storage = std::make_unique<MemoryStorage>();
  } else {
    _storage = std::make_unique<SqliteStorage>(dataFolder);
  }
}

HeadlessHost::~HeadlessHost() = default;

Graphics& HeadlessHost::OffScreenGraphics() {
  if (!_display) _display = std::make_unique<Display>();
  return _display->graphics;
}

std::vector<std::string> HeadlessHost::ContentFolders() const {
  return {FindBakedFolder("baked"), FindBakedFolder("baked-tests")};
}
