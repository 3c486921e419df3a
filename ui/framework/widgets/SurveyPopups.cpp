/*
 * Runs the new-version, rating, survey, reminder and thank-you popups: OnShow fires the opening
 * trigger and binds the buttons, whose handlers act and then close the popup. A survey travels
 * between popups as a data row under the key "SurveyData", put in an argument bundle by
 * ShowWithSurvey and taken out by ReadSurvey. What has already happened for a survey is marked on
 * the player under the survey's id, alone or with the suffix _Open, _Reward or _hint.
 */
#include "ui/framework/widgets/SurveyPopups.h"

#include <map>
#include <memory>

#include "platform/engine/Application.h"
#include "platform/engine/Debug.h"
#include "platform/engine/ui/Canvas.h"
#include "platform/system/String.h"
#include "session/hub/ArgBundle.h"
#include "session/hub/GameData.h"
#include "session/hub/GameManager.h"
#include "session/player/PlayerData.h"
#include "session/player/Preferences.h"
#include "session/ports/AnalyticsPort.h"
#include "ui/framework/popups/UIPopupManager.h"
#include "session/ports/AudioPort.h"

namespace {

constexpr const char* kStoreDetailsLink = "https://play.google.com/store/apps/details?id=";

// Falls back to the id itself when there is no game manager or no result, so the caller has a text
// to show in either case. An empty id stays empty.
std::string Localised(const std::string& id) {
  const GameManager* app = GameManager::Instance();
  if (app == nullptr || id.empty()) return id;
  return app->GetlocalizeString(id, id).value_or(id);
}

// Null when the hub or its player is missing. Viewed then answers false and MarkViewed does
// nothing, so the steps meant to happen once per survey are not held back.
PlayerData* Player() {
  GameData* hub = GameData::Instance();
  return hub != nullptr ? hub->playerData.get() : nullptr;
}

bool Viewed(const std::string& key) {
  const PlayerData* player = Player();
  return player != nullptr && player->GetSurveyViewed(key);
}

void MarkViewed(const std::string& key) {
  if (PlayerData* player = Player(); player != nullptr && !player->GetSurveyViewed(key)) player->SetSurveyViewed(key);
}

void ShowWithSurvey(const std::string& className, const Harrowind::TQV::SurveyData::Data& survey) {
  GameManager* app = GameManager::Instance();
  if (app == nullptr || !app->popupManager) return;
  auto args = std::make_shared<ArgBundle>();
  args->PutObject("SurveyData", survey, true);
  app->popupManager->ShowPopup(className, nullptr, args, false);
}

// Leaves the target as it was when the arguments or the key are missing or the object held is of
// another type.
void ReadSurvey(const std::shared_ptr<ArgBundle>& args, Harrowind::TQV::SurveyData::Data& into) {
  if (!args || !args->ContainsKey("SurveyData")) return;
  const System::Object held = args->GetObject("SurveyData");
  if (const auto* row = held.As<Harrowind::TQV::SurveyData::Data>()) into = *row;
}

void ShowText(const Engine::Ref<Engine::Text>& label, const std::string& text) {
  if (!label) return;
  label->gameObject()->SetActive(true);
  label->text = text;
}

}  // namespace

namespace Harrowind::TQV::SurveyPages {

bool Open(const std::string& address) {
  const std::string lower = System::String::ToLowerInvariant(address);
  if (!lower.starts_with("http://") && !lower.starts_with("https://")) {
    Engine::Debug::LogError("Survey address refused, only http and https open: '" + address + "'");
    return false;
  }
  Engine::Application::OpenURL(address);
  return true;
}

}  // namespace Harrowind::TQV::SurveyPages

// --- shared

std::function<void()> AnimatedClosePopup::MethodByName(const std::string& name) {
  // Makes the closing step reachable by name; SurveyPopup::CloseAnimation passes the same constant
  // to TryDelayedClose.
  if (name == Const_CloseAnimation) return [this] { CloseAnimation(); };
  return UIBasePopup::MethodByName(name);
}

void AnimatedClosePopup::Open() {
  if (Engine::Animator* animator = baseAnimator.get()) animator->SetTrigger("Open");
}

void AnimatedClosePopup::Bind(const Engine::Ref<Engine::Button>& button, void (AnimatedClosePopup::*handler)()) {
  if (!button) return;
  // OnShow binds again on each showing. Without this, listeners would pile up and one click would
  // run the handler several times.
  button->onClick.RemoveAllListeners();
  // The listener holds a reference that it checks on each click, instead of a bare pointer, so the
  // handler runs just when the popup can still be reached.
  const Engine::Ref<AnimatedClosePopup> self(this);
  button->onClick.AddListener([self, handler] {
    if (AnimatedClosePopup* popup = self.get()) (popup->*handler)();
  });
}

// Shared by the update and the rating buttons, so either one sets the rate-us preference, and does
// so before the store page is opened.
void OpenStorePage() {
  Ports::Audio().PlayButtonSound();
  if (GameData* hub = GameData::Instance(); hub != nullptr && hub->preferences) hub->preferences->SetShowRateUs(true);
  Engine::Application::OpenURL(std::string(kStoreDetailsLink) + Engine::Application::identifier());
}

// --- new-version notice

