// The in-level HUD drawn through the offscreen renderer over the first level: the banner with the
// level number, the moves counter, the goal icons and the four booster buttons checked by pixel;
// the counter redrawn after a swap; and a booster tap, by mouse through the SDL input and in a
// second run by touch, reaching the slot level play polls; the chain banner cheering a long chain,
// and the character who throws a charged spell book onto the board.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <functional>
#include <optional>
#include <string>

#include "app/testing/LevelWindowRig.h"
#include "matchthree/board/MatchThreeBoard.h"
#include "matchthree/board/blocks/MatchThreeBlock.h"
#include "matchthree/mechanics/power/PowerTileHandler.h"
#include "matchthree/mechanics/swap/BlockTravelController.h"
#include "matchthree/play/MatchThreeGame.h"
#include "matchthree/play/effects/ChainBanner.h"
#include "matchthree/mechanics/power/PowerTileHandler.h"
#include "matchthree/board/level/MatchThreeGameSetting.h"
#include "platform/engine/anim/Animator.h"
#include "matchthree/play/boosters/MatchBoosterHandler.h"
#include "platform/engine/anim/Animator.h"
#include "tuning/tables/BoosterList.h"
#include "ui/level/hud/GameHUDSF.h"
#include "ui/level/hud/LevelHudPanel.h"

namespace Dwimbles {
namespace {

namespace M3 = Harrowind::TQV::MatchThree;

// The goals' and the moves' frames: cream, lighter towards their top.
bool Cream(Engine::Color32 c) { return c.r > 225 && c.g > 210 && c.b > 180 && c.r >= c.b; }

class HudPicturesTest : public ::testing::Test, public LevelWindowRig {
 protected:
  HudPicturesTest() {
    UnlockEveryBooster();
    for (const auto& [type, row] : Harrowind::TQV::TuningData::Instance().Get<Harrowind::TQV::BoosterList>()->Items)
      GiveBooster(row.ItemClass, row.ItemClass + "1", 2);
  }

  // The level scene with its board settled, and what level start does before play: the goals
  // done and the click blocker gone.
  GameHUDSF* HudOverTheLevel() { return PlayTheLevel() ? GameHUDSF::Instance() : nullptr; }

