#include "events/engine/RewardHelper.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "foundation/core/TestLogCapture.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/HeadlessRuntime.h"
#include "platform/engine/Templates.h"
#include "session/account/AccountService.h"
#include "session/hub/GameData.h"
#include "session/player/PlayerData.h"
#include "session/player/testing/RecordingAccountService.h"
#include "ui/framework/popups/WaitingSpinner.h"
#include "ui/framework/rewards/UIRewardPanelHandler.h"

namespace Harrowind::TQV {
namespace {

namespace M = ::TQV::PlayFabService::Api::Models;
using ::TQV::PlayFabService::PlayFabServiceResponse;

// Claims and inventory reads wait for the test to answer them.
class ClaimAccount : public RecordingAccountService {
 public:
  std::vector<M::ClaimEventRewardRequest> claims;
  std::vector<Callback<M::ClaimEventRewardResult>> claimReplies;
  std::vector<Callback<PlayFab::ClientModels::GetUserInventoryResult>> inventoryReplies;
  void ClaimEventRewards(const M::ClaimEventRewardRequest& request, Callback<M::ClaimEventRewardResult> onResponse) override {
    claims.push_back(request);
    claimReplies.push_back(std::move(onResponse));
  }
  void GetUserInventory(Callback<PlayFab::ClientModels::GetUserInventoryResult> onResponse) override {
    inventoryReplies.push_back(std::move(onResponse));
  }
};

// The event panel as far as the claims need it: what it was asked to present.
class RecordingPanel : public UI::UIRewardPanelHandler {
 public:
  static inline std::vector<std::shared_ptr<Bundle>> started;
  void StartEventBundleReward(std::shared_ptr<Bundle> bundle, int32_t) override { started.push_back(std::move(bundle)); }
};

Bundle TwoItemsAndCoins() {
  Bundle bundle;
  bundle.CatalogItemId = "EventChest";
  bundle.Items = std::vector<BundleItem>{{"HammerBooster", "HammerBooster", 1, 0}, {"ShuffleBooster", "ShuffleBooster", 1, 0}};
  bundle.VirtualCurrencies = std::map<std::string, uint32_t>{{"CO", 250}};
  return bundle;
}

class EventRewardClaims : public ::testing::Test {
 protected:
  EventRewardClaims() {
    hub = Engine::GameObject::Create("GameData")->AddComponent<GameData>();
    AccountService::SetFactory(AccountService::AccountServiceType::Offline, [this] {
      auto created = std::make_unique<ClaimAccount>();
      account = created.get();
      return created;
    });
    AccountService::Instance().SetAccountServiceType(AccountService::AccountServiceType::Offline);
    Engine::Templates::Register("_TQVEventRewardPanel", [] {
      return Engine::GameObject::Create("_TQVEventRewardPanel")->AddComponent<RecordingPanel>()->gameObject();
    });
    RewardHelper::SetBundleLookup(this, [this](const std::string& id) { return id == chest.CatalogItemId ? &chest : nullptr; });
    RecordingPanel::started.clear();
  }
  ~EventRewardClaims() override {
    RewardHelper::ClearBundleLookup(this);
    AccountService::SetFactory(AccountService::AccountServiceType::Offline, nullptr);
  }
  void AnswerClaim(size_t i, bool success = true, std::optional<M::ClaimEventRewardResult> result = M::ClaimEventRewardResult{}) {
    PlayFabServiceResponse<M::ClaimEventRewardResult> reply;
    if (success) reply.Result = std::move(result);
    else reply.error = ::TQV::PlayFabService::PlayFabServiceError{};
    account->claimReplies.at(i)(reply);
  }
  void AnswerInventory(size_t i) {
    account->inventoryReplies.at(i)(PlayFabServiceResponse<PlayFab::ClientModels::GetUserInventoryResult>{
        std::nullopt, PlayFab::ClientModels::GetUserInventoryResult{}});
  }
  RecordingPanel* Panel() const {
    Engine::GameObject* object = Engine::GameObject::Find("_TQVEventRewardPanel");
    return object ? object->GetComponent<RecordingPanel>() : nullptr;
  }
  static bool SpinnerUp() {
    const auto* spinner = UI::WaitingSpinner::Instance();
    return spinner && !spinner->runningTask.empty();
  }

