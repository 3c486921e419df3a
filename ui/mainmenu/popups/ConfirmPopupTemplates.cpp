#include "ui/mainmenu/popups/ConfirmPopupTemplates.h"

#include "platform/engine/ui/HorizontalOrVerticalLayoutGroup.h"
#include "ui/framework/popups/PopupFrame.h"
#include "ui/framework/popups/PopupTemplates.h"
#include "ui/level/start/LevelStartTemplates.h"
#include "ui/mainmenu/popups/ConfirmPopupLayout.h"
#include "ui/mainmenu/popups/GenericConfirmPopup.h"

namespace Harrowind::TQV::ConfirmPopupTemplates {

namespace L = ConfirmPopupLayout;

namespace {

// One answer: a container (shown or hidden as a whole) holding its button.
Engine::GameObject* Answer(Engine::Transform* row, const std::string& name, const char* sprite, Engine::Ref<Engine::Button>& button,
                           Engine::Ref<Engine::Text>& label) {
  Engine::RectTransform* holder = UISystem::BuildBox(row, name + "Container", {0.0f, 0.0f}, L::kAnswerSize);
  Engine::Text* caption = nullptr;
  button = UISystem::BuildButton(holder, name, sprite, {0.0f, 0.0f}, L::kAnswerSize, "", &caption);
  caption->color = Engine::Color::white();
  label = caption;
  return holder->gameObject();
}

}  // namespace

Engine::GameObject* BuildGenericConfirmPopup() {
  UISystem::PopupFrame frame = UISystem::BuildPopupFrame("GenericConfirmPopup", L::kPanelSize);
  auto* popup = frame.root->AddComponent<GenericConfirmPopup>();
  popup->content = frame.content;
  popup->closeButton = frame.closeButton;
  popup->baseAnimator = frame.animator;
  // The back key presses the close button, hidden or not; its handler says what closing means.
  popup->BackButtonType = UISystem::EBackButtonType::CloseCancel;
  // A message box has no title of its own.
  if (frame.banner) frame.banner->SetActive(false);

  popup->info = UISystem::BuildLabel(frame.panel, "Message", L::kMessageOffset, L::kMessageSize, L::kMessageFontSize);
  popup->info->color = L::kTextColor;
  popup->statusCodeText = UISystem::BuildLabel(frame.panel, "StatusCode", L::kStatusOffset, L::kStatusSize, L::kStatusFontSize);
  popup->statusCodeText->color = L::kTextColor;
  popup->statusCodeText->gameObject()->SetActive(false);

  Engine::RectTransform* row = UISystem::BuildBox(frame.panel, "Answers", L::kAnswerRowOffset, L::kAnswerRowSize);
  auto* layout = row->gameObject()->AddComponent<Engine::HorizontalLayoutGroup>();
  layout->spacing = L::kAnswerSpacing;
  layout->childAlignment = Engine::TextAnchor::MiddleCenter;
  layout->childControlWidth = false;
  layout->childControlHeight = false;
  layout->childForceExpandWidth = false;
  layout->childForceExpandHeight = false;
  popup->yesButtonContainer = Answer(row, "YesButton", L::kYesSprite, popup->YesButton, popup->yesButtonText);
  popup->noButtonContainer = Answer(row, "NoButton", L::kNoSprite, popup->NoButton, popup->noButtonText);

  Engine::RectTransform* support = UISystem::BuildBox(frame.panel, "SupportContainer", L::kSupportOffset, L::kSupportSize);
  popup->supportButtonContainer = support->gameObject();
  Engine::Text* supportLabel = nullptr;
  popup->supportButton = UISystem::BuildButton(support, "SupportButton", L::kSupportSprite, {0.0f, 0.0f}, L::kSupportSize,
                                               LevelStartTemplates::Localized("id_settings_support", "Support"), &supportLabel);
  supportLabel->fontSize = L::kSupportFontSize;
  supportLabel->color = Engine::Color::white();
  support->gameObject()->SetActive(false);
  frame.closeButton->transform()->SetAsLastSibling();
  return frame.root;
}

void Register(PrefabGroup& group) { UISystem::PopupTemplates::Add(group, "GenericConfirmPopup", BuildGenericConfirmPopup); }

}  // namespace Harrowind::TQV::ConfirmPopupTemplates
