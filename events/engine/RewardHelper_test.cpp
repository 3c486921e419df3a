/*
 * Drives event reward claims, sticker grants and the panels that present them without a server or
 * real UI. A fake account stores every request with its callback, and the tests answer by
 * position, so they choose the order in which claim, grant, inventory refresh and panel close
 * happen. Panel templates are replaced by recording panels that only note the bundles they are
 * handed, and the close is called by hand. Most checks come down to a counter of the caller's
 * close, which has to rise exactly once per finished reward. The recorded lists grow through a
 * test, so later steps index past the earlier requests.
 */
#include "events/engine/RewardHelper.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "records/collectibles/CollectibleMessages.h"
#include "models/collectibles/CollectibleListViewModel.h"
#include "models/collectibles/StickerBooksService.h"
#include "session/ports/testing/ScopedPort.h"
#include "foundation/core/TestLogCapture.h"
#include "platform/rx/MessageBroker.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/HeadlessRuntime.h"
#include "platform/engine/Templates.h"
#include "session/account/AccountService.h"
#include "session/hub/GameData.h"
#include "session/player/PlayerData.h"
#include "session/player/testing/RecordingAccountService.h"
#include "tuning/titledata/TuningData.h"
#include "ui/framework/popups/WaitingSpinner.h"
#include "ui/framework/rewardpanels/RewardPanelTemplates.h"
#include "ui/framework/rewardpanels/RewardPanelVariants.h"
#include "ui/framework/rewardpanels/UIRewardPanelHandler.h"
#include "session/account/testing/OfflineTestAccount.h"

