#pragma once
// Where everything of the loss screens sits (out-of-moves, try-again, the quit confirmations and
// the lose-event warning) and which sprite it shows. Reference pixels of the 1080 x 1920 canvas;
// the sprites are the level-start sheet's.
#include "platform/engine/Vector2.h"
#include "platform/engine/ui/UiPlace.h"

namespace Harrowind::TQV::LossLayout {

inline constexpr Engine::Vector2 kOutOfMovesPanelSize{900.0f, 1100.0f};
inline constexpr Engine::Vector2 kTryAgainPanelSize{940.0f, 1300.0f};
inline constexpr Engine::Vector2 kQuitPanelSize{860.0f, 760.0f};
inline constexpr Engine::Vector2 kCloseOffset{400.0f, 500.0f};
inline constexpr Engine::Vector2 kBannerOffset{0.0f, 480.0f};
inline constexpr Engine::Vector2 kBannerSize{700.0f, 140.0f};
inline constexpr const char* kBannerMedium = "levelstart_banner_medium";
inline constexpr const char* kBannerHard = "levelstart_banner_hard";
inline constexpr const char* kBannerVeryHard = "levelstart_banner_veryhard";
inline constexpr int32_t kTitleFontSize = 56;
inline constexpr int32_t kTextFontSize = 44;

// Out of moves.
inline constexpr Engine::Vector2 kOfferPictureOffset{0.0f, 200.0f};
inline constexpr Engine::Vector2 kOfferPictureSize{300.0f, 300.0f};
inline constexpr const char* kOfferPicture = "levelstart_reward_bomb";
// The player's coins under the offer's button, clear of its picture.
inline constexpr Engine::Vector2 kCoinsOffset{0.0f, -320.0f};
inline constexpr Engine::Vector2 kCoinsSize{360.0f, 80.0f};
inline constexpr const char* kCoinsSprite = "levelstart_coins_bar";
inline constexpr Engine::UiPlace kPlayOn{{0.0f, -150.0f}, {520.0f, 170.0f}};
inline constexpr Engine::UiPlace kWatch{{0.0f, -450.0f}, {420.0f, 130.0f}};
inline constexpr Engine::Vector2 kCoinIconOffset{-150.0f, 0.0f};
inline constexpr Engine::Vector2 kCoinIconSize{70.0f, 70.0f};
inline constexpr const char* kWatchSprite = "levelstart_watch_button";
inline constexpr Engine::Vector2 kGoalsOffset{0.0f, 0.0f};

// Try again.
inline constexpr Engine::Vector2 kLevelNumberOffset{0.0f, 480.0f};
inline constexpr Engine::Vector2 kHeartOffset{0.0f, 330.0f};
inline constexpr Engine::Vector2 kHeartSize{160.0f, 160.0f};
inline constexpr const char* kHeartSprite = "Icon_Heart";
inline constexpr const char* kBrokenHeartSprite = "Icon_HeartBroken";
// A goal met and a goal failed on its card.
inline constexpr const char* kCheckSprite = "hud_check";
inline constexpr const char* kCrossSprite = "hud_cross";
inline constexpr Engine::Vector2 kGoalRowOffset{0.0f, 130.0f};
inline constexpr Engine::Vector2 kBoosterRowOffset{0.0f, -110.0f};
inline constexpr float kBoosterStep = 280.0f;
inline constexpr Engine::UiPlace kTryAgain{{0.0f, -545.0f}, {520.0f, 170.0f}};
// The advert offer between the boosters and the button.
inline constexpr Engine::Vector2 kTryAgainOfferOffset{0.0f, -340.0f};
inline constexpr Engine::UiPlace kMark{{60.0f, -60.0f}, {70.0f, 70.0f}};



// Quit confirmation and the warning.
inline constexpr Engine::UiPlace kQuestion{{0.0f, 80.0f}, {740.0f, 240.0f}};
inline constexpr Engine::Vector2 kQuitOffset{0.0f, -220.0f};
inline constexpr Engine::Vector2 kQuitSize{420.0f, 140.0f};
inline constexpr const char* kQuitSprite = "Hard_Button";
inline constexpr Engine::Vector2 kSlotSize{300.0f, 90.0f};
inline constexpr Engine::Vector2 kSlotLeft{-170.0f, -40.0f};
inline constexpr Engine::Vector2 kSlotRight{170.0f, -40.0f};

}  // namespace Harrowind::TQV::LossLayout
