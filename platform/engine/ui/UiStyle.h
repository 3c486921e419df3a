#pragma once
// The default look of the UI in one place: colours, text sizes and the stand-in shapes that are
// drawn for sprites without a picture, so every screen reads the same without art.
#include "platform/engine/Color.h"
#include "platform/engine/Vector2.h"

namespace Engine::UiStyle {

// The portrait logical frame the screens are authored for.
inline constexpr Vector2 referenceResolution{1080.0f, 1920.0f};
inline constexpr float referencePixelsPerUnit = 100.0f;

inline constexpr Color background{0.12f, 0.13f, 0.16f, 1.0f};
inline constexpr Color textColor{0.196f, 0.196f, 0.196f, 1.0f};
inline constexpr float fontSize = 36.0f;
inline constexpr float minBestFitSize = 10.0f;

// Stand-in shapes: colour when a catalogue gives none, the grey of an unknown sprite, corner
// rounding as a share of the shorter side, and the label size as a share of the shape's height.
inline constexpr Color standInColor{0.55f, 0.62f, 0.75f, 1.0f};
inline constexpr Color unknownSpriteColor{0.5f, 0.5f, 0.5f, 1.0f};
inline constexpr float standInCornerShare = 0.18f;
inline constexpr float standInLabelShare = 0.28f;
inline constexpr float standInMinLabelSize = 12.0f;
inline constexpr float standInMaxLabelSize = 40.0f;
inline constexpr Color labelDark{0.1f, 0.1f, 0.1f, 0.9f};
inline constexpr Color labelLight{1.0f, 1.0f, 1.0f, 0.9f};

// Button and other selectable tints.
inline constexpr Color normalTint{1.0f, 1.0f, 1.0f, 1.0f};
inline constexpr Color highlightedTint{0.96f, 0.96f, 0.96f, 1.0f};
inline constexpr Color pressedTint{0.78f, 0.78f, 0.78f, 1.0f};
inline constexpr Color selectedTint{0.96f, 0.96f, 0.96f, 1.0f};
inline constexpr Color disabledTint{0.78f, 0.78f, 0.78f, 0.5f};
inline constexpr float tintFadeSeconds = 0.1f;

// Dropdown lists.
inline constexpr Color listBackground{0.97f, 0.97f, 0.97f, 1.0f};
inline constexpr Color listItemSelected{0.8f, 0.87f, 1.0f, 1.0f};

// Logical pixels a pointer must travel before a press turns into a drag.
inline constexpr float dragThreshold = 20.0f;

}  // namespace Engine::UiStyle
