/*
 * Gives the settings template its offsets, sizes, sprite names and font size, so that the popup
 * can be rearranged here without touching the building code.
 */
#pragma once
// Where everything of the in-level settings popup sits and which sprite it shows. Reference
// pixels of the 1080 x 1920 canvas.
#include "platform/engine/Vector2.h"
#include "platform/engine/ui/UiPlace.h"

namespace Harrowind::TQV::SettingsLayout {

inline constexpr Engine::Vector2 kPanelSize{860.0f, 1100.0f};
inline constexpr Engine::Vector2 kToggleSize{300.0f, 130.0f};
// The four toggles form a grid with 40 pixels between neighbours: columns 340 apart less a width
// of 300, rows 170 apart less a height of 130.
inline constexpr Engine::Vector2 kMusicOffset{-170.0f, 300.0f};
inline constexpr Engine::Vector2 kSoundOffset{170.0f, 300.0f};
inline constexpr Engine::Vector2 kHintOffset{-170.0f, 130.0f};
inline constexpr Engine::Vector2 kTutorialOffset{170.0f, 130.0f};
inline constexpr const char* kToggleSprite = "Medium_Button";
inline constexpr const char* kToggleAnimator = "SettingsToggle";
inline constexpr Engine::UiPlace kSupport{{0.0f, -40.0f}, {460.0f, 120.0f}};
inline constexpr const char* kSupportSprite = "levelstart_watch_button";
// Shared by both exit buttons, which can overlap because just one of them is meant to show.
inline constexpr Engine::Vector2 kExitOffset{0.0f, -230.0f};
inline constexpr Engine::Vector2 kExitSize{460.0f, 140.0f};
inline constexpr const char* kExitSprite = "Hard_Button";
inline constexpr Engine::UiPlace kAccount{{0.0f, -420.0f}, {760.0f, 60.0f}};
inline constexpr int32_t kFontSize = 40;

}  // namespace Harrowind::TQV::SettingsLayout