  // The dark pixels of a label's rectangle: the text drawn in it.
  int DarkPixels(const Engine::Component* label) const {
    const Engine::Rect area = ScreenRectOf(label);
    int dark = 0;
    for (float x = area.x; x < area.x + area.width; x += 2.0f)
      for (float y = area.y; y < area.y + area.height; y += 2.0f) {
        const Engine::Color32 c = canvas.PixelAt({x, y});
        dark += c.r + c.g + c.b < 240 ? 1 : 0;
      }
    return dark;
  }
  // A swap of two neighbours that lines up three of a colour; false when the board has none.
  bool SwapSomething() {
    M3::MatchThreeBoard& board = *game->board;
    const auto key = [&](int32_t x, int32_t y) -> int32_t {
      const M3::MatchThreeBlock* b = board.GetBlock(x, y);
      if (b == nullptr || b->cleared() || b->wall || b->gap || !b->IsMatchable()) return -1 - x - 100 * y;
      return static_cast<int32_t>(b->blockType()) * 100 + static_cast<int32_t>(b->ColorType());
    };
    for (int32_t x = 0; x < board.gridX; ++x) {
      for (int32_t y = 0; y < board.gridY; ++y) {
        for (const auto& [dx, dy] : {std::pair{1, 0}, std::pair{0, 1}}) {
          M3::MatchThreeBlock* a = board.GetBlock(x, y);
          M3::MatchThreeBlock* b = board.GetBlock(x + dx, y + dy);
          if (a == nullptr || b == nullptr || !a->IsSwappable() || !b->IsSwappable()) continue;
          const auto at = [&](int32_t cx, int32_t cy) {
            if (cx == x && cy == y) return key(x + dx, y + dy);
            if (cx == x + dx && cy == y + dy) return key(x, y);
            return key(cx, cy);
          };
          const auto lines = [&](int32_t cx, int32_t cy) {
            const int32_t k = at(cx, cy);
            int32_t row = 1, col = 1;
            for (int32_t i = 1; at(cx - i, cy) == k; ++i) ++row;
            for (int32_t i = 1; at(cx + i, cy) == k; ++i) ++row;
            for (int32_t i = 1; at(cx, cy - i) == k; ++i) ++col;
            for (int32_t i = 1; at(cx, cy + i) == k; ++i) ++col;
            return k >= 0 && (row >= 3 || col >= 3);
          };
          if (!lines(x, y) && !lines(x + dx, y + dy)) continue;
          board.travelController->TrySetTravelBlock(0, a);
          board.travelController->TrySetTravelBlock(1, b);
          game->StartResolveMoves();
          return true;
        }
      }
    }
    return false;
  }
  // A tap on the hammer's button reaches level play, which selects the hammer and waits for a
  // tile; the tip's close reaches it again and the aim is cancelled.
  void TapReachesTheClickedSlot(const std::function<void(Engine::Vector2)>& tap) {
    ASSERT_TRUE(canvas.ok());
    GameHUDSF* hud = HudOverTheLevel();
    ASSERT_NE(hud, nullptr);
    M3::MatchBoosterHandler* boosters = game->boosterHandler.get();
    ASSERT_NE(boosters, nullptr);
    ASSERT_EQ(boosters->boosts[0], BoosterInfo::BoosterType::Tinkerby);
    ASSERT_FALSE(boosters->IsBoosterClicked());
    const Engine::Vector2 icon = CentreOf(hud->boosterPanel->Button(0)->icon.get());
    const Engine::Vector2 face = CentreOf(hud->boosterPanel->Button(0)) + Engine::Vector2{-72.0f, 0.0f};
    runtime.RunFrames(2);
    const Engine::Color32 hammer = At(icon);
    tap(CentreOf(hud->boosterPanel->Button(0)));
    EXPECT_TRUE(hud->boosterPanel->boosterTip->activeSelf());  // the hammer is aimed
    runtime.RunFrames(2);
    // Raised above the rest of the HUD while aimed, the button shows its golden face under the hammer.
    const Engine::Color32 aimed = At(face);
    EXPECT_TRUE(aimed.r > 200 && aimed.g > 150 && aimed.b < 120)
        << "the aimed hammer's button is not lit: " << int(aimed.r) << "," << int(aimed.g) << "," << int(aimed.b);
    EXPECT_TRUE(Near(At(icon), (uint32_t{hammer.r} << 16) | (uint32_t{hammer.g} << 8) | hammer.b)) << "the hammer is hidden";
    EXPECT_EQ(boosters->BoosterClickType(), BoosterInfo::BoosterType::Tinkerby);
    EXPECT_EQ(boosters->BoosterClickSlotIndex(), 0);
    EXPECT_EQ(game->board->Current(), MatchThreeState::SelectBlock);
    tap(CentreOf(hud->boosterPanel->boosterTipCloseBtn.get()));
    EXPECT_TRUE(runtime.RunUntil([&] { return !boosters->IsBoosterClicked(); }, 120));
    EXPECT_EQ(game->board->Current(), MatchThreeState::Idle);
    EXPECT_FALSE(hud->boosterPanel->boosterTip->activeSelf());
  }
};

TEST_F(HudPicturesTest, TheHudShowsAroundTheBoard) {
  ASSERT_TRUE(canvas.ok());
  GameHUDSF* hud = HudOverTheLevel();
  ASSERT_NE(hud, nullptr);
  runtime.RunFrames(2);
  KeepShot("hud.png");
  const auto at = [&](Engine::Vector2 p) { return canvas.PixelAt(p); };
  Harrowind::TQV::LevelHudPanel& panel = *hud->levelHudPanel;
  // The regular banner, left of "Level 1".
  ASSERT_TRUE(panel.regularLevelBanner->activeSelf());
  EXPECT_EQ(panel.levelNumber->text, "Level 1");
  EXPECT_TRUE(Near(at(CentreOf(panel.regularLevelBanner->transform()) + Engine::Vector2{-160.0f, 0.0f}), 0x7A4FA0));
  // The moves counter: its frame, and its number drawn.
  Engine::Text* counter = hud->targetsPanel->movesLeftTxt.get();
  EXPECT_EQ(counter->text, std::to_string(game->remainingLimit()));
  EXPECT_TRUE(Cream(at(CentreOf(counter) + Engine::Vector2{100.0f, 0.0f})));
  EXPECT_GT(DarkPixels(counter), 20);
  // The goals: each shown slot draws its goal's picture on the frame.
  const auto& targets = hud->targetsPanel->targets;
  ASSERT_TRUE(targets[0]->activeSelf());
  for (size_t i = 0; i < targets.size(); ++i) {
    if (!targets[i]->activeSelf()) continue;
    SCOPED_TRACE(i);
    EXPECT_TRUE(Cream(at(CentreOf(targets[i]->transform()) + Engine::Vector2{0.0f, 85.0f})));
    EXPECT_FALSE(Cream(at(CentreOf(hud->targetsPanel->icons[i].get()))));
  }
  // Four boosters, each in its frame beside its icon, set by level play with the uses held.
  for (int32_t slot = 0; slot < 4; ++slot) {
    SCOPED_TRACE(slot);
    Harrowind::TQV::BoosterButton* button = hud->boosterPanel->Button(slot);
    EXPECT_FALSE(button->Locked());
    EXPECT_EQ(button->itemCountText->text, "2");
    EXPECT_TRUE(Near(at(CentreOf(button) + Engine::Vector2{-72.0f, 0.0f}), 0x5DADE2));
    EXPECT_FALSE(Near(at(CentreOf(button->icon.get())), 0x5DADE2));
  }
}

TEST_F(HudPicturesTest, ASwapRedrawsTheCounter) {
  ASSERT_TRUE(canvas.ok());
  GameHUDSF* hud = HudOverTheLevel();
  ASSERT_NE(hud, nullptr);
  Engine::Text* counter = hud->targetsPanel->movesLeftTxt.get();
  const std::string before = counter->text;
  std::vector<Engine::Color32> shot;
  const auto capture = [&] {
    std::vector<Engine::Color32> pixels;
    const Engine::Rect area = ScreenRectOf(counter);
    for (float x = area.x; x < area.x + area.width; x += 2.0f)
      for (float y = area.y; y < area.y + area.height; y += 2.0f) pixels.push_back(canvas.PixelAt({x, y}));
    return pixels;
  };
  runtime.RunFrames(1);
  shot = capture();
  ASSERT_TRUE(SwapSomething());
  ASSERT_TRUE(runtime.RunUntil([&] { return game->board->Current() == MatchThreeState::Idle && game->board->TimedTasksCount() == 0; }, 900));
  runtime.RunFrames(2);
  KeepShot("hud_after_swap.png");
  EXPECT_EQ(counter->text, std::to_string(std::stoi(before) - 1));
  const std::vector<Engine::Color32> after = capture();
  ASSERT_EQ(after.size(), shot.size());
  int changed = 0;
  for (size_t i = 0; i < after.size(); ++i)
    changed += after[i].r != shot[i].r || after[i].g != shot[i].g || after[i].b != shot[i].b ? 1 : 0;
  EXPECT_GT(changed, 10);
}

// Charge arriving shows the charger's ring, and a meter past 85 % its glow, each in the state of
// the charger's animator that the level's charge sets.
TEST_F(HudPicturesTest, TheChargerShowsChargeArrivingAndAlmostCharged) {
  ASSERT_TRUE(canvas.ok());
  GameHUDSF* hud = HudOverTheLevel();
  ASSERT_NE(hud, nullptr);
  Harrowind::TQV::LevelHudPanel& panel = *hud->levelHudPanel;
  ASSERT_TRUE(panel.SpellBookAnimator);
  Engine::Animator& animator = *panel.SpellBookAnimator;
  const auto state = [&] { return animator.GetCurrentAnimatorStateInfo(0); };
  runtime.RunFrames(2);
  EXPECT_TRUE(state().IsName("Idle")) << state().name;
  const Engine::Rect charger = ScreenRectOf(panel.rainbowBombCharger.get());
  // The pixels round the meter's disc, where the ring and the glow show, that pass a test.
  const auto around = [&](const std::function<bool(Engine::Color32)>& test) {
    int count = 0;
    for (float share = 0.5f; share < 0.64f; share += 0.02f) {
      for (int degrees = 0; degrees < 360; degrees += 10) {
        const float a = static_cast<float>(degrees) * 3.14159265f / 180.0f;
        const Engine::Vector2 p = charger.center() + Engine::Vector2{std::cos(a), std::sin(a)} * (charger.width * share);
        count += test(canvas.PixelAt(p)) ? 1 : 0;
      }
    }
    return count;
  };
  const auto bright = [](Engine::Color32 c) { return c.r + c.g + c.b > 600; };
  const auto golden = [](Engine::Color32 c) { return c.r > 200 && c.g > 140 && c.b < 120; };
  EXPECT_LT(around(bright), 5);
  EXPECT_LT(around(golden), 5);

  M3::MatchThreeBoard& board = *game->board;
  const int32_t full = board.PowerTileChargeFullValue();
  ASSERT_GT(full, 0);
  board.powrTileHandler->charge.AddPowerTileChargePoints(full * 6 / 10, std::nullopt, 0.0f);
  ASSERT_TRUE(runtime.RunUntil([&] { return state().IsName("Charging"); }, 30));
  runtime.RunFrames(6);
  KeepShot("hud_charger_charging.png");
  EXPECT_TRUE(state().IsName("Charging")) << state().name;
  EXPECT_GT(around(bright), 20);
  ASSERT_TRUE(runtime.RunUntil([&] { return state().IsName("Idle"); }, 120)) << state().name;
  runtime.RunFrames(2);
  EXPECT_LT(around(bright), 5);

  board.powrTileHandler->charge.AddPowerTileChargePoints(full * 3 / 10, std::nullopt, 0.0f);
  EXPECT_TRUE(animator.GetBool("AlmostCharged"));
  ASSERT_TRUE(runtime.RunUntil([&] { return state().IsName("AlmostCharged"); }, 120)) << state().name;
  runtime.RunFrames(30);
  KeepShot("hud_charger_almost.png");
  EXPECT_TRUE(state().IsName("AlmostCharged")) << state().name;
  EXPECT_GT(around(golden), 20);

  // A spell book collected in a leaderboard level: the counter shows it with its own flourish.
  const auto counter = [&] { return animator.GetCurrentAnimatorStateInfo(1); };
  panel.AddSpellBook(2);
  EXPECT_EQ(panel.spellbookCounterText->text, "2");
  ASSERT_TRUE(runtime.RunUntil([&] { return counter().IsName("Number"); }, 30)) << counter().name;
  ASSERT_TRUE(runtime.RunUntil([&] { return counter().IsName("NumberIdle"); }, 120)) << counter().name;
  EXPECT_TRUE(state().IsName("AlmostCharged")) << state().name;
}

TEST_F(HudPicturesTest, AMouseClickOnABoosterReachesLevelPlay) {
  TapReachesTheClickedSlot([this](Engine::Vector2 p) { Click(p); });
}

TEST_F(HudPicturesTest, ATouchOnABoosterReachesLevelPlay) {
  TapReachesTheClickedSlot([this](Engine::Vector2 p) { Touch(p); });
}

// The banner's rose ribbon as drawn.
bool Rose(Engine::Color32 c) { return c.r > 150 && c.g < 120 && c.b > 40 && c.r > c.b + 40; }
// The thrower's moss green as drawn.
bool Moss(Engine::Color32 c) { return c.g > c.r + 30 && c.g > c.b + 40; }

// A chain as long as the level's shortest cheered one ends its move: the banner shows that
// phrase over the board, plays it out and lets level play go on.
TEST_F(HudPicturesTest, ALongChainShowsTheChainBanner) {
  ASSERT_TRUE(canvas.ok());
  GameHUDSF* hud = HudOverTheLevel();
  ASSERT_NE(hud, nullptr);
  M3::ChainBanner* banner = hud->chainBanner.get();
  ASSERT_NE(banner, nullptr);
  const M3::MatchThreeGameSetting& setting = *game->board->Setting;
  int32_t chain = 1;
  while (chain < 50 && setting.GetBannerPhrase(*game->activeLevel, chain) == M3::EBannerPhrases::None) ++chain;
  ASSERT_LT(chain, 50) << "no chain length is cheered";
  const M3::EBannerPhrases phrase = setting.GetBannerPhrase(*game->activeLevel, chain);
  const auto* ribbon = banner->transform()->Find("Content/Ribbon");
  ASSERT_NE(ribbon, nullptr);
  const Engine::Rect area = ScreenRectOf(ribbon->GetComponent<Engine::Image>());
  const Engine::Vector2 band{area.x + area.width * 0.25f, area.y + area.height * 0.5f};
  runtime.RunFrames(2);
  EXPECT_FALSE(Rose(At(band))) << "the banner shows before any chain";

  // One short of the length cheers nothing and keeps counting.
  game->chainNumber = chain - 1;
  game->OnEndOfMatchCheck();
  EXPECT_TRUE(banner->IsFinished());
  EXPECT_EQ(game->chainNumber, chain - 1);
  game->chainNumber = chain;
  game->OnEndOfMatchCheck();
  EXPECT_EQ(game->chainNumber, 0);
  EXPECT_FALSE(banner->IsFinished());
  runtime.AdvanceTime(0.5);
  KeepShot("hud_chain_banner.png");
  EXPECT_EQ(banner->BannerState(), M3::ChainBanner::EBannerState::Playing);
  EXPECT_TRUE(Rose(At(band)));
  for (const M3::ChainBanner::Chunk& chunk : banner->Phrases) EXPECT_EQ(chunk.go->activeSelf(), chunk.phrase == phrase);
  // The phrase is drawn in light letters on the ribbon's middle.
  const auto* text = banner->Phrases[static_cast<size_t>(phrase)].go->GetComponent<Engine::Text>();
  const Engine::Rect letters = ScreenRectOf(text);
  int light = 0;
  for (float x = letters.x; x < letters.x + letters.width; x += 2.0f)
    for (float y = letters.y; y < letters.y + letters.height; y += 2.0f) {
      const Engine::Color32 c = At({x, y});
      light += c.r > 220 && c.g > 220 && c.b > 200 ? 1 : 0;
    }
  EXPECT_GT(light, 30);
  EXPECT_TRUE(runtime.RunUntil([&] { return banner->IsFinished(); }, 180));
  runtime.RunFrames(2);
  EXPECT_FALSE(Rose(At(band)));
}

// A full meter asks the HUD for the throw: its character comes out over the charger, throws, the
// book lands on the board as a rainbow bomb, and the character goes again.
TEST_F(HudPicturesTest, AFullMeterThrowsTheSpellBookThroughTheHud) {
  ASSERT_TRUE(canvas.ok());
  GameHUDSF* hud = HudOverTheLevel();
  ASSERT_NE(hud, nullptr);
  Harrowind::TQV::LevelHudPanel& panel = *hud->levelHudPanel;
  Engine::GameObject* thrower = panel.eldermossDwimble_Character.get();
  ASSERT_NE(thrower, nullptr);
  EXPECT_FALSE(thrower->activeSelf());
  M3::MatchThreeBoard& board = *game->board;
  const auto bombs = [&] {
    int n = 0;
    for (int32_t x = 0; x < board.gridX; ++x)
      for (int32_t y = 0; y < board.gridY; ++y)
        if (const M3::MatchThreeBlock* b = board.GetBlock(x, y); b != nullptr && b->blockType() == EBlockType::PowerTileRainbowBomb) ++n;
    return n;
  };
  const int before = bombs();
  const Engine::Vector2 body = CentreOf(thrower->transform());
  runtime.RunFrames(2);
  EXPECT_FALSE(Moss(At(body)));

  M3::PowerTileCharge& charge = board.powrTileHandler->charge;
  charge.AddPowerTileChargePoints(board.Setting->GetFullValueChargePoint(*game->activeLevel), std::nullopt, 0.0f);
  int landed = 0;
  ASSERT_TRUE(charge.TriggerSpellBookThrowAnimation([&] { ++landed; }));
  EXPECT_TRUE(thrower->activeSelf());
  EXPECT_TRUE(panel.SpellBook->activeSelf());
  auto* animator = thrower->GetComponent<Engine::Animator>();
  ASSERT_TRUE(runtime.RunUntil([&] { return animator->GetCurrentAnimatorStateInfo(0).IsName("Ready"); }, 60));
  runtime.RunFrames(2);
  KeepShot("hud_spellbook_throw.png");
  EXPECT_TRUE(Moss(At(body)));
  EXPECT_EQ(landed, 0) << "the books left before the throw";
  // The throw hides the charger's book while it flies and shows it again when the character goes.
  ASSERT_TRUE(runtime.RunUntil([&] { return !panel.SpellBook->activeSelf(); }, 60));
  ASSERT_TRUE(runtime.RunUntil([&] { return !thrower->activeSelf(); }, 120));
  EXPECT_TRUE(panel.SpellBook->activeSelf());
  ASSERT_TRUE(runtime.RunUntil([&] { return landed > 0; }, 300));
  EXPECT_EQ(bombs(), before + landed);
  runtime.RunFrames(2);
  EXPECT_FALSE(Moss(At(body)));
}

}  // namespace
}  // namespace Dwimbles
