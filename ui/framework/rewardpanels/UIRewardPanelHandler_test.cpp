/*
 * Drives the common, grid and sticker reward panels in a headless runtime and checks which views
 * they show, in what order the icons fly and when the panel closes. Spawn makes a panel with fresh
 * arguments; a test adds its own flags and listeners to them before InitRewardPanel, which has to
 * come before a start. The tests then advance game time by hand and tap the button themselves.
 * Flight order and timing are read from log messages that the fixture stamps with game time, so
 * rewording those messages in the panels breaks tests here. Closes are counted through the
 * "OnClose" listener.
 */
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "foundation/core/TestLogCapture.h"
#include "platform/engine/Application.h"
#include "platform/engine/HeadlessRuntime.h"
#include "platform/engine/Templates.h"
#include "platform/engine/Time.h"
#include "platform/engine/ui/Canvas.h"
#include "platform/system/Exceptions.h"
#include "session/hub/GameData.h"
#include "ui/framework/rewardpanels/RewardPanelTemplates.h"
#include "ui/framework/rewardpanels/RewardPanelVariants.h"
#include "ui/framework/rewardpanels/testing/RewardTestSupport.h"

namespace Harrowind::TQV::UI {
namespace {

using Engine::LogType;
using Testing::Keys;
using Testing::TestGiftBox;

BundleItem Item(const std::string& itemClass) { return BundleItem{itemClass + ".id", itemClass, 1, 0}; }

// Items and VirtualCurrencies stay unset when their argument is empty, rather than becoming empty
// collections, so a bundle of coins alone has no item list at all.
std::shared_ptr<Bundle> MakeBundle(std::vector<std::string> items, std::map<std::string, uint32_t> currencies = {}) {
  auto bundle = std::make_shared<Bundle>();
  bundle->CatalogItemId = "bundle";
  if (!items.empty()) {
    bundle->Items = std::vector<BundleItem>{};
    for (const auto& itemClass : items) bundle->Items->push_back(Item(itemClass));
  }
  if (!currencies.empty()) bundle->VirtualCurrencies = std::move(currencies);
  return bundle;
}

// An event reward's bundle: opened or still a closed chest.
class WrappedBundle : public Bundle {
 public:
  // False by default, so a test that wants a closed chest just leaves it alone.
  bool opened = false;
  bool isOpened() const override { return opened; }
};

// Shared setup: a hub with known player counts, the panel templates and a time-stamped log. The
// coin test depends on the starting 1000 coins.
class RewardPanel : public ::testing::Test {
 protected:
  RewardPanel() : runtime(0.02) {
    Engine::GameObject* hubObject = Engine::GameObject::Create("GameData");
    hub = hubObject->AddComponent<GameData>();
    Player().SetCurrencyData(PlayerData::CURRENCY_CO, 1000, 0, 0, 0);
    Player().SetCurrencyData(PlayerData::CURRENCY_HE, 5, 0, 5, 0);
    Player().SetCurrencyData(PlayerData::CURRENCY_ST, 10, 0, 0, 0);
    RewardPanelTemplates::Register();
    // Works on a copy, so the test gift box added next does not end up in the group that
    // RewardPanelTemplates hands out.
    group = std::make_shared<PrefabGroup>(*RewardPanelTemplates::Prefabs());
    group->m_Prefabs.push_back({"BonusGiftBox", {"BonusGiftBox", [] { return TestGiftBox::Build(5)->gameObject(); }}});
    // Records every message with the game time at which it was logged. TimeOf, Flights and
    // LastFlightTime all read this list.
    timeline = Engine::Application::logMessageReceived.Add([this](const std::string& message, const std::string&, LogType) {
      lines.emplace_back(message, Engine::Time::time());
    });
    runtime.RunFrames(1);
  }
  // The handler captures this fixture and writes to lines, so it must be removed before the
  // members are destroyed; the destructor body runs early enough for that.
  ~RewardPanel() override { Engine::Application::logMessageReceived.Remove(timeline); }

  PlayerData& Player() { return *hub->GetPlayerData(); }

