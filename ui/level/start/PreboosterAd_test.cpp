/*
 * Tests the advert offer in two ways: through a real LevelStartPopup whose buttons are tapped, and
 * through direct calls of the static checks for event popups. The first fixture starts from a
 * state in which the offer shows, so a test changes just what it is about, and does so before
 * opening the popup, because the offer picks its view as the popup opens. Results are read from
 * the shared hub and app objects, the list of adverts shown, the logged events and the account
 * writes. SmartHint, TuningData and PlayerPrefs outlive a single case, so the tests that loop over
 * cases reset what they touched.
 */
#include "ui/level/start/PreboosterAd.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <nlohmann/json.hpp>

#include "foundation/data/TimestampHelper.h"
#include "matchthree/mechanics/history/ScoreSystem.h"
#include "matchthree/play/LevelBoostersService.h"
#include "matchthree/mechanics/history/SmartHint.h"
#include "platform/system/EnumNames.h"
#include "platform/engine/PlayerPrefs.h"
#include "ui/level/start/GetMoreBooster.h"
#include "ui/level/start/LevelStartPopup.h"
#include "ui/level/start/testing/LevelStartTestSupport.h"

namespace Harrowind::TQV::Testing {
namespace {

class PreboosterAdTest : public LevelStartTest {
 protected:
  // The offer reports the skill score's mode as level play answers it.
  Ports::Testing::ScopedPort<ILevelBoosters> skillMode{std::make_shared<MatchThree::LevelBoostersService>()};
  // Two failures on index 20, which is level 21, are just enough for the offer: OfferStaysHidden
  // shows that one failure hides it.
  PreboosterAdTest() {
    hub->preferences->SetLevelFailCounter(2);
    SelectLevel(20);
  }
  LevelStartPopup* OpenPopup() { return OpenSettled<LevelStartPopup>(nullptr, 3); }
  // The "PreBoosterAd" records written so far.
  std::vector<nlohmann::json> Records() const {
    // Other saves go through the same account, so writes without the key are skipped. The order of
    // writing is kept, which lets the tests count the saves and compare the first with the second.
    std::vector<nlohmann::json> found;
    for (const auto& write : account->writes)
      if (write.data.contains("PreBoosterAd")) found.push_back(nlohmann::json::parse(write.data.at("PreBoosterAd")));
    return found;
  }
  GetMoreBooster* FollowUp() {
    auto* top = manager->getTopMostPopup(false);
    // Gives null when another popup is on top, so a non-null result also proves the type.
    return dynamic_cast<GetMoreBooster*>(top);
  }
};

TEST_F(PreboosterAdTest, FirstAdvertGrantsARowOrColumnTileThenTheFollowUpGrantsTheBomb) {
  LevelStartPopup* popup = OpenPopup();
  PreboosterAd* offer = popup->preboosterAd.get();
  ASSERT_TRUE(offer->gameObject()->activeSelf());
  TapOn(offer->watchVideo.get());
  ASSERT_EQ(adsShown, std::vector<std::string>{"PreLevelBooster"});
  ASSERT_EQ(hub->WatchAdBoosters.size(), 1u);
  const ::EBlockType first = hub->WatchAdBoosters[0].boosterType;
  // The common pool is drawn at random, so either tile is right.
  EXPECT_TRUE(first == ::EBlockType::PowerTileHorizontal || first == ::EBlockType::PowerTileVertical);
  EXPECT_TRUE(offer->rewardPanel->activeSelf());
  EXPECT_FALSE(offer->WatchVideoPanel->activeSelf());
  EXPECT_EQ(app->preboosterAdcount, 1);
  ASSERT_EQ(Records().size(), 1u);
  // "Rewards" is the number of waiting tiles and "WatchVideoCount" the adverts counted towards the
  // cool-down, both stored as strings.
  EXPECT_EQ(Records()[0].at("Rewards"), "1");
  EXPECT_EQ(Records()[0].at("WatchVideoCount"), "1");
  // The main level's offer reports its level and the skill score's mode.
  const auto logged = std::find_if(events.begin(), events.end(), [](const auto& e) { return e.first == "Pre_LevelBooster_WatchAd"; });
  ASSERT_NE(logged, events.end());
  EXPECT_EQ(logged->second.at("level_id"), "21");
  EXPECT_EQ(logged->second.at("Reward"), "Reward1");
  EXPECT_EQ(logged->second.at("current_mode"), System::Enum::ToString(ScoreSystem::Instance().GetCurrentMode()));

  runtime.RunFrames(2);
  GetMoreBooster* more = FollowUp();
  ASSERT_NE(more, nullptr);
  // The start popup stays open beneath the follow-up.
  EXPECT_EQ(manager->getOpenPopupCount(), 2);
  EXPECT_TRUE(more->Reward1Content->activeSelf());
  TapOn(more->watchVideo.get());
  ASSERT_EQ(adsShown.size(), 2u);
  EXPECT_EQ(adsShown[1], "GetMoreBoosters");
  ASSERT_EQ(hub->WatchAdBoosters.size(), 2u);
  // The rare pool holds a single tile, so the exact type can be expected here.
  EXPECT_EQ(hub->WatchAdBoosters[1].boosterType, ::EBlockType::PowerTileSmallBomb);
  EXPECT_TRUE(more->Reward2Content->activeSelf());
  EXPECT_FALSE(more->Reward1Content->activeSelf());
  runtime.RunFrames(2);
  EXPECT_EQ(manager->getOpenPopupCount(), 2);  // no second follow-up
  // The rare tile is saved too, so that a restart keeps it; the count and cool-down stay.
  ASSERT_EQ(Records().size(), 2u);
  EXPECT_EQ(Records()[1].at("Rewards"), "2");
  EXPECT_EQ(Records()[1].at("WatchVideoCount"), "1");
  // The follow-up's advert does not count, so it does not lengthen the next cool-down.
  EXPECT_EQ(app->preboosterAdcount, 1);
}

TEST_F(PreboosterAdTest, CoolDownComesFromTheLevelsSet) {
  struct Case {
    int32_t index;
    int32_t watched;
    int64_t wait;
  };
  // FreeLivesData.json: _100 = 300, 900, 1800, 3600; _200 = 600, 1800, 3600, 7200.
  for (const Case c : {Case{99, 0, 300}, Case{100, 0, 600}, Case{99, 9, 3600}}) {
    // Indexes 99 and 100 are levels 100 and 101, the two sides of the border between the sets:
    // with nothing watched the wait goes from 300 to 600. The count of 9 runs past the four
    // entries and gets the last one, 3600.
    SelectLevel(c.index);
    app->preboosterAdcount = c.watched;
    // A bare component will do, since SetCooldownDate uses only the tuning, the selected level and
    // the app, and none of the template's references.
    auto* offer = Engine::GameObject::Create("Offer")->AddComponent<PreboosterAd>();
    offer->SetCooldownDate(c.watched);
    // The clock is read a second time here, so the exact match needs it to stand at the same
    // second as inside SetCooldownDate.
    EXPECT_EQ(app->preboosterAdAvailable - TimestampHelper::CurrentUTCTimestamp(), c.wait) << c.index;
  }
}

TEST_F(PreboosterAdTest, WaitingTilesOpenTheRewardViewEvenBelowTheUnlockLevel) {
  // Level 1 with no placement ready rules out the advert half of CheckLevelAd, so only the waiting
  // tile can open the offer. The fixture's two failures are still needed.
  SelectLevel(0);
  adReady.clear();
  hub->WatchAdBoosters = {{::EBlockType::PowerTileSmallBomb, true}};
  LevelStartPopup* popup = OpenPopup();
  PreboosterAd* offer = popup->preboosterAd.get();
  ASSERT_TRUE(offer->gameObject()->activeSelf());
  EXPECT_TRUE(offer->rewardPanel->activeSelf());
  EXPECT_FALSE(offer->WatchVideoPanel->activeSelf());
  // A small bomb lights the second picture alone; a row or column tile would light the first.
  EXPECT_TRUE(offer->reward2->activeSelf());
  EXPECT_FALSE(offer->reward1->activeSelf());
}

// Each case breaks one condition of CheckLevelAd and leaves the rest of the fixture's state in
// place, so the hidden offer can be put down to that condition.
TEST_F(PreboosterAdTest, OfferStaysHidden) {
  struct Case {
    const char* why;
    std::function<void()> set;
  };
  const Case cases[] = {
      {"kid-safe mode", [] { Engine::PlayerPrefs::SetInt("KidsSafeEnabled", 1); }},
      {"advert limit, tiles waiting",
       [this] {
         // A waiting tile would open the offer by itself, so this case shows that the limit is
         // tested first.
         adLimitReached = true;
         hub->WatchAdBoosters = {{::EBlockType::PowerTileHorizontal, true}};
       }},
      {"too few failures", [this] { hub->preferences->SetLevelFailCounter(1); }},
      {"no advert below the unlock level", [this] { SelectLevel(5); }},
  };
  for (const Case& c : cases) {
    c.set();
    Engine::Ref<LevelStartPopup> popup(OpenPopup());
    ASSERT_TRUE(popup) << c.why;
    EXPECT_FALSE(popup->preboosterAd->gameObject()->activeSelf()) << c.why;
    // The popup is closed and given a second to go before the next case opens its own.
    popup->DestroyPanel();
    runtime.AdvanceTime(1.0);
    // From here on the constructor's state is restored, so that one case does not hide the offer
    // for the next. The preference is deleted because it would otherwise stay set.
    Engine::PlayerPrefs::DeleteKey("KidsSafeEnabled");
    adLimitReached = false;
    hub->WatchAdBoosters.clear();
    hub->preferences->SetLevelFailCounter(2);
    SelectLevel(20);
  }
}

TEST_F(PreboosterAdTest, FailedAdvertGrantsNothing) {
  adSucceeds = false;
  LevelStartPopup* popup = OpenPopup();
  TapOn(popup->preboosterAd->watchVideo.get());
  // The advert was requested, so the empty results below come from its failure and not from a tap
  // that went nowhere.
  EXPECT_EQ(adsShown.size(), 1u);
  EXPECT_TRUE(hub->WatchAdBoosters.empty());
  EXPECT_EQ(app->preboosterAdcount, 0);
  EXPECT_EQ(app->preboosterAdAvailable, 0);
  EXPECT_TRUE(Records().empty());
}

TEST_F(PreboosterAdTest, RunningCoolDownShowsTheTimerThenHooksTheButton) {
  // The date is looked at only when the count is above 0, so a future date alone would not start
  // the timer.
  app->preboosterAdcount = 1;
  app->preboosterAdAvailable = TimestampHelper::CurrentUTCTimestamp() + 3;
  LevelStartPopup* popup = OpenPopup();
  PreboosterAd* offer = popup->preboosterAd.get();
  EXPECT_TRUE(offer->Timer->activeSelf());
  // The button has no listener yet, so the tap requests nothing.
  TapOn(offer->watchVideo.get());
  EXPECT_TRUE(adsShown.empty());
  // The 3-second wait takes about 4 seconds, because the pass that shows 0 also waits; 5 leaves a
  // margin.
  runtime.AdvanceTime(5.0);
  EXPECT_FALSE(offer->Timer->activeSelf());
  TapOn(offer->watchVideo.get());
  EXPECT_EQ(adsShown.size(), 1u);
}

// The event popups' checks: the shipped thresholds, by paying player, difficulty and step range.
class EventOfferCheck : public LevelStartTest {
 protected:
  using Type = EventSystem::TQVEventType;
  // Loads the real threshold tables, so the expected values in the cases follow the shipped data
  // and must change with it. The failures are cleared here and in the destructor because SmartHint
  // keeps them outside the fixture.
  EventOfferCheck() {
    TuningData::Instance().Load(TitleDataMap{{"DwimbleWheelAppearTrophy", detail::ReadData("Tuning/json/DwimbleWheelAppearTrophy")},
                                             {"DwimbleWheelAppearEGL", detail::ReadData("Tuning/json/DwimbleWheelAppearEGL")}},
                                false);
    SmartHint::ClearAll();
    for (const char* placement : {PreboosterAd::PreLevelBoosterTrophyRoom, PreboosterAd::PreLevelBoosterEGL,
                                  PreboosterAd::PreLevelBoosterSeasonal})
      adReady[placement] = true;
  }
  ~EventOfferCheck() override { SmartHint::ClearAll(); }
  // Records failures on one step only; the checks read them back by the same type and step.
  static void Fail(Type type, int32_t step, int32_t times) {
    for (int32_t i = 0; i < times; ++i) SmartHint::GetData(type)->IncreaseFailureLevel(step);
  }
};

TEST_F(EventOfferCheck, FailuresReachTheStepsThreshold) {
  // Chooses which of the two static checks a case calls. Trophy ignores the difficulty column.
  enum class Check { Trophy, Loop };
  struct Case {
    const char* why;
    Check check;
    Type type;
    int32_t step;
    int32_t fails;  // recorded at `step`
    bool spender;
    ::ELevelDifficulty difficulty;
    bool offered;
  };
  using D = ::ELevelDifficulty;
  // Trophy: 3 for the others, 4 for spenders. Loop and seasonal, steps 1-10: others 3/2/2,
  // spenders 4/3/2; steps 11 on: others 4/3/2, spenders 5/4/3 (easy/medium/hard).
  const Case cases[] = {
      {"trophy, others at 3", Check::Trophy, Type::TrophyRoomClimb, 3, 3, false, D::Medium, true},
      {"trophy, others at 2", Check::Trophy, Type::TrophyRoomClimb, 3, 2, false, D::Medium, false},
      {"trophy, spender at 3", Check::Trophy, Type::TrophyRoomReset, 3, 3, true, D::Medium, false},
      {"trophy, spender at 4", Check::Trophy, Type::TrophyRoomReset, 3, 4, true, D::Medium, true},
      {"the second climb at 3", Check::Trophy, Type::TrophyRoomClimb2nd, 3, 3, false, D::Medium, true},
      {"travel, others at 3", Check::Trophy, Type::TravelEvent, 3, 3, false, D::Medium, true},
      {"travel, others at 2", Check::Trophy, Type::TravelEvent, 3, 2, false, D::Medium, false},
      {"loop, easy at 2", Check::Loop, Type::EndGameLoop, 5, 2, false, D::Easy, false},
      {"loop, medium at 2", Check::Loop, Type::EndGameLoop, 5, 2, false, D::Medium, true},
      {"loop, very hard as hard", Check::Loop, Type::EndGameLoop, 5, 2, false, D::VeryHard, true},
      {"loop, spender medium at 2", Check::Loop, Type::EndGameLoop, 5, 2, true, D::Medium, false},
      {"loop, step 11 takes the next row", Check::Loop, Type::EndGameLoop, 11, 2, false, D::Medium, false},
      {"loop, step 11 at 3", Check::Loop, Type::EndGameLoop, 11, 3, false, D::Medium, true},
      {"seasonal, medium at 2", Check::Loop, Type::Christmas, 2, 2, false, D::Medium, true},
      {"the loop's check refuses a trophy room", Check::Loop, Type::TrophyRoomClimb, 2, 5, false, D::Medium, false},
  };
  // Most cases come in pairs around a threshold. For the loop at medium, two failures pass on step
  // 5, where 2 are asked, and fail on step 11, where 3 are. The last case records 5 failures,
  // enough for the thresholds listed above, so only the filter on the event type can refuse it.
  for (const Case& c : cases) {
    // Without this the failures would add up: the travel case with 2 would follow the one with 3
    // on the same step and count 5.
    SmartHint::ClearAll();
    app->IsSpender = c.spender;
    if (c.fails > 0) Fail(c.type, c.step, c.fails);
    // Seasonal cases also pass the end-game placement, which works because the check asks only
    // whether the given placement has an advert.
    const bool offered = c.check == Check::Trophy
                             ? PreboosterAd::CheckPreLevelBoosterAd(c.type, c.step, PreboosterAd::PreLevelBoosterTrophyRoom)
                             : PreboosterAd::CheckPreLevelBoosterEGLAd(c.type, c.step, c.difficulty, PreboosterAd::PreLevelBoosterEGL);
    EXPECT_EQ(offered, c.offered) << c.why;
  }
  SmartHint::ClearAll();
  // Five failures on step 2 would pass the threshold of 3, but the question is about step 3, which
  // has none.
  Fail(Type::TrophyRoomClimb, 2, 5);
  EXPECT_FALSE(PreboosterAd::CheckPreLevelBoosterAd(Type::TrophyRoomClimb, 3, PreboosterAd::PreLevelBoosterTrophyRoom))
      << "the fails of another step do not count";
}

TEST_F(EventOfferCheck, EachGateClosesBothChecks) {
  struct Case {
    const char* why;
    std::function<void()> set;
  };
  const Case cases[] = {
      {"advert limit", [this] { adLimitReached = true; }},
      {"no advert on the placement", [this] {
         // Each check is called with its own placement, so both are emptied to close both.
         adReady[PreboosterAd::PreLevelBoosterTrophyRoom] = false;
         adReady[PreboosterAd::PreLevelBoosterEGL] = false;
       }},
      {"switch off", [] {
         TuningData::Instance().Load(TitleDataMap{{"FreeLivesData", R"({"PreLevelBoosterAd": false})"}}, false);
       }},
      {"kid-safe mode", [] { Engine::PlayerPrefs::SetInt("KidsSafeEnabled", 1); }},
  };
  // Five failures are above the thresholds of both checks on step 3, so the failure count cannot
  // be what closes them below.
  Fail(Type::TrophyRoomClimb, 3, 5);
  Fail(Type::EndGameLoop, 3, 5);
  // Both checks must be open first, or the false results in the loop would prove nothing about the
  // gates.
  ASSERT_TRUE(PreboosterAd::CheckPreLevelBoosterAd(Type::TrophyRoomClimb, 3, PreboosterAd::PreLevelBoosterTrophyRoom));
  ASSERT_TRUE(PreboosterAd::CheckPreLevelBoosterEGLAd(Type::EndGameLoop, 3, ::ELevelDifficulty::Hard, PreboosterAd::PreLevelBoosterEGL));
  for (const Case& c : cases) {
    c.set();
    EXPECT_FALSE(PreboosterAd::CheckPreLevelBoosterAd(Type::TrophyRoomClimb, 3, PreboosterAd::PreLevelBoosterTrophyRoom)) << c.why;
    EXPECT_FALSE(PreboosterAd::CheckPreLevelBoosterEGLAd(Type::EndGameLoop, 3, ::ELevelDifficulty::Hard, PreboosterAd::PreLevelBoosterEGL))
        << c.why;
    // Undoes every change a case can make, whichever one ran, so that the next case closes a
    // single gate.
    adLimitReached = false;
    adReady[PreboosterAd::PreLevelBoosterTrophyRoom] = adReady[PreboosterAd::PreLevelBoosterEGL] = true;
    TuningData::Instance().Load(TitleDataMap{{"FreeLivesData", detail::ReadData("Tuning/json/FreeLivesData")}}, false);
    Engine::PlayerPrefs::DeleteKey("KidsSafeEnabled");
  }
  // Comes last because the emptied tables are not loaded again in this test. The gates are open
  // and the failures still stand, so the missing row alone gives false.
  TuningData::Instance().Load(TitleDataMap{{"DwimbleWheelAppearEGL", "[]"}, {"DwimbleWheelAppearTrophy", "[]"}}, false);
  EXPECT_FALSE(PreboosterAd::CheckPreLevelBoosterAd(Type::TrophyRoomClimb, 3, PreboosterAd::PreLevelBoosterTrophyRoom))
      << "no row for the step";
  EXPECT_FALSE(PreboosterAd::CheckPreLevelBoosterEGLAd(Type::EndGameLoop, 3, ::ELevelDifficulty::Hard, PreboosterAd::PreLevelBoosterEGL))
      << "no row for the step";
}

}  // namespace
}  // namespace Harrowind::TQV::Testing
