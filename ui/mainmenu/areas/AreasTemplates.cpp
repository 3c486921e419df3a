/*
 * Builds object trees under transforms the caller passes in and leaves what later code needs in
 * the fields of MainMenuPopup, MainMenuAreas, MainMenuHome and MainMenuBadgeController. The
 * helpers at the top make the repeated pieces: a sub-tab button, a play-button frame and the
 * locked look. Whatever depends on the player's state is built inactive, and the controllers
 * switch it on later. Some child order and identifiers are part of the contract, because the
 * controllers find tabs by index or name and key marks by child position. BuildBadges needs the
 * tab bar and its buttons to be in the menu already.
 */
#include "ui/mainmenu/areas/AreasTemplates.h"

#include <string>

#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/CanvasGroup.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/engine/ui/Text.h"
#include "platform/engine/ui/UIGreyOut.h"
#include "ui/framework/popups/PopupFrame.h"
#include "ui/framework/templates/TemplateKit.h"
#include "ui/framework/widgets/ToggleTabController.h"
#include "ui/framework/widgets/TooltipHolder.h"
#include "ui/framework/widgets/TooltipTrigger.h"
#include "ui/mainmenu/MainMenuLayout.h"
#include "ui/mainmenu/MainMenuPopup.h"
#include "ui/mainmenu/MainMenuTemplates.h"
#include "ui/mainmenu/MenuTexts.h"
#include "ui/mainmenu/areas/MainMenuAreas.h"
#include "ui/mainmenu/areas/MainMenuHome.h"