namespace Harrowind::TQV {
namespace {

namespace M = ::TQV::PlayFabService::Api::Models;
using ::TQV::PlayFabService::PlayFabServiceResponse;

// Claims and inventory reads wait for the test to answer them.
class ClaimAccount : public RecordingAccountService {
 public:
  // Filled in the same call as claimReplies, so claims[i] is the request that claimReplies[i]
  // answers.
  std::vector<M::ClaimEventRewardRequest> claims;
  std::vector<Callback<M::ClaimEventRewardResult>> claimReplies;
  // Numbered apart from the claims: an entry appears only when the code reads the inventory, so an
  // empty list shows that no refresh was asked for.
  std::vector<Callback<PlayFab::ClientModels::GetUserInventoryResult>> inventoryReplies;
  void ClaimEventRewards(const M::ClaimEventRewardRequest& request, Callback<M::ClaimEventRewardResult> onResponse) override {
    claims.push_back(request);
    claimReplies.push_back(std::move(onResponse));
  }
  void GetUserInventory(Callback<PlayFab::ClientModels::GetUserInventoryResult> onResponse) override {
    inventoryReplies.push_back(std::move(onResponse));
  }
  // Parallel to grantReplies: entry i is the row position carried by the grant that reply i
  // answers.
  std::vector<int32_t> grantIndices;
  std::vector<Callback<M::GrantCollectibleRewardResult>> grantReplies;
  void GrantCollectibleReward(const M::GrantCollectibleRewardRequest& request,
                              Callback<M::GrantCollectibleRewardResult> onResponse) override {
    // The cast is to a reference, so a grant request of another type throws std::bad_cast and
    // fails the test instead of recording a wrong index.
    grantIndices.push_back(dynamic_cast<const M::EventRewardCollectible&>(request).rewardIndex);
    grantReplies.push_back(std::move(onResponse));
  }
};

// The event panel as far as the claims need it: what it was asked to present.
class RecordingPanel : public UI::UIRewardPanelHandler {
 public:
  // Static because the panels are built by a template factory inside the code under test; the list
  // also outlives a destroyed panel. The fixture has to empty it for each test.
  static inline std::vector<std::shared_ptr<Bundle>> started;
  // Records in place of presenting, so nothing here ends the presentation: a test has to call
  // OnClose itself.
  void StartEventBundleReward(std::shared_ptr<Bundle> bundle, int32_t) override { started.push_back(std::move(bundle)); }
};

// Has a list of its own, so a test can tell a reward shown on the sticker panel from one shown on
// the event panel.
class RecordingStickerPanel : public UI::UIStickerRewardPanelHandler {
 public:
  static inline std::vector<std::shared_ptr<Bundle>> started;
  void StartEventBundleReward(std::shared_ptr<Bundle> bundle, int32_t) override { started.push_back(std::move(bundle)); }
};

class RecordingGridPanel : public UI::UIGridRewardPanelHandler {
 public:
  static inline std::vector<std::shared_ptr<Bundle>> started;
  // Replaces the list instead of appending, so started[i] is the i-th bundle of the latest batch.
  void StartEventBundleReward(const std::vector<std::shared_ptr<Bundle>>& bundles, int32_t) override { started = bundles; }
};

// An empty component whose game object a test can destroy to end the lifetime a registration is
// tied to.
class Owner : public Engine::Component {};

// Counts as three items in TotalItems: two boosters plus one currency entry, whatever its amount.
// The 250 coins are used again where a box counts up the balance.
Bundle TwoItemsAndCoins() {
  Bundle bundle;
  bundle.CatalogItemId = "EventChest";
  bundle.Items = std::vector<BundleItem>{{"HammerBooster", "HammerBooster", 1, 0}, {"ShuffleBooster", "ShuffleBooster", 1, 0}};
  bundle.VirtualCurrencies = std::map<std::string, uint32_t>{{"CO", 250}};
  return bundle;
}

// The base class for tests that need the hub, the fake account, the three panels and two store
// bundles. Members are built before the constructor body runs, so the engine runtime exists by the
// time the first game object is created.
class EventRewardClaims : public ::testing::Test {
 protected:
  // The sticker grant finds its sticker in the books through their port, as in the game.
  Ports::Testing::ScopedPort<Ports::IStickerBooks> booksPort{std::make_shared<StickerBooksService>()};
  EventRewardClaims() {
    hub = Engine::GameObject::Create("GameData")->AddComponent<GameData>();
    // From here on, account points at the fake whose stored callbacks the Answer helpers run.
    UseOfflineTestAccount<ClaimAccount>(account);
    // The created object carries the template's own name because Panel() finds it by that name;
    // the two templates below follow the same rule for their look-ups.
    Engine::Templates::Register("_TQVEventRewardPanel", [] {
      return Engine::GameObject::Create("_TQVEventRewardPanel")->AddComponent<RecordingPanel>()->gameObject();
    });
    Engine::Templates::Register(RewardPanelTemplates::StickerPanel, [] {
      return Engine::GameObject::Create("StickerPanel")->AddComponent<RecordingStickerPanel>()->gameObject();
    });
    Engine::Templates::Register(RewardPanelTemplates::GridPanel, [] {
      return Engine::GameObject::Create("GridPanel")->AddComponent<RecordingGridPanel>()->gameObject();
    });
    // One item only, the counterpart to the three-item chest, which the grid tests open as a box.
    single.CatalogItemId = "OneHammer";
    single.Items = std::vector<BundleItem>{{"HammerBooster", "HammerBooster", 1, 0}};
    // Returns addresses of fixture members, so the look-up must not outlive the fixture. An id
    // that matches neither bundle gives null, which stands for a reward missing from the store.
    RewardHelper::SetBundleLookup(this, [this](const std::string& id) -> const Bundle* {
      if (id == chest.CatalogItemId) return &chest;
      return id == single.CatalogItemId ? &single : nullptr;
    });
    RecordingPanel::started.clear();
    RecordingStickerPanel::started.clear();
    RecordingGridPanel::started.clear();
  }
  // Undoes the process-wide state that the fixture or a test has set, so that nothing leaks into
  // the next test. The body runs before the members are destroyed, so the look-up is cleared while
  // chest and single still exist.
  ~EventRewardClaims() override {
    CollectibleListViewModel::Instance() = nullptr;
    TuningData::Destroy();
    RewardHelper::ClearBundleLookup(this);
    AccountService::SetFactory(AccountService::AccountServiceType::Offline, nullptr);
  }
  // Runs the callback of claim i on the spot. A refusal carries only an error and leaves Result
  // empty, so the result argument counts for successful replies alone. An i that was never claimed
  // throws from at().
  void AnswerClaim(size_t i, bool success = true, std::optional<M::ClaimEventRewardResult> result = M::ClaimEventRewardResult{}) {
    PlayFabServiceResponse<M::ClaimEventRewardResult> reply;
    if (success) reply.Result = std::move(result);
    else reply.error = ::TQV::PlayFabService::PlayFabServiceError{};
    account->claimReplies.at(i)(reply);
  }
  // An empty list is a successful grant that yields no sticker, which is different from a grant
  // that fails.
  void AnswerGrant(size_t i, std::vector<M::CollectibleItemResult> items) {
    M::GrantCollectibleRewardResult result;
    result.Collectibles = M::CollectiblesResult{};
    result.Collectibles->Items = std::move(items);
    account->grantReplies.at(i)(PlayFabServiceResponse<M::GrantCollectibleRewardResult>{std::nullopt, result});
  }
  // The inventory it returns is empty: these tests depend on when the refresh arrives, not on what
  // it holds.
  void AnswerInventory(size_t i) {
    account->inventoryReplies.at(i)(PlayFabServiceResponse<PlayFab::ClientModels::GetUserInventoryResult>{
        std::nullopt, PlayFab::ClientModels::GetUserInventoryResult{}});
  }
  // One sticker book, "Meadow", that knows the sticker "Bee".
  static std::shared_ptr<CollectibleListViewModel> MeadowBook() {
    // Only the pair "Meadow" and "Bee" resolves in this book, so a test can use any other id, such
    // as "Moth", as a sticker the game does not know.
    auto book = std::make_shared<CollectibleViewModel>();
    book->collectionId = "Meadow";
    book->pages.emplace_back();
    auto bee = std::make_shared<CollectibleViewModel::ItemView>();
    bee->itemId = "Bee";
    book->pages[0].items.push_back(bee);
    auto views = std::make_shared<CollectibleListViewModel>();
    views->collections.push_back(book);
    return views;
  }
  // Null once the panel's object is gone, so a test can check that a panel was removed as well as
  // reach a live one.
  RecordingPanel* Panel() const {
    Engine::GameObject* object = Engine::GameObject::Find("_TQVEventRewardPanel");
    return object ? object->GetComponent<RecordingPanel>() : nullptr;
  }
  static bool SpinnerUp() {
    // The spinner object may exist while idle; it counts as up only while it has a running task.
    const auto* spinner = UI::WaitingSpinner::Instance();
    return spinner && !spinner->runningTask.empty();
  }

