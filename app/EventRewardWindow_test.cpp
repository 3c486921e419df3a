// An event's reward on the event panel over the game's own menu, claimed from the offline account:
// two boosters and coins laid out in the panel's third layout and checked by pixel, then a mouse
// tap (a finger in a second run) flies them to the header and the panel goes, the account having
// granted the table row's bundle once; and a collect-objective grid with a box, claimed in one
// batch, tapped through to the event's close with every row paid once and saved in the account
// file.
#include <SDL.h>
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "app/testing/GameOnMenu.h"
#include "app/testing/WindowPixels.h"
#include "app/testing/WindowTaps.h"
#include "backend/offline/LocalSaveData.h"
#include "backend/offline/SaveFile.h"
#include "events/engine/BundleWrapped.h"
#include "events/engine/RewardHelper.h"
#include "events/screens/TQVEventRewardPanel.h"
#include "platform/engine/Object.h"
#include "platform/engine/ui/Image.h"
#include "platform/system/RecordJson.h"
#include "rewards/CurrencyHeader.h"
#include "session/account/FunctionModels.h"
#include "session/hub/GameData.h"
#include "session/player/PlayerData.h"
#include "tuning/titledata/TuningData.h"
#include "tuning/tables/CollectObjectivesReward.h"
#include "ui/mainmenu/MainMenuPopup.h"
#include "ui/framework/rewardpanels/RewardObjects.h"

namespace Dwimbles {
namespace {

namespace TQV = Harrowind::TQV;
using Tap = std::function<void(Engine::Vector2)>;
using TQV::EventSystem::TQVEventRewardPanel;

class EventRewardWindow : public Testing::GameOnMenu {
 protected:
  static PlayerData& Player() { return *GameData::Instance()->GetPlayerData(); }
  // The offline account file as last saved: its coins and the uses of one item.
  static Harrowind::LocalFileService::SaveData Saved() {
    const auto text = Harrowind::LocalFileService::SaveFile::Load();
    return text ? System::FromJsonText<Harrowind::LocalFileService::SaveData>(*text) : Harrowind::LocalFileService::SaveData{};
  }
  static int64_t SavedCoins() {
    const auto saved = Saved();
    const auto coins = saved.VirtualCurrency.find("CO");
    return coins == saved.VirtualCurrency.end() ? -1 : coins->second;
  }
  static int64_t SavedUses(const std::string& itemId) {
    int64_t uses = 0;
    for (const auto& item : Saved().UserInventory)
      if (item.ItemId == itemId) uses += item.RemainingUses.value_or(1);
    return uses;
  }
  static std::string HeaderCoins() {
    for (auto* header : Engine::Object::FindObjectsOfType<TQV::CurrencyHeader>())
      if (header->gameObject()->activeInHierarchy() && header->totalCoins) {
        std::string digits;
        for (char c : header->totalCoins->text)
          if (c >= '0' && c <= '9') digits += c;
        return digits;
      }
    return {};
  }

