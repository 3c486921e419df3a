#pragma once
// Where everything of the popup templates sits, how big it is and which sprite it shows: the one
// place to change the look of the framework's popups. Sizes are in reference pixels of the
// 1080 x 1920 canvas; sprite names are those of data/Sprites/Popups.json.
#include <cstdint>

#include "platform/engine/Color.h"
#include "platform/engine/Vector2.h"
#include "platform/engine/ui/UiPlace.h"

namespace UISystem::PopupLayout {

inline constexpr const char* kWindowAnimator = "PopupWindow";  // data/Animators
inline constexpr const char* kButtonAnimator = "PopupButton";
// The faces of a switch, on its top right corner.
inline constexpr const char* kSwitchOnSprite = "hud_check";
inline constexpr const char* kSwitchOffSprite = "hud_cross";
inline constexpr float kSwitchFaceSize = 64.0f;
inline constexpr float kSwitchFaceInset = 14.0f;

inline constexpr int32_t kPopupSortingOrder = 100;
inline constexpr int32_t kErrorSortingOrder = 200;
inline constexpr Engine::Color kDimColor{0.0f, 0.0f, 0.0f, 0.6f};

// The dialog panel.
inline constexpr const char* kPanelSprite = "popup_panel";
inline constexpr Engine::Vector2 kPanelSize{860.0f, 760.0f};
inline constexpr const char* kBannerSprite = "popup_banner";
// From the panel's top edge to the banner's middle.
inline constexpr float kBannerTopInset = 50.0f;
inline constexpr Engine::Vector2 kBannerSize{640.0f, 120.0f};
inline constexpr int32_t kTitleFontSize = 52;
// The title keeps clear of the banner's rounded ends.
inline constexpr float kBannerTextInset = 36.0f;
// No label is set smaller than this to fit its box.
inline constexpr int32_t kSmallestFontSize = 18;
inline constexpr const char* kCloseSprite = "popup_close";
// From the panel's right edge to the close button's middle.
inline constexpr float kCloseInset = 50.0f;
inline constexpr Engine::Vector2 kCloseSize{110.0f, 110.0f};

// The message box's body.
inline constexpr const char* kIconSprite = "popup_icon";
inline constexpr Engine::Vector2 kIconOffset{0.0f, 170.0f};
inline constexpr Engine::Vector2 kIconSize{160.0f, 160.0f};
inline constexpr Engine::Vector2 kMessageOffset{0.0f, -10.0f};
inline constexpr Engine::Vector2 kMessageSize{740.0f, 220.0f};
inline constexpr int32_t kMessageFontSize = 40;
inline constexpr Engine::UiPlace kButtonRow{{0.0f, -260.0f}, {800.0f, 130.0f}};
inline constexpr float kButtonSpacing = 40.0f;
// One of two buttons; a single yes button is twice as wide.
inline constexpr Engine::Vector2 kButtonSize{300.0f, 120.0f};
inline constexpr const char* kYesSprite = "popup_button_yes";
inline constexpr const char* kNoSprite = "popup_button_no";
inline constexpr int32_t kButtonFontSize = 44;
// How far a button's caption keeps from the face's ends, at most a share of a narrow face's width.
inline constexpr float kButtonTextInset = 22.0f;
inline constexpr float kButtonTextInsetShare = 0.06f;

// The notice popups.
inline constexpr Engine::Vector2 kNoticeButtonOffset{0.0f, -250.0f};
inline constexpr Engine::UiPlace kNoticeIcon{{0.0f, 120.0f}, {220.0f, 220.0f}};
inline constexpr const char* kItemFrameSprite = "popup_item_frame";

// The waiting spinner.
inline constexpr const char* kSpinnerSprite = "popup_spinner";
inline constexpr Engine::Vector2 kSpinnerSize{180.0f, 180.0f};

// Toasts.
inline constexpr Engine::Vector2 kToastSize{900.0f, 120.0f};
inline constexpr int32_t kToastFontSize = 48;
inline constexpr Engine::Color kToastColor{1.0f, 1.0f, 1.0f, 0.0f};  // starts invisible

}  // namespace UISystem::PopupLayout
