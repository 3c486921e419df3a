/*
 * Checks the booster manager against a queued backend, a fake tuning table and a real inventory,
 * then the save form of the popup flags in BoosterInfo. A consume travels in two steps:
 * ConsumeBooster sends the request and raises the game event, and only a successful reply lowers
 * the uses, raises the count, calls the listeners and reports analytics. The tests therefore look
 * at the state both before and after AnswerConsume. The fixture supplies small tuning lists, so
 * expected numbers follow from the rows given there.
 */
#include "session/hub/BoosterManager.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "matchthree/gameevents/GameEventTrigger.h"
#include "session/hub/BoosterInfo.h"
#include "session/hub/testing/QueuedHubTest.h"
#include "session/ports/testing/FakeApplication.h"
#include "session/ports/testing/ScopedFake.h"

namespace {

using Harrowind::TQV::BoosterManager;
using Harrowind::TQV::BoosterType;
using Harrowind::TQV::eGameEvent;
using Harrowind::TQV::GameEventTrigger;
using ConsumeResult = PlayFab::ClientModels::ConsumeItemResult;

// Keeps game events in the order they arrive, so that a test can compare the whole sequence and
// also notice an extra event.
struct EventRecorder {
  std::vector<eGameEvent> heard;
  void OnEvent(eGameEvent e) { heard.push_back(e); }
};

// Holds one manager with its listeners. The tuning rows pair the types with item classes, and the
// tests rely on these pairs: Eldermoss with AreaBombsBooster, Tinkerby with HammerBooster,
// Brawnick with SwapBooster and Loggart with RowBooster. ShuffleBooster has no row on purpose. The
// unlock levels cover a negative, a zero and two positive values. ScoreAttack levels offer
// Tinkerby, Loggart and Brawnick in that order, which the cheat test depends on.
class BoosterManagerTest : public QueuedHubTest {
 protected:
  BoosterManagerTest()
      : QueuedHubTest(Harrowind::TQV::TitleDataMap{{"BoosterList", R"([
            {"BoosterType": 0, "ItemClass": "AreaBombsBooster", "UnlockLevel": 3},
            {"BoosterType": 4, "ItemClass": "HammerBooster", "UnlockLevel": 0},
            {"BoosterType": 5, "ItemClass": "SwapBooster", "UnlockLevel": -2},
            {"BoosterType": 6, "ItemClass": "RowBooster", "UnlockLevel": 1}])"},
                       {"LevelTypeData", R"([{"levelType": 0, "gameBoosterTypes": ["Tinkerby", "Loggart", "Brawnick"]}])"}}) {
    manager = Engine::GameObject::Create("Boosters")->AddComponent<BoosterManager>();
    GameEventTrigger::AddListener(&events, &EventRecorder::OnEvent);
    // The hooks are static and this one captures the fixture, so the destructor has to replace it;
    // otherwise a later consume would write into a destroyed fixture.
    BoosterManager::SetHooks({[this](BoosterType type) { analytics.push_back(type); }});
  }
  ~BoosterManagerTest() override {
    BoosterManager::SetHooks({});
    GameEventTrigger::RemoveListener(&events, &EventRecorder::OnEvent);
  }

  UserInventory& Inventory() { return hub->playerData->UserInventory; }
  // Puts an item straight into the inventory without unlocking it. A test that wants real amounts
  // reported, and not -1, must also call UnlockItem.
  void Give(const std::string& itemClass, int32_t uses, const std::string& instance) {
    InventoryItem item;
    item.ItemId = item.ItemClass = itemClass;
    item.InstanceId = instance;
    item.RemainingUses = uses;
    Inventory().AddItem(item);
  }
  // Answers one waiting consume request and takes it off the queue. An empty optional stands for a
  // failed reply.
  void AnswerConsume(bool success) {
    QueuedAccountService::Answer(queued->consumeRequests,
                                 success ? std::optional<ConsumeResult>(ConsumeResult{}) : std::nullopt);
  }

  BoosterManager* manager = nullptr;
  EventRecorder events;
  std::vector<BoosterType> analytics;
};