  Engine::HeadlessRuntime runtime;
  Utilities::Testing::TestLogCapture log;
  // Held by value and handed out by address, so every look-up in a test gets the same store
  // bundle.
  Bundle chest = TwoItemsAndCoins();
  Bundle single;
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

  // Closed with neither reply in: the caller's close now has to wait behind the spinner.
  Panel()->OnClose();
  runtime.RunFrames(2);
  EXPECT_TRUE(SpinnerUp());
  EXPECT_EQ(closes, 0);
  // A successful claim triggers exactly one inventory read, and that read is what the close still
  // waits for.
  AnswerClaim(0);
  EXPECT_EQ(closes, 0);  // the refresh is still out
  ASSERT_EQ(account->inventoryReplies.size(), 1u);
  AnswerInventory(0);
  EXPECT_EQ(closes, 1);
  // The extra frames let the spinner go down and would expose a second run of the close.
  runtime.RunFrames(3);
  EXPECT_FALSE(SpinnerUp());
  EXPECT_EQ(closes, 1);
}

TEST_F(EventRewardClaims, AnsweredClaimClosesWithThePanel) {
  RewardHelper::ShowEventBundleReward(M::ClaimEventRewardRequest::RewardKey_TrophyRoom, 0, "EventChest", [this] { ++closes; });
  AnswerClaim(0);
  AnswerInventory(0);
  // Both replies are in, yet the open panel still holds back the close.
  EXPECT_EQ(closes, 0);
  Panel()->OnClose();
  // Checked without running a frame: with nothing left to wait for, the close runs inside OnClose.
  EXPECT_EQ(closes, 1);
  EXPECT_FALSE(SpinnerUp());
  // Gives the closed panel a frame to go before another is created under the same name.
  runtime.RunFrames(1);
  // An unknown bundle starts nothing; an empty key claims nothing and is done at once.
  RewardHelper::ShowEventBundleReward("TrophyRoomRewardList", 0, "NoSuchBundle", [this] { ++closes; });
  EXPECT_EQ(account->claims.size(), 1u);
  RewardHelper::ShowEventBundleReward("", 0, "EventChest", [this] { ++closes; });
  EXPECT_EQ(account->claims.size(), 1u);
  Panel()->OnClose();
  // One close from the first panel and one from the keyless reward; the unknown bundle adds none.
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
  // The claimed position is the idx the bundle was wrapped with, 7, and the key is the "EventType"
  // of the caller's arg.
  EXPECT_EQ(account->claims[0].RewardIndices, std::vector<int32_t>{7});
  AnswerClaim(0, false);
  EXPECT_FALSE(received);
  // Nobody called OnClose: the refusal itself ends the reward, before any frame has run.
  EXPECT_EQ(closes, 1);
  runtime.RunFrames(2);
  EXPECT_EQ(Panel(), nullptr);
  EXPECT_FALSE(SpinnerUp());
  EXPECT_TRUE(account->inventoryReplies.empty());
  // A plain bundle starts nothing.
  RewardHelper::StartEventBundleReward(std::make_shared<ArgBundle>(), std::make_shared<Bundle>(chest), nullptr, nullptr);
  EXPECT_EQ(account->claims.size(), 1u);

  // A sticker reward whose claim is refused goes the same way, whatever the grant gave.
  RewardHelper::StartEventStickerReward("EventChest", 3, {1}, [&](const auto&) { received = true; }, [this] { ++closes; }, nullptr);
  // Claim replies are now at position 1, but this is the first grant of the test, hence
  // AnswerGrant(0) beside AnswerClaim(1).
  ASSERT_EQ(account->claims.size(), 2u);
  // The empty grant arrives while the failed action is null, so this also covers a caller that
  // passes none.
  AnswerGrant(0, {});
  AnswerClaim(1, false);
  EXPECT_FALSE(received);
  EXPECT_EQ(closes, 2);
  runtime.RunFrames(2);
  EXPECT_EQ(Engine::GameObject::Find("StickerPanel"), nullptr);
  EXPECT_TRUE(RecordingStickerPanel::started.empty());
}

// The collectibles-rewarded message hands each known sticker, then none, to the bundle while its
// owner lives; the first sticker stays.
TEST_F(EventRewardClaims, RegisterHandsOverRewardedStickers) {
  const auto views = MeadowBook();
  const auto bee = views->GetItemView("Meadow", "Bee");
  auto arg = std::make_shared<ArgBundle>();
  std::vector<int32_t> tiers;
  // The default of 0 is neither of the expected tiers, so a notification without a tier would show
  // up in the list.
  arg->AddListner("OnReceive", [&](const ArgBundle& a) { tiers.push_back(a.GetInt("StickerTier", 0)); });
  auto* owner = Engine::GameObject::Create("Owner")->AddComponent<Owner>();
  RewardHelper::Register(arg, owner, views);

  CollectibleProgress::CollectiblesRewardedEvent message;
  // "Moth" is not in the book and is skipped without a notification. "Bee" gives tier 2, and the
  // -1 that follows marks the end of the message, hence {2, -1}.
  message.Items = {M::CollectibleItemResult{"Moth", 1, "Meadow"}, M::CollectibleItemResult{"Bee", 2, "Meadow"}};
  Rx::MessageBroker::Default().Publish(message);
  EXPECT_EQ(tiers, (std::vector<int32_t>{2, -1}));
  std::shared_ptr<CollectibleViewModel::ItemView> held;
  // The closing "none" changed the tier but left the sticker in place.
  ASSERT_TRUE(arg->GetObject("ObjSticker").TryGet(held));
  EXPECT_EQ(held, bee);
  // The same message is published again after the owner is gone; the list staying at two entries
  // shows that the subscription ended with it.
  Engine::Object::Destroy(owner->gameObject());
  runtime.RunFrames(1);
  Rx::MessageBroker::Default().Publish(message);
  EXPECT_EQ(tiers.size(), 2u);
}

// A box whose row a batch claimed already opens without a second claim.
TEST_F(EventRewardClaims, ClaimedBoxOpensWithoutAClaim) {
  const auto box = BundleWrapped::Create(&chest, std::nullopt, 3);
  // Open looks at this flag: with it set, the panel starts but no claim is sent.
  box->claimed = true;
  auto arg = std::make_shared<ArgBundle>();
  arg->PutString("EventType", std::string("CollectObjectivesRewardList"));
  box->Open(arg, [this] { ++closes; }, nullptr);
  EXPECT_TRUE(box->isOpened());
  EXPECT_TRUE(account->claims.empty());
  EXPECT_EQ(RecordingPanel::started.size(), 1u);
  Panel()->OnClose();
  // No reply was ever given: without a claim of its own the box has nothing to wait for.
  EXPECT_EQ(closes, 1);
}

TEST_F(EventRewardClaims, AvatarsUnlockedIsTakenBeforeTheCallersAction) {
  hub->GetPlayerData()->AvatarsUnlocked = {"avatar_1"};
  std::vector<std::string> seen;
  // Copies the avatars at the moment the action runs, so the check proves the order and not just
  // the final state. No inventory reply is needed, as the claim reply alone leads to this action.
  RewardHelper::ClaimEventRewards("TrophyRoomRewardList", 1, [&](const auto&) { seen = hub->GetPlayerData()->AvatarsUnlocked; });
  M::ClaimEventRewardResult result;
  result.UserData = M::ModifiedUserDataResult{};
  // The user data value is a JSON array in a string, and it replaces the player's whole list.
  result.UserData->Value["AvatarsUnlocked"] = R"(["avatar_1", "avatar_9"])";
  AnswerClaim(0, true, result);
  EXPECT_EQ(seen, (std::vector<std::string>{"avatar_1", "avatar_9"}));
}

// The sticker grant and the claim answer in either order; the panel shows the reward only once
// both have, and a grant without a known sticker runs the failed action and shows the bundle alone.
TEST_F(EventRewardClaims, StickerRewardWaitsForTheGrantAndTheClaim) {
  const auto views = MeadowBook();
  const auto view = views->GetItemView("Meadow", "Bee");
  // Sets the global book list that resolves granted stickers; the fixture's destructor resets it.
  CollectibleListViewModel::Instance() = views;
  int presentationsEnded = 0;
  Rx::MessageBroker::Default()
      .Receive<CollectibleRewardPresentationComplete>()
      .Subscribe([&](const CollectibleRewardPresentationComplete&) { ++presentationsEnded; })
      .AddTo(hub);

  struct Case {
    std::string sticker;
    bool grantFirst;
  };
  // Covers both orders and both outcomes in two runs: a known sticker with the grant answered
  // first, then an unknown one with the claim answered first.
  for (const Case& c : {Case{"Bee", true}, Case{"Moth", false}}) {
    SCOPED_TRACE(c.sticker);
    // The account keeps its lists across the two runs. Each run sends one claim and one grant, so
    // n is the position of both; inventory reads are counted apart because a run makes more than
    // one.
    const size_t n = account->claims.size();
    const size_t inventory = account->inventoryReplies.size();
    RecordingStickerPanel::started.clear();
    int failed = 0;
    std::optional<M::ClaimEventRewardResult> received;
    M::ClaimEventRewardResult result;
    result.NewAvatarIds = {"owl"};
    RewardHelper::StartEventStickerReward("EventChest", 5, {60, 40}, [&](const auto& r) { received = r; }, [this] { ++closes; },
                                          [&] { ++failed; });
    ASSERT_EQ(account->claims.size(), n + 1);
    EXPECT_EQ(account->claims[n].RewardIndices, std::vector<int32_t>{5});
    EXPECT_EQ(account->claims[n].RewardKey, "TrophyRoomRewardList");
    ASSERT_EQ(account->grantReplies.size(), n + 1);
    // The grant asks for row 0 while the claim names row 5: the two requests carry separate
    // positions.
    EXPECT_EQ(account->grantIndices[n], 0);
    EXPECT_TRUE(RecordingStickerPanel::started.empty());

    const auto answerClaim = [&] {
      AnswerClaim(n, true, result);
      AnswerInventory(inventory);  // the claim reads the inventory before it reports
    };
    if (c.grantFirst) {
      AnswerGrant(n, {M::CollectibleItemResult{"Bee", 2, "Meadow"}});
      EXPECT_TRUE(RecordingStickerPanel::started.empty());
      EXPECT_FALSE(received);
      answerClaim();
    } else {
      answerClaim();
      EXPECT_TRUE(RecordingStickerPanel::started.empty());
      EXPECT_FALSE(received);
      AnswerGrant(n, {M::CollectibleItemResult{"Moth", 1, "Meadow"}});
    }
    ASSERT_EQ(RecordingStickerPanel::started.size(), 1u);
    // Holds in both runs: the sticker slot comes from the weights given at the start, not from
    // what the grant returned.
    EXPECT_TRUE(RecordingStickerPanel::started[0]->hasSticker());
    ASSERT_TRUE(received);
    EXPECT_EQ(received->NewAvatarIds, std::vector<std::string>{"owl"});
    auto* panel = Engine::GameObject::Find("StickerPanel")->GetComponent<RecordingStickerPanel>();
    std::shared_ptr<CollectibleViewModel::ItemView> shown;
    // In the "Moth" run no sticker is put into the arg, so TryGet fails, shown stays null and the
    // tier reads as its default of 0.
    EXPECT_EQ(panel->arg->GetObject("ObjSticker").TryGet(shown), c.grantFirst);
    EXPECT_EQ(shown, c.grantFirst ? view : nullptr);
    EXPECT_EQ(panel->arg->GetInt("StickerTier", 0), c.grantFirst ? 2 : 0);
    EXPECT_EQ(failed, c.grantFirst ? 0 : 1);

    const int before = closes;
    // The panel's own refresh, the second read of the run: the first run answers reads 0 and 1. It
    // is answered before the close so that nothing holds the close back.
    AnswerInventory(inventory + 1);
    panel->OnClose();
    EXPECT_EQ(closes, before + 1);
    runtime.RunFrames(2);
  }
  // One message per run: the presentation is reported as complete even when the grant gave no
  // known sticker.
  EXPECT_EQ(presentationsEnded, 2);
}

// Collect-objective steps: two plain rows, the first a box of three, and a sticker row.
constexpr const char* kSteps = R"([
  {"RewardId": "EventChest", "ObjectiveItem": "BlueTile", "GoalName": "Leaf", "TypeName": "pieces", "Goal": 5},
  {"RewardId": "OneHammer", "ObjectiveItem": "BlueTile", "GoalName": "Leaf", "TypeName": "pieces", "Goal": 9},
  {"RewardId": "OneHammer", "ObjectiveItem": "BlueTile", "GoalName": "Leaf", "TypeName": "pieces", "Goal": 12, "weights": [1, 2]},
  {"RewardId": "EventChest", "ObjectiveItem": "BlueTile", "GoalName": "Leaf", "TypeName": "pieces", "Goal": 20, "weights": [3]}
])";

