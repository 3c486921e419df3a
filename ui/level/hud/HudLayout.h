#pragma once
// Where everything of the in-level HUD sits, how big it is and which sprite it shows: the top part
// (difficulty banner with the level number, moves counter, objective slots, boss bar, settings),
// the bottom part (four booster buttons, the booster tip, the spell-book charger), the dim, the
// skip-finale panel and the "+N" flight's icon. Sizes are reference pixels of the 1080 x 1920
// canvas, offsets from the middle of their part; sprite names are those of data/Sprites/Hud.json.
#include <cstdint>

#include "platform/engine/Color.h"
#include "platform/engine/Vector2.h"
#include "platform/engine/ui/UiPlace.h"

namespace Harrowind::TQV::HudLayout {

inline constexpr Engine::Vector2 kReference{1080.0f, 1920.0f};
// Above the board, below the popups, and below a booster button raised while it is aimed (its own
// canvas sorts at 2).
inline constexpr int32_t kSortingOrder = 0;
inline constexpr Engine::Color kDimColor{0.0f, 0.0f, 0.0f, 0.6f};
inline constexpr Engine::Color kTextColor{1.0f, 1.0f, 1.0f, 1.0f};
inline constexpr Engine::Color kDarkText{0.18f, 0.12f, 0.08f, 1.0f};

// The top part, anchored to the top edge.
inline constexpr Engine::Vector2 kTopSize{1080.0f, 330.0f};
inline constexpr const char* kTopSprite = "hud_top_frame";
inline constexpr Engine::Vector2 kBannerOffset{-300.0f, 105.0f};
inline constexpr Engine::Vector2 kBannerSize{380.0f, 90.0f};
inline constexpr const char* kBannerRegular = "hud_banner_regular";
inline constexpr const char* kBannerHard = "hud_banner_hard";
inline constexpr const char* kBannerSuperHard = "hud_banner_superhard";
inline constexpr int32_t kBannerFontSize = 46;
inline constexpr Engine::UiPlace kSettings{{460.0f, 105.0f}, {100.0f, 100.0f}};
inline constexpr const char* kSettingsSprite = "hud_settings";

// The moves counter.
inline constexpr Engine::UiPlace kMoves{{-400.0f, -45.0f}, {230.0f, 200.0f}};
inline constexpr const char* kMovesFrame = "hud_moves_frame";
inline constexpr Engine::UiPlace kLevelType{{22.0f, 62.0f}, {170.0f, 50.0f}};
inline constexpr int32_t kLevelTypeFontSize = 36;
inline constexpr Engine::Vector2 kLevelTypeImgOffset{-85.0f, 62.0f};
inline constexpr Engine::Vector2 kCounterOffset{0.0f, -25.0f};
inline constexpr Engine::Vector2 kCounterSize{220.0f, 110.0f};
inline constexpr int32_t kCounterFontSize = 92;
inline constexpr const char* kMovesSprite = "moves";
inline constexpr const char* kTimeSprite = "time";

// The objectives: a frame with four slots in a row.
inline constexpr Engine::Vector2 kGoalsOffset{130.0f, -45.0f};
inline constexpr Engine::Vector2 kGoalsSize{760.0f, 200.0f};
inline constexpr const char* kGoalsFrame = "hud_goals_frame";
inline constexpr int32_t kSlots = 4;
inline constexpr Engine::Vector2 kSlotSize{170.0f, 190.0f};
inline constexpr float kSlotSpacing = 12.0f;
inline constexpr Engine::UiPlace kGoalIcon{{0.0f, 25.0f}, {110.0f, 110.0f}};
inline constexpr Engine::UiPlace kGoalText{{0.0f, -60.0f}, {170.0f, 60.0f}};
inline constexpr int32_t kGoalFontSize = 48;
inline constexpr Engine::Vector2 kCheckOffset{0.0f, -55.0f};
inline constexpr Engine::Vector2 kCheckSize{64.0f, 64.0f};
inline constexpr const char* kCheckSprite = "hud_check";
inline constexpr const char* kScoreSprite = "Score";  // the goal picture of score levels
inline constexpr Engine::UiPlace kTargetLabel{{0.0f, 112.0f}, {300.0f, 40.0f}};

// The coin reward, in the objectives' place.
inline constexpr const char* kCoinSprite = "Icon_Coin";
inline constexpr Engine::Vector2 kCoinOffset{-120.0f, 0.0f};
inline constexpr Engine::Vector2 kCoinSize{120.0f, 120.0f};
inline constexpr Engine::UiPlace kRewardText{{80.0f, 0.0f}, {300.0f, 110.0f}};
inline constexpr int32_t kRewardFontSize = 80;

// The boss bar, under the top part.
inline constexpr Engine::UiPlace kBoss{{130.0f, -190.0f}, {600.0f, 44.0f}};
inline constexpr const char* kBossFrame = "hud_boss_frame";
inline constexpr const char* kBossFill = "hud_boss_fill";
inline constexpr Engine::Vector2 kBossHeadOffset{-320.0f, 0.0f};
inline constexpr Engine::Vector2 kBossHeadSize{96.0f, 96.0f};
inline constexpr const char* kBossHead = "hud_boss_head";
inline constexpr const char* kGrimpawHead = "hud_grimpaw_head";

// The bottom part, anchored to the bottom edge.
inline constexpr Engine::Vector2 kBottomSize{1080.0f, 260.0f};
inline constexpr const char* kBottomSprite = "hud_bottom_frame";
inline constexpr Engine::Vector2 kBoosterSize{170.0f, 170.0f};
inline constexpr float kBoosterSpacing = 30.0f;
inline constexpr Engine::Vector2 kBoosterRowOffset{-60.0f, 0.0f};
inline constexpr const char* kBoosterFrame = "hud_booster_frame";
inline constexpr const char* kBoosterLocked = "hud_booster_locked";
inline constexpr const char* kBoosterActive = "hud_booster_active";
inline constexpr Engine::Vector2 kBoosterIconSize{120.0f, 120.0f};
// An aimed booster's picture grows by this much.
inline constexpr float kArmedScale = 1.15f;
inline constexpr const char* kBadgeSprite = "hud_badge";
inline constexpr Engine::Vector2 kBadgeOffset{60.0f, -60.0f};
inline constexpr Engine::Vector2 kBadgeSize{66.0f, 66.0f};
inline constexpr int32_t kBadgeFontSize = 38;
inline constexpr const char* kLockSprite = "hud_lock";
inline constexpr Engine::Vector2 kLockSize{80.0f, 80.0f};
inline constexpr Engine::UiPlace kTooltip{{0.0f, 120.0f}, {240.0f, 60.0f}};
inline constexpr const char* kTooltipSprite = "hud_tooltip";
inline constexpr int32_t kTooltipFontSize = 26;

// The spell-book charger, right of the boosters.
inline constexpr Engine::UiPlace kCharger{{420.0f, 0.0f}, {150.0f, 150.0f}};
inline constexpr const char* kChargerBack = "hud_charger_back";
inline constexpr const char* kChargerFill = "hud_charger_fill";
inline constexpr const char* kSpellBookSprite = "hud_spellbook";
inline constexpr const char* kChargerAlmostSprite = "hud_charger_almost";
inline constexpr const char* kChargerChargingSprite = "hud_charger_charging";
inline constexpr Engine::Vector2 kChargerGlowSize{190.0f, 190.0f};
inline constexpr const char* kChargerAnimator = "SpellBookCharger";
inline constexpr Engine::Vector2 kSpellBookSize{90.0f, 90.0f};
inline constexpr Engine::UiPlace kSpellCounter{{0.0f, -90.0f}, {150.0f, 44.0f}};

// The character who throws the charged book, above the charger, and the book in its hand.
inline constexpr Engine::UiPlace kThrower{{300.0f, 250.0f}, {240.0f, 240.0f}};
inline constexpr const char* kThrowerSprite = "hud_eldermoss_thrower";
inline constexpr const char* kThrowerAnimator = "EldermossThrow";
inline constexpr Engine::Vector2 kThrownBookOffset{70.0f, 40.0f};

// The chain banner over the middle of the board, with one text per phrase.
inline constexpr Engine::UiPlace kChain{{0.0f, 220.0f}, {820.0f, 230.0f}};
inline constexpr const char* kChainRibbon = "hud_chain_ribbon";
inline constexpr const char* kChainAnimator = "ChainBanner";
inline constexpr int32_t kChainPhrases = 6;
// The phrases' English, for a text table that lacks them.
inline constexpr const char* kChainPhraseFallbacks[kChainPhrases] = {"Good!", "Great!", "Amazing!", "Sweet!", "Magical!", "Spellbinding!"};
inline constexpr Engine::UiPlace kChainText{{0.0f, 12.0f}, {600.0f, 120.0f}};
inline constexpr int32_t kChainFontSize = 88;
inline constexpr Engine::Color kChainOutline{0.45f, 0.08f, 0.25f, 1.0f};

// The booster tip, over the bottom part.
inline constexpr Engine::UiPlace kTip{{0.0f, 300.0f}, {900.0f, 220.0f}};
inline constexpr const char* kTipSprite = "hud_tip_panel";
inline constexpr Engine::UiPlace kTipImage{{-340.0f, 0.0f}, {150.0f, 150.0f}};
inline constexpr Engine::UiPlace kTipTitle{{80.0f, 60.0f}, {640.0f, 60.0f}};
inline constexpr int32_t kTipTitleFontSize = 46;
inline constexpr Engine::UiPlace kTipText{{80.0f, -30.0f}, {640.0f, 110.0f}};
inline constexpr int32_t kTipFontSize = 32;
inline constexpr Engine::UiPlace kTipClose{{430.0f, 90.0f}, {80.0f, 80.0f}};
inline constexpr const char* kTipCloseSprite = "popup_close";

// The skip-finale panel, over the bottom part.
inline constexpr Engine::Vector2 kSkipOffset{0.0f, -700.0f};
inline constexpr Engine::Vector2 kSkipSize{420.0f, 120.0f};
inline constexpr const char* kSkipSprite = "popup_button_yes";
inline constexpr int32_t kSkipFontSize = 48;

// The "+N" flight's icon and bursts.
inline constexpr Engine::Vector2 kFlyIconSize{160.0f, 160.0f};
inline constexpr const char* kFlyIconSprite = "hud_fly_moves";
inline constexpr int32_t kFlyFontSize = 64;
inline constexpr const char* kBurstSprite = "hud_burst";
inline constexpr Engine::Vector2 kBurstSize{240.0f, 240.0f};

}  // namespace Harrowind::TQV::HudLayout
