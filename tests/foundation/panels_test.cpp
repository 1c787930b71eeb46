/*
 * Checks how a panel's show state, animation, dependants and callbacks move together, and how a
 * manager keeps track of its panels. The callbacks append words to one string, which shows both
 * which of them ran and in what order.
 */
#include "foundation/panels/panel.h"
#include "support/engine_test.h"

namespace {

class PanelsTest : public EngineTest {
 protected:
  GameObject& root = Spawn(R"({
    "extends": "Screen", "Core.UIManager": {"panels": ["listed"]},
    "children": {
      "panel": {"extends": "Fading", "active": false, "Core.Panel": {"anim": ".", "dependObjects": ["dependant"]}},
      "listed": {"Core.Panel": {}},
      "dependant": {"active": false}
    }})");
  Core::Panel& panel = *root.Find("panel")->GetComponent<Core::Panel>();
  std::string heard;

  Callback Note(const char* word) {
    return [this, word] { heard += word; };
  }
};

TEST_F(PanelsTest, ShowsAndHidesWithItsAnimationAndItsDependants) {
  panel.Show(true, Note("shown "));
  EXPECT_EQ(panel.CurrentShowState(), ShowState::ShowAnimation);
  EXPECT_TRUE(root.Find("dependant")->ActiveSelf());
  Play(0.5f);
  EXPECT_EQ(panel.CurrentShowState(), ShowState::Show);

  panel.Hide(true, Note("hidden"));
  // Three frames are too few for the animation to end, so the panel still counts as showing and
  // the callback is still due.
  Step(3);
  EXPECT_TRUE(panel.Showing());
  EXPECT_EQ(heard, "shown ");
  Play(0.5f);
  EXPECT_FALSE(panel.Showing());
  EXPECT_FALSE(root.Find("dependant")->ActiveSelf());
  EXPECT_EQ(heard, "shown hidden");
}

TEST_F(PanelsTest, AHideCancelsThePendingWaitEvenAfterAnotherHasDied) {
  panel.Show(true, Note("died "));
  // Going inactive kills the wait of the first show, whose callback must stay silent. The calls
  // that follow have to cope with that dead wait.
  root.SetActive(false);
  root.SetActive(true);
  panel.Show(true, Note("cancelled "));
  panel.Hide(true, Note("cancelled too "));
  // Each call cancels the callback still pending from the one before, even a hide that follows a
  // hide, so just this last word is heard.
  panel.Hide(true, Note("hidden"));
  Play(1);
  EXPECT_EQ(heard, "hidden");
}

TEST_F(PanelsTest, HidingAHiddenPanelCompletesAtOnce) {
  // The panel is spawned inactive, so there is no animation to wait for and the callback runs
  // inside the call.
  panel.Hide(true, Note("hidden"));
  EXPECT_EQ(heard, "hidden");
  EXPECT_EQ(panel.CurrentShowState(), ShowState::Hide);
}

TEST_F(PanelsTest, AManagerListsEachPanelOnceForAsLongAsItLives) {
  Core::UIManager* manager = root.GetComponent<Core::UIManager>();
  // The panel "listed" is both named in the manager's list and found among the children, but
  // counts once.
  EXPECT_EQ(manager->Panels().size(), 2u);
  EXPECT_EQ(panel.Manager(), manager);
  EXPECT_EQ(Core::UIService::GetPanel<Core::Panel>()->GetGameObject().Name(), "listed");
  EXPECT_THROW(Core::UIService::RegisterUIManager(manager), InvalidOperation);
  Destroy(&root);
  // The manager's destruction unregisters it at once, without a step.
  EXPECT_FALSE(Core::UIService::GetPanel<Core::Panel>());
}

}  // namespace