// Adds a four-row objective table to the fixture. Rows 0 and 1 have no weights and are plain; rows
// 2 and 3 have weights and are sticker rows.
class RailToMoonGrid : public EventRewardClaims {
 protected:
  RailToMoonGrid() {
    TuningData::Instance().Load(TitleDataMap{{"CollectObjectivesRewardList", kSteps}}, false);
    table = TuningData::Instance().Get<CollectObjectivesReward>();
  }
  // The pointers lead into table->Items, so they stay valid only while the fixture holds the
  // table.
  std::vector<const CollectObjectivesReward::Data*> Rows(std::initializer_list<size_t> at) const {
    std::vector<const CollectObjectivesReward::Data*> rows;
    for (size_t i : at) rows.push_back(&table->Items.at(i));
    return rows;
  }
  // Does not check for a missing object, so call it only while the grid panel exists.
  RecordingGridPanel* Grid() const { return Engine::GameObject::Find("GridPanel")->GetComponent<RecordingGridPanel>(); }
  std::shared_ptr<const CollectObjectivesReward> table;
  Engine::Ref<Engine::GameObject> slot = Engine::GameObject::Create("rewardSlot");
};

TEST_F(RailToMoonGrid, AllStickerGridClaimsNothingAndStartsDone) {
  ASSERT_TRUE(table && table->Items.size() == 4u);
  RewardHelper::StartEventRailToMoonReward(slot, Rows({2, 3}), [this] { ++closes; });
  ASSERT_EQ(account->claims.size(), 1u);
  EXPECT_EQ(account->claims[0].RewardKey, "CollectObjectivesRewardList");
  // The batch claim is sent even with no plain row to put in it.
  EXPECT_TRUE(account->claims[0].RewardIndices.empty());
  // Done from the start, since no plain row is waiting to be paid; the reads below show that the
  // close needs no reply either.
  EXPECT_TRUE(Grid()->arg->GetBool("valDone", false));
  EXPECT_EQ(RecordingGridPanel::started.size(), 2u);
  Grid()->OnClose();
  EXPECT_EQ(closes, 1);
  EXPECT_FALSE(SpinnerUp());
}