  // The treasure hunt's first row (two boosters and 100 coins) claimed and shown without a box.
  void ClaimAndTapThrough(const Tap& tap, const std::string& shot) {
    ASSERT_NE(StartToMenu(), nullptr);
    const int64_t coins = Player().TotalCoins();
    const ::Bundle* stored = TQV::RewardHelper::GetBundleByItemId("EventReward_Small");
    ASSERT_NE(stored, nullptr) << "the store answers no bundle look-up";
    auto arg = std::make_shared<ArgBundle>();
    arg->PutBool("tapButton", true);
    arg->PutBool(TQV::UI::UIRewardPanelHandler::ConstForceNotUseGiftBox, true);
    arg->PutString("EventType", std::string(::TQV::PlayFabService::Api::Models::ClaimEventRewardRequest::RewardKey_TreasureHunt));
    int closes = 0;
    TQV::RewardHelper::StartEventBundleReward(arg, TQV::BundleWrapped::Create(stored, std::nullopt, 0), [&closes] { ++closes; },
                                              nullptr);
    runtime.AdvanceTime(1.2);
    runtime.RunFrames(5);
    auto* panel = Engine::Object::FindObjectOfType<TQVEventRewardPanel>();
    ASSERT_NE(panel, nullptr);
    ASSERT_GE(panel->purchaseContainer.size(), 3u);
    KeepShot(canvas, shot + "_waiting.png");
    ASSERT_TRUE(panel->buttonWaitUntilTap && panel->buttonWaitUntilTap->gameObject()->activeInHierarchy());
    tap(CentreOf(panel->buttonWaitUntilTap.get()));
    runtime.AdvanceTime(0.5);
    runtime.RunFrames(3);
    KeepShot(canvas, shot + "_laid_out.png");
    Engine::GameObject* layout = panel->purchaseContainer[2].get();
    ASSERT_TRUE(layout->activeInHierarchy()) << "not the third layout";
    const auto& cells = layout->GetComponent<TQV::GiftCombo>()->rewards;
    ASSERT_EQ(cells.size(), 3u);
    EXPECT_EQ(cells[2].giftCount->text, "100");
    // Each cell's picture is drawn over the dimmed menu, the three side by side.
    const Engine::Color32 dim = canvas.PixelAt({60.0f, 1500.0f});
    float lastX = -1.0f;
    for (const auto& cell : cells) {
      ASSERT_TRUE(cell.giftImage);
      const Engine::Vector2 at = CentreOf(cell.giftImage.get());
      EXPECT_FALSE(Near(canvas.PixelAt(at), (uint32_t(dim.r) << 16) | (uint32_t(dim.g) << 8) | dim.b))
          << cell.giftImage->gameObject()->name << " is not drawn";
      EXPECT_GT(at.x, lastX);
      lastX = at.x;
    }

    ASSERT_TRUE(runtime.RunUntil([&closes] { return closes > 0; }, 900)) << "the panel never closed";
    runtime.RunFrames(30);
    KeepShot(canvas, shot + "_flown.png");
    EXPECT_EQ(closes, 1);
    EXPECT_EQ(Engine::Object::FindObjectOfType<TQVEventRewardPanel>(), nullptr);
    EXPECT_EQ(Player().TotalCoins(), coins + 100) << "the row's coins were granted once";
    EXPECT_EQ(HeaderCoins(), std::to_string(coins + 100));
  }
};

// Collect-objective steps as the live event would hand them out: a box of two boosters and coins,
// then a coin row, claimed in one batch from the offline account. Every waiting panel is tapped by
// mouse until the event's close runs; the box opens without a claim of its own, so the account
// pays each row once.
TEST_F(EventRewardWindow, TheGridsBatchIsPaidOnceByTheOfflineAccount) {
  ASSERT_NE(StartToMenu(), nullptr);
  const auto loaded = TQV::TuningData::Instance().Load(
      TQV::TitleDataMap{{"CollectObjectivesRewardList",
                         R"([{"RewardId": "EventReward_Small", "ObjectiveItem": "BlueTile", "GoalName": "Leaf", "TypeName": "pieces", "Goal": 5},
                             {"RewardId": "Coins_100", "ObjectiveItem": "BlueTile", "GoalName": "Leaf", "TypeName": "pieces", "Goal": 9}])"}},
      false);
  ASSERT_TRUE(loaded) << loaded.key << ": " << loaded.error;
  const auto table = TQV::TuningData::Instance().Get<TQV::CollectObjectivesReward>();
  ASSERT_TRUE(table && table->Items.size() == 2u);
  const int64_t coins = Player().TotalCoins();
  const int64_t hammers = SavedUses("HammerBooster"), swaps = SavedUses("SwapBooster");
  int closes = 0;
  auto* menu = TQV::MainMenuPopup::Instance();
  TQV::RewardHelper::StartEventRailToMoonReward(Engine::Ref<Engine::GameObject>(menu->playButton->gameObject()),
                                                {&table->Items[0], &table->Items[1]}, [&closes] { ++closes; });
  int taps = 0;
  for (int frame = 0; frame < 3000 && closes == 0; frame += 10) {
    runtime.RunFrames(10);
    for (auto* panel : Engine::Object::FindObjectsOfType<TQV::UI::UIRewardPanelHandler>()) {
      Engine::Button* wait = panel->buttonWaitUntilTap.get();
      if (wait != nullptr && wait->gameObject()->activeInHierarchy() && wait->IsInteractable()) {
        KeepShot(canvas, "event_grid_" + std::to_string(++taps) + ".png");
        ClickAt(canvas, runtime, CentreOf(wait));
        break;
      }
    }
  }
  EXPECT_EQ(taps, 2) << "the grid, then its box";
  ASSERT_EQ(closes, 1) << "the grid never closed";
  runtime.RunFrames(30);
  EXPECT_EQ(Player().TotalCoins(), coins + 200) << "each row's coins once";
  EXPECT_EQ(HeaderCoins(), std::to_string(coins + 200));
  // The account file holds both rows' bundles: the first row's two boosters and each row's coins.
  EXPECT_EQ(SavedCoins(), coins + 200);
  EXPECT_EQ(SavedUses("HammerBooster"), hammers + 1);
  EXPECT_EQ(SavedUses("SwapBooster"), swaps + 1);
}

TEST_F(EventRewardWindow, AMouseTapFliesTheClaimedRewardToTheHeader) {
  ClaimAndTapThrough(MouseTaps(canvas, runtime), "event_reward_mouse");
}

TEST_F(EventRewardWindow, AFingerTapFliesTheClaimedRewardToTheHeader) {
  ClaimAndTapThrough(FingerTaps(canvas, runtime), "event_reward_touch");
}

}  // namespace
}  // namespace Dwimbles
