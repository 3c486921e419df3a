/*
 * Builds the object trees of the confirmation and notice popups and registers each builder under
 * its popup's name. A builder makes the common frame, attaches the popup class, stores the parts
 * it creates in that class's fields and returns the root. The notice popups get title, picture and
 * message from Notice() and then add their own buttons, bar or timer. Click handlers are not set
 * here: the popup classes connect them when they are shown, so a field left unfilled means a part
 * that does nothing.
 */
#include "ui/mainmenu/popups/ConfirmPopupTemplates.h"

#include "platform/engine/ui/HorizontalOrVerticalLayoutGroup.h"
#include "ui/framework/popups/PopupFrame.h"
#include "ui/framework/popups/PopupTemplates.h"
#include "ui/framework/templates/TemplateKit.h"
#include "ui/level/start/LevelStartTemplates.h"
#include "ui/mainmenu/popups/ConfirmPopupLayout.h"
#include "ui/mainmenu/popups/GenericConfirmPopup.h"
#include "ui/framework/widgets/TimerPanel.h"
#include "ui/mainmenu/popups/NoticePopups.h"
#include "ui/mainmenu/MenuTexts.h"

namespace Harrowind::TQV::ConfirmPopupTemplates {

namespace L = ConfirmPopupLayout;

namespace {

// One answer: a container (shown or hidden as a whole) holding its button.
Engine::GameObject* Answer(Engine::Transform* row, const std::string& name, const char* sprite, Engine::Ref<Engine::Button>& button,
                           Engine::Ref<Engine::Text>& label) {
  // The container has the button's size and is what the row's layout moves, so hiding it takes the
  // whole answer out of the row. "YesButton" gives a container named "YesButtonContainer".
  Engine::RectTransform* holder = UISystem::BuildBox(row, name + "Container", {0.0f, 0.0f}, L::kAnswerSize);
  Engine::Text* caption = nullptr;
  // The caption starts empty because GenericConfirmPopup::SetMessage writes the text from the
  // bundle each time the box is shown.
  button = UISystem::BuildButton(holder, name, sprite, {0.0f, 0.0f}, L::kAnswerSize, "", &caption);
  label = caption;
  return holder->gameObject();
}

}  // namespace

// Builds the optional parts once; SetMessage later decides which of them a given bundle shows. No
// character picture is built, which SetMessage allows for by testing the reference.
Engine::GameObject* BuildGenericConfirmPopup() {
  UISystem::PopupFrame frame = UISystem::BuildPopupFrame("GenericConfirmPopup", L::kPanelSize);
  auto* popup = UISystem::AttachPopup<GenericConfirmPopup>(frame);
  // The back key presses the close button, hidden or not; its handler says what closing means.
  popup->BackButtonType = UISystem::EBackButtonType::CloseCancel;
  // A message box has no title of its own.
  if (frame.banner) frame.banner->SetActive(false);

  popup->info = UISystem::BuildTintedLabel(frame.panel, "Message", L::kMessageOffset, L::kMessageSize, L::kMessageFontSize, L::kTextColor);
  popup->statusCodeText =
      UISystem::BuildTintedLabel(frame.panel, "StatusCode", L::kStatus.offset, L::kStatus.size, L::kStatusFontSize, L::kTextColor);
  // Stays hidden unless the bundle brings a non-empty "StatusCode".
  popup->statusCodeText->gameObject()->SetActive(false);

  Engine::RectTransform* row = UISystem::BuildBox(frame.panel, "Answers", L::kAnswerRow.offset, L::kAnswerRow.size);
  auto* layout = row->gameObject()->AddComponent<Engine::HorizontalLayoutGroup>();
  layout->spacing = L::kAnswerSpacing;
  layout->childAlignment = Engine::TextAnchor::MiddleCenter;
  // With size control and forced expansion off, the group only places the containers and leaves
  // their size alone. Two answers take 340 + 40 + 340 = 720 of the row's 800; a single one sits in
  // the middle.
  layout->childControlWidth = false;
  layout->childControlHeight = false;
  layout->childForceExpandWidth = false;
  layout->childForceExpandHeight = false;
  popup->yesButtonContainer = Answer(row, "YesButton", L::kYesSprite, popup->YesButton, popup->yesButtonText);
  popup->noButtonContainer = Answer(row, "NoButton", L::kNoSprite, popup->NoButton, popup->noButtonText);

  Engine::RectTransform* support = UISystem::BuildBox(frame.panel, "SupportContainer", L::kSupport.offset, L::kSupport.size);
  // The popup switches this container, not the button, when the bundle asks for "Support".
  popup->supportButtonContainer = support->gameObject();
  Engine::Text* supportLabel = nullptr;
  popup->supportButton = UISystem::BuildButton(support, "SupportButton", L::kSupportSprite, {0.0f, 0.0f}, L::kSupport.size,
                                               LevelStartTemplates::Localized("id_settings_support", "Support"), &supportLabel);
  // The build call passes neither size nor colour for the label, so both are set on the label it
  // hands back.
  supportLabel->fontSize = L::kSupportFontSize;
  supportLabel->color = Engine::Color::white();
  support->gameObject()->SetActive(false);
  // Done once the other parts exist, since a part added to the same parent afterwards would follow
  // it in the sibling order.
  frame.closeButton->transform()->SetAsLastSibling();
  return frame.root;
}

namespace {

// A notice: the frame with its title, a picture and a message; the popup's own parts come after.
template <typename T>
T* Notice(UISystem::PopupFrame& frame, const char* titleId, const char* title, const char* icon, const char* messageId,
          const char* message) {
  // T is the concrete popup class, so the caller can fill the fields that only this class has
  // through the returned pointer.
  auto* popup = UISystem::AttachPopup<T>(frame, UISystem::EBackButtonType::CloseCancel);
  MenuTexts::Bind(frame.root, frame.title, titleId, title);
  UISystem::BuildPicture(frame.panel, "Icon", icon, L::kNoticeIcon.offset, L::kNoticeIcon.size);
  // BuildEventDetailsPopup looks this label up again by the name "Message", so the two names must
  // stay the same.
  Engine::Text* info = UISystem::BuildTintedLabel(frame.panel, "Message", L::kNoticeMessage.offset, L::kNoticeMessage.size,
                                                  L::kMessageFontSize, L::kTextColor);
  // A null id leaves the message unbound, for a popup that writes its own text when it opens.
  if (messageId != nullptr) MenuTexts::Bind(frame.root, info, messageId, message);
  frame.closeButton->transform()->SetAsLastSibling();
  return popup;
}

// Offsets count from the panel's centre. A single button goes to x 0; a pair goes to -190 and 190,
// which leaves 380 - 340 = 40 between them.
Engine::Button* NoticeButton(UISystem::PopupFrame& frame, const std::string& name, const char* sprite, Engine::Vector2 offset,
                             const char* id, const char* fallback) {
  Engine::Text* caption = nullptr;
  Engine::Button* button = UISystem::BuildButton(frame.panel, name, sprite, offset, L::kNoticeButtonSize, "", &caption);
  // Binding has to follow the build, which is what fills in caption.
  MenuTexts::Bind(frame.root, caption, id, fallback);
  return button;
}

Engine::GameObject* BuildExitPopup() {
  UISystem::PopupFrame frame = UISystem::BuildPopupFrame("ExitPopup", L::kPanelSize);
  auto* popup = Notice<ExitPopup>(frame, "id_exit_title", "Leaving?", "menu_icon_exit", "id_exit_message",
                                  "Do you really want to leave the game?");
  // The outer edge lies at 190 + 170 = 360 from the centre, inside the panel's half width of 430.
  // ExitPopup::OnShow connects both buttons.
  popup->keepPlaying = NoticeButton(frame, "KeepPlaying", L::kYesSprite, {-L::kNoticeButtonX, L::kNoticeButtonY}, "id_exit_keep", "Keep Playing");
  popup->quitButton = NoticeButton(frame, "QuitButton", L::kNoSprite, {L::kNoticeButtonX, L::kNoticeButtonY}, "id_exit_quit", "Quit");
  return frame.root;
}

Engine::GameObject* BuildThanksPopup() {
  UISystem::PopupFrame frame = UISystem::BuildPopupFrame("ThanksPopup", L::kPanelSize);
  auto* popup = Notice<ThanksPopup>(frame, "id_thanks_title", "Thank You!", "menu_icon_thanks", "id_thanks_message",
                                    "You have played every level! New levels are on their way.");
  Engine::Text* notice = UISystem::BuildTintedLabel(frame.panel, "KidSafeNotice", L::kNoticeExtra.offset, L::kNoticeExtra.size,
                                                    L::kStatusFontSize, L::kTextColor);
  MenuTexts::Bind(frame.root, notice, "id_thanks_kidsafe", "Some features are off in kid-safe mode.");
  // ThanksPopup::OnShow shows whatever eglExpired holds while kid-safe mode is active, which is
  // why the kid-safe line goes into this field.
  popup->eglExpired = notice->gameObject();
  notice->gameObject()->SetActive(false);
  return frame.root;
}

Engine::GameObject* BuildDownloadContentPopup() {
  UISystem::PopupFrame frame = UISystem::BuildPopupFrame("DownloadContentPopup", L::kPanelSize);
  auto* popup = Notice<DownloadContentPopup>(frame, "id_download_title", "Downloading", "menu_icon_download", "id_download_message",
                                             "New content is on its way. It will be ready in a moment.");
  // The bar takes the place of the extra line but has its own size.
  Engine::RectTransform* bar = UISystem::BuildBox(frame.panel, "Progress", L::kNoticeExtra.offset, L::kProgressSize);
  UISystem::Sliced(bar->gameObject(), L::kProgressBackSprite);
  // Twelve less each way makes the fill 588 x 44 inside the 600 x 56 frame, a border of 6 on each
  // side.
  Engine::Image* fill = UISystem::BuildPicture(bar, "Fill", L::kProgressFillSprite, {0.0f, 0.0f}, L::kProgressSize - Engine::Vector2{12.0f, 12.0f});
  // The fill amount only has an effect on an image of the filled type, so the type is set along
  // with it. The bar starts out empty.
  fill->type = Engine::Image::Type::Filled;
  fill->SetFillAmount(0.0f);
  auto* progress = fill->gameObject()->AddComponent<Harrowind::TQV::RadialProgressView>();
  progress->radialImage = fill;
  // DownloadContentPopup passes the fraction of its own download to this view.
  popup->progressView = progress;
  popup->ContinueButton = NoticeButton(frame, "ContinueButton", L::kYesSprite, {0.0f, L::kNoticeButtonY}, "id_ui_continue", "Continue");
  return frame.root;
}

Engine::GameObject* BuildFacebookConfirmationPopup() {
  UISystem::PopupFrame frame = UISystem::BuildPopupFrame("FacebookConfirmationPopup", L::kPanelSize);
  auto* popup = Notice<FacebookConfirmationPopup>(frame, "id_facebook_title", "Connect", "menu_icon_facebook", "id_facebook_message",
                                                  "Connect to Facebook to keep your progress and play with friends.");
  // A press starts the sign-in; the popup closes itself once that has an outcome to report.
  popup->ContinueButton = NoticeButton(frame, "ContinueButton", L::kYesSprite, {0.0f, L::kNoticeButtonY}, "id_ui_continue", "Continue");
  return frame.root;
}

Engine::GameObject* BuildForceUpdatePopup() {
  UISystem::PopupFrame frame = UISystem::BuildPopupFrame("ForceUpdatePopup", L::kPanelSize);
  auto* popup = Notice<ForceUpdatePopup>(frame, "id_update_title", "Update", "menu_icon_download", "id_update_message",
                                         "A new version of the game is ready. Please update to keep playing.");
  // The press opens the store page and then closes the popup.
  popup->UpdateButton = NoticeButton(frame, "UpdateButton", L::kYesSprite, {0.0f, L::kNoticeButtonY}, "id_update_button", "Update");
  return frame.root;
}

Engine::GameObject* BuildEventDetailsPopup() {
  UISystem::PopupFrame frame = UISystem::BuildPopupFrame("EventDetailsPopup", L::kPanelSize);
  // No message id is given because the text comes from the bundle's "Desc" entry on opening.
  auto* popup = Notice<EventDetailsPopup>(frame, "id_event_details_title", "Event", "menu_icon_thanks", nullptr, nullptr);
  // Notice() does not return its label, so it is fetched from the panel by name.
  popup->info = frame.panel->Find("Message")->gameObject()->GetComponent<Engine::Text>();
  popup->title = frame.title;
  Engine::Text* caption = nullptr;
  // Built directly instead of through NoticeButton(), because the caption is also needed for
  // yesButtonText.
  popup->YesButton = UISystem::BuildButton(frame.panel, "YesButton", L::kYesSprite, {0.0f, L::kNoticeButtonY}, L::kNoticeButtonSize, "", &caption);
  MenuTexts::Bind(frame.root, caption, "id_ui_continue", "Continue");
  popup->yesButtonText = caption;
  // The box spans y -182 to -122. The message ends at -105 and the button begins at -205, so a
  // change to any of the three can make them overlap.
  Engine::RectTransform* timer = UISystem::BuildBox(frame.panel, "Timer", L::kNoticeTimer.offset, L::kNoticeTimer.size);
  auto* countdown = timer->gameObject()->AddComponent<UI::TimerPanel>();
  // A child of the timer's object, so that EventDetailsPopup hides banner and time together by
  // switching that one object off.
  Engine::RectTransform* banner = UISystem::BuildBox(timer, "Banner", {0.0f, 0.0f}, L::kNoticeTimer.size);
  // Decoration only, so it must not catch touches.
  UISystem::Sliced(banner->gameObject(), L::kNoticeTimerSprite)->raycastTarget = false;
  // The text box is 256 x 52, which keeps 12 at the sides and 4 above and below free of the
  // banner's edge.
  Engine::Text* time = UISystem::BuildTintedLabel(banner, "Time", {0.0f, 0.0f}, L::kNoticeTimer.size - Engine::Vector2{24.0f, 8.0f},
                                                  L::kNoticeTimerFontSize, Engine::Color::white());
  countdown->timerBanner = banner->gameObject();
  countdown->timerText = time;
  popup->timerPanel = countdown;
  return frame.root;
}

Engine::GameObject* BuildDailyQuestGiftPopup() {
  UISystem::PopupFrame frame = UISystem::BuildPopupFrame("DailyQuestGiftPopup", L::kPanelSize);
  auto* popup = Notice<DailyQuestGiftPopup>(frame, "id_dailyquest_gift_title", "Daily Gift", "menu_icon_thanks",
                                            "id_dailyquest_gift_message", "Finish all of today's quests to open the gift!");
  // This popup adds no button of its own; the frame's close button serves, and OnShow attaches to
  // it.
  popup->CloseButton = frame.closeButton;
  return frame.root;
}

}  // namespace

// In each line the label equals the name the builder gives its frame. A new popup needs a builder
// above and a line here.
void Register(PrefabGroup& group) {
  UISystem::PopupTemplates::Add(group, "GenericConfirmPopup", BuildGenericConfirmPopup);
  UISystem::PopupTemplates::Add(group, "ExitPopup", BuildExitPopup);
  UISystem::PopupTemplates::Add(group, "ThanksPopup", BuildThanksPopup);
  UISystem::PopupTemplates::Add(group, "DownloadContentPopup", BuildDownloadContentPopup);
  UISystem::PopupTemplates::Add(group, "FacebookConfirmationPopup", BuildFacebookConfirmationPopup);
  UISystem::PopupTemplates::Add(group, "ForceUpdatePopup", BuildForceUpdatePopup);
  UISystem::PopupTemplates::Add(group, "EventDetailsPopup", BuildEventDetailsPopup);
  UISystem::PopupTemplates::Add(group, "DailyQuestGiftPopup", BuildDailyQuestGiftPopup);
}

}  // namespace Harrowind::TQV::ConfirmPopupTemplates