// A box of a row the batch claimed opens on its own panel without a second claim, so the offline
// account, which pays every position it is sent, pays the row once.
TEST_F(RailToMoonGrid, BatchClaimedBoxOpensWithoutASecondClaim) {
  RewardHelper::StartEventRailToMoonReward(slot, Rows({0, 1, 2}), [this] { ++closes; });
  ASSERT_EQ(account->claims.size(), 1u);
  // Row 2 has weights, so it is left out of the batch and claimed when its own box opens.
  EXPECT_EQ(account->claims[0].RewardIndices, (std::vector<int32_t>{0, 1}));
  RecordingGridPanel* grid = Grid();
  // Counts the two plain rows only, although the grid is handed three bundles.
  EXPECT_EQ(grid->arg->GetInt("valTotal", 0), 2);
  // The default is the opposite of the expected value, so a missing entry fails here instead of
  // passing by accident.
  EXPECT_FALSE(grid->arg->GetBool("valDone", true));
  ASSERT_EQ(RecordingGridPanel::started.size(), 3u);
  EXPECT_EQ(RecordingGridPanel::started[1]->idx(), 1);
  EXPECT_EQ(RecordingGridPanel::started[2]->idx(), 2);
  AnswerClaim(0);
  AnswerInventory(0);
  EXPECT_TRUE(grid->arg->GetBool("valDone", false));

  const std::shared_ptr<Bundle> box = RecordingGridPanel::started[0];
  ASSERT_EQ(box->TotalItems(), 3);
  // The arrival of a three-item bundle opens it as a box on the event panel, reusing the grid's
  // bundle object and not a copy.
  grid->OnArrived(box, {"chestbox", slot});
  EXPECT_TRUE(box->isOpened());
  ASSERT_EQ(RecordingPanel::started.size(), 1u);
  EXPECT_EQ(RecordingPanel::started[0], box);
  EXPECT_EQ(account->claims.size(), 1u);
  grid->OnClose();
  EXPECT_EQ(closes, 0);  // the box's panel now holds the close
  Panel()->OnClose();
  EXPECT_EQ(closes, 1);
  EXPECT_FALSE(SpinnerUp());
}

