/*
 * Builds the main menu's object tree in code and stores the parts the menu drives in
 * MainMenuPopup's fields. Build makes an inactive root, adds the menu component, runs the header,
 * play button, tab panel and tab bar builders on it, lets AreasTemplates add the badges and then
 * activates the root. The order counts twice: later siblings are drawn in front of earlier ones
 * and get taps first, and some steps read fields that earlier ones filled. Fixed captions are
 * bound through MenuTexts, so they follow the language.
 */
#include "ui/mainmenu/MainMenuTemplates.h"

#include <string>
#include <utility>

#include "platform/engine/GameObject.h"
#include "platform/engine/anim/Animator.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/CanvasGroup.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/engine/ui/SpriteCatalog.h"
#include "platform/engine/ui/Text.h"
#include "ui/framework/popups/PopupFrame.h"
#include "ui/framework/templates/TemplateKit.h"
#include "ui/framework/widgets/TooltipTrigger.h"
#include "ui/framework/widgets/TutorialCoordiator.h"
#include "ui/level/start/LevelStartTemplates.h"
#include "ui/mainmenu/MainMenuLayout.h"
#include "ui/mainmenu/MainMenuPopup.h"
#include "ui/mainmenu/MenuTexts.h"
#include "ui/mainmenu/MenuTutorialKeys.h"
#include "ui/mainmenu/areas/AreasTemplates.h"
#include "ui/mainmenu/settings/SettingsTabTemplates.h"

