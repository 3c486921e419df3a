/*
 * Assembles the two start-up gates in code and leaves them deactivated. Place makes the canvas and
 * calls the two builders; both start from Frame for the panel, title, picture and fade, then add
 * the popup component and fill its animator, button and input fields. The popups' own Start and
 * OnShow bind listeners to whatever those fields hold, so the fields must be filled before the
 * object is first activated.
 */
#include "platform/engine/ui/UiPlace.h"
#include "ui/mainmenu/gates/GateTemplates.h"

#include <string>

#include "platform/engine/Object.h"
#include "platform/engine/ui/Canvas.h"
#include "platform/engine/ui/CanvasScaler.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/InputField.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/engine/ui/Text.h"
#include "session/hub/GameManager.h"
#include "ui/framework/popups/PopupFrame.h"
#include "ui/framework/popups/PopupLayout.h"
#include "ui/framework/templates/TemplateKit.h"
#include "ui/mainmenu/MenuTemplateKit.h"
#include "ui/mainmenu/MenuTexts.h"
#include "ui/mainmenu/gates/PrivacyGates.h"

namespace Harrowind::TQV::GateTemplates {

namespace {

// Above the popups (100) and the loading screen (150), below the error dialogs (200), which may
// tell of a failed start.
constexpr int32_t kGateSortingOrder = 180;
constexpr Engine::Vector2 kPanelSize{900.0f, 1100.0f};
constexpr Engine::Color kInk{0.2f, 0.2f, 0.2f};
constexpr Engine::Vector2 kIconOffset{0.0f, 270.0f};
constexpr Engine::Vector2 kIconSize{220.0f, 220.0f};
constexpr Engine::Vector2 kMessageOffset{0.0f, 30.0f};
constexpr Engine::Vector2 kMessageSize{780.0f, 240.0f};
constexpr int32_t kMessageFontSize = 40;
constexpr Engine::Vector2 kLinkSize{400.0f, 110.0f};
constexpr float kLinkY = -170.0f;
// The links stand at -210 and +210, so their centres are 420 apart; at 400 wide each, 20 units
// stay free between them. A kLinkSize wider than 420 would make them overlap.
constexpr float kLinkX = 210.0f;
constexpr Engine::UiPlace kMainButton{{0.0f, -380.0f}, {520.0f, 140.0f}};
// Sits in about the row the page links have in the consent popup, above the same main button, so
// the two gates share one layout.
constexpr Engine::UiPlace kAgeField{{0.0f, -160.0f}, {360.0f, 130.0f}};
constexpr int32_t kAgeFontSize = 64;
constexpr const char* kGateAnimator = "GateWindow";  // data/Animators

// Returns the frame still active: the caller adds its component and children first and hides the
// root last.
UISystem::PopupFrame Frame(const std::string& name, Engine::Transform* parent, const char* titleId, const char* title,
                           const char* icon) {
  UISystem::PopupFrame frame = UISystem::BuildPopupFrame(name, kPanelSize);
  // A gate fades in and out where it stands: a button that grew under a finger pressed on it as
  // the gate opened would lose the tap.
  frame.animator->SetController(kGateAnimator);
  // False keeps the frame's local placement instead of its world placement, so the gate is laid
  // out relative to its new parent.
  frame.root->transform()->SetParent(parent, false);
  MenuTexts::Bind(frame.root, frame.title, titleId, title);
  // Nothing closes a gate but its answer.
  frame.closeButton->gameObject()->SetActive(false);
  UISystem::BuildPicture(frame.panel, "Icon", icon, kIconOffset, kIconSize);
  return frame;
}

// The page links' captions stay on one line: long words shrink the text instead of breaking it.
void OneLine(Engine::Text* caption) {
  // Clear of the button's rounded ends.
  caption->rectTransform()->SetOffsetMin({30.0f, 0.0f});
  caption->rectTransform()->SetOffsetMax({-30.0f, 0.0f});
  // The size the builder gave becomes the upper limit, so best fit can shrink a caption but not
  // enlarge it.
  caption->resizeTextMaxSize = caption->fontSize;
  caption->resizeTextMinSize = UISystem::PopupLayout::kSmallestFontSize;
  caption->resizeTextForBestFit = true;
  caption->horizontalOverflow = Engine::HorizontalWrapMode::Overflow;
}

}  // namespace

Engine::GameObject* BuildConsentPopup(Engine::Transform* parent) {
  UISystem::PopupFrame frame = Frame("GDPRPopup", parent, "id_gdpr_title", "Welcome!", "menu_icon_privacy");
  // The popup's quitButton stays empty, since the frame's close button is off; accepting is the
  // player's way out.
  auto* popup = frame.root->AddComponent<GDPRPopup>();
  popup->baseAnimator = frame.animator;
  // On the panel, so that they grow and fade in with it; the start-up step finds the accept button by its name.
  Engine::Transform* root = frame.panel;
  BuildBoundLabel(frame.root, frame.panel, "Message", kMessageOffset, kMessageSize, kMessageFontSize, kInk, "id_gdpr_message",
                  "Please read and accept our Terms of Service and Privacy Policy to play.");
  Engine::Text* caption = nullptr;
  // The last argument hands back the button's label. The same variable serves the second link, so
  // OneLine has to run before the next build overwrites it.
  popup->termsofServiceButton = BuildBoundButton(frame.root, root, "termsofServiceButton", "popup_button_no", {-kLinkX, kLinkY}, kLinkSize,
                                                 "id_gdpr_terms", "Terms of Service", 0, &caption);
  OneLine(caption);
  popup->privacyPolicyButton = BuildBoundButton(frame.root, root, "privacyPolicyButton", "popup_button_no", {kLinkX, kLinkY}, kLinkSize,
                                                "id_gdpr_privacy", "Privacy Policy", 0, &caption);
  OneLine(caption);
  popup->acceptButton = BuildBoundButton(frame.root, root, "acceptButton", "popup_button_yes", kMainButton.offset, kMainButton.size,
                                         "id_gdpr_accept", "Accept");
  // The layout closes the popup on accept; what waits for the consent binds the button too.
  const Engine::Ref<GDPRPopup> self(popup);
  // GDPRPopup::Start leaves acceptButton alone, so without this listener an accepted popup would
  // stay on the screen.
  popup->acceptButton->onClick.AddListener([self] { if (self) self->CloseAnimation(); });
  // Hidden before a frame has run, so Start and its "Open" trigger wait for the first activation.
  frame.root->SetActive(false);
  return frame.root;
}

// Offers a typed age and leaves the month and year dropdowns empty, so
// AgeVerificationPopup::CloseAnimation takes its AgeInput branch for this popup.
Engine::GameObject* BuildAgePopup(Engine::Transform* parent) {
  UISystem::PopupFrame frame = Frame("AgeVerificationPopup", parent, "id_age_title", "How old are you?", "menu_icon_age");
  auto* popup = frame.root->AddComponent<AgeVerificationPopup>();
  popup->baseAnimator = frame.animator;
  Engine::Transform* root = frame.panel;
  BuildBoundLabel(frame.root, frame.panel, "Message", kMessageOffset, kMessageSize, kMessageFontSize, kInk, "id_age_message",
                  "Please enter your age.");

  Engine::RectTransform* field = UISystem::BuildBox(root, "AgeInput", kAgeField.offset, kAgeField.size);
  UISystem::Sliced(field->gameObject(), "popup_input_field");
  auto* input = field->gameObject()->AddComponent<Engine::InputField>();
  Engine::Text* typed = UISystem::BuildTintedLabel(field, "Text", {0.0f, 0.0f}, kAgeField.size, kAgeFontSize, kInk);
  input->textComponent = typed;
  // The hint fills the same box as the typed text, in the smaller message size, and is recoloured
  // below so that it does not pass for an answer.
  Engine::Text* hint =
      BuildBoundLabel(frame.root, field, "Placeholder", {0.0f, 0.0f}, kAgeField.size, kMessageFontSize, kInk, "id_age_placeholder", "Age");
  hint->color = {0.45f, 0.45f, 0.45f};
  input->placeholder = hint;
  popup->AgeInput = input;

  popup->quitButton =
      BuildBoundButton(frame.root, root, "quitButton", "popup_button_yes", kMainButton.offset, kMainButton.size, "id_age_confirm", "OK");
  // Same place, size and caption as quitButton: the popup swaps the two as the entry becomes valid
  // or not, which looks like one button changing colour. If one is moved, the other must follow.
  Engine::Button* greyed =
      BuildBoundButton(frame.root, root, "disabledButton", "popup_button_yes", kMainButton.offset, kMainButton.size, "id_age_confirm", "OK");
  if (auto* face = greyed->GetComponent<Engine::Image>()) face->color = {0.55f, 0.55f, 0.55f};
  popup->disabledButton = greyed;
  frame.root->SetActive(false);
  return frame.root;
}

void Place(::GameManager& manager) {
  // Created without a parent, because DontDestroyOnLoad works on root objects; the popups survive
  // scene changes as children of this canvas.
  Engine::RectTransform* canvas = Engine::CreateUiObject("PrivacyGateCanvas");
  auto* drawn = canvas->gameObject()->AddComponent<Engine::Canvas>();
  drawn->sortingOrder = kGateSortingOrder;
  // Expand enlarges the canvas beyond its reference size on screens of another shape, so it adds
  // room at the edges rather than cropping the panel.
  canvas->gameObject()->AddComponent<Engine::CanvasScaler>()->screenMatchMode = Engine::CanvasScaler::ScreenMatchMode::Expand;
  Engine::Object::DontDestroyOnLoad(canvas->gameObject());
  manager.GDPRPopup = BuildConsentPopup(canvas);
  manager.AgeVerificationPopup = BuildAgePopup(canvas);
}

}  // namespace Harrowind::TQV::GateTemplates