namespace Harrowind::TQV::AreasTemplates {

namespace {

// Offsets from the areas tab's centre.
constexpr Engine::Vector2 kSubTabSize{420.0f, 110.0f};
constexpr float kSubTabY = 520.0f;
// Two buttons 420 wide centred at -220 and 220 have their inner edges at -10 and 10, which leaves
// a gap of 20.
constexpr float kSubTabX = 220.0f;
constexpr Engine::Vector2 kListOffset{0.0f, -90.0f};
constexpr Engine::Vector2 kListSize{920.0f, 1160.0f};
constexpr int32_t kSubTabFontSize = 44;

// The home's key slots, above the play button.
constexpr Engine::Vector2 kKeysOffset{0.0f, -170.0f};
constexpr Engine::Vector2 kKeySlotSize{110.0f, 110.0f};
// Distance between slot centres: slots 110 wide stand 15 apart.
constexpr float kKeySpacing = 125.0f;
constexpr Engine::Vector2 kKeyMarkSize{84.0f, 84.0f};
constexpr Engine::Vector2 kButtonIconSize{120.0f, 120.0f};
constexpr Engine::Vector2 kTimerOffset{0.0f, 150.0f};
constexpr Engine::Vector2 kTimerSize{360.0f, 90.0f};
constexpr int32_t kTimerFontSize = 48;

constexpr Engine::Vector2 kBadgeSize{52.0f, 52.0f};

// A sub-tab button: lit while its tab is selected.
ToggleButtonView* SubTabButton(Engine::GameObject* screen, Engine::Transform* parent, const std::string& name, float x, const char* id,
                               const char* fallback) {
  Engine::RectTransform* rect = UISystem::BuildBox(parent, name, {x, kSubTabY}, kSubTabSize);
  // The label is a child of the button itself, not of either picture, so it stays in place when On
  // and Off change over.
  auto* view = rect->gameObject()->AddComponent<ToggleButtonView>();
  view->OffContainer = UISystem::BuildPicture(rect, "Off", "popup_button_no", {0.0f, 0.0f}, kSubTabSize)->gameObject();
  view->OnContainer = UISystem::BuildPicture(rect, "On", "popup_button_yes", {0.0f, 0.0f}, kSubTabSize)->gameObject();
  // Starts in the Off look; a selection has to light it.
  view->OnContainer->SetActive(false);
  // A fully transparent image on the root gives the button one target graphic that does not depend
  // on which of the two pictures is active.
  auto* hit = rect->gameObject()->AddComponent<Engine::Image>();
  hit->color = {0.0f, 0.0f, 0.0f, 0.0f};
  view->Button = rect->gameObject()->AddComponent<Engine::Button>();
  view->Button->targetGraphic = hit;
  Engine::Text* label = UISystem::BuildTintedLabel(rect, "Label", {0.0f, 0.0f}, kSubTabSize - Engine::Vector2{30.0f, 10.0f},
                                                   kSubTabFontSize, Engine::Color::white());
  MenuTexts::Bind(screen, label, id, fallback);
  return view;
}

// A play-button frame of its own look: a picture and a label, hidden until the menu shows it.
Engine::GameObject* PlayFrame(Engine::GameObject* screen, Engine::Transform* container, const std::string& name, const char* sprite,
                              const char* icon, const char* id, const char* fallback, Engine::Ref<Engine::Button>& button) {
  Engine::Text* label = nullptr;
  // The caption is left empty here because MenuTexts::Bind below ties the label to its id and
  // fallback. The button goes into the caller's reference, so one call fills both the frame and
  // the button field of the menu.
  button = UISystem::BuildButton(container, name, sprite, {0.0f, 0.0f}, MainMenuLayout::kPlaySize, "", &label);
  label->fontSize = MainMenuLayout::kPlayFontSize - 16;
  // Icon and label share the width. Measured from the frame's left edge, the icon covers 20 to
  // 140; the label is 160 narrower than the frame and moved right by 60, so it starts at 140 and
  // ends 20 before the right edge. A change to kButtonIconSize moves the label but not the icon's
  // centre at 80.
  label->rectTransform()->SetSizeDelta({MainMenuLayout::kPlaySize.x - kButtonIconSize.x - 40.0f, MainMenuLayout::kPlaySize.y});
  label->rectTransform()->SetAnchoredPosition({kButtonIconSize.x / 2.0f, 0.0f});
  MenuTexts::Bind(screen, label, id, fallback);
  UISystem::BuildPicture(button->transform(), "Icon", icon, {-MainMenuLayout::kPlaySize.x / 2.0f + 80.0f, 0.0f}, kButtonIconSize);
  // The frame is the button's own object, so activating the frame is enough to show the button.
  button->gameObject()->SetActive(false);
  return button->gameObject();
}

// The sticker books' locked look: the unselected picture greyed, and a padlock whose tooltip
// names the unlock level.
void LockedLook(ToggleButtonView& button) {
  // Grey-out and padlock both belong to the Off picture, so neither is seen while that picture is
  // inactive. Both start switched off, and the tab looks unlocked until other code turns them on.
  Engine::Transform* off = button.OffContainer->transform();
  off->gameObject()->AddComponent<Engine::UIGreyOut>()->SetEnabled(false);
  Engine::Image* padlock = MainMenuTemplates::BuildLockTip(off, "ToolTip", {kSubTabSize.x / 2.0f - 40.0f, 0.0f}, {0.0f, -kSubTabSize.y});
  padlock->gameObject()->SetActive(false);
}

}  // namespace

// Builds both sub-tabs and registers them with the controller before MainMenuAreas receives it.
// The two list views are not set here; MainMenuAreas checks for them before each use.
void BuildAreasTab(MainMenuPopup& menu, Engine::Transform* content) {
  Engine::GameObject* screen = content->gameObject();
  auto* tabs = screen->AddComponent<ToggleTabController>();
  // The order counts: "episodes" is pushed first and so has index 0, which MainMenuAreas::Update
  // tests for. The identifiers are the strings that SelectTab and ScrolItemToCenterView are called
  // with.
  const struct {
    const char* identifier;
    float x;
    const char* id;
    const char* fallback;
  } subTabs[] = {{"episodes", -kSubTabX, "id_areas_episodes", "Habitats"}, {"collections", kSubTabX, "id_areas_collections", "Collections"}};
  for (const auto& sub : subTabs) {
    ToggleButtonView* button = SubTabButton(screen, content, std::string(sub.identifier) + "Tab", sub.x, sub.id, sub.fallback);
    // Each list's own screen fills its panel.
    Engine::RectTransform* list = UISystem::BuildBox(content, std::string(sub.identifier) + "List", kListOffset, kListSize);
    // Both panels start hidden; no tab is selected during the build.
    list->gameObject()->SetActive(false);
    tabs->tabs.push_back({button, sub.identifier, list});
    if (std::string(sub.identifier) == "collections") LockedLook(*button);
  }
  auto* areas = screen->AddComponent<MainMenuAreas>();
  areas->tabController = tabs;
  menu.areasController = areas;
}

// The MainMenuHome component sits on its own zero-sized holder under the root, while the keys, the
// extra play frames and the timer go under the play container. Moving the holder, as
// MainMenuHome::Awake does, therefore does not move those.
void BuildHome(MainMenuPopup& menu, Engine::Transform* root, Engine::Transform* playContainer) {
  Engine::GameObject* screen = playContainer->gameObject();
  Engine::RectTransform* holder = UISystem::BuildBox(root, "HomeButtons", {0.0f, 0.0f}, {0.0f, 0.0f});
  auto* home = holder->gameObject()->AddComponent<MainMenuHome>();
  home->buttonHoleder = holder->gameObject();

  Engine::RectTransform* keys = UISystem::BuildBox(playContainer, "KeysPanel", kKeysOffset, {kKeySpacing * 5.0f, kKeySlotSize.y});
  for (int i = 0; i < MainMenuHome::KeysForMiniGame; ++i) {
    // Centres the row on the middle slot: i = 0 to 4 gives x = -250, -125, 0, 125, 250. The 2 and
    // the panel's factor 5 fit KeysForMiniGame = 5 and must change with it.
    const float x = (static_cast<float>(i) - 2.0f) * kKeySpacing;
    Engine::Image* slot = UISystem::BuildPicture(keys, "Slot" + std::to_string(i), "popup_item_frame", {x, 0.0f}, kKeySlotSize);
    // The key mark has to stay the slot's first child, since ShowKeysPanel reaches it with
    // GetChild(0).
    UISystem::BuildPicture(slot->transform(), "Key", "Icon_Key", {0.0f, 0.0f}, kKeyMarkSize)->gameObject()->SetActive(false);
  }
  keys->gameObject()->SetActive(false);
  home->keysPanel = keys->gameObject();

  menu.bonusButtonFrame = PlayFrame(screen, playContainer, "BonusButtonFrame", "levelstart_watch_button", "Icon_Star", "id_bonus_level",
                                    "Bonus Level", menu.bonuButton);
  menu.miniGameButtonFrame = PlayFrame(screen, playContainer, "MiniGameButtonFrame", "levelstart_watch_button", "Icon_Key",
                                       "id_minigame_button", "Mini-Game", menu.miniGameButton);
  Engine::RectTransform* timer = UISystem::BuildBox(playContainer, "MiniGameTimer", kTimerOffset, kTimerSize);
  Engine::RectTransform* banner = UISystem::BuildBox(timer, "Banner", {0.0f, 0.0f}, kTimerSize);
  UISystem::Sliced(banner->gameObject(), "levelstart_timer");
  // The text is 300 wide and centred at 20, so within the banner's -180 to 180 it covers -130 to
  // 170: 50 free on the left, 10 on the right.
  Engine::Text* time = UISystem::BuildTintedLabel(banner, "Time", {20.0f, 0.0f}, kTimerSize - Engine::Vector2{60.0f, 10.0f}, kTimerFontSize,
                                                  Engine::Color::white());
  home->timerText = time;
  timer->gameObject()->SetActive(false);
  menu.mainHome = home;
}

void BuildBadges(MainMenuPopup& menu) {
  // With the bar or either button missing, neither badge nor the controller is created.
  if (!menu.bottomHud || !menu.mapButton || !menu.settingsButton) return;
  auto* badges = menu.bottomHud->AddComponent<MainMenuBadgeController>();
  // The badge's centre lies 18 in from the button's top and right edges; with half its size being
  // 26, it sticks out 8 beyond them.
  const Engine::Vector2 corner{MainMenuLayout::kTabButtonSize.x / 2.0f - 18.0f, MainMenuLayout::kTabButtonSize.y / 2.0f - 18.0f};
  badges->collectionsTabBadgeContainer = UISystem::BuildPicture(menu.mapButton->transform(), "Badge", "hud_badge", corner, kBadgeSize)->gameObject();
  badges->settingTabBadge = UISystem::BuildPicture(menu.settingsButton->transform(), "Badge", "hud_badge", corner, kBadgeSize)->gameObject();
  // Hidden until the controller's UpdateBadges looks at the player's badges, first in its Start.
  badges->collectionsTabBadgeContainer->SetActive(false);
  badges->settingTabBadge->SetActive(false);
}

}  // namespace Harrowind::TQV::AreasTemplates
