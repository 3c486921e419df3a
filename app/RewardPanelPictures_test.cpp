// A reward panel drawn through the offscreen renderer: its gift box opened on two boosters and
// coins, checked by pixel; then tapped by mouse (and in a second run by touch), its icons fly off,
// the shown coins count up and the panel goes.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "app/testing/WindowPixels.h"
#include "app/testing/WindowTaps.h"
#include "platform/engine/Debug.h"
#include "platform/engine/HeadlessRuntime.h"
#include "platform/engine/Object.h"
#include "rewards/GiftBox.h"
#include "rewards/GiftBoxTemplates.h"
#include "session/hub/GameData.h"
#include "ui/framework/rewardpanels/RewardPanelTemplates.h"
#include "ui/framework/rewardpanels/RewardPanelVariants.h"

namespace Dwimbles {
namespace {

namespace TQV = Harrowind::TQV;
using Tap = std::function<void(Engine::Vector2)>;

// Members are built before the constructor body runs, so canvas already has a device to hand over
// there. The destructor body in turn runs before the members go, so the engine lets go of the
// device while canvas still exists.
class RewardPanelPicturesTest : public ::testing::Test {
 protected:
  RewardPanelPicturesTest() {
    Engine::Debug::SetConsoleOutput(false);
    Engine::SetGraphicsDevice(canvas.device());
    // The hub is created before the panel is shown, and its 1000 coins are the base of the later
    // checks: the gift's 250 make the final 1250.
    hub = Engine::GameObject::Create("GameData")->AddComponent<GameData>();
    hub->playerData->SetCurrencyData(PlayerData::CURRENCY_CO, 1000, 0, 0, 0);
    // ShowGift instantiates the panel by its template name, so the templates have to be registered
    // first.
    TQV::RewardPanelTemplates::Register();
    TQV::GiftBoxTemplates::Register();
    runtime.RunFrames(1);
  }
  ~RewardPanelPicturesTest() override {
    Engine::SetGraphicsDevice(nullptr);
    Engine::Debug::SetConsoleOutput(true);
  }

  // Puts the panel up with its arguments first, then hands it the gift. Two boosters and one
  // currency make three entries in rewardObjects, the coins last at index 2, which both the
  // picture and the tap checks rely on.
  TQV::UI::UICommonRewardPanelHandler* ShowGift() {
    Engine::GameObject* copy = Engine::Object::Instantiate(std::string(TQV::RewardPanelTemplates::CommonPanel));
    auto* panel = copy->GetComponent<TQV::UI::UICommonRewardPanelHandler>();
    auto args = std::make_shared<ArgBundle>();
    args->PutBool("tapButton", true);
    args->PutString("Title", "Well done!");
    // The listener writes to the fixture through this. It counts rather than sets a flag, so a
    // panel that closes twice fails the check for exactly one close.
    args->AddListner("OnClose", [this](const ArgBundle&) { ++closes; });
    panel->InitRewardPanel(args);
    auto bundle = std::make_shared<Bundle>();
    bundle->Items = std::vector<BundleItem>{{"a", "HammerBooster", 2, 0}, {"b", "ColorBombBooster", 1, 0}};
    bundle->VirtualCurrencies = std::map<std::string, uint32_t>{{"CO", 250}};
    panel->StartEventBundleReward(bundle, 0);
    runtime.AdvanceTime(1.2);  // the box has opened and the tap answers
    return panel;
  }

