/*
 * Opens the win popups on a simulated runtime, moves time and frames by hand, presses buttons as a
 * player would, and reads back labels, recorded account requests, log lines and the loaded scene.
 * WinScreensTest supplies the popup templates and the back key; LevelCompleteTest adds a recording
 * account, a chosen level and a coin balance, and its helpers open the win popup with fixed
 * numbers. The kind of level comes from shared state (the level hooks, the event finder, the
 * no-next-level flag), which has to be set before the popup opens because the win is settled while
 * it is shown. That state outlives a popup, so tests that run several cases put it back or
 * overwrite it between them.
 */
#include <gtest/gtest.h>

#include <map>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "records/events/VariantDataSet.h"
#include "foundation/data/DateUtils.h"
#include "session/ports/testing/FakeAnalytics.h"
#include "tuning/tables/MiniGameTuning.h"
#include "matchthree/play/MatchThreeGame.h"
#include "platform/engine/PlayerPrefs.h"
#include "platform/engine/particles/ParticleSystem.h"
#include "platform/engine/ui/Image.h"
#include "session/hub/LoadingScreen.h"
#include "session/hub/ArgBundle.h"
#include "session/player/LevelInfo.h"
#include "session/player/Preferences.h"
#include "tuning/helpers/LevelHelper.h"
#include "tuning/tables/BonusLevels.h"
#include "tuning/tables/EventLevels.h"
#include "session/hub/TQVEventInterfaces.h"
#include "session/ports/testing/ScopedPort.h"
#include "ui/framework/popups/PopupService.h"
#include "ui/framework/widgets/ToastMessage.h"
#include "ui/level/start/testing/LevelStartTestSupport.h"
#include "ui/level/win/EndOfRoundPopups.h"
#include "ui/level/win/LevelCompletePopup.h"
#include "ui/level/win/WinTemplates.h"
#include "session/ports/PopupsPort.h"
#include "session/account/testing/OfflineTestAccount.h"
#include "session/hub/testing/NullTimedEvent.h"

