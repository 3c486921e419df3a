/*
 * Tests which story or reward popup a sticker book is due, and how the controller plays those of
 * several books in sequence. The fixture feeds story and avatar tables through TuningData hooks,
 * puts a recording account and a fake store behind the game, and adds the controller last. Tests
 * give stickers, start a check, then finish the story or send the claim by hand while the
 * runtime's clock is advanced. Waits are chosen just short of and just past each expected delay,
 * so both the pause and its end are checked.
 */
#include <gtest/gtest.h>

#include <optional>

#include "collectibles/CollectiblesStoryController.h"
#include "collectibles/CollectionCompletedPopup.h"
#include "collectibles/testing/CollectiblesTestSupport.h"
#include "platform/engine/PlayerPrefs.h"
#include "platform/rx/MessageBroker.h"
#include "tuning/tables/ContentListRegistration.h"
#include "ui/framework/popups/PopupTemplates.h"
#include "ui/framework/rewardpanels/RewardPanelTemplates.h"
#include "session/ports/testing/FakeStore.h"
#include "session/ports/testing/ScopedPort.h"
#include "session/account/testing/OfflineTestAccount.h"

namespace Harrowind::TQV::Testing {
namespace {

using Type = CollectiblesStoryController::PresentationType;

// The story popup as the stories see it (by its class name): it records its key when it opens;
// the test closes it.
class StoryPopup : public UISystem::Testing::CountingPopup {
 public:
  // Showing a story marks it as seen in the player's story variables, which is what lets the next
  // lookup move on from it.
  void OnShow() override {
    CountingPopup::OnShow();
    if (GameData* hub = GameData::Instance()) hub->playerData->SetStorylVariable(argBundle->GetString("StoryKey", ""), "1");
  }
  // Plays the end of a story: the book's arrival is reported just for stories that animate it,
  // then OnClose, and the popup closes last, once both listeners have run.
  void Finish() {
    if (argBundle->GetBool("AnimateBook", false))
      if (const auto arrived = argBundle->GetListner("BookArrived")) arrived(*argBundle);
    if (const auto onClose = argBundle->GetListner("OnClose")) onClose(*argBundle);
    ClosePopupClicked();
  }
};

// Answers the inventory refresh after a claim, or holds it.
class StickerAccount : public RecordingAccountService {
 public:
  // When false, the replies are kept in heldInventory, so a test can look at the popup between the
  // claim and the inventory refresh and then answer by hand.
  bool answerInventory = true;
  std::vector<Callback<PlayFab::ClientModels::GetUserInventoryResult>> heldInventory;
  void GetUserInventory(Callback<PlayFab::ClientModels::GetUserInventoryResult> onResponse) override {
    if (answerInventory) {
      onResponse({std::nullopt, PlayFab::ClientModels::GetUserInventoryResult{}});
    } else {
      heldInventory.push_back(std::move(onResponse));
    }
  }
};

class StickerStoriesTest : public CollectiblesTest {
 protected:
  std::shared_ptr<Ports::Testing::FakeStore> store = std::make_shared<Ports::Testing::FakeStore>();
  Ports::Testing::ScopedPort<Ports::IStore> storePort{store};
  StickerStoriesTest() {
    // Swaps in the recording account and fills both pointers; stickers gives the tests access to
    // the inventory switch that the base type lacks.
    UseOfflineTestAccount<StickerAccount>(stickers, account);
    std::string json = "[";
    // One line of dialogue for each of the three stories of books A and B, so both books have
    // something to play at each stage.
    for (const char* key : {"StickerNew_A", "StickerReg_A", "StickerPrem_A", "StickerNew_B", "StickerReg_B", "StickerPrem_B"})
      json += (json.size() > 1 ? "," : "") + std::string(R"({"Location":")") + key + R"(","Speaker":"wobbert","Id":"l","Dialogue":"id_story_1"})";
    json += "]";
    TuningData::Hooks hooks;
    // Answers within the call, so the two loads below are finished when they return. Any address
    // but the story one gets the avatar list, in which avatar_4 belongs to book A. The JSON is
    // captured by value because the hook outlives this constructor.
    hooks.loadTextAsset = [json](const std::string& address, auto done) {
      done(address == TuningData::StoryAddress
               ? json
               : std::string(R"([{"AvatarId": "avatar_1", "IsFree": true, "CollectionId": ""},
                                 {"AvatarId": "avatar_4", "IsFree": false, "CollectionId": "A"}])"),
           "");
    };
    TuningData::SetHooks(hooks);
    RegisterContentLists(TuningData::Instance());
    TuningData::Instance().LoadStoryTextAsset([](bool) {});
    TuningData::Instance().LoadAvatarsTextAsset([](bool) {});
    app->EnbaleStory = true;
    // Stored preferences could carry over from one test to another, so the key is deleted here and
    // again in the destructor.
    Engine::PlayerPrefs::DeleteKey("KidsSafeEnabled");
    UISystem::PopupTemplates::Add(*manager->popupPrefabGroup, "StoryPopup",
                                  [] { return UISystem::Testing::BuildCountingPopup<StoryPopup>("StoryPopup"); });
    CollectiblesTemplates::Register(*manager->popupPrefabGroup);
    RewardPanelTemplates::Register();
    rewardA.CatalogItemId = "RewardA";
    rewardA.VirtualCurrencies = std::map<std::string, uint32_t>{{"CO", 250}};
    rewardB.CatalogItemId = "RewardB";
    // Hands out pointers to the fixture's own bundles; they stay valid as long as the fixture
    // does. Ids other than the two rewards give null.
    store->bundleByItemId = [this](const std::string& id) -> const Bundle* {
      return id == "RewardA" ? &rewardA : id == "RewardB" ? &rewardB : nullptr;
    };
    // Added once the tables, popups and store are in place, then given a frame to start.
    controller = MakeCanvas()->gameObject()->AddComponent<CollectiblesStoryController>();
    runtime.RunFrames(1);
  }
  ~StickerStoriesTest() override {
    TuningData::SetHooks({});
    Engine::PlayerPrefs::DeleteKey("KidsSafeEnabled");
  }

