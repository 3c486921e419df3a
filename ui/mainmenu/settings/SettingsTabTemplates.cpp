/*
 * Builds the settings tab's buttons and the language popup in code and stores the created objects
 * in the fields of MainMenuSettings and LanguagePopup. BuildSettingsButtons works on an existing
 * content object and links the new component to the menu, while BuildLanguagePopup makes a
 * free-standing root that Register offers under a label. IconButton does the shared work of the
 * tab's buttons. Objects that depend on the player's state are created here too, and other code
 * shows or hides them later.
 */
#include "platform/engine/ui/UiPlace.h"
#include "ui/mainmenu/settings/SettingsTabTemplates.h"

#include <string>

#include "platform/engine/ui/GridLayoutGroup.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/RectTransform.h"
#include "tuning/localization/LanguageChange.h"
#include "ui/framework/popups/PopupFrame.h"
#include "ui/framework/popups/PopupTemplates.h"
#include "ui/framework/templates/TemplateKit.h"
#include "ui/mainmenu/MainMenuPopup.h"
#include "ui/mainmenu/MenuTexts.h"
#include "ui/mainmenu/settings/LanguagePopup.h"
#include "ui/mainmenu/settings/MainMenuSettings.h"

namespace Harrowind::TQV::SettingsTabTemplates {

namespace {

// Offsets from the tab's centre, below the main menu's five switches.
constexpr Engine::Vector2 kWideSize{440.0f, 120.0f};
// Two columns at -235 and 235 with buttons 440 wide: the inner edges lie 15 from the centre, which
// leaves a gap of 30.
constexpr float kColumnX = 235.0f;
// The four rows are 140 apart, from -130 down to -550. Buttons 120 high leave 20 between the two
// wide rows, so a taller button needs new row values.
constexpr float kProfileRowY = -130.0f;
constexpr float kSupportRowY = -270.0f;
constexpr Engine::Vector2 kSmallSize{290.0f, 110.0f};
// Three columns at -305, 0 and 305 with buttons 290 wide leave gaps of 15. The outer edge at 450
// stays close to the wide rows' 455.
constexpr float kSmallColumnX = 305.0f;
constexpr float kSignInRowY = -410.0f;
constexpr float kSurveyRowY = -550.0f;
// The survey row's x formula is centred for three slots; another count also needs a change there.
constexpr int32_t kSurveySlots = 3;
constexpr Engine::Vector2 kIconSize{84.0f, 84.0f};
// Distance from the button's left edge to the icon's centre. An icon 84 wide therefore starts 16
// inside the edge.
constexpr float kIconInset = 58.0f;
constexpr int32_t kButtonFontSize = 38;
constexpr Engine::Vector2 kDotSize{56.0f, 56.0f};
constexpr Engine::Vector2 kNewBannerSize{150.0f, 60.0f};

constexpr Engine::Vector2 kLanguagePanelSize{900.0f, 1340.0f};
// Eight cells in two columns fill 2 * 380 + 30 = 790 by 4 * 170 + 3 * 30 = 770, which fits the 800
// by 800 grid box. A ninth language would need a fifth row and 970 in height.
constexpr Engine::Vector2 kLanguageCell{380.0f, 170.0f};
constexpr Engine::Vector2 kLanguageSpacing{30.0f, 30.0f};
constexpr Engine::UiPlace kLanguageGrid{{0.0f, 30.0f}, {800.0f, 800.0f}};
constexpr Engine::Vector2 kContinueOffset{0.0f, -540.0f};
constexpr Engine::Vector2 kContinueSize{460.0f, 140.0f};
constexpr int32_t kLanguageFontSize = 50;

// A button with an icon at its left and a label filling the rest.
Engine::Button* IconButton(Engine::GameObject* screen, Engine::Transform* parent, const std::string& name, const char* sprite,
                           const char* icon, Engine::Vector2 offset, Engine::Vector2 size, const char* id, const char* fallback,
                           Engine::Text** label = nullptr, Engine::Image** picture = nullptr) {
  // The built-in caption stays empty because the button gets its own label below, shifted to make
  // room for the icon.
  Engine::Button* button = UISystem::BuildButton(parent, name, sprite, offset, size, "");
  Engine::Image* image = UISystem::BuildPicture(button->transform(), "Icon", icon, {-size.x / 2.0f + kIconInset, 0.0f}, kIconSize);
  // The label is centred at 58 to the right of the middle. At width 440 it is 314 wide and spans
  // -99 to 215, clear of the icon, which ends at -120, and 5 short of the right edge.
  const float textWidth = size.x - kIconInset * 2.0f - 10.0f;
  Engine::Text* text = UISystem::BuildTintedLabel(button->transform(), "Label", {kIconInset, 0.0f}, {textWidth, size.y - 16.0f},
                                                  kButtonFontSize, Engine::Color::white());
  // Without an id the label is left unbound and the fallback is unused, so the caller has to set
  // the text through the label pointer.
  if (id != nullptr) MenuTexts::Bind(screen, text, id, fallback);
  if (label != nullptr) *label = text;
  if (picture != nullptr) *picture = image;
  return button;
}

}  // namespace

// The component goes on the content object itself, which is also the screen that the texts are
// bound to. Each call adds another component and another set of buttons, so call it once per
// content.
MainMenuSettings* BuildSettingsButtons(MainMenuPopup& menu, Engine::Transform* content) {
  Engine::GameObject* screen = content->gameObject();
  auto* settings = screen->AddComponent<MainMenuSettings>();

  // The profile button: the player's avatar, with its new-avatar dot, glow and banner.
  Engine::Image* avatar = nullptr;
  settings->changeUsernameButton = IconButton(screen, content, "ProfileButton", "popup_button_yes", "menu_avatar_default",
                                              {-kColumnX, kProfileRowY}, kWideSize, "id_settings_profile", "Profile", nullptr, &avatar);
  settings->playerAvatar = avatar;
  Engine::Transform* profile = settings->changeUsernameButton->transform();
  // Centred on the avatar icon: 130 against the icon's 84 leaves a rim of 23 on each side.
  Engine::Image* glow = UISystem::BuildPicture(profile, "NewAvatarHighlight", "menu_highlight",
                                               {-kWideSize.x / 2.0f + kIconInset, 0.0f}, {130.0f, 130.0f});
  // The glow is created after the icon and the label. Moving it to the front of the sibling order
  // makes it draw beneath them instead of over the avatar.
  glow->transform()->SetAsFirstSibling();
  settings->newAvatarHeilighter = glow->gameObject();
  // Set 14 in from the top right corner, at (206, 46). With a size of 56 the dot sticks out 14
  // beyond both edges.
  settings->palyerProfileNotificationDot =
      UISystem::BuildPicture(profile, "NotificationDot", "hud_badge", {kWideSize.x / 2.0f - 14.0f, kWideSize.y / 2.0f - 14.0f}, kDotSize)
          ->gameObject();
  Engine::Image* banner = UISystem::BuildPicture(profile, "NewBanner", "menu_new_banner",
                                                 {-kWideSize.x / 2.0f + 70.0f, kWideSize.y / 2.0f - 4.0f}, kNewBannerSize);
  Engine::Text* newText =
      UISystem::BuildTintedLabel(banner->transform(), "Label", {0.0f, 2.0f}, {130.0f, 46.0f}, 30, Engine::Color::white());
  MenuTexts::Bind(screen, newText, "id_settings_new", "New!");
  settings->newBanner = banner->gameObject();

  settings->languageChangeButton = IconButton(screen, content, "LanguageButton", "popup_button_yes", "menu_icon_language",
                                              {kColumnX, kProfileRowY}, kWideSize, "id_settings_language", "Language");
  Engine::Text* support = nullptr;
  settings->GetSupport = IconButton(screen, content, "SupportButton", "popup_button_no", "menu_icon_support",
                                    {-kColumnX, kSupportRowY}, kWideSize, nullptr, nullptr, &support);
  // A starting text. The caption varies, for instance with kid-safe mode, so no id is bound and
  // the field below lets other code rewrite it.
  support->text = "Support";
  settings->getSupportText = support;
  settings->privacyPolicyButton = IconButton(screen, content, "PrivacyPolicyButton", "popup_button_no", "menu_icon_privacy",
                                             {kColumnX, kSupportRowY}, kWideSize, "id_settings_privacy", "Privacy Policy");

  // Sign-in and consent: shown only where their services say so.
  Engine::RectTransform* facebook = UISystem::BuildBox(content, "FacebookHolder", {-kSmallColumnX, kSignInRowY}, kSmallSize);
  // The holder, not the button, is what gets switched for visibility. The button sits at its
  // centre with the same size and disappears along with it.
  settings->facebookHolder = facebook->gameObject();
  Engine::Text* facebookText = nullptr;
  settings->facebookConnectButton = IconButton(screen, facebook, "FacebookButton", "popup_button_no", "menu_icon_facebook",
                                               {0.0f, 0.0f}, kSmallSize, nullptr, nullptr, &facebookText);
  facebookText->text = "Facebook";
  settings->facebookConnectText = facebookText;
  Engine::Text* googleText = nullptr;
  Engine::Button* google = IconButton(screen, content, "GooglePlayButton", "popup_button_no", "menu_icon_google", {0.0f, kSignInRowY},
                                      kSmallSize, nullptr, nullptr, &googleText);
  googleText->text = "Google Play";
  settings->googlePlayGamesConnectText = googleText;
  // One button is reachable in three ways: as an object for showing and hiding, as a button on the
  // settings, and as a button on the menu. Replacing it means updating all three.
  settings->googleLoginButton = google->gameObject();
  settings->googlePlayConnectButton = google;
  menu.googlePlayConnect = google;
  settings->consentButton = IconButton(screen, content, "ConsentButton", "popup_button_no", "menu_icon_consent",
                                       {kSmallColumnX, kSignInRowY}, kSmallSize, "id_settings_consent", "Ad Choices");
  // Starts hidden, so it stays out of sight until other code finds that consent applies.
  settings->consentButton->gameObject()->SetActive(false);

  for (int32_t slot = 0; slot < kSurveySlots; ++slot) {
    // Slots 0, 1 and 2 land at -305, 0 and 305.
    const float x = static_cast<float>(slot - 1) * kSmallColumnX;
    Engine::Button* survey = IconButton(screen, content, "SurveyButton" + std::to_string(slot), "popup_button_yes", "menu_icon_survey",
                                        {x, kSurveyRowY}, kSmallSize, "id_settings_survey", "Survey");
    // Hidden until a survey is assigned. The push order below is left to right, and surveys fill
    // the slots in that order.
    survey->gameObject()->SetActive(false);
    settings->surveyButtons.push_back(survey);
  }
  // Set last, once the fields above are filled, so whoever reaches the settings through the menu
  // finds the buttons in place.
  menu.mainMenuSettings = settings;
  return settings;
}

// Builds the whole popup and returns its root. The texts are bound to that root, and the fields of
// LanguagePopup point to objects beneath it.
Engine::GameObject* BuildLanguagePopup() {
  UISystem::PopupFrame frame = UISystem::BuildPopupFrame("LanguagePopup", kLanguagePanelSize);
  auto* popup = frame.root->AddComponent<LanguagePopup>();
  popup->content = frame.content;
  popup->baseAnimator = frame.animator;
  MenuTexts::Bind(frame.root, frame.title, "id_settings_language", "Language");
  // The continue button closes; no close button.
  frame.closeButton->gameObject()->SetActive(false);

  Engine::RectTransform* grid = UISystem::BuildBox(frame.panel, "Languages", kLanguageGrid.offset, kLanguageGrid.size);
  auto* layout = grid->gameObject()->AddComponent<Engine::GridLayoutGroup>();
  layout->cellSize = kLanguageCell;
  layout->spacing = kLanguageSpacing;
  layout->constraint = Engine::GridLayoutGroup::Constraint::FixedColumnCount;
  layout->constraintCount = 2;
  layout->childAlignment = Engine::TextAnchor::MiddleCenter;
  // The language buttons belong under this grid, which places its children in two columns by
  // itself.
  popup->buttonHolder = grid;

  // One language's button, copied eight times: its glow while it is the game's language.
  Engine::RectTransform* prefab = UISystem::BuildBox(frame.panel, "LanguageButtonPrefab", {0.0f, 0.0f}, kLanguageCell);
  // The prefab hangs from the panel and not from the grid, so it takes up no cell and isn't found
  // among the holder's language buttons.
  auto* change = prefab->gameObject()->AddComponent<LanguageChange>();
  // Created before the button so that it lies underneath. Being 24 larger it shows as a border of
  // 12, and the spacing of 30 keeps the borders of two neighbours apart.
  Engine::Image* selected = UISystem::BuildPicture(prefab, "Selected", "menu_language_selected", {0.0f, 0.0f}, kLanguageCell + Engine::Vector2{24.0f, 24.0f});
  change->specialBg = selected->gameObject();
  Engine::Text* title = nullptr;
  change->languageButton = UISystem::BuildButton(prefab, "Button", "popup_button_no", {0.0f, 0.0f}, kLanguageCell, "", &title);
  title->fontSize = kLanguageFontSize;
  change->title = title;
  // Hidden because it serves as a pattern and would otherwise show in the middle of the panel.
  prefab->gameObject()->SetActive(false);
  popup->languageChangeButtonPrefab = prefab->gameObject();

  Engine::Text* continueText = nullptr;
  popup->continueButton = UISystem::BuildButton(frame.panel, "ContinueButton", "popup_button_yes", kContinueOffset, kContinueSize, "", &continueText);
  MenuTexts::Bind(frame.root, continueText, "id_ui_continue", "Continue");
  return frame.root;
}

// Passes the builder function, not a finished popup. The label must match the one the popup is
// opened with.
void Register(PrefabGroup& group) { UISystem::PopupTemplates::Add(group, "LanguagePopup", BuildLanguagePopup); }

}  // namespace Harrowind::TQV::SettingsTabTemplates
