/*
 * Checks that a dragged piece is drawn in its new place in the very frame in which the finger
 * moves. A graphics device notes the piece's local position on each render, and the test compares
 * the notes from before a one-frame move, after it and after a rest.
 */
#include "engine/render/rendering.h"
#include "support/game_test.h"

namespace {

/// Notes where a piece stands on its weapon at the moment a frame is drawn.
struct PieceWatcher : NullGraphics {
  void Render(const Frame&) override { drawnAt = piece->GetTransform().LocalPosition(); }

  // Must be set before the watcher becomes the device, since Render reads it unchecked.
  Ref<GameObject> piece;
  Vec3 drawnAt{0};
};

class LatencyTest : public GameTest {
 protected:
  PieceWatcher watcher;
};

TEST_F(LatencyTest, APieceIsDrawnUnderTheFingerInTheFrameThatTheFingerMoves) {
  const struct {
    std::string weapon;
    std::string touched;
    std::string piece;
    Vec2 step;
  } cases[] = {
      {"RIFLE_1", "bolt-carrier/bolt", "bolt-carrier/bolt", {-20, 0}},
      {"RIFLE_1", "mount/magazine", "mount", {0, -15}},
      {"SMG_1", "bolt-carrier/bolt", "bolt-carrier/bolt", {-15, 0}},
  };
  player.Launch();
  Run("include to_menu.steps");
  for (const auto& it : cases) {
    SCOPED_TRACE(it.weapon + " " + it.piece);
    Run("include open_weapon.steps " + it.weapon + "\n wait 1\n press " + it.touched);
    watcher.piece = FindObject(it.piece);
    Rendering::UseDevice(watcher);
    player.Move(it.step, 0.2);

    const Vec3 before = watcher.drawnAt;
    player.Move(it.step, 0);  // one frame
    const Vec3 answer = watcher.drawnAt;
    player.Wait(0.2);
    EXPECT_GT(glm::distance(before, answer), 0.1f);
    // A piece that eased towards the finger could pass the check above, but would still move
    // during the rest.
    EXPECT_LT(glm::distance(answer, watcher.drawnAt), 0.001f) << "it was still catching up";

    Rendering::UseDevice(watcher, Rendering::When::OnRequest);
    Run("release\n wait 2\n include workshop/leave.steps");
  }
}

}  // namespace