namespace Harrowind::TQV::Testing {
namespace {

class WinScreensTest : public LevelStartTest {
 protected:
  // Registration comes before the test body, so the templates are in the manager's group by the
  // time a test opens a popup by type.
  WinScreensTest() {
    WinTemplates::Register(*manager->popupPrefabGroup);
  }
  // The back key reaches the top popup through the popup port.
  Ports::Testing::ScopedPort<Ports::IPopups> popupService{std::make_shared<UISystem::PopupService>()};
};

TEST_F(WinScreensTest, EveryWayTheRescuedPopupClosesContinuesTheLevelOnce) {
  struct Case {
    const char* name;
    int way;  // 0 continue, 1 the close button, 2 the back key
  };
  // The three cases share one fixture, so the open-popup count at the end of each also proves that
  // the next one starts with no popup left behind.
  for (const Case c : {Case{"continue", 0}, Case{"close button", 1}, Case{"back key", 2}}) {
    int continued = 0;
    auto args = std::make_shared<ArgBundle>();
    args->AddListner("OnContinue", [&](const ArgBundle&) { ++continued; });
    auto* popup = Open<DwimbleRescuedPopup>(args);
    ASSERT_NE(popup, nullptr) << c.name;
    runtime.RunFrames(2);
    // The press comes 0.05 s after ShowDelay has run out, not during it.
    runtime.AdvanceTime(DwimbleRescuedPopup::ShowDelay + 0.05);
    runtime.RunFrames(2);
    if (c.way == 0) TapOn(popup->continueButton.get());
    else if (c.way == 1) TapOn(popup->closeButton.get());
    else PressBack();
    // Ten steps of 0.2 s give the close 2 s to finish, with a frame after each step. The counter
    // is checked only after that, so a second OnContinue arriving late in the close would make it
    // 2.
    for (int i = 0; i < 10; ++i) {
      runtime.AdvanceTime(0.2);
      runtime.RunFrames(1);
    }
    EXPECT_EQ(continued, 1) << c.name;
    EXPECT_EQ(manager->getOpenPopupCount(), 0) << c.name;
  }
}

TEST_F(WinScreensTest, BannerByDifficultyThenClosesAfterItsAnimationAndTheWait) {
  struct Case {
    int32_t index;
    bool regular, hard, superHard;
  };
  TuningData::Instance().Load(
      TitleDataMap{{"BoosterList", detail::ReadData("Tuning/json/BoosterList")},
                   {"LevelList", GeneratedLevelList(40, {{3, "Easy"}, {4, "Hard"}, {5, "VeryHard"}})}},
      true);
  // Index 0 has no entry in the generated list's difficulty table and still expects the regular
  // banner; indexes 3, 4 and 5 match the Easy, Hard and VeryHard entries. All three banners are
  // checked in each case, so two showing together would fail.
  for (const Case c : {Case{0, true, false, false}, Case{3, true, false, false}, Case{4, false, true, false},
                       Case{5, false, false, true}}) {
    SelectLevel(c.index);
    int closed = 0;
    auto args = std::make_shared<ArgBundle>();
    args->AddListner("OnClose", [&](const ArgBundle&) { ++closed; });
    auto* banner = Open<DwimbleMatch>(args);
    ASSERT_NE(banner, nullptr);
    runtime.RunFrames(2);
    EXPECT_EQ(banner->regularLevelBanner->activeSelf(), c.regular) << c.index;
    EXPECT_EQ(banner->hardLevelBanner->activeSelf(), c.hard) << c.index;
    EXPECT_EQ(banner->superHardLevelBanner->activeSelf(), c.superHard) << c.index;
    // The banner's clip runs 1 s; the close waits 1.5 s more. Each extra frame adds 1/60 s:
    // about 1.4 s after the loop, 2.35 s before the first check.
    for (int i = 0; i < 12; ++i) {
      runtime.AdvanceTime(0.1);
      runtime.RunFrames(1);
    }
    runtime.AdvanceTime(0.9);
    runtime.RunFrames(1);
    EXPECT_EQ(closed, 0) << c.index;
    // Another 0.4 s and two frames bring the total to about 2.78 s, past the 2.5 s that the clip
    // and the wait take together.
    runtime.AdvanceTime(0.4);
    runtime.RunFrames(2);
    EXPECT_EQ(closed, 1) << c.index;
  }
}

namespace Models = TQV::PlayFabService::Api::Models;

// Keeps the level results and the advert rewards the popup sends.
class WinAccount : public RecordingAccountService {
 public:
  std::vector<Models::LevelCompleteRequest> completes;
  std::vector<Models::WatchAdRewardRequest> adRewards;
  // The request is only recorded and the callback is never called, so what the tests see of the
  // popup after a win happens without any reply from the account.
  void LevelComplete(const Models::LevelCompleteRequest& request, Callback<Models::LevelCompleteResult>) override {
    completes.push_back(request);
  }
  // Unlike LevelComplete, this answers at once, inside the call, with no error and a true result.
  // The callback may be empty, hence the check.
  void GetWatchAdReward(const Models::WatchAdRewardRequest& request, FlagCallback onResponse) override {
    adRewards.push_back(request);
    if (onResponse) onResponse(TQV::PlayFabService::PlayFabServiceResponse<bool>{std::nullopt, true});
  }
};

class LevelCompleteTest : public WinScreensTest {
 protected:
  LevelCompleteTest() {
    // Fills in win, which the fixture uses to read the recorded requests. The member's nullptr
    // initializer runs before the constructor body, so it does not overwrite the pointer set here.
    UseOfflineTestAccount<WinAccount>(win, account);
    // The level controller tells the level's kind.
    Engine::GameObject::Create("MatchThreeGame")->AddComponent<MatchThree::MatchThreeGame>();
    // The selection is a zero-based index: 5 here is the level that OpenWin passes as Level 6.
    SelectLevel(5);
    // 1234 is deliberately unlike the 900, 950 and 1000 the popup works out from its arguments, so
    // a label showing it can only have come from the player's balance.
    SetCoins(1234);
  }
  // Runs even when an ASSERT has left the test body early, so the hooks and the flag never carry
  // over into the next test.
  ~LevelCompleteTest() override {
    LevelHelper::SetHooks({});
    GameData::IsNoNextLevelMode = false;
  }
  // Sets only the first of the three hooks, the one that hands out the level's data; a BonusLevels
  // record there makes the popup treat the win as a bonus level. Call it before OpenWin, since the
  // request has been sent by the time that returns.
  static void PlayBonusLevel() {
    LevelHelper::SetHooks({[] { return std::make_shared<const BonusLevels::Data>(); }, nullptr, nullptr});
  }
  // The arguments behind the numbers in the tests: 1000 coins at the start less 100 spent gives
  // 900, and 50 earned gives 950; 7 stars become 8 on a level that gives one. It returns the popup
  // without asserting, because a gtest ASSERT needs a function returning void, so callers check
  // for null themselves.
  LevelCompletePopup* OpenWin() {
    auto args = std::make_shared<ArgBundle>();
    args->PutInt("StartStars", 7);
    args->PutInt("StartCoins", 1000);
    args->PutInt("CoinsSpent", 100);
    args->PutInt("CoinsEarned", 50);
    args->PutInt("Level", 6);
    args->PutString("LevelName", "Level0006");
    auto* popup = Open<LevelCompletePopup>(args);
    runtime.RunFrames(3);
    return popup;
  }
  // The coin label's values, each time it changes, until the popup has gone, and the last count
  // of arrived coins.
  std::vector<std::string> CountsUntilClosed(LevelCompletePopup* popup, int32_t& arrived) {
    // The reference turns false once the popup is destroyed. It has to be tested after each frame
    // and before popup is read again, because the raw pointer does not show that the object is
    // gone.
    const Engine::Ref<LevelCompletePopup> alive(popup);
    std::vector<std::string> counts{popup->playerCoinsText->text};
    // 900 frames are 15 s at 60 frames a second, a limit that ends the loop if the popup never
    // closes.
    for (int frame = 0; frame < 900 && alive; ++frame) {
      runtime.RunFrames(1);
      if (!alive) break;
      // The popup counts arrivals in startCoins itself, so after the first coin lands this is no
      // longer the starting amount.
      arrived = popup->startCoins;
      // Sampled once a frame: repeated values collapse into one entry, and of two changes within
      // the same frame only the later is seen.
      if (popup->playerCoinsText->text != counts.back()) counts.push_back(popup->playerCoinsText->text);
    }
    return counts;
  }
  // Counts only the writes that carry the bonus record, so other player data saved along the way
  // does not disturb the result.
  int BonusWrites() const {
    int n = 0;
    for (const auto& write : account->writes) n += write.data.count("bonusLv") > 0 ? 1 : 0;
    return n;
  }

