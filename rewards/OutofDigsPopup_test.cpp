/*
 * Checks the popup's rules on the real template, with a fake account, a fake advert port and a
 * scripted answer to the purchase question. The fixture sets a balance of 1000 coins, a price of
 * 1000 for one dig and a hunt event, and Open shows the popup with that event and a counting
 * "Refresh" listener. The tests then click the popup's own buttons and read the results from the
 * event, the recorded spends and the requested advert placements.
 */
#include "rewards/OutofDigsPopup.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "events/kinds/TQVTreasureHuntEvent.h"
#include "records/events/EventKeys.h"
#include "platform/engine/HeadlessRuntime.h"
#include "platform/engine/Object.h"
#include "platform/engine/PlayerPrefs.h"
#include "rewards/testing/RefillPopupTest.h"
#include "session/account/AccountService.h"
#include "session/account/testing/OfflineTestAccount.h"
#include "session/hub/GameData.h"
#include "session/hub/GameManager.h"
#include "session/player/testing/RecordingAccountService.h"
#include "session/ports/testing/FakeAdverts.h"
#include "session/ports/testing/ScopedPort.h"
#include "tuning/titledata/TitleData.h"
#include "tuning/titledata/TuningData.h"
#include "ui/framework/popups/PopupTemplates.h"
#include "ui/framework/rewardpanels/RewardPanelTemplates.h"

namespace Harrowind::TQV {
namespace {

namespace Models = ::TQV::PlayFabService::Api::Models;
using EventSystem::EventKeys;

// Records the spends and answers them at once.
class DigsAccount : public RecordingAccountService {
 public:
  std::vector<int32_t> spends;
  void SpendCurrency(int32_t amount, const std::string&, Callback<Models::SpendCurrencyResult> onResponse) override {
    spends.push_back(amount);
    ::TQV::PlayFabService::PlayFabServiceResponse<Models::SpendCurrencyResult> response;
    // The popup's reply handler needs a present result as well as success, so an empty one is put
    // in before the callback runs. The callback runs inside the call, so a test can check the
    // outcome right after the click.
    response.Result.emplace();
    if (onResponse) onResponse(response);
  }
};

// Answers the purchase question as the test says.
class AnsweredDigsPopup : public OutofDigsPopup {
 public:
  // Static because the popup is created inside the manager, out of the test's reach until it is
  // shown. Being shared by all tests, both values are reset in the fixture's constructor.
  static inline bool answer = true;
  static inline int32_t asked = 0;

 protected:
  void ConfirmBuy(const std::string&, const std::string&, const std::string&, std::function<void()> onOk) override {
    ++asked;
    if (answer && onOk) onOk();
  }
};

class OutOfDigs : public Testing::RefillPopupTest<DigsAccount> {
 protected:
  OutOfDigs() {
    UISystem::PopupTemplates::Add(*manager->popupPrefabGroup, "OutofDigsPopup", [] {
      Engine::GameObject* built = OutofDigsPopupTemplates::BuildOutofDigsPopup();
      // The template's popup with the test's answer to the purchase question.
      auto* original = built->GetComponent<OutofDigsPopup>();
      // The template's component is replaced by the answering subclass on the same object. Its
      // references must be copied before the original is destroyed. The two amount texts are not
      // carried over, and PopulateUI skips them when unset.
      auto* popup = built->AddComponent<AnsweredDigsPopup>();
      popup->content = original->content;
      popup->closeButton = original->closeButton;
      popup->baseAnimator = original->baseAnimator;
      popup->buyButton = original->buyButton;
      popup->watchVideoButton = original->watchVideoButton;
      popup->watchVideoGroup = original->watchVideoGroup;
      popup->watchVideoDisabledButton = original->watchVideoDisabledButton;
      popup->refillCostText = original->refillCostText;
      popup->isNeedConfirmBuy = true;
      Engine::Object::DestroyImmediate(original);
      return built;
    });
    hub->playerData->Currencies["CO"] = CurrencyData("CO", 1000, 0, 0, int64_t{0});
    EXPECT_TRUE(TuningData::Instance().Load(TitleDataMap{{"TreasureHuntEvent", R"({"DigRefillCost": 1000, "DigRefillAmount": 1})"}}, true));
    // The refill time is set to now, so no rest is running and the advert button is live unless a
    // test moves the time forward.
    hub->preferences->SetLifeRefillLocalTime(System::DateTime::Now());
    hunt = Engine::GameObject::Create("Hunt")->AddComponent<EventSystem::TQVTreasureHuntEvent>();
    hunt->eventType = EventSystem::TQVEventType::TreasureHunt;
    hunt->Create(nullptr);
    AnsweredDigsPopup::answer = true;
    AnsweredDigsPopup::asked = 0;
  }
  // Returns the popup after three frames, found by its base type, so the tests use it only through
  // OutofDigsPopup. Each call passes a new bundle, while the refreshed counter adds up over all
  // openings in a test.
  OutofDigsPopup* Open() {
    auto args = std::make_shared<ArgBundle>();
    args->PutObject("TQVEventObject", Engine::Ref<EventSystem::TQVBaseEvent>(hunt));
    args->AddListner("Refresh", [this](const ArgBundle&) { ++refreshed; });
    manager->ShowPopup("Harrowind.TQV.OutofDigsPopup", nullptr, args, false);
    runtime.RunFrames(3);
    return Engine::Object::FindObjectOfType<OutofDigsPopup>();
  }

