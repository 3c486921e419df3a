#include "ui/level/start/PreboosterAd.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "foundation/data/TimestampHelper.h"
#include "platform/engine/PlayerPrefs.h"
#include "ui/level/start/GetMoreBooster.h"
#include "ui/level/start/LevelStartPopup.h"
#include "ui/level/start/testing/LevelStartTestSupport.h"

namespace Harrowind::TQV::Testing {
namespace {

class PreboosterAdTest : public LevelStartTest {
 protected:
  PreboosterAdTest() {
    hub->preferences->SetLevelFailCounter(2);
    SelectLevel(20);
  }
  LevelStartPopup* OpenPopup() {
    LevelStartPopup* popup = Open<LevelStartPopup>();
    runtime.RunFrames(3);
    return popup;
  }
  // The "PreBoosterAd" records written so far.
  std::vector<nlohmann::json> Records() const {
    std::vector<nlohmann::json> found;
    for (const auto& write : account->writes)
      if (write.data.contains("PreBoosterAd")) found.push_back(nlohmann::json::parse(write.data.at("PreBoosterAd")));
    return found;
  }
  GetMoreBooster* FollowUp() {
    auto* top = manager->getTopMostPopup(false);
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
  EXPECT_TRUE(first == ::EBlockType::PowerTileHorizontal || first == ::EBlockType::PowerTileVertical);
  EXPECT_TRUE(offer->rewardPanel->activeSelf());
  EXPECT_FALSE(offer->WatchVideoPanel->activeSelf());
  EXPECT_EQ(app->preboosterAdcount, 1);
  ASSERT_EQ(Records().size(), 1u);
  EXPECT_EQ(Records()[0].at("Rewards"), "1");
  EXPECT_EQ(Records()[0].at("WatchVideoCount"), "1");

  runtime.RunFrames(2);
  GetMoreBooster* more = FollowUp();
  ASSERT_NE(more, nullptr);
  EXPECT_EQ(manager->getOpenPopupCount(), 2);
  EXPECT_TRUE(more->Reward1Content->activeSelf());
  TapOn(more->watchVideo.get());
  ASSERT_EQ(adsShown.size(), 2u);
  EXPECT_EQ(adsShown[1], "GetMoreBoosters");
  ASSERT_EQ(hub->WatchAdBoosters.size(), 2u);
  EXPECT_EQ(hub->WatchAdBoosters[1].boosterType, ::EBlockType::PowerTileSmallBomb);
  EXPECT_TRUE(more->Reward2Content->activeSelf());
  EXPECT_FALSE(more->Reward1Content->activeSelf());
  runtime.RunFrames(2);
  EXPECT_EQ(manager->getOpenPopupCount(), 2);  // no second follow-up
  // The rare tile is saved too, so that a restart keeps it; the count and cool-down stay.
  ASSERT_EQ(Records().size(), 2u);
  EXPECT_EQ(Records()[1].at("Rewards"), "2");
  EXPECT_EQ(Records()[1].at("WatchVideoCount"), "1");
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
    SelectLevel(c.index);
    app->preboosterAdcount = c.watched;
    auto* offer = Engine::GameObject::Create("Offer")->AddComponent<PreboosterAd>();
    offer->SetCooldownDate(c.watched);
    EXPECT_EQ(app->preboosterAdAvailable - TimestampHelper::CurrentUTCTimestamp(), c.wait) << c.index;
  }
}

TEST_F(PreboosterAdTest, WaitingTilesOpenTheRewardViewEvenBelowTheUnlockLevel) {
  SelectLevel(0);
  adReady.clear();
  hub->WatchAdBoosters = {{::EBlockType::PowerTileSmallBomb, true}};
  LevelStartPopup* popup = OpenPopup();
  PreboosterAd* offer = popup->preboosterAd.get();
  ASSERT_TRUE(offer->gameObject()->activeSelf());
  EXPECT_TRUE(offer->rewardPanel->activeSelf());
  EXPECT_FALSE(offer->WatchVideoPanel->activeSelf());
  EXPECT_TRUE(offer->reward2->activeSelf());
  EXPECT_FALSE(offer->reward1->activeSelf());
}

TEST_F(PreboosterAdTest, OfferStaysHidden) {
  struct Case {
    const char* why;
    std::function<void()> set;
  };
  const Case cases[] = {
      {"kid-safe mode", [] { Engine::PlayerPrefs::SetInt("KidsSafeEnabled", 1); }},
      {"advert limit, tiles waiting",
       [this] {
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
    popup->DestroyPanel();
    runtime.AdvanceTime(1.0);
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
  EXPECT_EQ(adsShown.size(), 1u);
  EXPECT_TRUE(hub->WatchAdBoosters.empty());
  EXPECT_EQ(app->preboosterAdcount, 0);
  EXPECT_EQ(app->preboosterAdAvailable, 0);
  EXPECT_TRUE(Records().empty());
}

TEST_F(PreboosterAdTest, RunningCoolDownShowsTheTimerThenHooksTheButton) {
  app->preboosterAdcount = 1;
  app->preboosterAdAvailable = TimestampHelper::CurrentUTCTimestamp() + 3;
  LevelStartPopup* popup = OpenPopup();
  PreboosterAd* offer = popup->preboosterAd.get();
  EXPECT_TRUE(offer->Timer->activeSelf());
  TapOn(offer->watchVideo.get());
  EXPECT_TRUE(adsShown.empty());
  runtime.AdvanceTime(5.0);
  EXPECT_FALSE(offer->Timer->activeSelf());
  TapOn(offer->watchVideo.get());
  EXPECT_EQ(adsShown.size(), 1u);
}

}  // namespace
}  // namespace Harrowind::TQV::Testing
