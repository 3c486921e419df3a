#pragma once
// Where everything of the main menu sits (star header, play button with its banners, bottom tab
// bar, the tabs and the settings toggles), how big it is and which sprite it shows. Sizes are
// reference pixels of the 1080 x 1920 canvas, offsets from its centre; sprite names are those of
// data/Sprites.
#include <array>

#include "platform/engine/Color.h"
#include "platform/engine/Vector2.h"
#include "platform/engine/ui/UiPlace.h"

namespace Harrowind::TQV::MainMenuLayout {

// The world map under the menu, with the path of level markers.
inline constexpr const char* kMapSprite = "menu_map";

// The star header along the top.
inline constexpr Engine::Vector2 kHeaderOffset{0.0f, 880.0f};
inline constexpr Engine::Vector2 kHeaderSize{1080.0f, 160.0f};
inline constexpr const char* kHeaderSprite = "hud_top_frame";
inline constexpr Engine::Vector2 kStarIconOffset{-440.0f, 0.0f};
inline constexpr Engine::Vector2 kStarIconSize{100.0f, 100.0f};
inline constexpr const char* kStarIcon = "Icon_Star";
inline constexpr Engine::UiPlace kStarText{{-270.0f, 0.0f}, {220.0f, 100.0f}};
inline constexpr Engine::UiPlace kAddStars{{-120.0f, 0.0f}, {80.0f, 80.0f}};
inline constexpr int32_t kHeaderFontSize = 56;

// The play button and the difficulty banners above it.
inline constexpr Engine::Vector2 kPlayOffset{0.0f, -420.0f};
inline constexpr Engine::Vector2 kPlaySize{520.0f, 180.0f};
inline constexpr int32_t kPlayFontSize = 80;
inline constexpr Engine::Vector2 kBannerOffset{0.0f, 160.0f};
inline constexpr Engine::Vector2 kBannerSize{600.0f, 120.0f};
inline constexpr int32_t kBannerFontSize = 60;
inline constexpr const char* kBannerNormal = "levelstart_banner_medium";
inline constexpr const char* kBannerHard = "levelstart_banner_hard";
inline constexpr const char* kBannerSuperHard = "levelstart_banner_veryhard";

// The bottom tab bar: home, areas, settings, leaderboard, shop.
inline constexpr Engine::UiPlace kTabBar{{0.0f, -860.0f}, {1080.0f, 200.0f}};
inline constexpr const char* kTabBarSprite = "hud_bottom_frame";
inline constexpr Engine::Vector2 kTabButtonSize{196.0f, 160.0f};
inline constexpr float kTabButtonSpacing = 212.0f;
inline constexpr const char* kTabButtonSprite = "popup_item_frame";
inline constexpr int32_t kTabFontSize = 34;
inline constexpr std::array<const char*, 5> kTabNames = {"Home", "Areas", "Settings", "Ranks", "Shop"};
inline constexpr std::array<const char*, 5> kTabTexts = {"id_ui_tab_home", "id_ui_tab_areas", "id_ui_tab_settings",
                                                         "id_ui_tab_ranks", "id_ui_tab_shop"};
inline constexpr Engine::Vector2 kLockSize{56.0f, 56.0f};
inline constexpr Engine::Vector2 kLockOffset{70.0f, 50.0f};
inline constexpr const char* kLockSprite = "hud_lock";
// The bubble a tap on the lock shows above the tab, with the level that unlocks it.
inline constexpr Engine::UiPlace kLockTip{{-40.0f, 150.0f}, {400.0f, 90.0f}};
inline constexpr const char* kLockTipSprite = "hud_tooltip";
inline constexpr int32_t kLockTipFontSize = 34;
inline constexpr float kLockTipSeconds = 2.0f;

// The tabs over the map, between header and tab bar.
inline constexpr Engine::Vector2 kTabOffset{0.0f, 20.0f};
inline constexpr Engine::Vector2 kTabSize{1000.0f, 1460.0f};
inline constexpr const char* kTabSprite = "popup_panel";
inline constexpr Engine::Vector2 kTabTitleOffset{0.0f, 640.0f};
inline constexpr Engine::Vector2 kTabTitleSize{800.0f, 100.0f};
inline constexpr int32_t kTabTitleFontSize = 64;

// The settings toggles, in a column.
inline constexpr Engine::Vector2 kToggleFirstOffset{0.0f, 520.0f};
inline constexpr float kToggleSpacing = 125.0f;
inline constexpr Engine::Vector2 kToggleSize{600.0f, 110.0f};
inline constexpr const char* kToggleSprite = "popup_button_yes";
inline constexpr std::array<const char*, 5> kToggleNames = {"Sound", "Music", "Hints", "Notifications", "Tutorials"};
inline constexpr std::array<const char*, 5> kToggleTexts = {"id_settings_sound", "id_settings_music", "id_settings_hints",
                                                            "id_settings_notifications", "id_settings_tutorials"};
// The version line at the settings page's foot.
inline constexpr Engine::UiPlace kVersion{{0.0f, -660.0f}, {900.0f, 50.0f}};
inline constexpr int32_t kVersionFontSize = 28;

// The store's offers beside the play button: the sale alerts on the left, the coin pot's widget
// on the right.
inline constexpr Engine::Vector2 kSalesAlertOffset{-430.0f, -420.0f};
inline constexpr Engine::Vector2 kMagicPotWidgetOffset{420.0f, -420.0f};

// The animator controllers of data/Animators.
inline constexpr const char* kMenuAnimator = "MainMenu";
inline constexpr const char* kTabAnimator = "MainMenuTab";
inline constexpr const char* kTabButtonAnimator = "MainMenuTabButton";
inline constexpr const char* kToggleAnimator = "SettingsToggle";

}  // namespace Harrowind::TQV::MainMenuLayout