  // Gives all of the book's stickers at one tier. Tier 0 completes the regular book; tier 1
  // completes a two-tier book for premium as well.
  void Complete(const std::string& book, int32_t tier = 0) {
    const auto* data = TuningData::Instance().Get<Collectibles>()->GetCollectibleData(book);
    for (const auto& item : data->items) Give(book, item.id, tier);
  }
  void See(const std::string& key) { hub->playerData->SetStorylVariable(key, "1"); }
  // The cast gives null both when no popup is open and when the top one is of another kind, so a
  // null result means no story is on top.
  StoryPopup* Story() { return dynamic_cast<StoryPopup*>(manager->getTopMostPopup(false)); }
  CollectionCompletedPopup* Completed() { return dynamic_cast<CollectionCompletedPopup*>(manager->getTopMostPopup(false)); }
  // The completed popup of that book (at that tier) as its opener shows it.
  CollectionCompletedPopup* ShowCompleted(const std::string& book, std::optional<int32_t> tier = std::nullopt) {
    auto args = std::make_shared<ArgBundle>();
    args->PutString("CollectionId", book);
    // Left out unless a test names a tier, so the popup's own default is covered too.
    if (tier) args->PutInt("Tier", *tier);
    manager->ShowPopup<CollectionCompletedPopup>(args);
    runtime.RunFrames(2);
    return Completed();
  }
  void Wait(double seconds) { runtime.AdvanceTime(seconds); }

