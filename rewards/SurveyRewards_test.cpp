/*
 * Drives the survey reward popup through a failed and a granted claim. A fake account keeps the
 * reply callbacks instead of answering, so a test decides when and how a request ends. The fixture
 * sets up the account, the game data and the popup templates, and Show opens the popup with one
 * survey row. After a reply the tests run frames, because the popup's routine has to resume before
 * its state changes.
 */
#include "rewards/SurveyRewards.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "foundation/core/TestLogCapture.h"
#include "rewards/GrantPopupTemplates.h"
#include "session/account/AccountService.h"
#include "session/account/testing/OfflineTestAccount.h"
#include "session/hub/GameData.h"
#include "session/hub/GameManager.h"
#include "session/player/PlayerData.h"
#include "session/player/testing/RecordingAccountService.h"
#include "ui/framework/popups/testing/PopupTestSupport.h"

namespace Harrowind::TQV {
namespace {

namespace PF = ::TQV::PlayFabService;

// Holds the claim and the inventory fetch until the test answers.
class SurveyAccount : public RecordingAccountService {
 public:
  // Counts the requests, so a test can tell that opening the popup sent exactly one.
  int claims = 0;
  FlagCallback claimReply;
  Callback<PlayFab::ClientModels::GetUserInventoryResult> inventoryReply;

  // Keeps the callback unanswered; the popup's claim stays Waiting until a test invokes
  // claimReply.
  void ClaimSurveyRewards(const PF::Api::Models::ClaimSurveyRewardRequest&, FlagCallback onResponse) override {
    ++claims;
    claimReply = std::move(onResponse);
  }
  // An empty inventoryReply therefore means that no inventory was requested, which the failure
  // test relies on.
  void GetUserInventory(Callback<PlayFab::ClientModels::GetUserInventoryResult> onResponse) override {
    inventoryReply = std::move(onResponse);
  }
};

class SurveyRewardsTest : public UISystem::Testing::PopupTest {
 protected:
  SurveyRewardsTest() {
    // Fills in the account pointer that the tests use to reach the stored replies.
    UseOfflineTestAccount<SurveyAccount>(account);
    hub = Engine::GameObject::Create("GameData")->AddComponent<GameData>();
    GrantPopupTemplates::Register(*manager->popupPrefabGroup);
    survey.SurveyId = "first_week";
    survey.RewardId = "Coins_100";
    survey.IsReward = true;
    runtime.RunFrames(1);
  }
  ~SurveyRewardsTest() override {
    ReleaseOfflineTestAccount();
  }
  ::SurveyRewards* Show() {
    auto args = std::make_shared<ArgBundle>();
    args->PutObject("SurveyData", survey, true);
    return OpenSettled<::SurveyRewards>(args);
  }

  SurveyAccount* account = nullptr;
  GameData* hub = nullptr;
  SurveyData::Data survey;
};

// Follows a refused claim to the end: the reward mark is cleared, an error is logged, no inventory
// is fetched and the popup still closes.
TEST_F(SurveyRewardsTest, AFailedClaimClosesWithoutTheRewardAndOffersItAgain) {
  Utilities::Testing::TestLogCapture log;
  hub->playerData->SetSurveyViewed("first_week_Reward");  // as the survey marks it when it opens this
  ::SurveyRewards* popup = Show();
  ASSERT_NE(popup, nullptr);
  ASSERT_EQ(account->claims, 1);
  PF::PlayFabServiceResponse<bool> failed;
  // Setting an error is what makes IsSuccess false for the routine.
  failed.error = PF::PlayFabServiceError{};
  account->claimReply(failed);
  runtime.RunFrames(2);
  EXPECT_EQ(popup->claim(), ::SurveyRewards::Claim::Failed);
  EXPECT_FALSE(hub->playerData->GetSurveyViewed("first_week_Reward"));
  EXPECT_TRUE(log.Has("ClaimSurveyRewards failed for first_week; the reward is offered again", Engine::LogType::Error));
  EXPECT_FALSE(account->inventoryReply) << "no inventory refresh after a failure";
  // The close button is hidden until the continue button has opened the box, so the two are
  // pressed in this order.
  popup->ContinueButton->onClick.Invoke();
  popup->closeButton->onClick.Invoke();
  // Gives the closing animation time to finish before the open dialogs are checked.
  runtime.AdvanceTime(1.5);
  EXPECT_TRUE(manager->OPEN_DIALOGS.empty()) << "it closes rather than waiting for a success";
  EXPECT_TRUE(log.Has("Survey reward closed before a granted claim: no reward shown", Engine::LogType::Log));
}

// Coins go 250, then 350, then 250: the popup notes 250 on opening, the test raises the count, and
// the routine restores the noted value.
TEST_F(SurveyRewardsTest, AGrantedClaimRefreshesTheInventoryAndKeepsTheShownCoins) {
  hub->playerData->SetDisplayCoins(250);
  ::SurveyRewards* popup = Show();
  ASSERT_NE(popup, nullptr);
  EXPECT_TRUE(popup->ContinueButton->gameObject()->activeSelf());
  EXPECT_FALSE(popup->closeButton->gameObject()->activeSelf()) << "the box opens first";
  PF::PlayFabServiceResponse<bool> granted;
  granted.Result = true;
  account->claimReply(granted);
  runtime.RunFrames(2);
  EXPECT_EQ(popup->claim(), ::SurveyRewards::Claim::Granted);
  ASSERT_TRUE(account->inventoryReply);
  // Plays the part of the new balance arriving with the refresh; it has to come after Show, or the
  // popup would note 350 instead.
  hub->playerData->SetDisplayCoins(350);
  PF::PlayFabServiceResponse<PlayFab::ClientModels::GetUserInventoryResult> inventory;
  inventory.Result = PlayFab::ClientModels::GetUserInventoryResult{};
  account->inventoryReply(inventory);
  runtime.RunFrames(2);
  EXPECT_EQ(hub->playerData->DisplayCoins(), 250) << "the fly-in shows the coins arrive";
  popup->ContinueButton->onClick.Invoke();
  EXPECT_FALSE(popup->ContinueButton->gameObject()->activeSelf());
  EXPECT_TRUE(popup->closeButton->gameObject()->activeSelf());
}

}  // namespace
}  // namespace Harrowind::TQV
