/*
 * Runs the consent and age popups and the policy gate, and keeps their answers in PlayerPrefs.
 * Each popup's Start plays "Open" and binds its buttons; CloseAnimation plays the close clip,
 * whose end calls DestroyPanel to reset the level histories and hide the object. The age popup
 * writes its flag before that clip starts. PolicyMenu either starts the action graph at once or
 * shows the consent popup and waits for its accept button.
 */
#include "ui/mainmenu/gates/PrivacyGates.h"

#include <functional>
#include <optional>
#include <utility>

#include "ui/framework/popups/CloseThroughAnimator.h"
#include "foundation/actions/Starters.h"
#include "platform/engine/Application.h"
#include "platform/engine/Object.h"
#include "platform/engine/PlayerPrefs.h"
#include "platform/system/DateTime.h"
#include "platform/system/Number.h"
#include "session/hub/AudioData.h"
#include "session/hub/GameData.h"
#include "session/ports/LevelPlayPort.h"
#include "ui/framework/popups/AnimationEvent.h"

namespace Harrowind::TQV {

namespace {

constexpr const char* kDefaultWebSite = "https://www.dwimblesthistlewick.com";
// Older than 16 years of 365 days counts as grown up.
constexpr double kGrownUpDays = 16.0 * 365.0;
// Inclusive limit for a typed age: 14 stores 0 as the kid-safe flag, 13 stores 1. The dropdown
// answer is measured against kGrownUpDays instead.
constexpr int32_t kGrownUpAge = 14;
constexpr int32_t kAgeDigits = 3;

void PlayButtonSound() {
  if (GameData* hub = GameData::Instance(); hub != nullptr && hub->AudioClips) hub->AudioClips->PlaySound(EAudioClips::Audio_Button);
}

// Empty for text that does not read, which keeps it apart from a typed 0: TextChanged needs that
// difference, while CloseAnimation folds both into 0. No range is checked here.
std::optional<int32_t> WholeNumber(const std::string& text) {
  int32_t value = 0;
  if (!System::Number::TryParse(text, System::NumberStyles::Integer, value)) return std::nullopt;
  return value;
}

// The popup's close: "Close", then `last` once the close clip ends; at once without an animator.
void CloseByClip(const Engine::Ref<Engine::Animator>& animator, std::function<void()> last) {
  CloseThroughAnimator(animator.get(), std::move(last));
}

// The object is deactivated and not destroyed, so it can be activated again later.
void ResetLevelHistoriesAndHide(Engine::GameObject* popup) {
  Ports::LevelPlay().ResetLevelHistories();
  popup->SetActive(false);
}

}  // namespace

std::string WebSiteAddress() { return Engine::PlayerPrefs::GetString("web-site", kDefaultWebSite); }

// --- consent popup

void GDPRPopup::Start() {
  OnShow();
  // The listeners capture a Ref and test it before the call, so they do not rely on a bare this
  // pointer.
  const Engine::Ref<GDPRPopup> self(this);
  if (quitButton) quitButton->onClick.AddListener([self] { if (self) self->CloseAnimation(); });
  if (termsofServiceButton) termsofServiceButton->onClick.AddListener([self] { if (self) self->OnTermsofServiceClick(); });
  if (privacyPolicyButton) privacyPolicyButton->onClick.AddListener([self] { if (self) self->OnPrivacyPolicyClick(); });
}

void GDPRPopup::OnShow() {
  if (baseAnimator) baseAnimator->SetTrigger("Open");
}

void GDPRPopup::CloseAnimation() {
  const Engine::Ref<GDPRPopup> self(this);
  CloseByClip(baseAnimator, [self] { if (self) self->DestroyPanel(); });
}

void GDPRPopup::OnTermsofServiceClick() {
  PlayButtonSound();
  Engine::Application::OpenURL(WebSiteAddress() + TermsPath);
}

void GDPRPopup::OnPrivacyPolicyClick() {
  PlayButtonSound();
  Engine::Application::OpenURL(WebSiteAddress() + PrivacyPath);
}

void GDPRPopup::DestroyPanel() { ResetLevelHistoriesAndHide(gameObject()); }

// --- age popup

void AgeVerificationPopup::Start() {
  OnShow();
  const Engine::Ref<AgeVerificationPopup> self(this);
  if (quitButton) quitButton->onClick.AddListener([self] { if (self) self->CloseAnimation(); });
}

void AgeVerificationPopup::OnShow() {
  if (disabledButton) disabledButton->gameObject()->SetActive(true);
  if (AgeInput) {
    AgeInput->contentType = Engine::InputField::ContentType::IntegerNumber;
    AgeInput->SetCharacterLimit(kAgeDigits);
    const Engine::Ref<AgeVerificationPopup> self(this);
    AgeInput->onValueChanged.AddListener([self](const std::string& text) { if (self) self->TextChanged(text); });
    // The entry has no answer yet, so confirming starts out hidden and the greyed button stands in
    // until TextChanged sees a number.
    if (quitButton) {
      quitButton->gameObject()->SetActive(false);
      quitButton->SetInteractable(false);
    }
    if (disabledButton) {
      disabledButton->gameObject()->SetActive(true);
      disabledButton->SetInteractable(true);
    }
  }
  if (baseAnimator) baseAnimator->SetTrigger("Open");
}

// Shows one of the two buttons and hides the other. "7" brings up quitButton; clearing the field
// brings back disabledButton.
void AgeVerificationPopup::TextChanged(const std::string& newText) {
  const bool valid = WholeNumber(newText).has_value();
  if (quitButton) {
    quitButton->SetInteractable(valid);
    quitButton->gameObject()->SetActive(valid);
  }
  if (disabledButton) disabledButton->gameObject()->SetActive(!valid);
}

void AgeVerificationPopup::CloseAnimation() {
  // The typed age wins over the dropdowns. With neither an input nor both dropdowns the stored
  // flag is left as it was, and the popup still closes.
  if (AgeInput) {
    // An answer that does not read counts as age 0.
    const int32_t age = WholeNumber(AgeInput->text()).value_or(0);
    Engine::PlayerPrefs::SetInt(KidsSafeKey, age >= kGrownUpAge ? 0 : 1);
  } else if (MonthDropDown && YearDropDown) {
    const auto& years = YearDropDown->options;
    const int32_t pick = YearDropDown->value();
    // A year that does not read counts as 0, which no birth date has.
    const int32_t year =
        pick >= 0 && static_cast<size_t>(pick) < years.size() ? WholeNumber(years[static_cast<size_t>(pick)].text).value_or(0) : 0;
    bool grownUp = false;
    // The dropdown counts from 0, so entry 0 is January and entry 11 is December.
    const int32_t month = MonthDropDown->value() + 1;
    // DateTime takes years 1 to 9999 and months 1 to 12; anything else skips the constructor and
    // leaves grownUp false, which stores kid-safe.
    if (year >= 1 && year <= 9999 && month >= 1 && month <= 12) {
      const System::DateTime born(year, month, 1);
      // The limit is 16 * 365 = 5840 days and must be exceeded. Leap days are not added, so it is
      // passed a few days before the sixteenth birthday, counted from the first of the birth
      // month.
      grownUp = (System::DateTime::Today() - born).TotalDays() > kGrownUpDays;
    }
    Engine::PlayerPrefs::SetInt(KidsSafeKey, grownUp ? 0 : 1);
  }
  PlayButtonSound();
  const Engine::Ref<AgeVerificationPopup> self(this);
  CloseByClip(baseAnimator, [self] { if (self) self->DestroyPanel(); });
}

void AgeVerificationPopup::DestroyPanel() { ResetLevelHistoriesAndHide(gameObject()); }

// --- policy gate

void PolicyMenu::Start() {
  const Engine::Ref<PolicyMenu> self(this);
  if (acceptButton) acceptButton->onClick.AddListener([self] { if (self) self->OnMenuClose(); });
  // Exactly 1 counts as consent; an absent key reads as 0 and any other number shows the popup.
  if (Engine::PlayerPrefs::GetInt(policyKey, 0) == 1) {
    LoadGame();
    return;
  }
  // GDPRPopup here is this class's game object field, which hides the popup class of the same
  // name.
  if (GDPRPopup) GDPRPopup->SetActive(true);
}

// Stores the consent before starting the graph, so the next start skips the popup. It does not
// hide the popup; that is left to the popup's own listener on the same button.
void PolicyMenu::OnMenuClose() {
  Engine::PlayerPrefs::SetInt(policyKey, 1);
  LoadGame();
}

void PolicyMenu::LoadGame() {
  if (auto* starter = Engine::Object::FindObjectOfType<ActionBehaviour::ActionStarter>()) starter->StartManually();
}

}  // namespace Harrowind::TQV