  StickerAccount* stickers = nullptr;
  Bundle rewardA;
  Bundle rewardB;
  CollectiblesStoryController* controller = nullptr;
};

TEST_F(StickerStoriesTest, WhichPresentationABookIsDue) {
  const auto due = [](const std::string& id) {
    const auto p = CollectiblesStoryController::GetStoryPresentationToPlay(id);
    return p ? p->type : Type::None;
  };
  EXPECT_EQ(due("A"), Type::None);  // no sticker
  Give("A", "a1");
  EXPECT_EQ(due("A"), Type::New);
  See("StickerNew_A");
  EXPECT_EQ(due("A"), Type::None);
  // B is completed without its first story ever being seen, and the regular story is due at once:
  // completion takes precedence over the new-book story.
  Complete("B");
  EXPECT_EQ(due("B"), Type::RegularShowStory);
  See("StickerReg_B");
  EXPECT_EQ(due("B"), Type::RegularCollectReward);
  // Once the first tier's reward is recorded as collected, nothing is due until the premium tier
  // is complete.
  Progress().collectedRewards.Add("B", 0);
  EXPECT_EQ(due("B"), Type::None);
  Complete("B", 1);
  EXPECT_EQ(due("B"), Type::PremiumShowStory);
  See("StickerPrem_B");
  // After the premium story is seen nothing follows, whereas the regular story is followed by a
  // reward step.
  EXPECT_EQ(due("B"), Type::None);
  EXPECT_EQ(due("nobook"), Type::None);
  EXPECT_EQ(CollectiblesStoryController::GetStoryVariables("X"),
            (std::vector<std::string>{"StickerNew_X", "StickerPrem_X", "StickerReg_X"}));
}

TEST_F(StickerStoriesTest, ARegularStoryThenItsRewardPopupThenTheNextBook) {
  Complete("A");
  Give("B", "b1");
  bool done = false;
  controller->CheckPlayRewardPresentations([&] { done = true; });
  ASSERT_NE(Story(), nullptr);
  EXPECT_EQ(Story()->argBundle->GetString("StoryKey", ""), "StickerReg_A");
  EXPECT_TRUE(controller->IsShowingCollectiableStory());
  Story()->Finish();
  // 0.45 s falls short of the half-second pause and the further 0.1 s passes it, at 0.55 s.
  Wait(0.45);
  EXPECT_EQ(Completed(), nullptr);  // 0.5 s after the story
  Wait(0.1);
  ASSERT_NE(Completed(), nullptr);
  const Engine::Ref<CollectionCompletedPopup> popup(Completed());
  // The default of -1 differs from the expected 0, so this also proves that the controller passed
  // the tier.
  EXPECT_EQ(popup->argBundle->GetInt("Tier", -1), 0);
  // The collection's avatar and coins are shown; the panel's close claims.
  ASSERT_TRUE(popup->avatarRewardId.has_value());
  EXPECT_EQ(*popup->avatarRewardId, "avatar_4");
  EXPECT_EQ(popup->rewardCoinsText->text, "250");
  EXPECT_EQ(popup->endCoins, popup->startCoins + 250);
  // Set before the claim is sent, so that its inventory refresh is held.
  stickers->answerInventory = false;
  popup->SendRequest();
  ASSERT_EQ(stickers->claimCollectiblesRequests.size(), 1u);
  EXPECT_EQ(stickers->claimCollectiblesRequests[0].avatarId, "avatar_4");
  Wait(1.0);
  EXPECT_FALSE(popup->IsClosed());  // the inventory has not answered
  // Answers the held refresh. The popup remains open 0.25 s later, so the answer starts its
  // closing without ending it at once.
  stickers->heldInventory.front()({std::nullopt, PlayFab::ClientModels::GetUserInventoryResult{}});
  Wait(0.25);
  EXPECT_FALSE(popup->IsClosed());
  // The popup may be destroyed between two frames; the Ref is tested first so that IsClosed is not
  // called on a missing object.
  ASSERT_TRUE(runtime.RunUntil([&] { return !popup || popup->IsClosed(); }, 200));
  EXPECT_TRUE(Progress().collectedRewards.CollectedReward("A", 0));
  // The next book's story 2 s after the popup closed.
  Wait(1.9);
  EXPECT_EQ(Story(), nullptr);
  // Together with the 1.9 s above this makes 2.1 s, just past the two-second pause between books.
  Wait(0.2);
  ASSERT_NE(Story(), nullptr);
  EXPECT_EQ(Story()->argBundle->GetString("StoryKey", ""), "StickerNew_B");
  EXPECT_TRUE(Story()->argBundle->GetBool("AnimateBook", false));
  // The completion callback belongs to the whole sequence, so it must not have run while B's story
  // is still open.
  EXPECT_FALSE(done);
  Story()->Finish();
  Wait(2.5);
  EXPECT_TRUE(done);
  EXPECT_FALSE(controller->IsShowingCollectiableStory());
}

TEST_F(StickerStoriesTest, SeenStoriesGiveThePopupAloneAndPremiumGivesNoPopup) {
  Complete("A");
  See("StickerReg_A");
  // Tier 1 also completes the first tier, whose story and reward are still open for B, yet the
  // premium story is the one that plays.
  Complete("B", 1);
  controller->CheckPlayRewardPresentations(nullptr);
  ASSERT_NE(Completed(), nullptr);  // A: the popup alone
  Completed()->SendRequest();
  Wait(3.0);
  ASSERT_NE(Story(), nullptr);
  EXPECT_EQ(Story()->argBundle->GetString("StoryKey", ""), "StickerPrem_B");
  Story()->Finish();
  // Past the 0.5 s after which a regular story's reward popup would have appeared.
  Wait(0.6);
  EXPECT_EQ(Completed(), nullptr);
}

TEST_F(StickerStoriesTest, NothingDueCompletesAtOnceAndACheckDuringASequenceJoinsIt) {
  int done = 0;
  controller->CheckPlayRewardPresentations([&] { ++done; });
  // With nothing due the callback runs inside the call itself, before any frame passes.
  EXPECT_EQ(done, 1);
  Give("A", "a1");
  controller->CheckPlayRewardPresentations([&] { ++done; });
  ASSERT_NE(Story(), nullptr);
  // A second check (a reward presentation ending) while the story shows joins the sequence.
  Give("B", "b1");
  // The message carries no callback, so it adds nothing to the count: the first check gives 1 and
  // the two waiting callbacks bring it to 3.
  Rx::MessageBroker::Default().Publish(CollectiblesStoryController::CollectibleRewardPresentationComplete{});
  controller->CheckPlayRewardPresentations([&] { ++done; });
  Story()->Finish();
  Wait(2.5);
  ASSERT_NE(Story(), nullptr);
  EXPECT_EQ(Story()->argBundle->GetString("StoryKey", ""), "StickerNew_B");
  // The callbacks of the joined check and of the one it joined both wait for the last story, so
  // the count has not moved after the first.
  EXPECT_EQ(done, 1);
  Story()->Finish();
  Wait(2.5);
  EXPECT_EQ(done, 3);
  EXPECT_FALSE(controller->IsRunning());
}

TEST_F(StickerStoriesTest, AFailedClaimOffersTheCloseAndTheRewardStaysClaimable) {
  Complete("A");
  See("StickerReg_A");
  bool done = false;
  controller->CheckPlayRewardPresentations([&] { done = true; });
  const Engine::Ref<CollectionCompletedPopup> popup(Completed());
  ASSERT_TRUE(popup);
  // The error has to be in place before SendRequest, as the account may answer within the call.
  stickers->claimCollectiblesReply.error = TQV::PlayFabService::PlayFabServiceError{};
  popup->SendRequest();
  Wait(1.0);
  EXPECT_FALSE(popup->IsClosed());
  EXPECT_TRUE(popup->claimFailedPanel->activeSelf());
  popup->claimFailedCloseButton->onClick.Invoke();
  Wait(3.0);
  // The Ref turns false once the popup is destroyed, after the failed panel's close button was
  // pressed.
  EXPECT_FALSE(popup);
  // A failed claim still ends the sequence, so whoever waits for it is not left hanging, and the
  // lookup below offers the same reward again.
  EXPECT_TRUE(done);
  EXPECT_FALSE(Progress().collectedRewards.CollectedReward("A", 0));
  const auto again = CollectiblesStoryController::GetStoryPresentationToPlay("A");
  ASSERT_TRUE(again);
  EXPECT_EQ(again->type, Type::RegularCollectReward);
}

TEST_F(StickerStoriesTest, TheCompletedPopupWithoutAvatarsInKidSafeModeAndWithoutARewardTier) {
  Complete("A");
  // Set before the popup is created, since the avatar is already expected to be absent when it
  // shows.
  Engine::PlayerPrefs::SetInt("KidsSafeEnabled", 1);
  const Engine::Ref<CollectionCompletedPopup> popup(ShowCompleted("A"));
  ASSERT_TRUE(popup);
  EXPECT_FALSE(popup->avatarRewardId.has_value());
  EXPECT_FALSE(popup->avatarObject->activeSelf());
  popup->SendRequest();
  ASSERT_EQ(stickers->claimCollectiblesRequests.size(), 1u);
  // The claim is still sent without an avatar; an empty id stands for none.
  EXPECT_EQ(stickers->claimCollectiblesRequests[0].avatarId, "");
  Wait(2.0);
  EXPECT_TRUE(!popup || popup->IsClosed());

  // A tier equal to the tier count closes at once, claiming nothing.
  ShowCompleted("A", 2);
  Wait(1.5);
  // A has the two tiers 0 and 1, so tier 2 lies past the last one. The request count below stays
  // at the one claim made earlier.
  EXPECT_EQ(Completed(), nullptr);
  EXPECT_EQ(stickers->claimCollectiblesRequests.size(), 1u);
}

TEST_F(StickerStoriesTest, TheAvatarUnlockStarts27SecondsAfterCollect) {
  Complete("A");
  CollectionCompletedPopup* popup = ShowCompleted("A");
  ASSERT_NE(popup, nullptr);
  const Engine::Vector3 start = popup->avatarObject->transform()->localPosition();
  popup->PlayAvatarUnlockAnimation();
  // 2.6 s is just before the start of the unlock and the avatar must not have moved. The next 0.8
  // s reach 3.4 s, by which time it has arrived at its final height.
  Wait(2.6);
  EXPECT_EQ(popup->avatarObject->transform()->localPosition().y, start.y);
  Wait(0.8);
  EXPECT_FLOAT_EQ(popup->avatarObject->transform()->localPosition().y, -100.0f);
}

// The claim answers at once; the popup still waits for its avatar's lock to open before closing.
TEST_F(StickerStoriesTest, AfterCollectThePopupClosesOnlyOnceTheAvatarIsUnlocked) {
  Complete("A");
  const Engine::Ref<CollectionCompletedPopup> popup(ShowCompleted("A"));
  ASSERT_TRUE(popup);
  // The unlock is started before the claim, so the claim's quick answer meets an animation that is
  // still waiting to begin.
  popup->PlayAvatarUnlockAnimation();
  popup->SendRequest();
  ASSERT_EQ(stickers->claimCollectiblesRequests.size(), 1u);
  Wait(1.0);
  EXPECT_FALSE(popup->IsClosed());
  EXPECT_TRUE(popup->avatarLockAnimator->GetCurrentAnimatorStateInfo(0).IsName("Locked"));
  // At 3.4 s in all the lock has left its Locked state but the popup is still open; the loop below
  // then gives it up to 200 frames to close.
  Wait(2.4);
  ASSERT_TRUE(popup);
  EXPECT_FALSE(popup->IsClosed());
  EXPECT_FALSE(popup->avatarLockAnimator->GetCurrentAnimatorStateInfo(0).IsName("Locked"));
  ASSERT_TRUE(runtime.RunUntil([&] { return !popup || popup->IsClosed(); }, 200));
}

}  // namespace
}  // namespace Harrowind::TQV::Testing