  WinAccount* win = nullptr;
  LogLines log;
};

TEST_F(LevelCompleteTest, MapLevelSendsTheUndoubledResultAndAdvancesOnce) {
  // Starts above zero so that the reset to 0 checked below is visible.
  hub->preferences->SetLevelFailCounter(3);
  auto* popup = OpenWin();
  ASSERT_NE(popup, nullptr);
  EXPECT_EQ(popup->startCoins, 900);
  EXPECT_EQ(popup->endCoins, 950);
  EXPECT_EQ(popup->endStars, 8);
  EXPECT_EQ(popup->playerCoinsText->text, "900");
  // Stops here if nothing was sent, since the next line reads the first element.
  ASSERT_EQ(win->completes.size(), 1u);
  const Models::LevelCompleteRequest& sent = win->completes[0];
  EXPECT_TRUE(sent.LevelCompleted);
  EXPECT_EQ(sent.CoinsEarned, 50);
  EXPECT_EQ(sent.CoinsSpent, 100);
  EXPECT_EQ(sent.Level, 6);
  EXPECT_EQ(sent.LevelName, "Level0006");
  EXPECT_EQ(sent.LevelType, "progression");
  EXPECT_EQ(hub->preferences->LevelFailCounter(), 0);
  EXPECT_TRUE(app->showNewLevelAnimation);
  EXPECT_FALSE(popup->WatchAdButton->gameObject()->activeSelf());
  EXPECT_EQ(BonusWrites(), 0);
  // These frames let the selection move from 5 to 6 and would also bring out a second request,
  // which the size check after them rules out.
  runtime.RunFrames(3);
  EXPECT_EQ(hub->levelInfo->SelectedLevelIndex(), 6);
  EXPECT_EQ(win->completes.size(), 1u);
}

TEST_F(LevelCompleteTest, TheRailsRowShowsTheCommittedCountAndLogsIt) {
  // Declared before the analytics port, so it is destroyed after it; the port's handler holds a
  // reference to this list.
  std::vector<std::pair<std::string, std::map<std::string, std::string>>> sent;
  Ports::Testing::BoundFakeAnalytics analyticsPort;
  analyticsPort->onEvent = [&sent](const std::string& name, const std::map<std::string, std::string>& properties) {
    sent.emplace_back(name, properties);
  };
  for (const bool railValid : {false, true}) {
    SCOPED_TRACE(railValid);
    sent.clear();
    // The second hook tells whether an event type counts for this level. Here it answers yes for
    // CollectObjective alone, and only in the second pass.
    LevelHelper::SetHooks({nullptr, [railValid](EventSystem::TQVEventType type) {
                             return railValid && type == EventSystem::TQVEventType::CollectObjective;
                           }, nullptr});
    auto args = std::make_shared<ArgBundle>();
    args->PutInt("Level", 6);
    args->PutInt("ObjectiveCount", 12);
    auto* popup = Open<LevelCompletePopup>(args);
    runtime.RunFrames(3);
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->rewardObjectiveText->transform()->parent()->gameObject()->activeSelf(), railValid);
    // The text is 12 in both passes: the count is written either way, and only the row, the
    // label's parent, is switched off when the rail does not count.
    EXPECT_EQ(popup->rewardObjectiveText->text, "12");
    size_t rails = 0;
    for (const auto& [name, properties] : sent)
      if (name == "Rail_To_Moon_Collect") {
        ++rails;
        EXPECT_EQ(properties.at("level_id"), "6");
        EXPECT_EQ(properties.at("Moons_Collected"), "12");
      }
    EXPECT_EQ(rails, railValid ? 1u : 0u);
    // Destroys the popup outright instead of playing its close, so the second pass opens a fresh
    // one.
    Engine::Object::DestroyImmediate(popup->gameObject());
    runtime.RunFrames(2);
  }
}

TEST_F(LevelCompleteTest, BonusLevelAndNoNextLevelModeStayOnTheLevel) {
  struct Case {
    const char* name;
    bool bonus;
  };
  for (const Case c : {Case{"bonus", true}, Case{"no next level", false}}) {
    // Both cases run in one fixture, so the selection, the animation flag and the recorded
    // requests are set back first; otherwise the second case would read what the first one left.
    SelectLevel(5);
    app->showNewLevelAnimation = false;
    win->completes.clear();
    account->writes.clear();
    if (c.bonus) PlayBonusLevel();
    else GameData::IsNoNextLevelMode = true;
    auto* popup = OpenWin();
    ASSERT_NE(popup, nullptr) << c.name;
    EXPECT_EQ(hub->levelInfo->SelectedLevelIndex(), 5) << c.name;
    ASSERT_EQ(win->completes.size(), 1u) << c.name;
    EXPECT_EQ(win->completes[0].LevelType, c.bonus ? "bonusLevel" : "progression") << c.name;
    // The second case is still an ordinary map win: it sends "progression", gains its star (7 to
    // 8) and raises the new-level flag. Only the step to the next index is held back.
    EXPECT_EQ(popup->endStars, c.bonus ? 7 : 8) << c.name;
    // A map level passes whether the ribbon is absent or merely inactive; the null check has to
    // come first for the absent case.
    EXPECT_EQ(popup->transform()->Find("Content/Panel/BonusRibbon") != nullptr &&
                  popup->transform()->Find("Content/Panel/BonusRibbon")->gameObject()->activeSelf(),
              c.bonus)
        << c.name;
    EXPECT_EQ(app->showNewLevelAnimation, !c.bonus) << c.name;
    EXPECT_EQ(BonusWrites(), c.bonus ? 1 : 0) << c.name;
    if (c.bonus) {
      EXPECT_EQ(hub->playerData->bonusLevelData["Curr"].val, "5");
      // What was saved reads back as the same record.
      VariantDataSetWrapper saved;
      // If several writes carry the record, the last one wins, as it would in the stored data.
      for (const auto& write : account->writes)
        if (write.data.count("bonusLv") > 0) saved.Deserialize(write.data.at("bonusLv"));
      EXPECT_EQ(saved["Curr"].val, "5");
    }
    // Closes the panel directly, without a claim and its coin flight. The count check after it
    // stops the test if the popup is still open, so the next case cannot run on top of it.
    popup->DestroyPanel();
    runtime.AdvanceTime(1.0);
    ASSERT_EQ(manager->getOpenPopupCount(), 0) << c.name;
    // The destructor resets these only after both cases, so without this the second case would
    // still be a bonus level.
    LevelHelper::SetHooks({});
    GameData::IsNoNextLevelMode = false;
  }
}

// The stars are the window's one count of stars: they pop in with the opening on a level that
// gives a star, a bonus level shows none, and no star balance stands beside them.
TEST_F(LevelCompleteTest, TheStarsShowOnlyWhereTheLevelGivesAStar) {
  for (const bool bonus : {false, true}) {
    SCOPED_TRACE(bonus);
    if (bonus) PlayBonusLevel();
    auto* popup = OpenWin();
    ASSERT_NE(popup, nullptr);
    EXPECT_FALSE(popup->playerStarsText);
    // 1.5 s is enough for the pop-in to end, which the full scale of 1 below confirms.
    runtime.AdvanceTime(1.5);
    Engine::Transform* stars = popup->StarObject->transform();
    EXPECT_EQ(stars->gameObject()->activeInHierarchy(), !bonus);
    if (!bonus) {
      EXPECT_FLOAT_EQ(stars->localScale().x, 1.0f);
    }
    popup->DestroyPanel();
    runtime.AdvanceTime(1.0);
    LevelHelper::SetHooks({});
  }
}

TEST_F(LevelCompleteTest, ClaimCountsEachArrivingCoinThenShowsTheBalanceAndGoesToTheMap) {
  auto* popup = OpenWin();
  ASSERT_NE(popup, nullptr);
  runtime.AdvanceTime(1.0);
  // The close button is the claim button here: pressing it starts the coin flight, and the popup
  // stays open until the flight is over.
  TapOn(popup->closeButton.get());
  EXPECT_TRUE(popup->claimed());
  // All ten coins are counted as soon as the claim is made. The repeated presses below must leave
  // the number at ten, showing that no second flight was added.
  EXPECT_EQ(popup->animatinosCoinsCount, LevelCompletePopup::FlyingCoins);
  // A second press, by hand or by the button, changes nothing.
  popup->Claim();
  TapOn(popup->closeButton.get());
  EXPECT_EQ(popup->animatinosCoinsCount, LevelCompletePopup::FlyingCoins);
  int32_t arrived = 0;
  const std::vector<std::string> counts = CountsUntilClosed(popup, arrived);
  // The tenth coin's count and the balance show in the same frame.
  std::vector<std::string> expected;
  // Ten entries: the opening 900 and the first nine arrivals. 910 is replaced by the balance
  // before the frame can be sampled, so it is missing from the list and only arrived reports it.
  for (int coins = 900; coins <= 909; ++coins) expected.push_back(std::to_string(coins));
  expected.push_back("1234");
  EXPECT_EQ(counts, expected);
  // 900 plus one for each of the ten coins, although the level earned 50. The flight counts coins,
  // not their worth, which is why the label jumps to the real balance at the end.
  EXPECT_EQ(arrived, 910);
  EXPECT_EQ(manager->getOpenPopupCount(), 0);
  EXPECT_EQ(log.Count("ReturnToMap : Win"), 1);
  ASSERT_NE(hub->load(), nullptr);
  EXPECT_EQ(hub->load()->CurrentScene, "WorldMap");
}

TEST_F(LevelCompleteTest, BackKeyDuringTheFlightClosesAtOnceAndLoadsTheMap) {
  auto* popup = OpenWin();
  ASSERT_NE(popup, nullptr);
  runtime.AdvanceTime(1.0);
  popup->Claim();
  // 0.3 s into the flight, with coins still on their way, when the back key is pressed.
  runtime.AdvanceTime(0.3);
  const Engine::Ref<LevelCompletePopup> alive(popup);
  PressBack();
  runtime.AdvanceTime(1.0);
  EXPECT_FALSE(alive);
  EXPECT_EQ(log.Count("ReturnToMap : Win"), 1);
  // Long enough for any coin routine that survived the close to finish; one that still ran its end
  // callback would log a second return to the map.
  runtime.AdvanceTime(5.0);
  EXPECT_EQ(log.Count("ReturnToMap : Win"), 1);
}

TEST_F(LevelCompleteTest, BonusAdvertDoublesTheCoinsAndSendsOnlyTheExtra) {
  PlayBonusLevel();
  auto* popup = OpenWin();
  ASSERT_NE(popup, nullptr);
  ASSERT_TRUE(popup->WatchAdButton->gameObject()->activeInHierarchy());
  runtime.AdvanceTime(1.0);
  TapOn(popup->WatchAdButton.get());
  runtime.RunFrames(2);
  EXPECT_EQ(adsShown, std::vector<std::string>{"BonusLevelCoins"});
  // The totals double as soon as the advert pays, 50 to 100 and 950 to 1000, while the label and
  // the request to the account wait for the button's animation.
  EXPECT_EQ(popup->coinsEarned, 100);
  EXPECT_EQ(popup->endCoins, 1000);
  // The button's doubling flourish plays first; only when it ends do the coins count up from
  // the extra to the doubled amount, step by step, and the extra go to the backend.
  EXPECT_TRUE(popup->WatchAdButton->gameObject()->activeSelf());
  EXPECT_TRUE(win->adRewards.empty());
  std::vector<int> shown;
  // 180 frames are 3 s, which covers the button's animation and the one-second count that follows
  // it.
  for (int frame = 0; frame < 180; ++frame) {
    runtime.RunFrames(1);
    const int value = std::stoi(popup->rewardCoinsText->text);
    if (shown.empty() || shown.back() != value) shown.push_back(value);
  }
  // A label that jumped would give just two values, 50 and 100; five or more show that steps
  // between them were drawn.
  ASSERT_GE(shown.size(), 5u) << "the doubled coins jumped instead of counting";
  EXPECT_EQ(shown.front(), 50);
  EXPECT_EQ(shown.back(), 100);
  EXPECT_TRUE(std::is_sorted(shown.begin(), shown.end()));
  EXPECT_EQ(popup->rewardCoinsText->text, "100");
  ASSERT_EQ(win->adRewards.size(), 1u);
  EXPECT_EQ(win->adRewards[0].CurrencyCode, "CO");
  // The level result has already reported 50 coins, so only the other 50 goes out here; sending
  // 100 would credit 150 in all.
  EXPECT_EQ(win->adRewards[0].Amount, 50);
  EXPECT_EQ(win->completes.at(0).CoinsEarned, 50);
  EXPECT_FALSE(popup->WatchAdButton->gameObject()->activeSelf());
  popup->Claim();
  runtime.AdvanceTime(0.2);
  auto* toast = popup->gameObject()->GetComponentInChildren<ToastMessage>();
  ASSERT_NE(toast, nullptr);
  // The claim announces the doubled amount, not the 50 of the level result.
  EXPECT_EQ(toast->message->text, "+100");
}

// An advert that was shown but ended without its reward gives the buttons back without the
// no-advert popup; one that could not be shown at all also says so.
class LevelCompleteAdvertTest : public LevelCompleteTest {
 protected:
  // Returns void so that ASSERT can be used inside it. The advert's outcome is set after the popup
  // is open and before the tap, and closedEarly picks between an advert that ended without paying
  // and one that could not be shown.
  void WatchAndFail(bool closedEarly) {
    PlayBonusLevel();
    auto* popup = OpenWin();
    ASSERT_NE(popup, nullptr);
    runtime.AdvanceTime(1.0);
    adSucceeds = false;
    adClosedEarly = closedEarly;
    // Hides the fixture's log of the same name; the count below reads this one.
    LogLines log;
    TapOn(popup->WatchAdButton.get());
    runtime.RunFrames(2);
    EXPECT_TRUE(popup->WatchAdButton->interactable());
    EXPECT_TRUE(popup->closeButton->enabled());
    EXPECT_EQ(log.Count("WatchVideo Failure"), closedEarly ? 0 : 1);
    EXPECT_EQ(popup->coinsEarned, 50);
  }
};

TEST_F(LevelCompleteAdvertTest, ClosedBeforeItsRewardGivesTheButtonsBack) { WatchAndFail(true); }
TEST_F(LevelCompleteAdvertTest, NoneReadySaysSoAndGivesTheButtonsBack) { WatchAndFail(false); }

// Four passes over the fireworks, each played in turn 0.7 s after the one before, each showing
// its burst while it plays; then no more.
TEST_F(LevelCompleteTest, FireworksPlayFourPassesInTurnThenStop) {
  auto* popup = OpenWin();
  ASSERT_NE(popup, nullptr);
  ASSERT_EQ(popup->fireWorks.size(), 3u);
  std::vector<bool> was(popup->fireWorks.size(), false);
  std::vector<int> order;
  std::vector<double> at;
  double now = 0.0;
  // Fourteen seconds of frames. Twelve starts 0.7 s apart span 7.7 s and the last burst adds 0.6
  // s, so more than 5 s remain for the opening and for an unwanted fifth pass to show itself.
  for (int frame = 0; frame < 60 * 14; ++frame) {
    runtime.RunFrames(1);
    now += runtime.deltaTime();
    for (size_t i = 0; i < popup->fireWorks.size(); ++i) {
      Engine::ParticleSystem* burst = popup->fireWorks[i].get();
      ASSERT_NE(burst, nullptr);
      const bool playing = burst->isPlaying();
      // Records only the change from still to playing. A burst lasts 0.6 s and the same firework's
      // next turn comes 2.1 s after its last, so each play yields exactly one entry.
      if (playing && !was[i]) {
        order.push_back(static_cast<int>(i));
        at.push_back(now);
      }
      was[i] = playing;
      const auto* picture = burst->gameObject()->GetComponent<Engine::Image>();
      ASSERT_NE(picture, nullptr);
      EXPECT_EQ(picture->enabled(), playing) << "firework " << i << " at " << now;
    }
  }
  EXPECT_EQ(order, (std::vector<int>{0, 1, 2, 0, 1, 2, 0, 1, 2, 0, 1, 2}));
  // The tolerance of 0.05 s is three frames at 60 a second, since a start is noticed only on a
  // frame boundary.
  for (size_t k = 1; k < at.size(); ++k) EXPECT_NEAR(at[k] - at[k - 1], LevelCompletePopup::FireworkStep, 0.05) << k;
}

TEST_F(LevelCompleteTest, KidSafeBonusHidesTheAdvert) {
  PlayBonusLevel();
  Engine::PlayerPrefs::SetInt("KidsSafeEnabled", 1);
  auto* popup = OpenWin();
  // Put back before the first ASSERT, so a failure cannot leave the setting on for later tests.
  // The popup has made its choice by then, during the frames OpenWin runs.
  Engine::PlayerPrefs::SetInt("KidsSafeEnabled", 0);
  ASSERT_NE(popup, nullptr);
  EXPECT_FALSE(popup->WatchAdButton->gameObject()->activeSelf());
}

}  // namespace
}  // namespace Harrowind::TQV::Testing

