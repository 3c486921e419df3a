#pragma once
// Where the habitat screens' parts sit, how big they are and which sprite they show. Sizes are in
// reference pixels of the 1080 x 1920 canvas; sprites are those of data/Sprites/HabitatViews.json.
#include <cstdint>

#include "platform/engine/Color.h"
#include "platform/engine/Vector2.h"
#include "platform/engine/ui/UiPlace.h"

namespace Harrowind::TQV::HabitatViewLayout {

// The task icon.
inline constexpr const char* kTaskAnimator = "DecorationView";
inline constexpr const char* kTaskTemplate = "HabitatTaskIcon";
inline constexpr Engine::Vector2 kTaskSize{340.0f, 220.0f};
inline constexpr const char* kBubbleSprite = "habitat_task_bubble";
inline constexpr Engine::Vector2 kBubbleSize{130.0f, 130.0f};
inline constexpr Engine::Vector2 kBubbleOffset{0.0f, 30.0f};
inline constexpr const char* kLabelSprite = "habitat_task_label";
inline constexpr Engine::UiPlace kLabel{{0.0f, -62.0f}, {320.0f, 64.0f}};
inline constexpr int32_t kLabelFontSize = 30;
// The expanded part: price and buy button on a panel under the name.
inline constexpr const char* kDetailsSprite = "habitat_task_panel";
inline constexpr Engine::UiPlace kDetails{{0.0f, -190.0f}, {360.0f, 190.0f}};
inline constexpr const char* kStarSprite = "Icon_Star";
inline constexpr Engine::UiPlace kCostStar{{-40.0f, 45.0f}, {60.0f, 60.0f}};
inline constexpr Engine::UiPlace kCost{{30.0f, 45.0f}, {90.0f, 64.0f}};
inline constexpr int32_t kCostFontSize = 48;
inline constexpr const char* kBuySprite = "popup_button_yes";
inline constexpr Engine::UiPlace kBuy{{0.0f, -40.0f}, {280.0f, 90.0f}};
inline constexpr int32_t kBuyFontSize = 38;
inline constexpr Engine::Color kDarkText{0.30f, 0.20f, 0.10f, 1.0f};

// The build view: where an expanded icon goes, and the star counter shown meanwhile.
inline constexpr Engine::Vector2 kExpandedPosition{0.0f, 180.0f};
inline constexpr const char* kHeaderSprite = "habitat_task_label";
inline constexpr Engine::Vector2 kHeaderOffset{0.0f, 520.0f};
inline constexpr Engine::Vector2 kHeaderSize{260.0f, 90.0f};
inline constexpr int32_t kHeaderFontSize = 48;
inline constexpr const char* kCloseSprite = "popup_close";
// From the header's middle: the top right of the expanded icon.
inline constexpr Engine::UiPlace kCloseTask{{200.0f, -240.0f}, {90.0f, 90.0f}};

}  // namespace Harrowind::TQV::HabitatViewLayout

namespace Harrowind::TQV::HabitatViewLayout {

// The episode popups.
inline constexpr Engine::Vector2 kEpisodePanelSize{900.0f, 900.0f};
inline constexpr Engine::Vector2 kNoticePanelSize{860.0f, 820.0f};
inline constexpr Engine::Color kPopupText{0.2f, 0.2f, 0.2f, 1.0f};
inline constexpr int32_t kMessageFontSize = 40;
inline constexpr Engine::Vector2 kProgressOffset{0.0f, 250.0f};
inline constexpr Engine::Vector2 kProgressSize{700.0f, 70.0f};
inline constexpr const char* kProgressBackSprite = "habitat_progress_back";
inline constexpr const char* kProgressFillSprite = "habitat_progress_fill";
inline constexpr int32_t kProgressFontSize = 38;
inline constexpr int32_t kEpisodeTabs = 3;
inline constexpr float kTabsTop = 150.0f;
inline constexpr float kTabStep = 170.0f;
inline constexpr Engine::Vector2 kTabSize{780.0f, 150.0f};
inline constexpr const char* kTabSprite = "habitat_action_tab";
inline constexpr Engine::UiPlace kTabTitle{{-150.0f, 0.0f}, {400.0f, 110.0f}};
inline constexpr Engine::UiPlace kTabStar{{105.0f, 0.0f}, {56.0f, 56.0f}};
inline constexpr Engine::UiPlace kTabCost{{165.0f, 0.0f}, {70.0f, 70.0f}};
inline constexpr Engine::Vector2 kTabButtonOffset{295.0f, 0.0f};
inline constexpr Engine::Vector2 kTabButtonSize{160.0f, 100.0f};
inline constexpr int32_t kTabFontSize = 36;
inline constexpr Engine::Vector2 kNoTasksOffset{0.0f, 0.0f};
inline constexpr Engine::Vector2 kPictureOffset{0.0f, 110.0f};
inline constexpr Engine::Vector2 kPictureSize{300.0f, 300.0f};
inline constexpr const char* kTrophySprite = "habitat_episode_trophy";
inline constexpr Engine::UiPlace kNoticeMessage{{0.0f, -120.0f}, {740.0f, 160.0f}};
inline constexpr Engine::Vector2 kNoticeButtonOffset{0.0f, -300.0f};
inline constexpr Engine::Vector2 kNoticeButtonSize{340.0f, 120.0f};

}  // namespace Harrowind::TQV::HabitatViewLayout

