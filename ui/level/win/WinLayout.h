#pragma once
// Where everything of the win screens sits (the level-complete popup, the end-of-round banner and
// the rescued-character popup) and which sprite it shows. Reference pixels of the 1080 x 1920
// canvas; the sprites are the level-start sheet's.
#include <array>

#include "platform/engine/Vector2.h"
#include "platform/engine/ui/UiPlace.h"

namespace Harrowind::TQV::WinLayout {

inline constexpr int32_t kTitleFontSize = 56;
inline constexpr int32_t kTextFontSize = 44;
inline constexpr const char* kBannerMedium = "levelstart_banner_medium";
inline constexpr const char* kBannerHard = "levelstart_banner_hard";
inline constexpr const char* kBannerVeryHard = "levelstart_banner_veryhard";

// Level complete.
inline constexpr const char* kCompleteAnimator = "LevelCompleteWindow";  // data/Animators
inline constexpr Engine::Vector2 kCompletePanelSize{940.0f, 1300.0f};
inline constexpr Engine::UiPlace kRibbon{{0.0f, 540.0f}, {760.0f, 150.0f}};
inline constexpr Engine::Vector2 kStarsOffset{0.0f, 330.0f};
inline constexpr Engine::Vector2 kStarSize{200.0f, 200.0f};
inline constexpr float kStarStep = 230.0f;
inline constexpr const char* kStarSprite = "Icon_Star";
inline constexpr const char* kKeyIcon = "Icon_Key";
inline constexpr const char* kObjectiveIcon = "hud_check";
inline constexpr const char* kSpellbookIcon = "hud_spellbook";
// One row of balances under the stars: the coins (where the coins fly) and the header's lives.
inline constexpr Engine::Vector2 kCoinsBalanceOffset{-175.0f, 140.0f};
inline constexpr Engine::Vector2 kCoinsBarSize{300.0f, 90.0f};
inline constexpr Engine::Vector2 kBarIconOffset{-115.0f, 0.0f};
inline constexpr Engine::UiPlace kBarText{{30.0f, 0.0f}, {200.0f, 90.0f}};
inline constexpr Engine::Vector2 kBalanceIconSize{70.0f, 70.0f};
// The balances header, by name; only its lives pill shows, right of the coins.
inline constexpr const char* kCurrencyHeader = "CurrencyHeader";
inline constexpr Engine::Vector2 kHeaderOffset{165.0f, 140.0f};
inline constexpr const char* kCoinsSprite = "levelstart_coins_bar";
inline constexpr const char* kCoinIcon = "Icon_Coin";
inline constexpr Engine::Vector2 kRewardOffset{0.0f, -40.0f};
inline constexpr Engine::Vector2 kRewardSize{420.0f, 130.0f};
inline constexpr Engine::Vector2 kCoinIconSize{100.0f, 100.0f};
inline constexpr Engine::Vector2 kRowsOffset{0.0f, -200.0f};
inline constexpr Engine::Vector2 kRowSize{300.0f, 90.0f};
inline constexpr float kRowStep = 320.0f;
inline constexpr Engine::UiPlace kMultiplier{{300.0f, -40.0f}, {140.0f, 90.0f}};
inline constexpr Engine::UiPlace kWatchAd{{0.0f, -360.0f}, {420.0f, 130.0f}};
// The streak row, right of the character.
inline constexpr Engine::UiPlace kStreakRow{{90.0f, -345.0f}, {600.0f, 140.0f}};
inline constexpr const char* kWatchSprite = "levelstart_watch_button";
inline constexpr const char* kWatchAnimator = "WatchAdButton";
// The doubled coins count up over this long.
inline constexpr float kCountSeconds = 1.0f;
// Three fireworks around the stars, each a burst of this long.
inline constexpr Engine::Vector2 kFireworkSize{260.0f, 260.0f};
inline constexpr float kFireworkSeconds = 0.6f;
inline constexpr std::array<Engine::Vector2, 3> kFireworkOffsets{{{-330.0f, 420.0f}, {330.0f, 420.0f}, {0.0f, 520.0f}}};
inline constexpr std::array<const char*, 3> kFireworkSprites{"win_firework_gold", "win_firework_pink", "win_firework_blue"};
inline constexpr Engine::Vector2 kClaimOffset{0.0f, -520.0f};
inline constexpr Engine::Vector2 kClaimSize{520.0f, 170.0f};
inline constexpr const char* kClaimSprite = "Medium_Button";
// The character cheering beside the buttons, clear of the stars.
inline constexpr Engine::Vector2 kCharacterOffset{-360.0f, -330.0f};
inline constexpr Engine::Vector2 kCharacterSize{200.0f, 200.0f};
inline constexpr Engine::Vector2 kFlyingCoinSize{80.0f, 80.0f};
inline constexpr Engine::Vector2 kCountSize{200.0f, 80.0f};

// The banner.
inline constexpr Engine::Vector2 kBannerSize{900.0f, 220.0f};

// The rescued character.
inline constexpr Engine::Vector2 kRescuedPanelSize{900.0f, 1100.0f};
inline constexpr Engine::Vector2 kPortraitOffset{0.0f, 180.0f};
inline constexpr Engine::Vector2 kPortraitSize{400.0f, 400.0f};
inline constexpr Engine::Vector2 kNameOffset{0.0f, -90.0f};
inline constexpr Engine::Vector2 kNameSize{760.0f, 90.0f};
inline constexpr Engine::Vector2 kDescriptionOffset{0.0f, -220.0f};
inline constexpr Engine::Vector2 kDescriptionSize{760.0f, 160.0f};
inline constexpr Engine::Vector2 kContinueOffset{0.0f, -420.0f};
inline constexpr Engine::Vector2 kContinueSize{460.0f, 150.0f};

}  // namespace Harrowind::TQV::WinLayout