// The grid's panel goes as soon as its box takes over; the box's close still runs the caller's.
TEST_F(RailToMoonGrid, TheBoxClosesTheCallerAfterTheGridIsGone) {
  RewardHelper::StartEventRailToMoonReward(slot, Rows({0, 1}), [this] { ++closes; });
  AnswerClaim(0);
  AnswerInventory(0);
  RecordingGridPanel* grid = Grid();
  const std::shared_ptr<Bundle> box = RecordingGridPanel::started.at(0);
  grid->OnArrived(box, {"chestbox", slot});
  ASSERT_EQ(RecordingPanel::started.size(), 1u);
  // Its coins are in the balance since the batch: the box counts them up from before them.
  EXPECT_EQ(Panel()->currencyValue["CO"], hub->playerData->TotalCoins() - 250);
  // Removes the grid while the box is still open, so the box's close must not depend on the grid
  // object.
  Engine::Object::Destroy(grid->gameObject());
  runtime.RunFrames(2);
  ASSERT_EQ(Engine::GameObject::Find("GridPanel"), nullptr);
  Panel()->OnClose();
  EXPECT_EQ(closes, 1);
}

TEST(BundleWrapped, CopiesTheStoreBundleAndCountsTheSticker) {
  Bundle store = TwoItemsAndCoins();
  // A non-empty weight list adds one sticker to the count: two items, one currency and one sticker
  // make 4.
  const auto sticker = BundleWrapped::Create(&store, std::vector<int32_t>{0, 1}, 4, "ignored");
  EXPECT_EQ(sticker->TotalItems(), 4);
  EXPECT_TRUE(sticker->hasSticker());
  EXPECT_EQ(sticker->idx(), 4);
  sticker->Items->pop_back();
  // The item removed from the wrapped bundle is still in the store's, so changing a reward never
  // alters the catalogue entry.
  EXPECT_EQ(store.Items->size(), 2u);
  EXPECT_FALSE(sticker->hasAvatar());
  // An empty avatar id is ignored, so a caller may pass one through without adding a blank item.
  sticker->AddAvatar("");
  EXPECT_FALSE(sticker->hasAvatar());
  sticker->AddAvatar("fox");
  ASSERT_TRUE(sticker->hasAvatar());
  // The item id gets the "co." prefix while the class keeps the bare avatar id.
  EXPECT_EQ(sticker->avatarItems()->at(0).ItemId, "co.fox");
  EXPECT_EQ(sticker->avatarItems()->at(0).ItemClass, "fox");
  // A null store bundle gives a null wrapper, so a failed look-up can be passed straight in and
  // tested afterwards.
  EXPECT_EQ(BundleWrapped::Create(nullptr, std::nullopt, 0), nullptr);
  // An empty weight list counts like no list at all: no sticker, so the total stays 3.
  EXPECT_EQ(BundleWrapped::Create(&store, std::vector<int32_t>{}, 0)->TotalItems(), 3);
}

}  // namespace
}  // namespace Harrowind::TQV