  // The tap comes in as a function, so mouse and touch go through the same steps and the same
  // checks.
  void TapsThrough(const Tap& tap) {
    TQV::UI::UICommonRewardPanelHandler* panel = ShowGift();
    // The panel goes during the loop below, so its root is held in a Ref, which tests false once
    // the object is gone. The raw panel pointer is used only before the loop.
    Engine::Ref<Engine::GameObject> root(panel->gameObject());
    ASSERT_EQ(panel->rewardObjects.size(), 3u);
    Engine::Ref<Engine::GameObject> coin = panel->rewardObjects[2].second;
    ASSERT_EQ(panel->rewardObjects[2].first, "CO");
    // Taken before the tap, as the resting place from which the flight is measured.
    const Engine::Vector2 before = CentreOf(coin->transform());
    ASSERT_TRUE(panel->buttonWaitUntilTap->interactable());
    tap({150.0f, 480.0f});
    EXPECT_FALSE(panel->buttonWaitUntilTap->gameObject()->activeSelf());
    bool moved = false;
    bool counting = false;
    // Stops as soon as the root is gone, or after 600 frames, so a panel that stays up fails the
    // check on root instead of hanging the run. The coin is tested on each frame before its
    // transform is read, as it may go before the panel does.
    for (int frame = 0; frame < 600 && root; ++frame) {
      runtime.RunFrames(1);
      if (coin && (CentreOf(coin->transform()) - before).magnitude() > 40.0f) moved = true;
      const int32_t shown = hub->playerData->DisplayCoins();
      // Only a value strictly between the two totals counts: 1100 passes, while a jump straight
      // from 1000 to 1250 leaves counting false.
      counting = counting || (shown > 1000 && shown < 1250);
    }
    EXPECT_TRUE(moved) << "the coin flew off";
    EXPECT_TRUE(counting) << "the shown coins counted up";
    EXPECT_EQ(hub->playerData->DisplayCoins(), 1250);
    EXPECT_FALSE(root);
    EXPECT_EQ(closes, 1);
  }

  Engine::Sdl::OffscreenCanvas canvas{540, 960};
  Engine::HeadlessRuntime runtime{0.02};
  GameData* hub = nullptr;
  int closes = 0;
};

TEST_F(RewardPanelPicturesTest, GiftBoxOpensOnItsBoostersAndCoins) {
  ASSERT_TRUE(canvas.ok());
  TQV::UI::UICommonRewardPanelHandler* panel = ShowGift();
  KeepShot(canvas, "reward_gift_box.png");
  // The box is looked up among the panel's children, after the shot is kept, so the picture is
  // there to look at even when the lookup fails.
  auto* box = panel->gameObject()->GetComponentInChildren<TQV::GiftBox>();
  ASSERT_NE(box, nullptr);
  // The wrapped box, pink beside its ribbon.
  const Engine::Transform* body = box->transform()->Find("Box");
  ASSERT_NE(body, nullptr);
  const Engine::Color32 wrap = canvas.PixelAt(LeftOf(body->gameObject()->GetComponent<Engine::Image>()));
  EXPECT_GT(wrap.r, 170);
  EXPECT_LT(wrap.g, 120);
  // Each cell's picture over the slot's purple: the coin's gold in the middle of the third.
  ASSERT_EQ(panel->rewardObjects.size(), 3u);
  // An icon passes only with a sprite that names a texture, so a slot left without its picture is
  // reported by its reward key.
  for (const auto& [key, view] : panel->rewardObjects) {
    const auto* slot = view->GetComponent<TQV::UI::BundleItemSlot>();
    ASSERT_NE(slot, nullptr) << key;
    EXPECT_TRUE(slot->imgBundle->sprite && !slot->imgBundle->sprite->texturePath.empty()) << key << " drawn from its picture";
  }
  const auto* coinSlot = panel->rewardObjects[2].second->GetComponent<TQV::UI::BundleItemSlot>();
  const Engine::Color32 gold = canvas.PixelAt(CentreOf(coinSlot->imgBundle.get()));
  EXPECT_GT(gold.r, 200);
  EXPECT_GT(gold.g, 140);
  EXPECT_LT(gold.b, 130);
  EXPECT_EQ(coinSlot->textLabel->text, "250");
}

TEST_F(RewardPanelPicturesTest, MouseTapFliesTheIconsAndThePanelGoes) { TapsThrough(MouseTaps(canvas, runtime)); }

TEST_F(RewardPanelPicturesTest, TouchTapFliesTheIconsAndThePanelGoes) { TapsThrough(FingerTaps(canvas, runtime)); }

}  // namespace
}  // namespace Dwimbles