namespace Harrowind::TQV::Testing {
namespace {

// A won level earns a key only inside the key window, past the unlock level and below the limit.
TEST_F(LevelCompleteTest, AKeyIsEarnedInsideTheKeyWindowOnly) {
  TuningData::Instance().Load(TitleDataMap{{"MiniGameTuning", R"({"UnlockLevel": 5, "KeyLimit": 5, "Boards": []})"}}, false);
  // Fixes the server's clock, so the window times below are offsets from a known moment, not from
  // the machine's time.
  win->loginServerTime = System::DateTime(2026, 12, 1, 12, 0, 0, System::DateTimeKind::Utc);
  const int64_t now = DateUtils::ToUnixTime(AccountService::Instance().GetCurrentServerTime());
  struct Case {
    const char* name;
    int64_t end;
    int64_t next;
    int32_t level;
    int32_t keys;
    bool earned;
  };
  // The first row meets every condition: the window is open, no pause runs, level 6 is past 5, and
  // 2 keys are below the limit of 5. Each later row breaks one of them. Level 5 and 5 keys sit
  // exactly on their limits, so both comparisons are shown to be strict.
  const Case cases[] = {
      {"open window", now + 100, 0, 6, 2, true},     {"no window", 0, 0, 6, 2, false},
      {"a pause runs", now + 100, now + 50, 6, 2, false}, {"at the unlock level", now + 100, 0, 5, 2, false},
      {"keys complete", now + 100, 0, 6, 5, false},
  };
  for (const auto& c : cases) {
    // The record takes the next time before the end time, the reverse of the order in Case.
    hub->playerData->GetKeyCollectionData() = KeyCollectionData{c.next, c.end};
    // OpenWin passes Level 6 in every row, so only this selection sets the unlock-level row apart.
    SelectLevel(c.level - 1);
    app->miniGameKeys = c.keys;
    app->showMiniGameKeyCollectAimation = false;
    auto* popup = OpenWin();
    ASSERT_NE(popup, nullptr) << c.name;
    EXPECT_EQ(popup->miniGameKeyObject->activeSelf(), c.earned) << c.name;
    EXPECT_EQ(app->miniGameKeys, c.keys + (c.earned ? 1 : 0)) << c.name;
    EXPECT_EQ(app->showMiniGameKeyCollectAimation, c.earned) << c.name;
    // Hides and dismisses the popup without a claim, then gives the manager half a second of
    // frames before the next row opens.
    popup->gameObject()->SetActive(false);
    manager->dismissTopMostPopup();
    runtime.RunFrames(30);
  }
}

// The seasonal event of the level, as the level-complete popup reaches it: what it was handed.
class SeasonalLevelEvent : public EventSystem::Testing::NullTimedEvent {
 public:
  std::vector<int32_t> coins;
  int32_t StepDisplayNum() const override { return 1; }
  int32_t TimeSeconds() const override { return 3600; }
  int32_t maxStep() const override { return 10; }
  // A call without arguments records -1 and one without the coin entry records 0, so neither can
  // pass for a payment of 1.
  void OnLevelComplete(const ArgBundle* args) override { coins.push_back(args ? args->GetInt("Seasonal_coins", 0) : -1); }
};

TEST_F(LevelCompleteTest, ASeasonalWinPaysTheEventACoinAndStaysOnTheMainLevel) {
  SeasonalLevelEvent event;
  // The finder holds a reference to the local event, so it has to be cleared before the test
  // returns.
  EventSystem::TQVEventLookup::SetFinder([&event](EventSystem::TQVEventType type) {
    EventSystem::TQVEventLookup::Found found;
    if (type == EventSystem::TQVEventType::DudavOrur) found.timeBased = &event;
    return found;
  });
  // The level's data carries the same event type that the finder answers to; that match leads the
  // popup to this event.
  LevelHelper::SetHooks({[] {
                           auto level = std::make_shared<EventLevels::Data>();
                           level->SetEventType(EventSystem::TQVEventType::DudavOrur);
                           return std::shared_ptr<const LevelList::Data>(level);
                         },
                         nullptr, nullptr});
  auto* popup = OpenWin();
  ASSERT_NE(popup, nullptr);
  // One entry of 1 means that the event was told once and was paid one coin.
  EXPECT_EQ(event.coins, std::vector<int32_t>{1});
  ASSERT_EQ(win->completes.size(), 1u);
  EXPECT_EQ(win->completes[0].LevelType, "seasonal");
  runtime.RunFrames(3);
  // After the same three frames a map win has moved on to index 6.
  EXPECT_EQ(hub->levelInfo->SelectedLevelIndex(), 5);
  EventSystem::TQVEventLookup::SetFinder(nullptr);
}

// The end-game loop as the popup reaches it: its record, and the serums it was handed.
class LoopLevelEvent : public SeasonalLevelEvent, public EventSystem::ITQVLevelHooks {
 public:
  VariantDataSet record;
  std::vector<int32_t> serums;
  VariantDataSet* SaveData() override { return &record; }
  void Commit() override {}
  void OnLevelAttempt(const ArgBundle*) override {}
  void OnLevelEnter(const ArgBundle*) override {}
  void OnLevelStart(const ArgBundle*) override {}
  // Replaces the coin recording of the base, so the inherited coins list stays empty for this
  // event.
  void OnLevelComplete(const ArgBundle* args) override { serums.push_back(args ? args->GetInt("Serums", 0) : -1); }
  void OnLevelFail(const ArgBundle*) override {}
  void OnLevelQuit(const ArgBundle*) override {}
};

// The request's serum, level type and cap follow the loop's habitat being the current one; the
// loop counts its serum when the level is one of its own.
TEST_F(LevelCompleteTest, TheLoopsHabitatSetsTheSerumTypeAndCapOfTheRequest) {
  LoopLevelEvent loop;
  // The cap is placed in the event's own record, which SaveData hands out, and has to be there
  // before the popup builds its request.
  loop.record["cap"].SetasInt(130);
  EventSystem::TQVEventLookup::SetFinder([&loop](EventSystem::TQVEventType type) {
    EventSystem::TQVEventLookup::Found found;
    if (type == EventSystem::TQVEventType::EndGameLoop) {
      // One object fills both roles, so calls through either pointer reach the same lists.
      found.timeBased = &loop;
      found.hooks = &loop;
    }
    return found;
  });
  struct Case {
    const char* name;
    bool inHabitat;
    bool loopLevel;
    bool bonus;
    int32_t serum;
    const char* levelType;
    int32_t cap;
    std::vector<int32_t> handed;
  };
  // Two conditions vary separately. Being in the habitat decides the serum of 1 and the cap of 130
  // in the request, with 0 and -1 elsewhere; being a loop level decides whether the event is
  // handed its own serum. In the last row the bonus type takes precedence over "EGL", while serum
  // and cap still follow the habitat.
  const std::vector<Case> cases{
      {"a main level in the loop's habitat", true, false, false, 1, "EGL", 130, {}},
      {"a loop level elsewhere", false, true, false, 0, "progression", -1, {1}},
      {"a loop level in its habitat", true, true, false, 1, "EGL", 130, {1}},
      {"a bonus level in the loop's habitat", true, false, true, 1, "bonusLevel", 130, {}},
  };
  for (const Case& c : cases) {
    SelectLevel(5);
    win->completes.clear();
    loop.serums.clear();
    // The case is captured by value because the hooks stay installed after this pass of the loop
    // ends.
    LevelHelper::SetHooks({[c]() -> std::shared_ptr<const LevelList::Data> {
                             if (c.bonus) return std::make_shared<const BonusLevels::Data>();
                             // No special level data means an ordinary main level.
                             if (!c.loopLevel) return nullptr;
                             auto level = std::make_shared<EventLevels::Data>();
                             level->SetEventType(EventSystem::TQVEventType::EndGameLoop);
                             return level;
                           },
                           [](EventSystem::TQVEventType type) { return type == EventSystem::TQVEventType::EndGameLoop; },
                           [c](const std::string& group) { return c.inHabitat && group == "EGL"; }});
    auto* popup = OpenWin();
    ASSERT_NE(popup, nullptr) << c.name;
    ASSERT_EQ(win->completes.size(), 1u) << c.name;
    const Models::LevelCompleteRequest& sent = win->completes[0];
    EXPECT_EQ(sent.NumSerum, c.serum) << c.name;
    EXPECT_EQ(sent.LevelType, c.levelType) << c.name;
    EXPECT_EQ(sent.EGLCap, c.cap) << c.name;
    // An empty list means that the event was not called at all, which differs from a call with 0.
    EXPECT_EQ(loop.serums, c.handed) << c.name;
    popup->gameObject()->SetActive(false);
    manager->dismissTopMostPopup();
    runtime.RunFrames(30);
  }
  // The finder refers to the local loop object, so it is cleared before that object goes away.
  EventSystem::TQVEventLookup::SetFinder(nullptr);
}

}  // namespace
}  // namespace Harrowind::TQV::Testing