TEST_F(BoosterManagerTest, SuccessfulConsumesAreCountedPerType) {
  Give("SwapBooster", 5, "swap-1");
  Inventory().UnlockItem("SwapBooster");
  std::vector<std::pair<BoosterType, int32_t>> heard;
  manager->onUpdateBoosterItem += [&](BoosterType type, int32_t amount) { heard.emplace_back(type, amount); };

  // The second round shows that the first reply left nothing behind: one request is waiting again,
  // and the uses start from 4. The listener hears the amount after each spend, so 5 uses give 4
  // and then 3.
  for (int i = 0; i < 2; ++i) {
    manager->ConsumeBooster(BoosterType::Brawnick);
    ASSERT_EQ(queued->consumeRequests.size(), 1u);
    EXPECT_EQ(queued->consumeRequests.front().request.PlayFabRequest.ItemInstanceId, "swap-1");
    EXPECT_EQ(queued->consumeRequests.front().request.PlayFabRequest.ConsumeCount, 1);
    EXPECT_EQ(Inventory().GetRemainingUses(BoosterType::Brawnick), 5 - i);  // nothing before the reply
    AnswerConsume(true);
  }
  // Goes through the whole enum, so a consume counted under the wrong type would show up, and
  // types never consumed must read 0.
  for (int32_t t = 0; t < static_cast<int32_t>(BoosterType::_Count); ++t) {
    const auto type = static_cast<BoosterType>(t);
    EXPECT_EQ(manager->GetCountConsumedByType(type), type == BoosterType::Brawnick ? 2 : 0) << t;
  }
  EXPECT_EQ(Inventory().GetRemainingUses(BoosterType::Brawnick), 3);
  EXPECT_EQ(heard, (std::vector<std::pair<BoosterType, int32_t>>{{BoosterType::Brawnick, 4}, {BoosterType::Brawnick, 3}}));
  EXPECT_EQ(analytics, (std::vector<BoosterType>{BoosterType::Brawnick, BoosterType::Brawnick}));
  EXPECT_TRUE(Logged("Booster Consume_Brawnick"));
}

// Both consumes are sent before either is answered. The event kind depends on the booster:
// Tinkerby raises the in-level event and Eldermoss the pre-level one. After two failed replies the
// uses stay at 2 and 1, and neither the listener nor analytics is called, although the events have
// already gone out.
TEST_F(BoosterManagerTest, TheGameEventGoesOutWhenSentAndAFailedReplyChangesNothing) {
  Give("HammerBooster", 2, "hammer");
  Give("AreaBombsBooster", 1, "bomb");
  bool called = false;
  manager->onUpdateBoosterItem += [&](BoosterType, int32_t) { called = true; };

  manager->ConsumeBooster(BoosterType::Tinkerby);
  manager->ConsumeBooster(BoosterType::Eldermoss);
  EXPECT_EQ(events.heard, (std::vector<eGameEvent>{eGameEvent::usedInlevelBooster, eGameEvent::usedPrelevelBooster}));
  AnswerConsume(false);
  AnswerConsume(false);
  EXPECT_EQ(Inventory().GetRemainingUses(BoosterType::Tinkerby), 2);
  EXPECT_EQ(Inventory().GetRemainingUses(BoosterType::Eldermoss), 1);
  EXPECT_EQ(manager->GetCountConsumedByType(BoosterType::Tinkerby), 0);
  EXPECT_FALSE(called);
  EXPECT_TRUE(analytics.empty());
}

// Covers three ways to have no usable item: Loggart's item is held with 0 uses, Brawnick's is not
// held at all, and ShuffleBooster has no tuning row. In each case neither a request nor an event
// may go out.
TEST_F(BoosterManagerTest, WithoutAUsableItemNothingIsSent) {
  Give("RowBooster", 0, "empty");
  for (BoosterType type : {BoosterType::Loggart, BoosterType::Brawnick, BoosterType::ShuffleBooster}) {
    manager->ConsumeBooster(type);
  }
  EXPECT_TRUE(queued->consumeRequests.empty());
  EXPECT_TRUE(events.heard.empty());
}

// The item is given but never unlocked. The use is still spent, from 3 to 2, while the listener
// gets -1 in place of the 2 that remain.
TEST_F(BoosterManagerTest, ALockedBoosterReportsMinusOne) {
  Give("HammerBooster", 3, "hammer");
  std::vector<int32_t> amounts;
  manager->onUpdateBoosterItem += [&](BoosterType, int32_t amount) { amounts.push_back(amount); };
  manager->ConsumeBooster(BoosterType::Tinkerby);
  AnswerConsume(true);
  EXPECT_EQ(amounts, std::vector<int32_t>{-1});
  EXPECT_EQ(Inventory().GetRemainingUses(BoosterType::Tinkerby), 2);
}

TEST_F(BoosterManagerTest, AReplyAfterTheManagerIsGoneStillSpendsTheUse) {
  Give("HammerBooster", 3, "hammer");
  manager->ConsumeBooster(BoosterType::Tinkerby);
  Engine::Object::Destroy(manager->gameObject());
  // Destruction takes effect as the frame runs, so the reply arrives with no manager left. From
  // here the manager pointer must not be used; the checks go through the inventory and the static
  // hook, both of which outlive the component.
  runtime.RunFrames(1);
  AnswerConsume(true);
  EXPECT_EQ(Inventory().GetRemainingUses(BoosterType::Tinkerby), 2);
  EXPECT_EQ(analytics, std::vector<BoosterType>{BoosterType::Tinkerby});
}

TEST_F(BoosterManagerTest, TheLevelEditorSpendsAtOnceWithoutTheBackend) {
  // Replaces the application for this scope only, so the level editor flag does not reach other
  // tests.
  Ports::Testing::ScopedFake<Ports::Testing::FakeApplication, Ports::IApplication> application;
  application->levelEditor = true;
  Give("HammerBooster", 3, "hammer");
  manager->ConsumeBooster(BoosterType::Tinkerby);
  EXPECT_TRUE(queued->consumeRequests.empty());
  EXPECT_TRUE(events.heard.empty());
  EXPECT_EQ(Inventory().GetRemainingUses(BoosterType::Tinkerby), 2);
}

