/*
 * Drives an event reward panel in a headless runtime and checks its amount texts, the layout it
 * picks, its closing and the fate of its copy of the caller's object. The fixture registers both
 * sets of templates before it spawns the panel, since spawning looks them up, and counts closes
 * through the "OnClose" listener in the shared args. The panel tests call InitRewardPanel with
 * those args first and start a reward second. Frames run only where the outcome takes time.
 */
#include "events/screens/TQVEventRewardPanel.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "events/screens/TQVEventRewardPanelTemplate.h"
#include "foundation/core/TestLogCapture.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/HeadlessRuntime.h"
#include "platform/engine/Object.h"
#include "platform/engine/ui/Text.h"
#include "session/hub/GameData.h"
#include "ui/framework/rewardpanels/RewardPanelTemplates.h"
#include "ui/framework/rewardpanels/RewardSlots.h"
#include "ui/framework/rewardpanels/testing/RewardTestSupport.h"
#include "ui/legacy/UIManager.h"

namespace Harrowind::TQV::EventSystem {
namespace {

// Each class name becomes one entry with a count of 1, which the cells show as "x1".
// VirtualCurrencies stays unset when no currency is passed, so an items-only bundle differs from
// one with an empty currency map.
std::shared_ptr<Bundle> MakeBundle(std::vector<std::string> items, std::map<std::string, uint32_t> currencies = {}) {
  auto bundle = std::make_shared<Bundle>();
  bundle->CatalogItemId = "EventReward";
  bundle->Items = std::vector<BundleItem>{};
  for (const auto& itemClass : items) bundle->Items->push_back({itemClass, itemClass, 1, 0});
  if (!currencies.empty()) bundle->VirtualCurrencies = std::move(currencies);
  return bundle;
}

// Members are built in the order they are declared, so the runtime exists before the constructor
// body creates its first object and is destroyed after the other members.
class EventRewardPanel : public ::testing::Test {
 protected:
  EventRewardPanel() : runtime(0.02) {
    hub = Engine::GameObject::Create("GameData")->AddComponent<GameData>();
    hub->GetPlayerData()->SetCurrencyData(PlayerData::CURRENCY_CO, 1000, 0, 0, 0);
    RewardPanelTemplates::Register();
    EventRewardPanelTemplate::Register();
    // The group is a copy, so adding the test gift box leaves the shared reward prefabs as they
    // were for other tests.
    auto group = std::make_shared<PrefabGroup>(*RewardPanelTemplates::Prefabs());
    group->m_Prefabs.push_back({"BonusGiftBox", {"BonusGiftBox", [] { return Testing::TestGiftBox::Build(5)->gameObject(); }}});
    panel = dynamic_cast<TQVEventRewardPanel*>(UIManager::SpawnEventRewardPanel(false));
    panel->prefabGroup = group;
    args = std::make_shared<ArgBundle>();
    args->PutBool("tapButton", true);
    // The dim state is read inside the listener because the test needs its value at the moment of
    // closing, not some frames later.
    args->AddListner("OnClose", [this](const ArgBundle&) {
      ++closes;
      dimAtClose = panel->dimmScreenHolder->activeSelf();
    });
    runtime.RunFrames(1);
  }
  void Tap() { panel->buttonWaitUntilTap->onClick.Invoke(); }

