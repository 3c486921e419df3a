/*
 * Builds popup object trees in code and adds a builder for each to a prefab group. A builder makes
 * the shared frame through Frame, which also attaches the popup's component, then adds a text with
 * Message and a button with MainButton, and returns the frame's root. The parts that the popup's
 * code uses later are stored in its fields on the way. Texts that depend on a survey stay empty
 * here and are written when the popup is shown.
 */
#include "platform/engine/ui/UiPlace.h"
#include "ui/framework/widgets/SurveyPopupTemplates.h"

#include <string>

#include "platform/engine/ui/Image.h"
#include "ui/framework/popups/PopupFrame.h"
#include "ui/framework/popups/PopupLayout.h"
#include "ui/framework/popups/PopupTemplates.h"
#include "ui/framework/presentation/UIOutline.h"
#include "ui/framework/templates/TemplateKit.h"
#include "ui/framework/widgets/SurveyPopups.h"

namespace Harrowind::TQV::SurveyPopupTemplates {

namespace {

namespace L = UISystem::PopupLayout;
using UISystem::PopupTemplates::Localized;

// The note and the reward icon share the height -115, which puts them in one row below the message
// at 60.
constexpr Engine::Vector2 kNoteOffset{0.0f, -115.0f};
constexpr Engine::Vector2 kNoteSize{740.0f, 80.0f};
constexpr int32_t kNoteFontSize = 34;
constexpr Engine::UiPlace kRewardIcon{{-300.0f, -115.0f}, {80.0f, 80.0f}};
constexpr Engine::Vector2 kTextOffset{0.0f, 60.0f};
constexpr Engine::Color kTitleOutline{0.22f, 0.08f, 0.36f, 1.0f};

// Hands back the popup and fills the caller's frame too, because the builders go on to use its
// title, panel and root. The frame must be built before the popup is attached to it.
template <typename Popup>
Popup* Frame(const std::string& name, UISystem::PopupFrame& frame) {
  frame = UISystem::BuildPopupFrame(name, L::kPanelSize);
  auto* popup = UISystem::AttachPopup<Popup>(frame);
  return popup;
}

Engine::Text* Message(UISystem::PopupFrame& frame, const std::string& text) {
  return UISystem::BuildLabel(frame.panel, "Message", kTextOffset, L::kMessageSize, L::kMessageFontSize, text);
}

// The main button has the same sprite, place and size in every popup built here; just its name and
// text differ.
Engine::Button* MainButton(UISystem::PopupFrame& frame, const std::string& name, const std::string& text) {
  return UISystem::BuildButton(frame.panel, name, L::kYesSprite, L::kNoticeButtonOffset, L::kButtonSize, text);
}

Engine::GameObject* BuildPromoteNewVersion() {
  UISystem::PopupFrame frame;
  auto* popup = Frame<PromoteNewVersionPopup>("PromoteNewVersionPopup", frame);
  // The title and message are kept in fields because PromoteNewVersionPopup::InitializePopup
  // replaces them when the popup's arguments bring texts that are not empty.
  popup->titleTextField = frame.title;
  frame.title->text = Localized("id_newversion_title", "New version!");
  // The notice's title stands out from its banner with a dark outline.
  auto* outline = frame.title->gameObject()->AddComponent<Harrowind::Effects::UIOutline>();
  outline->SetOutlineColour(kTitleOutline);
  outline->SetOutlineSize({2.0f, 2.0f});
  popup->messageTextField =
      Message(frame, Localized("id_newversion_message", "A new version of the game is ready, with new levels and fixes."));
  popup->getUpdateButton = MainButton(frame, "GetUpdateButton", Localized("id_newversion_button", "Update"));
  return frame.root;
}

// The title and message are not stored in the popup, whose own code changes neither; the button
// needs a field so that a listener can be bound to it.
Engine::GameObject* BuildRateus() {
  UISystem::PopupFrame frame;
  auto* popup = Frame<RateusPopup>("RateusPopup", frame);
  frame.title->text = Localized("id_rateus_title", "Enjoying the game?");
  Message(frame, Localized("id_rateus_message", "Rate us in the store and tell other players!"));
  popup->rateusButton = MainButton(frame, "RateusButton", Localized("id_rateus_button", "Rate"));
  return frame.root;
}

// Shared by both survey popups, which differ in class, name and type. The type later decides which
// reminder SurveyPopup::CloseCheck brings up.
template <typename Popup>
Engine::GameObject* BuildSurvey(const std::string& name, SurveyPopup::SurveyTypes type) {
  UISystem::PopupFrame frame;
  auto* popup = Frame<Popup>(name, frame);
  popup->surveyType = type;
  popup->title = frame.title;
  popup->CloseButton = frame.closeButton;
  // Left empty because SurveyPopup::InitializePopup writes the title and the description from the
  // survey data.
  popup->description = Message(frame, "");
  // Each note sits in a box of its own, so that the popup can show one and hide the other by
  // switching a single object.
  Engine::RectTransform* reward = UISystem::BuildBox(frame.panel, "Reward", {0.0f, 0.0f}, {0.0f, 0.0f});
  UISystem::BuildPicture(reward, "Icon", "Icon_Coin", kRewardIcon.offset, kRewardIcon.size);
  // Makes room for the icon on the left: the note moves 40 to the right and shrinks from 740 to
  // 620 wide, with its height of 80 kept.
  UISystem::BuildLabel(reward, "Note", kNoteOffset + Engine::Vector2{40.0f, 0.0f}, kNoteSize - Engine::Vector2{120.0f, 0.0f},
                       kNoteFontSize, Localized("id_survey_reward_note", "Finish it to earn a reward!"));
  popup->rewardObject = reward->gameObject();
  Engine::RectTransform* plain = UISystem::BuildBox(frame.panel, "NoReward", {0.0f, 0.0f}, {0.0f, 0.0f});
  UISystem::BuildLabel(plain, "Note", kNoteOffset, kNoteSize, kNoteFontSize,
                       Localized("id_survey_noreward_note", "It only takes a minute."));
  popup->noRewardObject = plain->gameObject();
  popup->GoButton = MainButton(frame, "GoButton", Localized("id_survey_go", "Go!"));
  return frame.root;
}

// Shared by both reminder popups, which differ just in class and name.
template <typename Popup>
Engine::GameObject* BuildReminder(const std::string& name) {
  UISystem::PopupFrame frame;
  auto* popup = Frame<Popup>(name, frame);
  // In a reminder, title is the whole banner, which the popup switches on, and titles lists the
  // labels that receive the heading. In a survey popup, title is the label itself.
  popup->title = frame.banner;
  popup->titles = {frame.title};
  popup->CloseButton = frame.closeButton;
  popup->description = Message(frame, "");
  popup->ContinueButton = MainButton(frame, "ContinueButton", Localized("id_survey_continue", "Continue"));
  return frame.root;
}

Engine::GameObject* BuildThanks() {
  UISystem::PopupFrame frame;
  auto* popup = Frame<SurveyThanksPopup>("SurveyThanksPopup", frame);
  frame.title->text = Localized("id_survey_thanks_title", "Thank you!");
  Message(frame, Localized("id_survey_thanks_message", "Thanks for your feedback!"));
  // The main button serves as the closing button here, whereas the surveys and reminders use the
  // one that comes with the frame.
  popup->CloseButton = MainButton(frame, "CloseButton", Localized("id_ui_17", "OK"));
  return frame.root;
}

}  // namespace

// Each popup is added under the same name that its frame is built with, so a rename has to change
// both. The reminders' names also end the class names that SurveyPopup::CloseCheck passes to
// ShowPopup.
void Register(PrefabGroup& group) {
  using UISystem::PopupTemplates::Add;
  Add(group, "PromoteNewVersionPopup", BuildPromoteNewVersion);
  Add(group, "RateusPopup", BuildRateus);
  // The lambda fixes the popup class, name and type, which leaves a builder that takes no
  // arguments, like the plain functions above.
  Add(group, "SurveyPopup", [] { return BuildSurvey<SurveyPopup>("SurveyPopup", SurveyPopup::SurveyTypes::DodididuDwimble); });
  Add(group, "SurveyMvpPopup",
      [] { return BuildSurvey<SurveyMvpPopup>("SurveyMvpPopup", SurveyPopup::SurveyTypes::DwimbleMVP); });
  Add(group, "SecondSurveyPopup", [] { return BuildReminder<SecondSurveyPopup>("SecondSurveyPopup"); });
  Add(group, "SurveyMvpSecondPopup", [] { return BuildReminder<SurveyMvpSecondPopup>("SurveyMvpSecondPopup"); });
  Add(group, "SurveyThanksPopup", BuildThanks);
}

}  // namespace Harrowind::TQV::SurveyPopupTemplates
