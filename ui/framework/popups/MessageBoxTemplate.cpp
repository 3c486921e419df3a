// The "MessageBox" template: title banner, optional icon, message, a row of yes / no buttons and a
// close button. The no button is hidden until a no text is given.
#include "platform/engine/ui/HorizontalOrVerticalLayoutGroup.h"
#include "platform/engine/ui/Image.h"
#include "ui/framework/popups/MessageBox.h"
#include "ui/framework/popups/PopupFrame.h"
#include "ui/framework/popups/PopupLayout.h"
#include "ui/framework/popups/PopupTemplates.h"

namespace UISystem::PopupTemplates {

Engine::GameObject* BuildMessageBox() {
  namespace L = PopupLayout;
  PopupFrame frame = BuildPopupFrame("MessageBox", L::kPanelSize);
  // A box is shown as soon as it exists; the frame's content starts visible.
  auto* box = frame.root->AddComponent<MessageBox>();
  box->baseAnimator = frame.animator;
  box->closeButton = frame.closeButton;
  box->title = frame.title;
  box->bannerContainer = frame.banner;

  Engine::RectTransform* icon = Engine::CreateUiObject("Icon", frame.panel);
  icon->SetSizeDelta(L::kIconSize);
  icon->SetAnchoredPosition(L::kIconOffset);
  icon->gameObject()->AddComponent<Engine::Image>()->SetSprite(L::kIconSprite);
  box->iconContainer = icon->gameObject();

  box->info = BuildLabel(frame.panel, "Message", L::kMessageOffset, L::kMessageSize, L::kMessageFontSize);

  Engine::RectTransform* row = Engine::CreateUiObject("Buttons", frame.panel);
  row->SetSizeDelta(L::kButtonRow.size);
  row->SetAnchoredPosition(L::kButtonRow.offset);
  auto* layout = row->gameObject()->AddComponent<Engine::HorizontalLayoutGroup>();
  layout->spacing = L::kButtonSpacing;
  layout->childAlignment = Engine::TextAnchor::MiddleCenter;
  layout->childControlWidth = false;
  layout->childControlHeight = false;
  layout->childForceExpandWidth = false;
  layout->childForceExpandHeight = false;
  box->buttonContainer = row->gameObject();

  Engine::Text* yesLabel = nullptr;
  box->YesButton = BuildButton(row, "YesButton", L::kYesSprite, {0.0f, 0.0f}, L::kButtonSize, "OK", &yesLabel);
  box->yesButtonText = yesLabel;
  Engine::Text* noLabel = nullptr;
  box->NoButton = BuildButton(row, "NoButton", L::kNoSprite, {0.0f, 0.0f}, L::kButtonSize, "Cancel", &noLabel);
  box->noButtonText = noLabel;
  box->NoButton->gameObject()->SetActive(false);
  return frame.root;
}

}  // namespace UISystem::PopupTemplates
