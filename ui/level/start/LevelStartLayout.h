/*
 * These constants give the level-start screens their positions, sizes, font sizes and sprite
 * names, so that a layout change is made in one place. The groups follow the screens: the main
 * popup first, then the booster purchase, the follow-up offer and the goals toast. Being inline
 * constexpr, they can be included by several sources without duplicate definitions. Several values
 * depend on each other, such as card size, spacing and panel width, so check the sums when
 * changing one.
 */
#pragma once
// Where everything of the level-start templates sits (level-start popup, booster buttons, advert
// offer, booster purchase, follow-up offer, goals toast), how big it is and which sprite it shows.
// Sizes are reference pixels of the 1080 x 1920 canvas; sprite names are those of
// data/Sprites/LevelStart.json.
#include <array>

#include "platform/engine/Color.h"
#include "platform/engine/Vector2.h"
#include "platform/engine/ui/UiPlace.h"

namespace Harrowind::TQV::LevelStartLayout {

// The level-start popup.
inline constexpr Engine::Vector2 kPanelSize{940.0f, 1360.0f};
inline constexpr Engine::Vector2 kBannerOffset{0.0f, 600.0f};
inline constexpr Engine::Vector2 kBannerSize{700.0f, 140.0f};
// There are three banner sprites and none for an easy level; the popup's AssaignBannerTitle treats
// Easy as Medium.
inline constexpr const char* kBannerMedium = "levelstart_banner_medium";
inline constexpr const char* kBannerHard = "levelstart_banner_hard";
inline constexpr const char* kBannerVeryHard = "levelstart_banner_veryhard";
inline constexpr int32_t kBannerFontSize = 60;
inline constexpr Engine::Vector2 kCloseOffset{420.0f, 600.0f};
inline constexpr Engine::UiPlace kBoss{{-330.0f, 430.0f}, {150.0f, 150.0f}};
inline constexpr const char* kBossFace = "levelstart_boss_face";
inline constexpr const char* kCatFace = "levelstart_cat_face";

// Goal cards, in a row.
inline constexpr int32_t kGoalCards = 4;
inline constexpr Engine::Vector2 kGoalRowOffset{0.0f, 320.0f};
// Four cards of 190 and three gaps of 20 take 820 of the panel's 940, leaving 60 on each side. A
// fifth card would need 1030 and no longer fit.
inline constexpr Engine::Vector2 kGoalCardSize{190.0f, 230.0f};
inline constexpr float kGoalCardSpacing = 20.0f;
inline constexpr const char* kGoalCardSprite = "levelstart_goal_card";
inline constexpr Engine::UiPlace kGoalIcon{{0.0f, 25.0f}, {130.0f, 130.0f}};
inline constexpr Engine::UiPlace kGoalCount{{0.0f, -80.0f}, {180.0f, 60.0f}};
inline constexpr int32_t kGoalCountFontSize = 44;

// Booster slots, in a row.
inline constexpr Engine::Vector2 kBoosterRowOffset{0.0f, 20.0f};
// Three slots of 240 and two gaps of 40 take 800, the same width as the advert offer's panel.
inline constexpr Engine::Vector2 kBoosterSize{240.0f, 240.0f};
inline constexpr float kBoosterSpacing = 40.0f;
inline constexpr const char* kBoosterNormal = "levelstart_booster_normal";
inline constexpr const char* kBoosterSelected = "levelstart_booster_selected";
inline constexpr const char* kBoosterLocked = "levelstart_booster_locked";
inline constexpr Engine::Vector2 kBoosterIconSize{150.0f, 150.0f};
inline constexpr const char* kLockSprite = "hud_lock";
inline constexpr Engine::Vector2 kLockIconSize{110.0f, 110.0f};
inline constexpr const char* kCountBadge = "levelstart_count_badge";
// Read from centre to centre, the badge reaches 85 + 42 = 127 from the slot's middle, so it hangs
// 7 over the edge of the 240 slot.
inline constexpr Engine::Vector2 kCountBadgeOffset{85.0f, -85.0f};
inline constexpr Engine::Vector2 kCountBadgeSize{84.0f, 84.0f};
inline constexpr int32_t kCountFontSize = 44;
inline constexpr const char* kTimerSprite = "levelstart_timer";
inline constexpr Engine::Vector2 kTimerOffset{0.0f, -105.0f};
inline constexpr Engine::Vector2 kTimerSize{200.0f, 56.0f};
inline constexpr int32_t kTimerFontSize = 34;
inline constexpr const char* kFreeBadge = "levelstart_free_badge";
inline constexpr Engine::UiPlace kFree{{-80.0f, 90.0f}, {110.0f, 56.0f}};
inline constexpr const char* kGlowSprite = "levelstart_glow";

// The advert offer.
inline constexpr Engine::Vector2 kOfferOffset{0.0f, -280.0f};
inline constexpr Engine::Vector2 kOfferSize{800.0f, 200.0f};
inline constexpr const char* kOfferSprite = "levelstart_offer_panel";
inline constexpr Engine::UiPlace kWatch{{200.0f, 0.0f}, {300.0f, 120.0f}};
inline constexpr const char* kWatchSprite = "levelstart_watch_button";
inline constexpr Engine::UiPlace kOfferText{{-160.0f, 0.0f}, {440.0f, 160.0f}};
inline constexpr int32_t kOfferFontSize = 36;
inline constexpr const char* kRewardRowColumn = "levelstart_reward_rowcolumn";
inline constexpr const char* kRewardBomb = "levelstart_reward_bomb";
inline constexpr Engine::Vector2 kRewardSize{140.0f, 140.0f};
// With pictures 140 wide at -90 and 90, the inner edges lie at -20 and 20, a gap of 40. Smaller
// offsets than 70 would make the two overlap.
inline constexpr Engine::Vector2 kReward1Offset{-90.0f, 0.0f};
inline constexpr Engine::Vector2 kReward2Offset{90.0f, 0.0f};
inline constexpr Engine::Vector2 kHintOffset{0.0f, 150.0f};
inline constexpr Engine::Vector2 kHintSize{600.0f, 90.0f};
inline constexpr const char* kHintSprite = "levelstart_hint";

// The play button.
inline constexpr Engine::Vector2 kPlayOffset{0.0f, -520.0f};
inline constexpr Engine::Vector2 kPlaySize{520.0f, 170.0f};
inline constexpr int32_t kPlayFontSize = 64;

// The booster purchase popup.
inline constexpr Engine::Vector2 kPurchasePanelSize{860.0f, 980.0f};
inline constexpr Engine::Vector2 kPurchaseTitleOffset{0.0f, 420.0f};
inline constexpr Engine::Vector2 kPurchaseCloseOffset{380.0f, 420.0f};
inline constexpr Engine::Vector2 kCoinsOffset{0.0f, 290.0f};
inline constexpr Engine::Vector2 kCoinsSize{360.0f, 80.0f};
inline constexpr const char* kCoinsSprite = "levelstart_coins_bar";
// Shares the height 290 with the coins bar. The bar's right edge is at 180 and this button starts
// at 160, so it sits over the bar's end; move both together.
inline constexpr Engine::UiPlace kMoreCoins{{200.0f, 290.0f}, {80.0f, 80.0f}};
inline constexpr Engine::UiPlace kPurchaseIcon{{0.0f, 110.0f}, {220.0f, 220.0f}};
// Beside the booster's picture, clear of it.
inline constexpr Engine::UiPlace kUsage{{180.0f, -70.0f}, {120.0f, 60.0f}};
// 740 wide in a panel of 860, which leaves a margin of 60 on each side for the text.
inline constexpr Engine::UiPlace kDescription{{0.0f, -110.0f}, {740.0f, 160.0f}};
inline constexpr Engine::UiPlace kBuy{{0.0f, -340.0f}, {420.0f, 140.0f}};
inline constexpr const char* kCoinIcon = "Icon_Coin";

// The follow-up offer.
inline constexpr Engine::Vector2 kMorePanelSize{860.0f, 820.0f};
inline constexpr Engine::Vector2 kMoreTextOffset{0.0f, 120.0f};
inline constexpr Engine::Vector2 kMoreRewardOffset{0.0f, 60.0f};
inline constexpr Engine::UiPlace kMoreButton{{0.0f, -250.0f}, {360.0f, 130.0f}};

// The goals toast.
inline constexpr Engine::Vector2 kToastPanelSize{960.0f, 560.0f};
// The toast has its own offsets because its panel is only 560 high: the popup's banner offset of
// 600 would lie far outside it.
inline constexpr Engine::Vector2 kToastBannerOffset{0.0f, 230.0f};
// The row of four cards, 820 wide at the popup's card size and spacing, also fits this panel's
// 960, with 70 to spare on each side.
inline constexpr Engine::Vector2 kToastGoalRowOffset{0.0f, -30.0f};
// The head is meant to stand on the corner: its left edge is at -485 and its top at 295, just
// beyond the panel's -480 and 280.
inline constexpr Engine::UiPlace kToastHead{{-420.0f, 230.0f}, {130.0f, 130.0f}};
inline constexpr const char* kElderFace = "levelstart_elder_face";

// The labels of the application's objective sprites that these screens ask for.
inline constexpr std::array<const char*, 3> kPlayButtonSprites = {"Medium_Button", "Hard_Button", "VeryHard_Button"};
// The characters whose portraits are labelled "Story_" + name (rescues, stories); each is drawn
// as the habitat's "Dwimble_" + name.
inline constexpr std::array<const char*, 7> kStoryCharacters = {"wobbert", "specklow", "nibblord", "glimmet",
                                                                "pipkin",  "mossle",   "dwimblette"};

}  // namespace Harrowind::TQV::LevelStartLayout