namespace Harrowind::TQV::HabitatViewLayout {

// The area button, left of and below the play button (from the play button's middle), inside the
// tabs' panel so that an open tab covers it whole.
inline constexpr Engine::Vector2 kAreaOffset{-360.0f, -200.0f};
inline constexpr Engine::Vector2 kAreaSize{250.0f, 170.0f};
inline constexpr const char* kAreaSprite = "habitat_area_button";
inline constexpr Engine::UiPlace kAreaTitle{{0.0f, 38.0f}, {180.0f, 60.0f}};
inline constexpr int32_t kAreaTitleFontSize = 40;
inline constexpr Engine::UiPlace kAreaBar{{0.0f, -30.0f}, {200.0f, 46.0f}};
inline constexpr int32_t kAreaBarFontSize = 30;
inline constexpr const char* kBadgeSprite = "hud_badge";
inline constexpr Engine::Vector2 kBadgeOffset{110.0f, 70.0f};
inline constexpr Engine::Vector2 kBadgeSize{64.0f, 64.0f};
inline constexpr int32_t kBadgeFontSize = 34;
inline constexpr const char* kAreaDoneSprite = "habitat_area_done";
inline constexpr Engine::Vector2 kAreaDoneIconSize{90.0f, 90.0f};

}  // namespace Harrowind::TQV::HabitatViewLayout

namespace Harrowind::TQV::HabitatViewLayout {

// The habitat list and its cards.
inline constexpr const char* kCardTemplate = "HabitatListItem";
inline constexpr const char* kLockAnimator = "HabitatLock";
inline constexpr Engine::Vector2 kCardSize{860.0f, 250.0f};
inline constexpr float kCardSpacing = 28.0f;
inline constexpr const char* kCardSprite = "habitat_card";
inline constexpr Engine::UiPlace kCardIcon{{-300.0f, 0.0f}, {200.0f, 200.0f}};
inline constexpr Engine::UiPlace kCardTitle{{100.0f, 62.0f}, {500.0f, 76.0f}};
inline constexpr int32_t kCardTitleFontSize = 54;
inline constexpr Engine::UiPlace kCardBar{{100.0f, -18.0f}, {500.0f, 50.0f}};
inline constexpr int32_t kCardBarFontSize = 34;
inline constexpr const char* kCurrentSprite = "habitat_card_current";
inline constexpr Engine::UiPlace kCurrent{{230.0f, -82.0f}, {240.0f, 56.0f}};
inline constexpr int32_t kCurrentFontSize = 32;
inline constexpr const char* kDoneSprite = "habitat_card_done";
inline constexpr Engine::UiPlace kDone{{-215.0f, -70.0f}, {80.0f, 80.0f}};
inline constexpr Engine::UiPlace kView{{100.0f, -62.0f}, {260.0f, 86.0f}};
inline constexpr int32_t kCardButtonFontSize = 38;
inline constexpr const char* kLockSprite = "habitat_card_lock";
inline constexpr Engine::Vector2 kLockSize{110.0f, 126.0f};
inline constexpr Engine::UiPlace kDownload{{100.0f, -62.0f}, {320.0f, 86.0f}};
inline constexpr const char* kDownloadSprite = "habitat_card_download";
inline constexpr const char* kRadialSprite = "habitat_card_radial";
inline constexpr Engine::Vector2 kRadialSize{84.0f, 84.0f};
inline constexpr const char* kComingSoonSprite = "habitat_coming_soon";
inline constexpr Engine::Vector2 kComingSoonSize{860.0f, 170.0f};
inline constexpr int32_t kComingSoonFontSize = 48;
// The list keeps clear of the sub-tab buttons above it.
inline constexpr float kListTopInset = 50.0f;
// Each card leans a little, in turn.
inline constexpr float kCardTilts[] = {-1.2f, 0.8f, -0.4f};

}  // namespace Harrowind::TQV::HabitatViewLayout