  Engine::HeadlessRuntime runtime;
  Utilities::Testing::TestLogCapture log;
  Bundle chest = TwoItemsAndCoins();
  GameData* hub = nullptr;
  ClaimAccount* account = nullptr;
  int closes = 0;
};

TEST_F(EventRewardClaims, ClosingBeforeTheClaimAnswersWaitsForTheRefresh) {
  RewardHelper::ShowEventBundleReward(M::ClaimEventRewardRequest::RewardKey_TrophyRoom, 2, "EventChest", [this] { ++closes; });
  ASSERT_EQ(account->claims.size(), 1u);
  EXPECT_EQ(account->claims[0].RewardKey, "TrophyRoomRewardList");
  EXPECT_EQ(account->claims[0].RewardIndices, std::vector<int32_t>{2});
  ASSERT_EQ(RecordingPanel::started.size(), 1u);
  EXPECT_EQ(RecordingPanel::started[0]->TotalItems(), 3);

  Panel()->OnClose();
  runtime.RunFrames(2);
  EXPECT_TRUE(SpinnerUp());
  EXPECT_EQ(closes, 0);
  AnswerClaim(0);
  EXPECT_EQ(closes, 0);  // the refresh is still out
  ASSERT_EQ(account->inventoryReplies.size(), 1u);
  AnswerInventory(0);
  EXPECT_EQ(closes, 1);
  runtime.RunFrames(3);
  EXPECT_FALSE(SpinnerUp());
  EXPECT_EQ(closes, 1);
}

TEST_F(EventRewardClaims, AnsweredClaimClosesWithThePanel) {
  RewardHelper::ShowEventBundleReward(M::ClaimEventRewardRequest::RewardKey_TrophyRoom, 0, "EventChest", [this] { ++closes; });
  AnswerClaim(0);
  AnswerInventory(0);
  EXPECT_EQ(closes, 0);
  Panel()->OnClose();
  EXPECT_EQ(closes, 1);
  EXPECT_FALSE(SpinnerUp());
  runtime.RunFrames(1);
  // An unknown bundle starts nothing; an empty key claims nothing and is done at once.
  RewardHelper::ShowEventBundleReward("TrophyRoomRewardList", 0, "NoSuchBundle", [this] { ++closes; });
  EXPECT_EQ(account->claims.size(), 1u);
  RewardHelper::ShowEventBundleReward("", 0, "EventChest", [this] { ++closes; });
  EXPECT_EQ(account->claims.size(), 1u);
  Panel()->OnClose();
  EXPECT_EQ(closes, 2);
}

// A claim the account refuses grants nothing: the panel goes without its items and the caller's
// close runs once, instead of waiting behind the spinner.
TEST_F(EventRewardClaims, RefusedClaimClosesThePanel) {
  bool received = false;
  auto arg = std::make_shared<ArgBundle>();
  arg->PutString("EventType", std::string("TrophyRoomRewardList"));
  arg->PutBool("tapButton", true);
  RewardHelper::StartEventBundleReward(arg, BundleWrapped::Create(&chest, std::nullopt, 7), [this] { ++closes; },
                                       [&](const auto&) { received = true; });
  ASSERT_EQ(account->claims.size(), 1u);
  EXPECT_EQ(account->claims[0].RewardIndices, std::vector<int32_t>{7});
  AnswerClaim(0, false);
  EXPECT_FALSE(received);
  EXPECT_EQ(closes, 1);
  runtime.RunFrames(2);
  EXPECT_EQ(Panel(), nullptr);
  EXPECT_FALSE(SpinnerUp());
  EXPECT_TRUE(account->inventoryReplies.empty());
  // A plain bundle starts nothing.
  RewardHelper::StartEventBundleReward(std::make_shared<ArgBundle>(), std::make_shared<Bundle>(chest), nullptr, nullptr);
  EXPECT_EQ(account->claims.size(), 1u);
}

// A box whose row a batch claimed already opens without a second claim.
TEST_F(EventRewardClaims, ClaimedBoxOpensWithoutAClaim) {
  const auto box = BundleWrapped::Create(&chest, std::nullopt, 3);
  box->claimed = true;
  auto arg = std::make_shared<ArgBundle>();
  arg->PutString("EventType", std::string("CollectObjectivesRewardList"));
  box->Open(arg, [this] { ++closes; }, nullptr);
  EXPECT_TRUE(box->isOpened());
  EXPECT_TRUE(account->claims.empty());
  EXPECT_EQ(RecordingPanel::started.size(), 1u);
  Panel()->OnClose();
  EXPECT_EQ(closes, 1);
}

TEST_F(EventRewardClaims, AvatarsUnlockedIsTakenBeforeTheCallersAction) {
  hub->GetPlayerData()->AvatarsUnlocked = {"avatar_1"};
  std::vector<std::string> seen;
  RewardHelper::ClaimEventRewards("TrophyRoomRewardList", 1, [&](const auto&) { seen = hub->GetPlayerData()->AvatarsUnlocked; });
  M::ClaimEventRewardResult result;
  result.UserData = M::ModifiedUserDataResult{};
  result.UserData->Value["AvatarsUnlocked"] = R"(["avatar_1", "avatar_9"])";
  AnswerClaim(0, true, result);
  EXPECT_EQ(seen, (std::vector<std::string>{"avatar_1", "avatar_9"}));
}

TEST(BundleWrapped, CopiesTheStoreBundleAndCountsTheSticker) {
  Bundle store = TwoItemsAndCoins();
  const auto sticker = BundleWrapped::Create(&store, std::vector<int32_t>{0, 1}, 4, "ignored");
  EXPECT_EQ(sticker->TotalItems(), 4);
  EXPECT_TRUE(sticker->hasSticker());
  EXPECT_EQ(sticker->idx(), 4);
  sticker->Items->pop_back();
  EXPECT_EQ(store.Items->size(), 2u);
  EXPECT_FALSE(sticker->hasAvatar());
  sticker->AddAvatar("");
  EXPECT_FALSE(sticker->hasAvatar());
  sticker->AddAvatar("fox");
  ASSERT_TRUE(sticker->hasAvatar());
  EXPECT_EQ(sticker->avatarItems()->at(0).ItemId, "co.fox");
  EXPECT_EQ(sticker->avatarItems()->at(0).ItemClass, "fox");
  EXPECT_EQ(BundleWrapped::Create(nullptr, std::nullopt, 0), nullptr);
  EXPECT_EQ(BundleWrapped::Create(&store, std::vector<int32_t>{}, 0)->TotalItems(), 3);
}

}  // namespace
}  // namespace Harrowind::TQV
