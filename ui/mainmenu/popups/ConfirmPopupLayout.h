#pragma once
// Where the parts of the confirmation popup sit on its dialog panel, how big they are and which
// sprite they show. Sizes are reference pixels of the 1080 x 1920 canvas, offsets from the
// panel's centre; sprite names are those of data/Sprites.
#include <cstdint>

#include "platform/engine/Color.h"
#include "platform/engine/Vector2.h"

namespace Harrowind::TQV::ConfirmPopupLayout {

inline constexpr Engine::Vector2 kPanelSize{860.0f, 760.0f};
inline constexpr Engine::Color kTextColor{0.2f, 0.2f, 0.2f};

inline constexpr Engine::Vector2 kMessageOffset{0.0f, 130.0f};
inline constexpr Engine::Vector2 kMessageSize{740.0f, 300.0f};
inline constexpr int32_t kMessageFontSize = 44;
inline constexpr Engine::Vector2 kStatusOffset{0.0f, -60.0f};
inline constexpr Engine::Vector2 kStatusSize{740.0f, 50.0f};
inline constexpr int32_t kStatusFontSize = 30;

// The answer row: the yes and no containers side by side, centred over those shown.
inline constexpr Engine::Vector2 kAnswerRowOffset{0.0f, -170.0f};
inline constexpr Engine::Vector2 kAnswerRowSize{800.0f, 130.0f};
inline constexpr float kAnswerSpacing = 40.0f;
inline constexpr Engine::Vector2 kAnswerSize{340.0f, 120.0f};
inline constexpr const char* kYesSprite = "popup_button_yes";
inline constexpr const char* kNoSprite = "popup_button_no";

inline constexpr Engine::Vector2 kSupportOffset{0.0f, -300.0f};
inline constexpr Engine::Vector2 kSupportSize{300.0f, 90.0f};
inline constexpr int32_t kSupportFontSize = 36;
inline constexpr const char* kSupportSprite = "popup_button_no";

}  // namespace Harrowind::TQV::ConfirmPopupLayout