  Engine::HeadlessRuntime runtime;
  Utilities::Testing::TestLogCapture log;
  GameData* hub = nullptr;
  TQVEventRewardPanel* panel = nullptr;
  std::shared_ptr<ArgBundle> args;
  int closes = 0;
  // Starts true so that EXPECT_FALSE(dimAtClose) can pass only after the close listener has run
  // and found the dim off.
  bool dimAtClose = true;
};

// A thousand or more is shortened only when it comes to whole tenths of a thousand: 1200 gives
// "1.2k" and 3000 drops the ".0", but 1250 would lose its 50 and is written out as "1,250".
TEST(TQVEventRewardPanel, CurrencyText) {
  for (const auto& [amount, text] : std::vector<std::pair<uint32_t, std::string>>{
           {1200, "1.2k"}, {3000, "3k"}, {999, "999"}, {1250, "1,250"}, {2500, "2.5k"}})
    EXPECT_EQ(TQVEventRewardPanel::CurrencyText(amount), text) << amount;
}

TEST(TQVEventRewardPanel, SmallCountsAreNotPadded) {
  for (const auto& [amount, text] : std::vector<std::pair<uint32_t, std::string>>{{2, "2"}, {3, "3"}, {45, "45"}})
    EXPECT_EQ(TQVEventRewardPanel::CurrencyText(amount), text) << amount;
}

// Two items and coins without a gift box: the third layout, items in cells 0 and 1, coins in 2.
TEST_F(EventRewardPanel, LaysOutItemsAndCoinsInTheThirdLayout) {
  ASSERT_NE(panel, nullptr);
  ASSERT_EQ(panel->purchaseContainer.size(), 5u);
  args->PutBool(UI::UIRewardPanelHandler::ConstForceNotUseGiftBox, true);
  panel->InitRewardPanel(args);
  EXPECT_TRUE(panel->dimmScreenHolder->activeSelf());
  const auto bundle = MakeBundle({"HammerBooster", "SwapBooster"}, {{"CO", 1200}});
  panel->OnShowBundleAnimation(bundle, nullptr);
  // Two items and one currency make three rewards, and the layouts count from one cell, so three
  // rewards use index 2.
  Engine::GameObject* layout = panel->purchaseContainer[2].get();
  EXPECT_TRUE(layout->activeSelf());
  EXPECT_FALSE(panel->purchaseContainer[1]->activeSelf());
  const auto& cells = layout->GetComponent<GiftCombo>()->rewards;
  EXPECT_EQ(cells[2].giftCount->text, "1.2k");
  EXPECT_EQ(cells[0].giftCount->text, "x1");
  ASSERT_EQ(panel->rewardObjects.size(), 3u);
  // Keys come in cell order: the items as the bundle lists them, then the currency.
  EXPECT_EQ(Testing::Keys(panel->rewardObjects), (std::vector<std::string>{"HammerBooster", "SwapBooster", "CO"}));
  runtime.RunUntil([this] { return closes > 0; }, 600);
  EXPECT_EQ(closes, 1);
  EXPECT_FALSE(dimAtClose);
}

// Without the caller's object the burst shows the reward in a cell of its own until the tap.
TEST_F(EventRewardPanel, WithoutATargetTheBurstShowsTheRewardUntilTheTap) {
  args->PutBool(UI::UIRewardPanelHandler::ConstForceNotUseGiftBox, true);
  panel->InitRewardPanel(args);
  panel->StartEventBundleReward(MakeBundle({"HammerBooster", "SwapBooster"}, {{"CO", 1200}}), 0);
  Engine::GameObject* display = panel->targetClone();
  ASSERT_NE(display, nullptr);
  EXPECT_TRUE(display->activeInHierarchy());
  auto* slot = display->GetComponent<UI::BundleItemSlot>();
  ASSERT_NE(slot, nullptr);
  EXPECT_FALSE(slot->textLabel->text.empty());
  Tap();
  EXPECT_FALSE(display->activeInHierarchy());
}

// A one-item reward keeps its copy of the caller's object through the flight; three items swap
// it for the gift box when the intro ends.
TEST_F(EventRewardPanel, TargetCopyStaysForOneItemAndGoesForThree) {
  Engine::GameObject* source = Engine::GameObject::Create("RailReward");
  Engine::GameObject::Create("Sticker", source->transform());
  args->PutObject("ObjTarget", Engine::Ref<Engine::GameObject>(source));
  args->PutBool("Sticker", true);
  panel->InitRewardPanel(args);
  panel->StartEventBundleReward(MakeBundle({"HammerBooster"}), 0);
  ASSERT_NE(panel->targetClone(), nullptr);
  // No frame has run since the reward started, so this reads the state that the call itself leaves
  // behind.
  EXPECT_TRUE(panel->targetClone()->activeSelf());

  // A second panel with args of its own keeps the two rewards apart, and without an "OnClose"
  // listener there it cannot add to closes.
  auto* second = dynamic_cast<TQVEventRewardPanel*>(UIManager::SpawnEventRewardPanel(false));
  auto more = std::make_shared<ArgBundle>();
  more->PutBool("tapButton", true);
  more->PutObject("ObjTarget", Engine::Ref<Engine::GameObject>(source));
  second->InitRewardPanel(more);
  second->StartEventBundleReward(MakeBundle({"HammerBooster", "SwapBooster", "RowBooster"}), 0);
  ASSERT_NE(second->targetClone(), nullptr);
  EXPECT_FALSE(second->targetClone()->activeSelf());
}

}  // namespace
}  // namespace Harrowind::TQV::EventSystem