  template <typename Panel>
  Panel* Spawn(const char* name, bool tapButton = true) {
    // Each call replaces args, so a test changes them after Spawn and before InitRewardPanel. The
    // prefab group is also swapped before InitRewardPanel, so that the panel looks up its
    // templates in the fixture's group.
    Engine::GameObject* copy = Engine::Object::Instantiate(std::string(name));
    auto* panel = copy->GetComponent<Panel>();
    panel->prefabGroup = group;
    args = std::make_shared<ArgBundle>();
    args->PutBool("tapButton", tapButton);
    args->AddListner("OnClose", [this](const ArgBundle&) { ++closes; });
    return panel;
  }
  // Invokes the click callbacks directly, with no pointer event.
  static void Tap(UIRewardPanelHandler* panel) { panel->buttonWaitUntilTap->onClick.Invoke(); }
  // The game time of the first log line with the text, or -1.
  float TimeOf(const std::string& text) const {
    // The whole message must match, not a part of it.
    for (const auto& [message, at] : lines)
      if (message == text) return at;
    return -1.0f;
  }
  // The keys of the icons in the order they took off, cut from between the first '-' and "
  // MoveToAnchor ". For "a-CO MoveToAnchor b" the dash is at 1 and the marker at 4, so two
  // characters from index 2 give "CO". Without a dash, npos + 1 wraps to 0 and the whole text
  // before the marker is taken.
  std::vector<std::string> Flights() const {
    std::vector<std::string> keys;
    for (const auto& [message, at] : lines) {
      const auto end = message.find(" MoveToAnchor ");
      if (end != std::string::npos) keys.push_back(message.substr(message.find('-') + 1, end - message.find('-') - 1));
    }
    return keys;
  }
  // Lines are kept in log order, so the last match is the latest flight; -1 means that nothing
  // flew.
  float LastFlightTime() const {
    float last = -1.0f;
    for (const auto& [message, at] : lines)
      if (message.find(" MoveToAnchor ") != std::string::npos) last = at;
    return last;
  }