  EventSystem::TQVTreasureHuntEvent* hunt = nullptr;
  int32_t refreshed = 0;
};

TEST_F(OutOfDigs, TheThirdAdvertOfAnEventIsTheLast) {
  // The openings see stored counts of 0, 1 and 2, all below the cap of 3, so the button is live
  // each time. Each reward adds one dig and one "Refresh" call. The opening after the loop reads 3
  // and hides the whole group.
  for (int32_t watched = 0; watched < 3; ++watched) {
    OutofDigsPopup* popup = Open();
    ASSERT_NE(popup, nullptr);
    ASSERT_TRUE(popup->watchVideoButton->gameObject()->activeSelf()) << watched;
    popup->watchVideoButton->onClick.Invoke();
    CloseAll();
  }
  EXPECT_EQ(hunt->SaveData()->TryGet(EventKeys::AdWatch)->asInt(), 3);
  EXPECT_EQ(hunt->attemptRemains, 3);
  EXPECT_EQ(refreshed, 3);
  EXPECT_EQ(adverts->placements, (std::vector<std::string>{"OutOfDigs", "OutOfDigs", "OutOfDigs"}));
  EXPECT_FALSE(Open()->watchVideoGroup->activeSelf());
}

TEST_F(OutOfDigs, KidSafeModeKeepsAPresentAdvertButtonOff) {
  // No advert has been watched and no rest is running, so the kid-safe setting is the only thing
  // that can turn the button off here.
  Engine::PlayerPrefs::SetInt("KidsSafeEnabled", 1);
  OutofDigsPopup* popup = Open();
  EXPECT_FALSE(popup->watchVideoButton->gameObject()->activeSelf());
  EXPECT_FALSE(popup->watchVideoButton->interactable());
}

TEST_F(OutOfDigs, AFreeLifesRestRestsTheDigAdvertToo) {
  // A refill time 15 minutes ahead puts the shared rest in force. The advert is still on offer, so
  // the live button gives way to its greyed twin instead of both being hidden.
  hub->preferences->SetLifeRefillLocalTime(System::DateTime::Now().AddMinutes(15));
  OutofDigsPopup* popup = Open();
  EXPECT_FALSE(popup->watchVideoButton->gameObject()->activeSelf());
  EXPECT_TRUE(popup->watchVideoDisabledButton->activeSelf());
}

TEST_F(OutOfDigs, CoinsBuyADigOnlyOnceConfirmedAndOneShortOpensOutOfCoins) {
  // The declined question comes first: it is asked once, yet no spend is sent and no dig is added.
  AnsweredDigsPopup::answer = false;
  Open()->buyButton->onClick.Invoke();
  EXPECT_EQ(AnsweredDigsPopup::asked, 1);
  EXPECT_TRUE(account->spends.empty());
  EXPECT_EQ(hunt->attemptRemains, 0);
  CloseAll();
  // Exactly enough coins send the spend.
  AnsweredDigsPopup::answer = true;
  Open()->buyButton->onClick.Invoke();
  EXPECT_EQ(account->spends, std::vector<int32_t>{1000});
  EXPECT_EQ(hunt->attemptRemains, 1);
  EXPECT_EQ(refreshed, 1);
  CloseAll();
  // One coin short of the price of 1000. The spend count stays at the one from the confirmed
  // purchase, and the purchase view shows that the click took the out-of-coins branch.
  hub->playerData->Currencies["CO"] = CurrencyData("CO", 999, 0, 0, int64_t{0});
  Open()->buyButton->onClick.Invoke();
  EXPECT_EQ(account->spends.size(), 1u);
  EXPECT_EQ(app->purchaseView, "Digs_Buy");
}

}  // namespace
}  // namespace Harrowind::TQV