void PromoteNewVersionPopup::OnShow() {
  Open();
  InitializePopup();
}

void PromoteNewVersionPopup::CloseButtonListner(Engine::Button* button, bool) {
  if (button != nullptr) button->onClick.AddListener([this] { CloseAnimation(); });
}

void PromoteNewVersionPopup::InitializePopup() {
  Bind(getUpdateButton, &PromoteNewVersionPopup::GetUpdate);
  const std::string message = argBundle ? argBundle->GetString("Message", "") : "";
  const std::string heading = argBundle ? argBundle->GetString("Title", "") : "";
  // A missing or empty argument leaves the text that the template put there.
  if (messageTextField && !message.empty()) messageTextField->text = message;
  if (titleTextField && !heading.empty()) titleTextField->text = heading;
}

void PromoteNewVersionPopup::GetUpdate() {
  OpenStorePage();
  CloseAnimation();
}

// --- rating prompt

void RateusPopup::OnShow() {
  Open();
  InitializePopup();
}

void RateusPopup::CloseButtonListner(Engine::Button* button, bool) {
  if (button != nullptr) button->onClick.AddListener([this] { CloseAnimation(); });
}

void RateusPopup::InitializePopup() { Bind(rateusButton, &RateusPopup::RateUs); }

void RateusPopup::RateUs() {
  OpenStorePage();
  CloseAnimation();
}

// --- surveys

void SurveyPopup::OnShow() {
  Open();
  // The data has to be read before InitializePopup, which takes the texts and the reward flag from
  // it.
  ReadSurvey(argBundle, surveydata);
  InitializePopup();
}

void SurveyPopup::InitializePopup() {
  Bind(GoButton, &SurveyPopup::OpenSurveyPage);
  Bind(CloseButton, &SurveyPopup::CloseCheck);
  if (title) title->text = Localised(surveydata.TitleInfo_1);
  if (description) description->text = Localised(surveydata.Desc_1);
  // The two notes get opposite states, so exactly one of them shows when both are set.
  if (noRewardObject) noRewardObject->SetActive(!surveydata.IsReward);
  if (rewardObject) rewardObject->SetActive(surveydata.IsReward);
  // Brings the layout up to date with the new texts and notes now, without waiting for the end of
  // the frame.
  Engine::Canvas::ForceUpdateCanvases();
}

// Each press tries to open the page, but the reward popup and the analytics event have a viewed
// mark each and come once per survey for a player. For an id "s1" the marks are "s1_Reward" and
// "s1_Open".
void SurveyPopup::OpenSurveyPage() {
  Harrowind::TQV::SurveyPages::Open(surveydata.SurveyUrl);
  const std::string& id = surveydata.SurveyId;
  if (surveydata.IsReward && !Viewed(id + "_Reward")) {
    ShowWithSurvey("Harrowind.TQV.SurveyRewards", surveydata);
    MarkViewed(id + "_Reward");
  }
  if (!Viewed(id + "_Open")) {
    std::map<std::string, std::string> properties{{"id", id}, {"name", surveydata.SurveyName}, {"url", surveydata.SurveyUrl}};
    Ports::Analytics().LogEventWithinSession("Survey", properties);
    MarkViewed(id + "_Open");
  }
  CloseAnimation();
}

// The first close of a survey brings up the reminder that fits its type and sets the hint mark;
// later closes find the mark and just close.
void SurveyPopup::CloseCheck() {
  const std::string hint = surveydata.SurveyId + "_hint";
  if (!Viewed(hint)) {
    if (surveyType == SurveyTypes::DwimbleMVP) ShowWithSurvey("Harrowind.TQV.SurveyMvpSecondPopup", surveydata);
    if (surveyType == SurveyTypes::DodididuDwimble) ShowWithSurvey("Harrowind.TQV.SecondSurveyPopup", surveydata);
    MarkViewed(hint);
  }
  CloseAnimation();
}

void SurveyPopup::CloseAnimation() {
  // When TryDelayedClose returns true, this call stops here: the closing animation is not started
  // and the survey is not yet marked as viewed.
  if (TryDelayedClose(Const_CloseAnimation, -1.0f, true)) return;
  AnimatedClosePopup::CloseAnimation();
  MarkViewed(surveydata.SurveyId);
}

// --- reminders

void SecondSurveyPopup::OnShow() {
  Open();
  ReadSurvey(argBundle, surveydata);
  InitializePopup();
}

// Shows the second title and description of the same data row, of which SurveyPopup shows the
// first. The heading is localised once and written to each label in titles, while title is an
// object that is just switched on.
void SecondSurveyPopup::InitializePopup() {
  Bind(ContinueButton, &SecondSurveyPopup::OpenSurvey);
  Bind(CloseButton, &SecondSurveyPopup::CloseAnimation);
  const std::string heading = Localised(surveydata.TitleInfo_2);
  for (const auto& label : titles)
    if (label) label->text = heading;
  if (title) title->SetActive(true);
  ShowText(description, Localised(surveydata.Desc_2));
}

// --- thanks

void SurveyThanksPopup::OnShow() {
  Open();
  // The texts of this popup come from its template, so the button is all there is to set up.
  Bind(CloseButton, &SurveyThanksPopup::CloseAnimation);
}
