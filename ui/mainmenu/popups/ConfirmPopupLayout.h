#pragma once
// Where the parts of the confirmation popup sit on its dialog panel, how big they are and which
// sprite they show. Sizes are reference pixels of the 1080 x 1920 canvas, offsets from the
// panel's centre; sprite names are those of data/Sprites.
#include <cstdint>

#include "platform/engine/Color.h"
#include "platform/engine/Vector2.h"
#include "platform/engine/ui/UiPlace.h"

namespace Harrowind::TQV::ConfirmPopupLayout {

inline constexpr Engine::Vector2 kPanelSize{860.0f, 760.0f};
inline constexpr Engine::Color kTextColor{0.2f, 0.2f, 0.2f};

inline constexpr Engine::Vector2 kMessageOffset{0.0f, 130.0f};
inline constexpr Engine::Vector2 kMessageSize{740.0f, 300.0f};
inline constexpr int32_t kMessageFontSize = 44;
inline constexpr Engine::UiPlace kStatus{{0.0f, -60.0f}, {740.0f, 50.0f}};
inline constexpr int32_t kStatusFontSize = 30;

// The answer row: the yes and no containers side by side, centred over those shown.
inline constexpr Engine::UiPlace kAnswerRow{{0.0f, -170.0f}, {800.0f, 130.0f}};
inline constexpr float kAnswerSpacing = 40.0f;
inline constexpr Engine::Vector2 kAnswerSize{340.0f, 120.0f};
inline constexpr const char* kYesSprite = "popup_button_yes";
inline constexpr const char* kNoSprite = "popup_button_no";

inline constexpr Engine::UiPlace kSupport{{0.0f, -300.0f}, {300.0f, 90.0f}};
inline constexpr int32_t kSupportFontSize = 36;
inline constexpr const char* kSupportSprite = "popup_button_no";

// The notice popups: a picture, the message, an optional extra line or bar, and one or two buttons.
inline constexpr Engine::UiPlace kNoticeIcon{{0.0f, 170.0f}, {200.0f, 200.0f}};
inline constexpr Engine::UiPlace kNoticeMessage{{0.0f, -20.0f}, {740.0f, 170.0f}};
inline constexpr Engine::UiPlace kNoticeExtra{{0.0f, -140.0f}, {740.0f, 60.0f}};
inline constexpr Engine::Vector2 kProgressSize{600.0f, 56.0f};
inline constexpr const char* kProgressBackSprite = "popup_item_frame";
inline constexpr const char* kProgressFillSprite = "menu_progress_fill";
inline constexpr Engine::Vector2 kNoticeButtonSize{340.0f, 120.0f};
// A live event's remaining time, between its explanation and the answer.
inline constexpr Engine::UiPlace kNoticeTimer{{0.0f, -152.0f}, {280.0f, 60.0f}};
inline constexpr int32_t kNoticeTimerFontSize = 36;
inline constexpr const char* kNoticeTimerSprite = "levelstart_timer";
inline constexpr float kNoticeButtonX = 190.0f;
inline constexpr float kNoticeButtonY = -265.0f;

}  // namespace Harrowind::TQV::ConfirmPopupLayout