namespace Harrowind::TQV::MainMenuTemplates {

namespace L = MainMenuLayout;
using UISystem::BuildLabel;

namespace {

// A difficulty banner with its level label; hidden until the menu picks it.
Engine::GameObject* Banner(Engine::Transform* parent, const std::string& name, const std::string& sprite,
                           Engine::Ref<Engine::Text>& label) {
  Engine::RectTransform* rect = UISystem::BuildBox(parent, name, L::kBannerOffset, L::kBannerSize);
  // The banner lies in front of the play button as a sibling and not a child, so if its image took
  // raycasts it would catch the tap and the button would never see it.
  UISystem::Sliced(rect->gameObject(), sprite)->raycastTarget = false;
  label = UISystem::BuildTintedLabel(rect, "LevelText", {0.0f, 0.0f}, L::kBannerSize, L::kBannerFontSize, Engine::Color::white());
  rect->gameObject()->SetActive(false);
  return rect->gameObject();
}

// A tab button whose "Pressed" and "PressedOff" come only from the menu.
Engine::Button* TabButton(Engine::Transform* bar, int index) {
  // Index 2 is the middle of the five buttons: index 0 lands two spacings to the left, 2 at the
  // centre and 4 two spacings to the right. The index also picks the name and the text id, so it
  // must stay within those tables.
  const float x = (static_cast<float>(index) - 2.0f) * L::kTabButtonSpacing;
  const std::string name = L::kTabNames[static_cast<size_t>(index)];
  Engine::RectTransform* rect = UISystem::BuildBox(bar, name + "Button", {x, 0.0f}, L::kTabButtonSize);
  auto* image = UISystem::Sliced(rect->gameObject(), L::kTabButtonSprite);
  auto* button = rect->gameObject()->AddComponent<Engine::Button>();
  button->targetGraphic = image;
  rect->gameObject()->AddComponent<Engine::Animator>()->SetController(L::kTabButtonAnimator);
  // Bound on the bar and not on the button, so the five captions share one MenuTexts. The button's
  // name doubles as the fallback text.
  MenuTexts::Bind(bar->gameObject(),
                  UISystem::BuildTintedLabel(rect, "Label", {0.0f, 0.0f}, L::kTabButtonSize, L::kTabFontSize, Engine::Color::white()),
                  L::kTabTexts[static_cast<size_t>(index)], name);
  return button;
}

// An empty tab panel over the map, with its title and an input group for its contents.
Engine::GameObject* Tab(Engine::Transform* parent, const std::string& name, const char* titleId, const char* title,
                        Engine::Ref<Engine::CanvasGroup>& content) {
  Engine::RectTransform* rect = UISystem::BuildBox(parent, name, L::kTabOffset, L::kTabSize);
  UISystem::Sliced(rect->gameObject(), L::kTabSprite);
  rect->gameObject()->AddComponent<Engine::CanvasGroup>();
  rect->gameObject()->AddComponent<Engine::Animator>()->SetController(L::kTabAnimator);
  Engine::Text* heading = UISystem::BuildTintedLabel(rect, "Title", L::kTabTitleOffset, L::kTabTitleSize, L::kTabTitleFontSize,
                                                     Engine::Color{0.2f, 0.2f, 0.2f});
  MenuTexts::Bind(rect->gameObject(), heading, titleId, title);
  Engine::RectTransform* inner = Engine::CreateUiObject("Content", rect);
  inner->Stretch();
  // This inner group, handed back through content, is the one the menu switches when the tab opens
  // and closes; it is separate from the group on the panel itself.
  content = inner->gameObject()->AddComponent<Engine::CanvasGroup>();
  // Matches the closed state the tab starts in; the menu turns it on when it opens the tab.
  content->blocksRaycasts = false;
  // Hidden until the first opening. The menu's close functions play an animation and don't
  // deactivate the panel again.
  rect->gameObject()->SetActive(false);
  return rect->gameObject();
}

// Builds the star counter. Its panel lets taps through, and it runs the same animator controller
// as the menu's root, on an Animator of its own.
void BuildHeader(MainMenuPopup& menu, Engine::Transform* root) {
  Engine::RectTransform* header = UISystem::BuildBox(root, "CoinsHud", L::kHeaderOffset, L::kHeaderSize);
  UISystem::Sliced(header->gameObject(), L::kHeaderSprite)->raycastTarget = false;
  menu.coinsHudAnimator = header->gameObject()->AddComponent<Engine::Animator>();
  menu.coinsHudAnimator->SetController(L::kMenuAnimator);
  UISystem::BuildPicture(header, "StarIcon", L::kStarIcon, L::kStarIconOffset, L::kStarIconSize);
  menu.starText =
      UISystem::BuildTintedLabel(header, "StarText", L::kStarText.offset, L::kStarText.size, L::kHeaderFontSize, Engine::Color::white(), "0");
  menu.addStarsButton = UISystem::BuildButton(header, "AddStars", "popup_button_yes", L::kAddStars.offset, L::kAddStars.size, "+");
}

// The container's CanvasGroup covers the button and its banners together, so they can be faded or
// blocked as one. The button itself sits on the inner frame.
void BuildPlayButton(MainMenuPopup& menu, Engine::Transform* root) {
  Engine::RectTransform* container = UISystem::BuildBox(root, "PlayButtonContainer", L::kPlayOffset, L::kPlaySize);
  menu.playButtonContainer = container->gameObject()->AddComponent<Engine::CanvasGroup>();
  Engine::RectTransform* frame = UISystem::BuildBox(container, "PlayButtonFrame", {0.0f, 0.0f}, L::kPlaySize);
  menu.playButtonFrame = frame->gameObject();
  auto* image = frame->gameObject()->AddComponent<Engine::Image>();
  menu.playButton = frame->gameObject()->AddComponent<Engine::Button>();
  // The button tints this image, which is also the surface that receives the tap.
  menu.playButton->targetGraphic = image;
  // The uid is the key by which a tutorial can point at this button. The tab buttons get theirs in
  // BuildTabBar.
  frame->gameObject()->AddComponent<TutorialOverlayTransformInfo>()->uid = MenuTutorialKeys::Play;
  Engine::Text* caption =
      UISystem::BuildTintedLabel(frame, "Caption", {0.0f, 0.0f}, L::kPlaySize, L::kPlayFontSize, Engine::Color::white());
  MenuTexts::Bind(container->gameObject(), caption, "id_ui_play", "Play");
  menu.normalLevelinfo = Banner(container, "NormalLevelInfo", L::kBannerNormal, menu.normalLevelText);
  menu.hardLevelinfo = Banner(container, "HardLevelInfo", L::kBannerHard, menu.hardLevelText);
  menu.superHardLeevlInfo = Banner(container, "SuperHardLevelInfo", L::kBannerSuperHard, menu.superhardLevelText);
  // The level text starts out as the normal banner's label, so this has to come after that banner
  // has been built.
  menu.playButtonTxt = menu.normalLevelText;
  AreasTemplates::BuildHome(menu, root, container);
}

void BuildTabBar(MainMenuPopup& menu, Engine::Transform* root) {
  Engine::RectTransform* bar = UISystem::BuildBox(root, "BottomHud", L::kTabBar.offset, L::kTabBar.size);
  UISystem::Sliced(bar->gameObject(), L::kTabBarSprite)->raycastTarget = false;
  menu.bottomHud = bar->gameObject();
  // The numbers are positions in the layout's tables of names and texts. Changing the order there
  // without changing it here would put the wrong caption on a button.
  menu.homeButotn = TabButton(bar, 0);
  menu.mapButton = TabButton(bar, 1);
  menu.settingsButton = TabButton(bar, 2);
  menu.leaderboardButton = TabButton(bar, 3);
  menu.shopButton = TabButton(bar, 4);
  // Under the names the tab-click command takes.
  const std::pair<Engine::Button*, const char*> tabs[] = {{menu.homeButotn.get(), "home"},
                                                          {menu.mapButton.get(), "area"},
                                                          {menu.settingsButton.get(), "setting"},
                                                          {menu.leaderboardButton.get(), "leaderboard"},
                                                          {menu.shopButton.get(), "shop"}};
  for (const auto& [button, name] : tabs)
    button->gameObject()->AddComponent<TutorialOverlayTransformInfo>()->uid = MenuTutorialKeys::Tab(name);
  // The leaderboard button's two looks: open, and locked with the unlock level in its tooltip.
  Engine::Transform* board = menu.leaderboardButton->transform();
  // Both looks start active; CheckLeaderboardAvailable later leaves one of them on.
  menu.leaderboardOnButton = UISystem::BuildBox(board, "On", {0.0f, 0.0f}, L::kTabButtonSize)->gameObject();
  // CheckLeaderboardAvailable looks for the tooltip on this object's first child, so the padlock
  // must remain the first thing built under it.
  Engine::RectTransform* lock = UISystem::BuildBox(board, "Locked", {0.0f, 0.0f}, L::kTabButtonSize);
  menu.leaderboardLockButton = lock->gameObject();
  // Left active: the bubble hides itself when it wakes with the menu.
  BuildLockTip(lock, "Padlock", L::kLockOffset, L::kLockTip.offset);
}

void BuildTabs(MainMenuPopup& menu, Engine::Transform* root) {
  // Created before the three panels, so it lies behind them: a tap on a panel reaches the panel,
  // and one beside it stops here when the background is switched on.
  Engine::RectTransform* background = Engine::CreateUiObject("SettingBackground", root);
  background->Stretch();
  menu.settingBackground = background->gameObject()->AddComponent<Engine::Image>();
  // Fully transparent, yet an image with zero alpha still takes part in raycasts, so raycastTarget
  // alone decides whether it blocks taps.
  menu.settingBackground->color = {0.0f, 0.0f, 0.0f, 0.0f};
  menu.settingBackground->raycastTarget = false;
  menu.tabArea = Tab(root, "TabArea", "id_ui_areas", "Areas", menu.areaContent);
  menu.tabSetting = Tab(root, "TabSetting", "id_ui_settings", "Settings", menu.settingsContent);
  menu.tabLeaderBoard = Tab(root, "TabLeaderBoard", "id_ui_leaderboard", "Leaderboard", menu.leaderboardContent);
  Engine::Transform* settings = menu.settingsContent->transform();
  // Pointers to the menu's fields, so that the loop can fill them. Their order must match
  // kToggleNames, and that table may not grow beyond this array, because the loop runs to the
  // table's size and would read past the end.
  Engine::Ref<Engine::Button>* toggles[] = {&menu.soundButton, &menu.musincButton, &menu.hintButton,
                                            &menu.notificationButton, &menu.tutorialButton};
  for (size_t i = 0; i < L::kToggleNames.size(); ++i) {
    // Stacks the switches downwards: the first sits at the starting offset, the third two spacings
    // below it.
    const Engine::Vector2 offset = L::kToggleFirstOffset - Engine::Vector2{0.0f, L::kToggleSpacing * static_cast<float>(i)};
    Engine::Text* label = nullptr;
    Engine::Button* toggle = UISystem::BuildButton(settings, std::string(L::kToggleNames[i]) + "Button", L::kToggleSprite,
                                                   offset, L::kToggleSize, "", &label);
    MenuTexts::Bind(settings->gameObject(), label, L::kToggleTexts[i], L::kToggleNames[i]);
    // Relies on BuildButton having put an Animator on the button, as the result isn't tested. The
    // controller set here is the one that receives "ToggleEnabled" from the menu.
    toggle->GetComponent<Engine::Animator>()->SetController(L::kToggleAnimator);
    UISystem::BuildSwitchFaces(toggle, L::kToggleSize);
    *toggles[i] = toggle;
  }
  SettingsTabTemplates::BuildSettingsButtons(menu, settings);
  // The version is for support questions: small, at the settings page's foot, not on every tab.
  menu.buildInfoText = UISystem::BuildTintedLabel(settings, "Version", L::kVersion.offset, L::kVersion.size, L::kVersionFontSize,
                                                  Engine::Color{0.35f, 0.3f, 0.25f});
  AreasTemplates::BuildAreasTab(menu, menu.areaContent->transform());
}

}  // namespace

// Builds padlock and bubble as siblings under the parent, padlock first, and links them through
// the trigger. The returned image carries the TooltipTrigger, which is where a caller sets the
// text.
Engine::Image* BuildLockTip(Engine::Transform* parent, const std::string& padlockName, Engine::Vector2 padlockOffset,
                            Engine::Vector2 tipOffset) {
  Engine::Image* padlock = UISystem::BuildPicture(parent, padlockName, L::kLockSprite, padlockOffset, L::kLockSize);
  // Set explicitly because the padlock has to receive the tap that opens the tip.
  padlock->raycastTarget = true;
  auto* trigger = padlock->gameObject()->AddComponent<TooltipTrigger>();
  Engine::Image* bubble = UISystem::BuildPicture(parent, "LockTip", L::kLockTipSprite, tipOffset, L::kLockTip.size);
  bubble->type = Engine::Image::Type::Sliced;
  Engine::Text* label = UISystem::BuildTintedLabel(bubble->rectTransform(), "Text", {0.0f, 0.0f}, L::kLockTip.size, L::kLockTipFontSize,
                                                   Engine::Color::white());
  bubble->gameObject()->AddComponent<Engine::CanvasGroup>();
  auto* holder = bubble->gameObject()->AddComponent<TooltipHolder>();
  holder->TooltipText = label;
  holder->isAutoHide = true;
  holder->autoHideTime = L::kLockTipSeconds;
  holder->duration = 0.5f;
  // The link is made last because the trigger is created before the bubble and its holder exist.
  trigger->tooltip = holder;
  return padlock;
}

MainMenuPopup* Build(Engine::Transform* canvas) {
  Engine::RectTransform* rootRect = Engine::CreateUiObject("MainMenuPopup", canvas);
  rootRect->Stretch();
  Engine::GameObject* root = rootRect->gameObject();
  // On an active object AddComponent would run Awake at once, while the menu's fields are still
  // empty. The matching SetActive(true) therefore has to stay behind the last assignment.
  root->SetActive(false);
  auto* background = root->AddComponent<Engine::Image>();
  background->sprite = Engine::SpriteCatalog::Find(L::kMapSprite);
  background->raycastTarget = false;
  auto* menu = root->AddComponent<MainMenuPopup>();
  menu->mainMenuInputBlocker = root->AddComponent<Engine::CanvasGroup>();
  menu->baseAnimator = root->AddComponent<Engine::Animator>();
  menu->baseAnimator->SetController(L::kMenuAnimator);
  menu->seasonalProgressBar = Engine::CreateUiObject("SeasonalProgressBar", rootRect)->gameObject();
  BuildHeader(*menu, rootRect);
  BuildPlayButton(*menu, rootRect);
  // The panels come before the tab bar so that the bar is drawn over them and the full-screen
  // settings background, and stays tappable while a tab is open.
  BuildTabs(*menu, rootRect);
  BuildTabBar(*menu, rootRect);
  // The sale badge in the shop button's corner; shown while the weekend sale runs.
  Engine::Image* sale = UISystem::BuildPicture(menu->shopButton->transform(), "SaleTag", "event_badge_sale", {58.0f, 50.0f}, {80.0f, 80.0f});
  // The badge overlaps the shop button and must not take the taps meant for it.
  sale->raycastTarget = false;
  sale->gameObject()->SetActive(false);
  menu->saleTag = sale->gameObject();
  // Gets nothing but the menu, so the buttons and containers it may need have to be in the menu's
  // fields by now.
  AreasTemplates::BuildBadges(*menu);
  root->SetActive(true);
  return menu;
}

}  // namespace Harrowind::TQV::MainMenuTemplates
