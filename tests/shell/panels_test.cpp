/*
 * Tests the smaller parts of the shell one by one: pop-ups, the info page, lockable buttons,
 * unlocking by video, reminders and the stats panel. Some tests launch a scene, others spawn just
 * the object they need from JSON, and most then act through scripts as a player would. Answers
 * arrive by callback during later frames, so the tests collect them in lists and compare the whole
 * list, which also catches an answer given twice.
 */
#include "services/notifications/local_notification_scheduler.h"
#include "shell/locks/item_unlock_handler.h"
#include "shell/locks/lockable_button.h"
#include "shell/panels/confirmation_pop_up.h"
#include "shell/panels/info_panel.h"
#include "shell/panels/pop_up_panel.h"
#include "shell/panels/shared_ui_manager.h"
#include "shell/reminders/notification_manager.h"
#include "shell/stats/stats_panel.h"
#include "support/game_test.h"

namespace {

using ShellTest = GameTest;

TEST_F(ShellTest, AnAnswerMayOpenTheNextPopUpAndTooManyButtonsChangeNothing) {
  player.Launch("Empty");
  PopUpPanel& popUp = *SharedUIManager::Panel<PopUpPanel>();
  // The second pop-up is opened from within the first one's answer, on the same panel. The closing
  // of the first must not hide it, hence the check a second later that it is still shown.
  popUp.ShowAsConfirmation("FIRST", "", [&](bool) { popUp.ShowAsInfo("SECOND", ""); });
  Run("wait 0.5\n tap options/yes\n wait 1\n expect popUp:*.CurrentShowState == Show");
  // Three options are too many. The refusal has to come before anything is changed, so the title
  // checked next is still SECOND.
  EXPECT_THROW(popUp.SetMViewModel({"THIRD", "", {{}, {}, {}}}), InvalidOperation);
  Run("expect popUp/window/header/title.text == SECOND\n tap options/no\n until popUp.active == "
      "false");
}

TEST_F(ShellTest, APlainConfirmationAnswersOnceAndEscapeMeansNo) {
  // The search includes inactive objects because the pop-up may be hidden until Show is called.
  auto& question = *Spawn(R"({"extends": "Screen", "children": {"question": {"extends": "Modal",
    "ConfirmationPopUp": {"anim": ".", "_titleTxt": "title", "_messageTxt": "title"}}}})")
                        .GetComponentInChildren<ConfirmationPopUp>(Inactive::Include);
  std::vector<bool> answers;
  for (const std::string reply : {"key Escape\n", "call question.OnClickPositive\n"}) {
    question.Show("TITLE", "MESSAGE", [&](bool yes) { answers.push_back(yes); });
    // Each reply is sent twice on purpose: the second arrives while the pop-up is closing and must
    // not add another answer.
    Run("wait 0.5\n" + reply + reply + "until question.active == false");
  }
  EXPECT_THAT(answers, testing::ElementsAre(false, true));
}

TEST_F(ShellTest, TheInfoPageClosesOnEscapeAndLeadsToThePrivacyPolicy) {
  // The page's state is visible through the animator's "Show" parameter, so that is what the test
  // reads.
  const Animator& animator = *Spawn(R"({"InfoPanel": {"infoAnimator": "."},
    "Animator": {"states": {"Idle": {}}, "start": "Idle", "parameters": {"Show": false}}})")
                                  .GetComponent<Animator>();
  Run("call test.ShowInfo\n wait 0.1");
  EXPECT_TRUE(animator.GetBool(Animator::Hash("Show")));
  Run("call test.InfoLinkPrivacy\n expect host:link contains privacy\n key Escape");
  EXPECT_FALSE(animator.GetBool(Animator::Hash("Show")));
}

TEST_F(ShellTest, ALockableButtonShowsItsLockAndReportsTapsEitherWay) {
  auto& button = *Spawn(R"({"extends": "Screen", "children": {"button": {
    "RectTransform": {"size": [200, 200]}, "TouchArea": {},
    "LockableButton": {"_lockEffects": ["lock"]}, "children": {"lock": {}}}}})")
                      .GetComponentInChildren<LockableButton>();
  int taps = 0;
  button.Clicked.Add(&button, [&](LockableButton&) { ++taps; });
  // A locked button reports its taps too, so the two passes give two taps. Deciding what a tap on
  // a locked item means is left to the listener.
  for (const bool locked : {false, true}) {
    button.SetLocked(locked);
    Run("wait 0.1\n tap button");
    EXPECT_EQ(FindObject("lock")->ActiveSelf(), locked);
  }
  EXPECT_EQ(taps, 2);
}

struct Item : ILockable {
  std::string Id() const override { return "item"; }
  const LockDetails& GetLockDetails() const override { return details; }

  // Locked from the start and open to unlocking by video, which is the combination that leads to
  // the offer tested below.
  LockDetails details{.preLocked = true, .hasVideoUnLock = true};
};

TEST_F(ShellTest, AnUnlockReportsFalseWithoutAnAdTrueAfterOneAndNothingWhenDeclined) {
  std::vector<bool> reports;
  const auto unlock = [&] {
    // The handler and the item are temporaries that are gone when this statement ends, whereas a
    // report may come many frames later. The unlock must therefore not rely on either of them
    // after the call returns.
    ItemUnlockHandler().UnlockWithVideoAds(Item(), [&](bool done) { reports.push_back(done); });
  };
  player.Launch();
  // Right after the launch no ad is ready, so the player is told so and the report is false.
  unlock();
  EXPECT_EQ(SharedUIManager::Panel<PopUpPanel>()->MViewModel().Title, "NO ADS");
  SharedUIManager::Panel<PopUpPanel>()->Hide(false);

  // The ten seconds give an ad time to load, which changes the next pop-up from NO ADS to the
  // LOCKED question.
  Run("include to_menu.steps\n wait 10");
  unlock();
  Run("wait 0.5\n expect popUp/window/header/title.text == LOCKED\n tap options/no\n wait 0.5");
  // Still the single false from the first attempt: declining the offer reports nothing at all.
  EXPECT_THAT(reports, testing::ElementsAre(false));

  unlock();
  Run("wait 0.5\n tap options/yes\n until AdRewarded.active == true\n tap CloseAd\n wait 0.5");
  EXPECT_THAT(reports, testing::ElementsAre(false, true));
}