// No item is given here: unlocking works on the item class, whether or not the player holds one. A
// row unlocks once the level reaches its UnlockLevel, so level 0 opens the rows with 0 and -2 but
// not those with 1 and 3, and level 3 then opens AreaBombsBooster.
TEST_F(BoosterManagerTest, UnlockingFollowsTheUnlockLevels) {
  EXPECT_FALSE(BoosterManager::AnyBoostersUnlocked());
  BoosterManager::UnlockBoosters(0);
  EXPECT_TRUE(Inventory().ItemIsUnlocked("HammerBooster"));
  EXPECT_TRUE(Inventory().ItemIsUnlocked("SwapBooster"));
  EXPECT_FALSE(Inventory().ItemIsUnlocked("RowBooster"));
  EXPECT_FALSE(Inventory().ItemIsUnlocked("AreaBombsBooster"));
  EXPECT_TRUE(BoosterManager::AnyBoostersUnlocked());
  BoosterManager::UnlockBoosters(3);
  EXPECT_TRUE(Inventory().ItemIsUnlocked("AreaBombsBooster"));
}

TEST_F(BoosterManagerTest, TheCheatTopsUpHeldItemsAndGrantsTheOthers) {
  Give("HammerBooster", 4, "hammer");
  // Only the number of types passed matters here, not which they are: two entries of Eldermoss
  // reach positions 0 and 1 of the level type's list, Tinkerby and Loggart. Tinkerby's held item
  // goes from 4 to 14 uses, and Loggart gets a new item of 100.
  BoosterManager::CheatBoosterItems({BoosterType::Eldermoss, BoosterType::Eldermoss}, ELevelType::ScoreAttack);
  EXPECT_EQ(Inventory().GetRemainingUses(BoosterType::Tinkerby), 14);
  EXPECT_EQ(Inventory().GetRemainingUses(BoosterType::Loggart), 100);
  EXPECT_EQ(Inventory().GetRemainingUses(BoosterType::Brawnick), -1);  // only as many as were given
  const InventoryItem* granted = Inventory().GetInventoryItem(BoosterType::Loggart, InventoryItem::UsageType::Count);
  ASSERT_NE(granted, nullptr);
  EXPECT_EQ(granted->ItemId, "RowBooster");
  EXPECT_FALSE(granted->InstanceId.empty());
}

// Pins the saved text, since existing saves depend on it: one array "s" with a flag per booster,
// in enum order.
TEST(BoosterInfo, SaveFormAndLoad) {
  BoosterInfo info;
  EXPECT_EQ(info.Save().dump(), R"({"s":[false,false,false,false,false,false,false,false,false,false,false,false]})");
  for (size_t i = 0; i < BoosterInfo::Count; ++i) EXPECT_EQ(info.BoosterList()[i].boosterType, static_cast<BoosterType>(i));
  EXPECT_EQ(info.PendingPurchaseID(), -1);

  // An array shorter than the booster list sets just the flags it has. Flag 5, raised beforehand,
  // survives the load of three flags.
  const auto shorter = nlohmann::ordered_json::parse(R"({"s": [true, false, true]})");
  info.boosters[5].hasShownPopup = true;
  info.Load(&shorter);
  EXPECT_EQ(info.Save().dump(), R"({"s":[true,false,true,false,false,true,false,false,false,false,false,false]})");
  // An object without "s" and a null pointer both leave the flags as they were, so flag 0 is still
  // raised afterwards.
  const auto noFlags = nlohmann::ordered_json::parse(R"({"x": 1})");
  info.Load(&noFlags);
  info.Load(nullptr);
  EXPECT_TRUE(info.boosters[0].hasShownPopup);

  BoosterInfo loaded;
  const auto saved = info.Save();
  loaded.Load(&saved);
  EXPECT_EQ(loaded.Save(), saved);
}

TEST(BoosterInfo, SyncOnlyRaisesFlags) {
  BoosterInfo info;
  info.boosters[0].hasShownPopup = true;
  // The length of "l" limits how many flags are taken: with three entries, the fourth flag in "s"
  // is ignored. The false at position 0 must not lower the flag already raised.
  const auto synced = nlohmann::ordered_json::parse(R"({"l": [1, 1, 1], "s": [false, true, false, true]})");
  info.Sync(&synced);
  EXPECT_TRUE(info.boosters[0].hasShownPopup);
  EXPECT_TRUE(info.boosters[1].hasShownPopup);
  EXPECT_FALSE(info.boosters[2].hasShownPopup);
  EXPECT_FALSE(info.boosters[3].hasShownPopup);  // beyond "l"
  info.Sync(nullptr);
  EXPECT_TRUE(info.boosters[1].hasShownPopup);
}

}  // namespace
