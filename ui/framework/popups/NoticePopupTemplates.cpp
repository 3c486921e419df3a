// The templates of the two notice popups: the lost-connection notice (try again or continue) and
// the locked-item description.
#include "platform/engine/ui/Image.h"
#include "ui/framework/popups/LockedItemPopup.h"
#include "ui/framework/popups/LostConnectionPopup.h"
#include "ui/framework/popups/PopupFrame.h"
#include "ui/framework/popups/PopupLayout.h"
#include "ui/framework/popups/PopupTemplates.h"
#include "ui/framework/templates/TemplateKit.h"

namespace UISystem::PopupTemplates {

namespace {
// An empty box around one button, so that the popup can show or hide the choice by switching a
// single object. Each holder made here gets the same size and position, so two of them under one
// panel overlap and only one should be active at a time.
Engine::GameObject* ButtonHolder(Engine::Transform* parent, const std::string& name) {
  Engine::RectTransform* holder = Engine::CreateUiObject(name, parent);
  holder->SetSizeDelta(PopupLayout::kButtonRow.size);
  holder->SetAnchoredPosition(PopupLayout::kNoticeButtonOffset);
  return holder->gameObject();
}
}  // namespace

Engine::GameObject* BuildLostConnectionPopup() {
  namespace L = PopupLayout;
  PopupFrame frame = BuildPopupFrame("LostConnectionPopup", L::kPanelSize);
  auto* popup = UISystem::AttachPopup<LostConnectionPopup>(frame);
  frame.title->text = Localized("id_ui_connection_lost", "Connection lost");
  // The popup gets no pointer to this label, so its message is set here, when the template is
  // built.
  BuildLabel(frame.panel, "Message", L::kMessageOffset, L::kMessageSize, L::kMessageFontSize,
             Localized("id_ui_check_connection", "Please check your internet connection."));
  Engine::GameObject* tryAgain = ButtonHolder(frame.panel, "TryAgain");
  popup->tryAgainContainer = tryAgain;
  popup->tryAgainButton =
      BuildButton(tryAgain->transform(), "TryAgainButton", L::kYesSprite, {0.0f, 0.0f}, L::kButtonSize,
                  Localized("id_loss_tryagain", "Try again"));
  // Lies exactly over the try again holder. The template leaves both active; the popup picks one
  // when it opens, depending on whether a retry is allowed.
  Engine::GameObject* keepGoing = ButtonHolder(frame.panel, "Continue");
  popup->continueContainer = keepGoing;
  popup->continueButton =
      BuildButton(keepGoing->transform(), "ContinueButton", L::kYesSprite, {0.0f, 0.0f}, L::kButtonSize,
                  Localized("id_win_continue", "Continue"));
  return frame.root;
}

Engine::GameObject* BuildLockedItemPopup() {
  namespace L = PopupLayout;
  PopupFrame frame = BuildPopupFrame("LockedItemPopup", L::kPanelSize);
  auto* popup = UISystem::AttachPopup<LockedItemPopup>(frame);
  popup->title = frame.title;
  frame.title->text = Localized("id_ui_locked", "Locked");

  // The background, the frame and the icon hang from this one object, so switching it off hides
  // the whole item picture. The title, description and button stay outside it.
  Engine::GameObject* regular = Engine::CreateUiObject("RegularBundle", frame.panel)->gameObject();
  popup->regularBundle = regular;
  Engine::RectTransform* background = Engine::CreateUiObject("ItemBackground", regular->transform());
  background->SetSizeDelta(L::kNoticeIcon.size);
  background->SetAnchoredPosition(L::kNoticeIcon.offset);
  background->gameObject()->AddComponent<Engine::Image>()->SetSprite(L::kItemFrameSprite);
  popup->itemBackground = background->gameObject();
  // Has the background's size and position but gets no image here, only a rectangle that the popup
  // can switch on and off.
  Engine::RectTransform* frameRect = Engine::CreateUiObject("ItemFrame", regular->transform());
  frameRect->SetSizeDelta(L::kNoticeIcon.size);
  frameRect->SetAnchoredPosition(L::kNoticeIcon.offset);
  popup->itemFrame = frameRect->gameObject();
  Engine::RectTransform* icon = Engine::CreateUiObject("Icon", regular->transform());
  icon->SetSizeDelta(L::kIconSize);
  icon->SetAnchoredPosition(L::kNoticeIcon.offset);
  // Left without a sprite: the template can't know which item will be shown.
  popup->icon = icon->gameObject()->AddComponent<Engine::Image>();

  // Offsets count upwards from the panel's centre, so -80 places the text below the middle, clear
  // of the title. It stays empty until the popup is given a description.
  popup->description = BuildLabel(frame.panel, "Description", {0.0f, -80.0f}, L::kMessageSize, L::kMessageFontSize);
  // Sits directly on the panel, without a holder, because there is no second button to swap it
  // with.
  popup->playOnButton =
      BuildButton(frame.panel, "PlayOnButton", L::kYesSprite, L::kNoticeButtonOffset, L::kButtonSize, Localized("id_ui_17", "OK"));
  return frame.root;
}

}  // namespace UISystem::PopupTemplates
