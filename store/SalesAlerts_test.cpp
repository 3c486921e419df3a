// The menu's sale alerts: the starter pack's countdown until its period ends, and nothing at all
// in kid-safe mode.
#include "store/SalesAlerts.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "platform/engine/GameObject.h"
#include "platform/engine/PlayerPrefs.h"
#include "store/testing/StoreTestFixture.h"
#include "tuning/tables/TitleConstants.h"
#include "foundation/data/DateUtils.h"

namespace {

using Harrowind::TQV::SalesAlertController;

class SalesAlerts : public StoreTesting::StoreTest {
 protected:
  SalesAlerts() {
    Load({{"SegmentShopDetails", R"({"NewUserPeriodMinutes": 90, "ShopItems": {"coins": {"ItemId": "c1"}},
                                     "Segments": {"nunsp": {}}})"}});
    const auto constants = Harrowind::TQV::TuningData::Instance().Get<Harrowind::TQV::TitleConstants>();
    CompleteUpTo(std::max(0, constants->StarterPackLevel));
    hub->StoreManager = std::make_shared<StoreManager>();
    player().CurrentShopSegment = "nunsp";
  }
  ~SalesAlerts() override { Engine::PlayerPrefs::DeleteKey("KidsSafeEnabled"); }

  SalesAlertController* Make() {
    Engine::GameObject* root = Engine::GameObject::Create("Alerts");
    auto* alerts = root->AddComponent<SalesAlertController>();
    const auto part = [](const char* name) { return Engine::GameObject::Create(name); };
    alerts->StarterPackContainer = part("StarterPack");
    alerts->StarterPackTimerText = part("StarterPackTime")->AddComponent<Engine::Text>();
    alerts->SalesContainer = part("Sale");
    alerts->SalesTimerText = part("SaleTime")->AddComponent<Engine::Text>();
    alerts->FeaturedSalesTimerContainer = part("Featured");
    return alerts;
  }
};

TEST_F(SalesAlerts, TheStarterPackCountsDownAndHidesWithinASecondOfItsEnd) {
  auto* alerts = Make();
  runtime.RunFrames(1);
  ASSERT_TRUE(alerts->StarterPackContainer->activeSelf());
  EXPECT_EQ(alerts->StarterPackTimerText->text, DateUtils::GetCompactReadableTimeDuration(90 * 60, 2));
  EXPECT_FALSE(alerts->SalesContainer->activeSelf());  // no sale runs
  SetNowMinutes(90);
  runtime.AdvanceTime(1.0f);
  runtime.RunFrames(2);
  EXPECT_FALSE(alerts->StarterPackContainer->activeSelf());
}

TEST_F(SalesAlerts, KidSafeModeShowsNoAlert) {
  Engine::PlayerPrefs::SetInt("KidsSafeEnabled", 1);
  auto* alerts = Make();
  alerts->StarterPackContainer->SetActive(true);
  runtime.RunFrames(3);
  EXPECT_FALSE(alerts->StarterPackContainer->activeSelf());
  EXPECT_FALSE(alerts->SalesContainer->activeSelf());
  EXPECT_FALSE(alerts->FeaturedSalesTimerContainer->activeSelf());
}

}  // namespace