TEST_F(ShellTest, RemindersAreForTomorrowEveningAndInThreeDays) {
  using namespace std::chrono_literals;
  // The local time of day on day 20000, and the offset from UTC; the first is the day before in
  // UTC and the last the day after.
  for (const auto& [timeOfDay, offset] :
       {std::pair{0h + 30min, 2h}, {8h + 0min, 2h}, {23h + 30min, 2h}, {22h + 0min, -5h}}) {
    SCOPED_TRACE(testing::Message() << timeOfDay << " at " << offset);
    // The clock holds UTC, which is local time less the offset: 0:30 at +2 h is 22:30 of the day
    // before, and 22:00 at -5 h is 3:00 of the day after. A reminder planned by the UTC date would
    // miss by a day.
    host.now = {20000 * 24h + timeOfDay - offset, offset};
    GameObject& object = Spawn(R"({"extends": "NotificationManager"})");
    Step(3);
    const auto& pending = object.GetComponent<LocalNotificationScheduler>()->Pending();
    ASSERT_EQ(pending.size(), 2u);
    // 45 h after local midnight is 21:00 tomorrow. From 0:30 that is 44.5 h away, from 23:30 just
    // 21.5 h.
    EXPECT_EQ(DateTime(pending[0].notification.deliveryTime) - DateTime::Now(), 45h - timeOfDay);
    EXPECT_EQ(DateTime(pending[1].notification.deliveryTime) - DateTime::Now(), 72h);
    EXPECT_EQ(pending[1].notification.group, "channel_after_3_days");
    // Removed so that the next time of day starts with a new manager and its own pending list.
    Destroy(&object);
  }
}

/// A stats panel with tiles of a bar and a difference each.
class StatsTest : public GameTest {
 protected:
  GameObject& SpawnScreen() {
    // The tile template is registered before the panel is spawned, because the panel refers to it
    // by name. Its 200 pixels of width stand for a value of 100, so a point is worth 2 pixels.
    AddContent("template", "StatTile", R"({
      "RectTransform": {"size": [200, 20]}, "Text": {},
      "StatTileUI": {"_nameTxt": ".", "_slider": "."},
      "SliderWithDifference": {"_mainValImg": "bar", "_differenceValImg": "change", "_differenceTxt": "change", "_backgroundTransform": "."},
      "children": {"bar": {"RectTransform": {}, "Image": {}}, "change": {"RectTransform": {}, "Image": {}, "Text": {}}}})");
    return Spawn(
        R"({"extends": "Screen", "StatsPanel": {"_statsTileUIPrefab": "StatTile", "_contentPanel": "."}})");
  }

  // Declared before the panel, which is looked up on it during initialisation.
  GameObject& screen = SpawnScreen();
  StatsPanel& panel = *screen.GetComponent<StatsPanel>();
};

TEST_F(StatsTest, StatsAreHeldToTheirBarsAndTheirTilesAreReused) {
  // Three stats first make three tiles, so the single stats that follow have spare tiles to reuse.
  panel.SetCurrentStats(StatsPanel::StatList(3));

  struct Case {
    float value, difference;
    const char* text;
    float start;
  };
  // The sum is held between 0 and 100: 80 + 30 shows +20, and 10 - 25 shows -10. Halves go to the
  // even number, so 2.5 reads +2 and 3.5 reads +4. The coloured piece starts at the lower of the
  // old and new values, times 2 pixels: 80 gives 160, and a fall from 10 to 0 gives 0.
  for (const Case& test : {Case{80, 30, "+20", 160},
                           {10, -25, "-10", 0},
                           {50, 2.5f, "+2", 100},
                           {50, 3.5f, "+4", 100}}) {
    panel.SetStats({{{StatsType::Damage, test.value}, test.difference}}, 1);
    Play(1);
    const Text& change =
        *screen.GetTransform().Child(0).GetGameObject().Find("change")->GetComponent<Text>();
    EXPECT_EQ(change.GetText(), test.text);
    EXPECT_EQ(change.GetRect().AnchoredPosition().x, test.start);
  }
  // One tile is active while all three children remain, so surplus tiles are switched off and kept
  // rather than destroyed.
  EXPECT_EQ(screen.GetComponentsInChildren<StatTileUI>().size(), 1u);
  EXPECT_EQ(screen.GetTransform().ChildCount(), 3u);
  EXPECT_THROW(panel.SetStats({}, 1), NotImplemented);
}

TEST_F(StatsTest, ABlendGoesOnWhileThePanelIsHidden) {
  const auto damage = [this] { return panel.CurrentStats().at(0).Stat.value; };
  // A duration of 0 sets the value at once, which gives the blend in the next call a known start
  // of 10.
  panel.SetStats({{{StatsType::Damage, 10}, 0}}, 0);
  panel.SetStats({{{StatsType::Damage, 90}, 0}}, 1);
  Step(3);
  EXPECT_GT(damage(), 10);
  EXPECT_LT(damage(), 90);
  screen.SetActive(false);
  Play(1);
  screen.SetActive(true);
  // Read with no frame after the panel is shown again, so the blend must have finished while it
  // was hidden.
  EXPECT_EQ(damage(), 90);
}

}  // namespace
