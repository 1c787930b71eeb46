/*
 * Checks how loading waits for media files that arrive late or fail, and how pictures are decoded
 * ahead of use. The fixture makes the host open files whose state the test sets by hand, so a test
 * starts a load, steps until its files are open, settles them one by one and looks at the load
 * after each. The decoder test leaves that fixture out and works on a real picture.
 */
#include <map>
#include <thread>

#include "engine/assets/asset_loader.h"
#include "engine/assets/media_file.h"
#include "engine/assets/texture.h"
#include "engine/render/device/bitmap.h"
#include "engine/scene/scenes.h"
#include "hosts/native/picture_decoder.h"
#include "support/engine_test.h"

namespace {

using State = MediaFile::State;

/// A file that arrives, or fails to, when the test says so.
struct SlowFile : MediaFile {
  using MediaFile::MediaFile;

  // Fetching again matters only after a failure; a file that is ready or on its way keeps its
  // state.
  void Fetch() override {
    if (state == State::Failed) state = State::Waiting;
  }
  State GetState() const override { return state; }

  State state = State::Waiting;
};

class SlowMedia : public EngineTest {
 protected:
  SlowMedia() {
    host.openMedia = [this](const std::string& path) {
      const auto file = std::make_shared<SlowFile>(path);
      // The key is the bare file name; without a slash, rfind gives npos, and adding 1 wraps to 0,
      // which keeps the whole path. Holding the file weakly leaves its lifetime to the engine.
      _files[path.substr(path.rfind('/') + 1)] = file;
      return file;
    };
    AddContent("template", "Tile", R"({"SpriteRenderer": {"sprite": "GalleryTile"}})");
    AddContent("template", "Floor", R"({"MeshRenderer": {"material": "GalleryTile"}})");
    AddContent("template", "Beep", R"({"AudioSource": {"clip": "UiClick"}})");
  }

  void Settle(const std::string& file, State state) {
    // The file must have been opened by now, or at() throws. If it has been dropped since, the
    // assertion ends this helper but not the calling test.
    const auto slow = _files.at(file).lock();
    ASSERT_TRUE(slow) << file;
    slow->state = state;
    Step(2);
  }

 private:
  std::map<std::string, std::weak_ptr<SlowFile>> _files;
};

TEST_F(SlowMedia, ATemplateWaitsForItsOwnFilesEvenThroughAssetsLoadedBefore) {
  // Holding Floor keeps its assets loaded, so the load below must look at the state of their file,
  // not merely at whether the assets exist.
  const auto earlier = Template<>::Named("Floor");
  const AssetHandle floor = AssetLoader::Load("Floor");
  const AssetHandle beep = AssetLoader::Load("Beep");
  Step(3);
  EXPECT_FALSE(floor->isDone || floor->result || beep->isDone);

  Settle("GalleryTile.png", State::Ready);
  EXPECT_TRUE(floor->Succeeded() && floor->result);
  EXPECT_FALSE(beep->isDone);
}

TEST_F(SlowMedia, AFailedFetchFailsTheLoadAndTheNextLoadTriesAgain) {
  // Floor uses the same picture and keeps it alive after the first load fails. The second load
  // thus meets the failed file again and has to fetch it anew.
  const auto sharer = Template<>::Named("Floor");
  const AssetHandle first = AssetLoader::Load("Tile");
  Step();
  Settle("GalleryTile.png", State::Failed);
  EXPECT_TRUE(first->isDone && !first->Succeeded() && !first->result);

  const AssetHandle second = AssetLoader::Load("Tile");
  Step(2);
  EXPECT_FALSE(second->isDone);
  Settle("GalleryTile.png", State::Ready);
  EXPECT_TRUE(second->Succeeded());
}

TEST_F(SlowMedia, ASceneWaitsForItsFilesButOpensWithoutOneThatFails) {
  AddContent("scene", "Room",
             R"({"children": {"a": {"extends": "Tile"}, "b": {"extends": "Beep"}}})");
  const auto load = Scenes::LoadAsync("Room");
  Step();
  Settle("GalleryTile.png", State::Ready);
  EXPECT_FALSE(load->isDone);
  // One of two files has arrived, which makes half of the progress that waiting can reach.
  EXPECT_FLOAT_EQ(load->progress, SceneOperation::kReadyProgress / 2);

  Settle("UiClick.wav", State::Failed);
  // A failed file ends the waiting but not the scene, whereas the load of a single template would
  // fail.
  EXPECT_TRUE(load->isDone);
  EXPECT_EQ(Scenes::Roots().size(), 2u);
}

TEST_F(EngineTest, ThePictureDecoderGivesTheSamePixelsEarlyOrLate) {
  const auto logo = Resources::Get<Texture>("Logo");
  const std::string path = logo->File().Path();
  const int pixels = logo->Size().x * logo->Size().y;
  const Bitmap expected = MediaFile(path).TakePicture().back();
  PictureDecoder decoder;
  decoder.Open(path, pixels);  // dropped before its turn
  // The picture is taken at once, without waiting for Ready, and must still be complete.
  EXPECT_TRUE(decoder.Open(path, pixels)->TakePicture().back().pixels == expected.pixels);

  const auto missing = decoder.Open("Nothing.png", pixels);
  const auto file = decoder.Open(path, pixels);
  while (file->GetState() == State::Waiting) std::this_thread::yield();
  EXPECT_TRUE(file->TakePicture().back().pixels == expected.pixels);
  EXPECT_TRUE(file->TakePicture().back().pixels == expected.pixels) << "as after a lost context";
  // A file that cannot be read does not hold up the one opened after it; its error surfaces when
  // the picture is taken.
  EXPECT_THROW(missing->TakePicture(), ContentError);
}

}  // namespace