  // Declared first, so it is built before the members below and outlives them.
  Engine::HeadlessRuntime runtime;
  Utilities::Testing::TestLogCapture log;
  GameData* hub = nullptr;
  std::shared_ptr<PrefabGroup> group;
  std::shared_ptr<ArgBundle> args;
  // Counts over all panels a test spawns, since each Spawn hooks its arguments to this same
  // counter.
  int closes = 0;
  std::vector<std::pair<std::string, float>> lines;
  uint64_t timeline = 0;
};

// One item needs no box and two do, and either flag overrides that count. Every case also carries
// 100 CO, so the first one shows that a currency next to a single item does not bring out the box.
TEST_F(RewardPanel, GiftBoxForSeveralItemsUnlessTheCallerDecides) {
  const struct {
    std::vector<std::string> items;
    const char* flag;
    bool box;
  } cases[] = {{{"HammerBooster"}, nullptr, false},
               {{"HammerBooster", "SwapBooster"}, nullptr, true},
               {{"HammerBooster", "SwapBooster", "RowBooster"}, UIRewardPanelHandler::ConstForceNotUseGiftBox, false},
               {{"HammerBooster"}, UIRewardPanelHandler::ConstForceUseGiftBox, true}};
  for (const auto& c : cases) {
    auto* panel = Spawn<UICommonRewardPanelHandler>(RewardPanelTemplates::CommonPanel);
    if (c.flag != nullptr) args->PutBool(c.flag, true);
    panel->InitRewardPanel(args);
    panel->StartEventBundleReward(MakeBundle(c.items, {{"CO", 100}}), 0);
    EXPECT_EQ(panel->gameObject()->GetComponentInChildren<TestGiftBox>() != nullptr, c.box) << c.items.size();
    Engine::Object::Destroy(panel->gameObject());
    runtime.RunFrames(1);
  }
}

// The button starts at scale 0 and is close to full size after 0.9 seconds, but accepts a tap only
// once delayTap (1 second) is over: not at 0.9, yes at 1.1. Here the close follows within two
// frames of the tap, without the 1.5 seconds that otherwise come after a last flight.
TEST_F(RewardPanel, TapButtonPopsInAnswersASecondLaterAndAnEmptyRewardClosesAtTheTap) {
  auto* panel = Spawn<UICommonRewardPanelHandler>(RewardPanelTemplates::CommonPanel);
  // A handle rather than a raw pointer, because the test asks about the object after it should
  // have been destroyed.
  Engine::Ref<Engine::GameObject> root(panel->gameObject());
  panel->InitRewardPanel(args);
  panel->StartEventBundleReward(MakeBundle({"HammerBooster"}, {{"CO", 100}}), 0);
  Engine::Button* tap = panel->buttonWaitUntilTap.get();
  EXPECT_TRUE(tap->gameObject()->activeSelf());
  EXPECT_NEAR(tap->transform()->localScale().x, 0.0f, 1e-4f);
  runtime.AdvanceTime(0.9);
  EXPECT_NEAR(tap->transform()->localScale().x, 1.0f, 0.05f);
  EXPECT_FALSE(tap->interactable());
  runtime.AdvanceTime(0.2);
  EXPECT_TRUE(tap->interactable());
  Tap(panel);
  // Checked before any frame runs, while the raw button pointer is still valid; the panel is gone
  // two frames later.
  EXPECT_FALSE(tap->gameObject()->activeSelf());
  runtime.RunFrames(2);
  EXPECT_EQ(closes, 1);
  EXPECT_FALSE(root);
}

// A second InitRewardPanel still replaces the arguments but does not call "OnInitial" again: two
// calls leave the counter at 1 and arg pointing to the second set.
TEST_F(RewardPanel, InitialisesOnceAndRefusesAStartBeforeIt) {
  auto* panel = Spawn<UICommonRewardPanelHandler>(RewardPanelTemplates::CommonPanel);
  try {
    panel->StartEventBundleReward(MakeBundle({"HammerBooster"}), 0);
    ADD_FAILURE() << "no error";
  } catch (const System::InvalidOperationException& error) {
    EXPECT_STREQ(error.what(), "IsInitialized is false");
  }
  int initials = 0;
  args->AddListner("OnInitial", [&](const ArgBundle&) { ++initials; });
  panel->InitRewardPanel(args);
  auto second = std::make_shared<ArgBundle>();
  second->AddListner("OnInitial", [&](const ArgBundle&) { ++initials; });
  panel->InitRewardPanel(second);
  EXPECT_EQ(initials, 1);
  EXPECT_EQ(panel->arg, second);
}

TEST_F(RewardPanel, StartWithoutABundleClosesAtOnceAndOnce) {
  auto* panel = Spawn<UICommonRewardPanelHandler>(RewardPanelTemplates::CommonPanel);
  Engine::Ref<Engine::GameObject> root(panel->gameObject());
  panel->InitRewardPanel(args);
  // The typed empty pointer selects the overload for a single bundle.
  panel->StartEventBundleReward(std::shared_ptr<Bundle>(), 0);
  // The start has already closed the panel; this second call must not reach the listener again. It
  // comes before the next frame, while the panel object still exists.
  panel->OnClose();
  runtime.RunFrames(2);
  EXPECT_EQ(closes, 1);
  EXPECT_FALSE(root);
  EXPECT_TRUE(log.Has("[Rewards] StartEventBundleReward without a bundle", LogType::Error));
}

// The views are handed over in mixed order. Currencies come out first, then boosters, the sticker
// and the chest, with HammerBooster still ahead of SwapBooster as in the input.
TEST_F(RewardPanel, CurrenciesFlyFirstAndThePanelClosesAfterTheLastFlight) {
  auto* panel = Spawn<UICommonRewardPanelHandler>(RewardPanelTemplates::CommonPanel);
  panel->InitRewardPanel(args);
  std::vector<RewardObject> objects;
  for (const char* key : {"chestbox", "Sticker", "HammerBooster", "ST", "CO", "SwapBooster", "HE"}) {
    Engine::RectTransform* view = Engine::CreateUiObject(key, panel->transform());
    objects.emplace_back(key, view->gameObject());
  }
  EXPECT_EQ(Keys(UIRewardPanelHandler::SortedForFlight(objects)),
            (std::vector<std::string>{"CO", "HE", "ST", "HammerBooster", "SwapBooster", "Sticker", "chestbox"}));
  panel->AddRewardObjects(objects);
  // Starts the flights directly, so this test needs neither a tap nor a gift box.
  panel->_ShowItemsAnimation(MakeBundle({"HammerBooster"}, {{"CO", 10}}), objects);
  runtime.AdvanceTime(8.0);
  EXPECT_EQ(Flights(), (std::vector<std::string>{"CO", "HE", "ST", "HammerBooster", "SwapBooster", "Sticker", "chestbox"}));
  // The close is measured from the start of the last flight and follows delayClose, 1.5 seconds,
  // later.
  EXPECT_NEAR(TimeOf("[RewardDebug] OnClose") - LastFlightTime(), 1.5f, 0.05f);
  EXPECT_EQ(closes, 1);
}

// The player data already holds 1100 coins while the shown count must stay at 1000. Only the
// landing of the coin icon releases it, and it then counts up to 1100 in about half a second.
TEST_F(RewardPanel, ShownCoinsHoldUntilTheCoinLandsThenCountUp) {
  auto* panel = Spawn<UICommonRewardPanelHandler>(RewardPanelTemplates::CommonPanel);
  panel->InitRewardPanel(args);
  panel->StartEventBundleReward(MakeBundle({"HammerBooster", "SwapBooster"}, {{"CO", 100}}), 0);
  Player().AddCurrency(PlayerData::CURRENCY_CO, 100);  // the claim has reached the player data
  runtime.AdvanceTime(1.0);
  EXPECT_EQ(Player().DisplayCoins(), 1000);
  Tap(panel);
  std::vector<std::pair<float, int32_t>> shown;
  // Samples the shown count after every frame, so that a single early change or a jump would be
  // noticed.
  for (int i = 0; i < 250; ++i) {
    runtime.RunFrames(1);
    shown.emplace_back(Engine::Time::time(), Player().DisplayCoins());
  }
  const float landed = TimeOf("[RewardDebug] CO (1000 => 1100)");
  // TimeOf gives -1 when the coin never landed; no sample would then be earlier than that, and the
  // hold check below would pass without testing anything.
  ASSERT_GT(landed, 0.0f);
  float full = -1.0f;
  bool between = false;
  for (const auto& [at, coins] : shown) {
    if (at < landed) {
      EXPECT_EQ(coins, 1000) << at;
    }
    // At least one value strictly between 1000 and 1100 proves that the count runs up instead of
    // jumping.
    between = between || (coins > 1000 && coins < 1100);
    if (coins == 1100 && full < 0.0f) full = at;
  }
  EXPECT_TRUE(between);
  EXPECT_NEAR(full - landed, 0.5f, 0.05f);
  EXPECT_EQ(Player().DisplayCoins(), 1100);
}

// Destroying the panel is not a close, so the listener stays silent. Three icons were due (two
// boosters and the coins); fewer than three flights in the log shows that the steps still waiting
// on the timer did nothing.
TEST_F(RewardPanel, StepsAfterThePanelIsGoneDoNothing) {
  auto* panel = Spawn<UICommonRewardPanelHandler>(RewardPanelTemplates::CommonPanel);
  panel->InitRewardPanel(args);
  panel->StartEventBundleReward(MakeBundle({"HammerBooster", "SwapBooster"}, {{"CO", 100}}), 0);
  runtime.AdvanceTime(1.2);
  Tap(panel);
  runtime.AdvanceTime(0.6);  // some icons on their way
  Engine::Object::Destroy(panel->gameObject());
  runtime.AdvanceTime(6.0);
  EXPECT_EQ(closes, 0);
  EXPECT_TRUE(Flights().size() < 3u);
}

// Two items would normally use a box. When its template cannot be found, the error is logged and
// the tap is still armed after the usual second.
TEST_F(RewardPanel, MissingGiftBoxTemplateShowsTheRewardWithoutOne) {
  auto* panel = Spawn<UICommonRewardPanelHandler>(RewardPanelTemplates::CommonPanel);
  args->PutString("LabelGiftBox", "NoSuchBox");
  panel->InitRewardPanel(args);
  panel->StartEventBundleReward(MakeBundle({"HammerBooster", "SwapBooster"}), 0);
  EXPECT_TRUE(log.Has("[Rewards] gift box template 'NoSuchBox' is missing", LogType::Error));
  runtime.AdvanceTime(1.1);
  EXPECT_TRUE(panel->buttonWaitUntilTap->interactable());
}

// Views fill the slots bundle by bundle, items before currencies within a bundle. The opened
// bundle gives SwapBooster and CO, while the closed one takes a single "chestbox" slot for its
// three items. That makes five views: eight slots hold them all, four drop the chest and log one
// error.
TEST_F(RewardPanel, GridLaysBundlesOutSlotBySlot) {
  for (const size_t slots : {8u, 4u}) {
    SCOPED_TRACE(slots);
    auto* panel = Spawn<UIGridRewardPanelHandler>(RewardPanelTemplates::GridPanel);
    auto* container = panel->gameObject()->GetComponentInChildren<UIBundleContainer>();
    container->holders[0].items.resize(slots);
    panel->InitRewardPanel(args);
    auto opened = std::make_shared<WrappedBundle>();
    opened->opened = true;
    opened->Items = std::vector<BundleItem>{Item("SwapBooster")};
    opened->VirtualCurrencies = std::map<std::string, uint32_t>{{"CO", 20}};
    auto closed = std::make_shared<WrappedBundle>();
    closed->CatalogItemId = "D";
    closed->Items = std::vector<BundleItem>{Item("RowBooster"), Item("ColumnBooster"), Item("HammerBooster")};
    // The log keeps growing over both rounds, so only errors added by this start are counted.
    const size_t before = log.Count(LogType::Error);
    panel->StartEventBundleReward(
        std::vector<std::shared_ptr<Bundle>>{MakeBundle({"HammerBooster"}), MakeBundle({}, {{"CO", 20}}), opened, closed}, 0);
    std::vector<std::string> expected = {"HammerBooster", "CO", "SwapBooster", "CO", "chestbox"};
    expected.resize(std::min(expected.size(), slots));
    EXPECT_EQ(Keys(panel->rewardObjects), expected);
    // The views are the slots' own objects, in slot order.
    for (size_t i = 0; i < expected.size(); ++i)
      EXPECT_EQ(panel->rewardObjects[i].second.get(), container->holders[0].items[i]->gameObject());
    EXPECT_EQ(log.Count(LogType::Error) - before, slots == 4u ? 1u : 0u);
    if (slots == 4u) {
      EXPECT_TRUE(log.Has("[Rewards] out of index :D", LogType::Error));
    }
    // The tap waits for delayTap.
    runtime.AdvanceTime(0.9);
    EXPECT_FALSE(panel->buttonWaitUntilTap->interactable());
    runtime.AdvanceTime(0.2);
    EXPECT_TRUE(panel->buttonWaitUntilTap->interactable());
    Engine::Object::Destroy(panel->gameObject());
    runtime.RunFrames(1);
  }
}

// When the grid holds a closed chest, the caller's "OnClose" listener moves on to the arguments
// given to OpenChest. The grid then closes without calling it, and the caller hears of the close
// only once the chest's panel closes.
TEST_F(RewardPanel, GridChestHandsTheCallersCloseToItsOwnPanel) {
  std::vector<std::string> opened;
  std::function<void()> chestClose;
  // The hook is static and captures locals by reference, so it has to be reset before this test
  // returns. That happens ahead of the ASSERT, which could leave early.
  UIGridRewardPanelHandler::OpenChest = [&](Bundle& chest, std::shared_ptr<ArgBundle> chestArgs, std::function<void()> onClose) {
    opened.push_back(chest.CatalogItemId);
    // Holds the arguments by value, so that they are still there when the chest closes after the
    // grid has gone.
    chestClose = [chestArgs, onClose] {
      if (auto close = chestArgs->GetListner("OnClose")) close(*chestArgs);
      onClose();
    };
  };
  auto* panel = Spawn<UIGridRewardPanelHandler>(RewardPanelTemplates::GridPanel);
  panel->InitRewardPanel(args);
  auto chest = std::make_shared<WrappedBundle>();
  chest->CatalogItemId = "chest";
  chest->Items = std::vector<BundleItem>{Item("RowBooster"), Item("HammerBooster")};
  panel->StartEventBundleReward(std::vector<std::shared_ptr<Bundle>>{chest}, 0);
  runtime.AdvanceTime(1.1);
  Tap(panel);
  runtime.AdvanceTime(6.0);
  UIGridRewardPanelHandler::OpenChest = nullptr;
  EXPECT_EQ(opened, std::vector<std::string>{"chest"});
  EXPECT_EQ(closes, 0);  // the grid's close no longer calls it
  ASSERT_TRUE(chestClose);
  chestClose();
  // Exactly one: the grid's own callback, run as part of chestClose, does not notify the caller a
  // second time.
  EXPECT_EQ(closes, 1);
}

// The sticker has no asset, so there is nothing to load and the start runs at once. The keys are
// in the order the views were added, not in flight order, which is why CO comes last.
TEST_F(RewardPanel, StickerWithoutAPictureToWaitForStartsWithoutTheSpinner) {
  auto* panel = Spawn<UIStickerRewardPanelHandler>(RewardPanelTemplates::StickerPanel);
  auto sticker = std::make_shared<CollectibleViewModel::ItemView>();
  sticker->itemId = "sticker.1";
  args->PutObject("ObjSticker", sticker);
  panel->InitRewardPanel(args);
  panel->StartEventBundleReward(MakeBundle({"HammerBooster"}, {{"CO", 50}}), 1);
  EXPECT_TRUE(log.Has("[Rewards] Run", LogType::Log));
  EXPECT_FALSE(log.Has("[Rewards] Show Spiner", LogType::Log));
  EXPECT_EQ(Keys(panel->rewardObjects), (std::vector<std::string>{"HammerBooster", "Sticker", "CO"}));
}

// The picture cannot be found, so its load fails. The start first shows the spinner and holds the
// reward back; after the failure the reward runs anyway, with the sticker's view hidden.
TEST_F(RewardPanel, StickerWhosePictureIsLoadingWaitsBehindTheSpinner) {
  auto* panel = Spawn<UIStickerRewardPanelHandler>(RewardPanelTemplates::StickerPanel);
  auto sticker = std::make_shared<CollectibleViewModel::ItemView>();
  sticker->itemId = "sticker.2";
  sticker->asset = std::make_shared<Engine::AssetReferenceSprite>("Stickers/NotInTheCatalogue");
  args->PutObject("ObjSticker", sticker);
  panel->InitRewardPanel(args);
  panel->StartEventBundleReward(MakeBundle({"HammerBooster"}), 0);
  EXPECT_TRUE(log.Has("[Rewards] Show Spiner", LogType::Log));
  EXPECT_FALSE(log.Has("[Rewards] Run", LogType::Log));
  runtime.AdvanceTime(2.0);
  // The load failed: the reward goes on without the sticker's picture.
  EXPECT_TRUE(log.Has("[Rewards] Run", LogType::Log));
  // Passing true includes inactive children in the search.
  auto* container = panel->gameObject()->GetComponentInChildren<UIBundleContainer>(true);
  ASSERT_NE(container, nullptr);
  EXPECT_FALSE(container->GetChunk("Sticker")->items.front()->gameObject()->activeSelf());
}

// The panel's default order of 100 stands above a canvas at 40. Above one at 150 it takes 151, and
// above one at 2000 it stops at 999.
TEST_F(RewardPanel, DrawsAboveTheOtherCanvasesWithinTheGamesOrders) {
  const struct {
    int32_t highest;
    int32_t expected;
  } cases[] = {{40, 100}, {150, 151}, {2000, 999}};
  for (const auto& c : cases) {
    Engine::GameObject* other = Engine::GameObject::Create("Other");
    other->AddComponent<Engine::Canvas>()->sortingOrder = c.highest;
    auto* panel = Spawn<UICommonRewardPanelHandler>(RewardPanelTemplates::CommonPanel);
    runtime.RunFrames(1);
    EXPECT_EQ(panel->gameObject()->GetComponent<Engine::Canvas>()->sortingOrder, c.expected) << c.highest;
    // Both canvases must be gone before the next case, or their orders would count among the
    // others there.
    Engine::Object::Destroy(panel->gameObject());
    Engine::Object::Destroy(other);
    runtime.RunFrames(1);
  }
}

}  // namespace
}  // namespace Harrowind::TQV::UI
