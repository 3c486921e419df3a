/*
 * Works out whether a consent form is due, shows it and remembers the answer in a JSON file. An
 * update comes first: it derives the consent status and the privacy requirement from the mode and
 * the debug geography and writes them to the file. The forms are gated on those stored values, and
 * a button press stores the answer and then calls the dismissal callback. Status queries read the
 * file anew on each call, so consent carries over between runs, while the mode, the texts and the
 * region and update flags last only as long as the process.
 */
#include "platform/vendors/TestConsent.h"

#include <filesystem>
#include <fstream>
#include <utility>

#include <nlohmann/json.hpp>

#include "platform/engine/Application.h"
#include "platform/engine/Component.h"
#include "platform/engine/Debug.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"
#include "platform/engine/Ref.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/Canvas.h"
#include "platform/engine/ui/CanvasScaler.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/engine/ui/Text.h"

namespace Vendors {

namespace {

using Status = TestConsent::ConsentStatus;
using Privacy = TestConsent::PrivacyOptionsRequirementStatus;

struct Service {
  TestConsent::Mode mode = TestConsent::Mode::None;
  TestConsent::TextLookup texts;
  // Set by an update and cleared only by ResetConsent, so later updates without debug settings
  // still count as inside the region.
  bool eeaDebug = false;  // a debug update placed the player inside the EEA
  bool updated = false;   // an update completed in this run
};

Service& State() {
  static Service service;
  return service;
}

struct Stored {
  Status status = Status::Unknown;
  Privacy privacy = Privacy::Unknown;
  std::optional<bool> answer;
};

// A missing file, text that does not parse or a top level that is not an object all give the
// defaults: both values Unknown and no answer. Parsing runs with exceptions off, and a failed
// parse yields a discarded value that is_object rejects.
Stored Read() {
  Stored stored;
  std::ifstream in(TestConsent::StatePath());
  if (!in) return stored;
  const auto json = nlohmann::json::parse(in, nullptr, false);
  if (!json.is_object()) return stored;
  const int32_t status = json.value("ConsentStatus", 0);
  const int32_t privacy = json.value("PrivacyOptions", 0);
  // Only numbers the enum knows are cast; a stored 3 becomes Obtained, while a 7 leaves the status
  // Unknown.
  if (status >= 0 && status <= 3) stored.status = static_cast<Status>(status);
  if (privacy >= 0 && privacy <= 2) stored.privacy = static_cast<Privacy>(privacy);
  if (json.contains("Answer") && json["Answer"].is_boolean()) stored.answer = json["Answer"].get<bool>();
  return stored;
}

void Write(const Stored& stored) {
  nlohmann::json json{{"ConsentStatus", static_cast<int32_t>(stored.status)},
                      {"PrivacyOptions", static_cast<int32_t>(stored.privacy)}};
  // A missing "Answer" key is how the file says that nobody has answered yet, as distinct from
  // false for a refusal.
  if (stored.answer) json["Answer"] = *stored.answer;
  const std::filesystem::path path(TestConsent::StatePath());
  std::error_code ec;
  std::filesystem::create_directories(path.parent_path(), ec);
  // The text goes to a neighbouring file that is then renamed over the real one, so a reader does
  // not meet a half-written state under the real name.
  const std::filesystem::path temporary = path.string() + ".new";
  {
    // The inner scope closes the stream, flushing its text, before the rename below.
    std::ofstream out(temporary, std::ios::trunc);
    out << json.dump();
  }
  std::filesystem::rename(temporary, path, ec);
}

// The English text is used both when no lookup is set and when the lookup answers with an empty
// string.
std::string TextOf(const std::string& key, const char* english) {
  const auto& lookup = State().texts;
  std::string text = lookup ? lookup(key) : std::string();
  return text.empty() ? english : text;
}

bool InConsentRegion() { return State().mode == TestConsent::Mode::Required || State().eeaDebug; }

// Above every popup, as the service's own form is.
constexpr int32_t kSortingOrder = 1100;

class ConsentFormScreen : public Engine::MonoBehaviour {
 public:
  TestConsent::Done done;
  void Answer(bool consent) {
    // Both buttons and TestConsent::Answer lead here; only the first answer is stored and
    // reported.
    if (answered_) return;
    answered_ = true;
    Stored stored = Read();
    // Obtained means the question was answered, not that consent was given: a refusal sets it too.
    // Which way it went is kept in the answer field alone.
    stored.status = Status::Obtained;
    stored.privacy = Privacy::Required;
    stored.answer = consent;
    Write(stored);
    Engine::Debug::Log(std::string("[TestConsent] ") + (consent ? "consent given" : "consent refused"));
    Engine::Object::Destroy(gameObject());
    // The callback runs after the write, so it already reads the new status and answer. It is
    // moved into a local first, so the call does not depend on this component's member. A refusal
    // is no error and also passes nullopt.
    if (auto call = std::move(done)) call(std::nullopt);
  }

 private:
  bool answered_ = false;
};

Engine::Ref<ConsentFormScreen>& Showing() {
  static Engine::Ref<ConsentFormScreen> showing;
  return showing;
}

Engine::Text* AddText(Engine::RectTransform* parent, const char* name, const std::string& text, int32_t size,
                      Engine::Vector2 position, Engine::Vector2 area, Engine::Color color) {
  Engine::RectTransform* rect = Engine::CreateUiObject(name, parent);
  rect->SetSizeDelta(area);
  rect->SetAnchoredPosition(position);
  auto* label = rect->gameObject()->AddComponent<Engine::Text>();
  label->text = text;
  label->fontSize = size;
  // Long translations shrink to fit their area, from the given size down to half of it: 56 may go
  // to 28, and 38 to 19.
  label->resizeTextForBestFit = true;
  label->resizeTextMaxSize = size;
  label->resizeTextMinSize = size / 2;
  label->alignment = Engine::TextAnchor::MiddleCenter;
  label->color = color;
  // Texts let taps through, so a tap on a caption still reaches the button beneath it.
  label->raycastTarget = false;
  return label;
}

void AddButton(Engine::RectTransform* parent, const char* name, const char* sprite, const std::string& label,
               Engine::Vector2 position, Engine::Ref<ConsentFormScreen> screen, bool consent) {
  Engine::RectTransform* rect = Engine::CreateUiObject(name, parent);
  rect->SetSizeDelta({360.0f, 120.0f});
  rect->SetAnchoredPosition(position);
  rect->gameObject()->AddComponent<Engine::Image>()->SetSprite(sprite);
  auto* button = rect->gameObject()->AddComponent<Engine::Button>();
  button->onClick.AddListener([screen, consent] {
    if (ConsentFormScreen* form = screen.get()) form->Answer(consent);
  });
  // A caption on one line, smaller where a language's words are long, never broken in two.
  AddText(rect, "Label", label, 40, {0.0f, 0.0f}, {320.0f, 100.0f}, Engine::Color::white())->horizontalOverflow =
      Engine::HorizontalWrapMode::Overflow;
}

// The flag changes only the title; body, buttons and the way an answer is stored are the same for
// both forms.
void ShowForm(bool privacyOptions, TestConsent::Done done) {
  Engine::RectTransform* root = Engine::CreateUiObject("TestConsentForm");
  Engine::Object::DontDestroyOnLoad(root->gameObject());
  root->gameObject()->AddComponent<Engine::Canvas>()->sortingOrder = kSortingOrder;
  root->gameObject()->AddComponent<Engine::CanvasScaler>();
  Engine::RectTransform* backdrop = Engine::CreateUiObject("Backdrop", root);
  backdrop->Stretch();
  backdrop->gameObject()->AddComponent<Engine::Image>()->color = {0.0f, 0.0f, 0.0f, 0.7f};  // takes every tap
  Engine::RectTransform* panel = Engine::CreateUiObject("Panel", root);
  panel->SetSizeDelta({860.0f, 760.0f});
  panel->gameObject()->AddComponent<Engine::Image>()->SetSprite("popup_panel");
  auto* screen = root->gameObject()->AddComponent<ConsentFormScreen>();
  screen->done = std::move(done);
  const Engine::Color ink{0.23f, 0.16f, 0.1f, 1.0f};
  AddText(panel, "Title",
          privacyOptions ? TextOf("privacy_form_title", "Privacy options") : TextOf("consent_form_title", "Your privacy"),
          56, {0.0f, 270.0f}, {760.0f, 110.0f}, ink);
  AddText(panel, "Body",
          TextOf("consent_form_body",
                 "This game and its partners use data from your device to show adverts that suit you. You can "
                 "change your choice at any time in the settings."),
          38, {0.0f, 40.0f}, {740.0f, 320.0f}, ink);
  const Engine::Ref<ConsentFormScreen> ref(screen);
  // The buttons are 360 wide and centred at -200 and 200, so they span -380 to -20 and 20 to 380:
  // a gap of 40 between them and 50 to each side of the 860 wide panel.
  AddButton(panel, "ConsentButton", "popup_button_yes", TextOf("consent_form_accept", "Consent"), {-200.0f, -250.0f}, ref,
            true);
  AddButton(panel, "DeclineButton", "popup_button_no", TextOf("consent_form_decline", "Do not consent"),
            {200.0f, -250.0f}, ref, false);
  Showing() = screen;
}

}  // namespace

void TestConsent::SetMode(Mode mode) { State().mode = mode; }
TestConsent::Mode TestConsent::CurrentMode() { return State().mode; }
void TestConsent::SetTextLookup(TextLookup lookup) { State().texts = std::move(lookup); }

std::string TestConsent::StatePath() {
  return (std::filesystem::path(Engine::Application::persistentDataPath()) / "consent.json").string();
}

void TestConsent::Update(const ConsentRequestParameters& request, Done done) {
  // The geography is noted before the mode is looked at, so it sticks even when this update then
  // fails.
  if (request.DebugSettings && request.DebugSettings->DebugGeography == 1) State().eeaDebug = true;
  // A failed update leaves the file and the updated flag as they were, so an earlier success in
  // the same run still counts.
  if (State().mode == Mode::Fail) {
    if (done) done(FormError{1, "The consent service could not be reached"});
    return;
  }
  Stored stored = Read();
  if (InConsentRegion()) {
    // An answer already given survives every update. Inside the region a stored NotRequired turns
    // into Required, but Obtained stays, which keeps the form from coming back.
    if (stored.status != Status::Obtained) stored.status = Status::Required;
    stored.privacy = Privacy::Required;
  } else {
    // Outside the region an unanswered Required drops back to NotRequired; the privacy requirement
    // is lifted even for players who have answered.
    if (stored.status != Status::Obtained) stored.status = Status::NotRequired;
    stored.privacy = Privacy::NotRequired;
  }
  Write(stored);
  // File and flag are both set before the callback, so it may go straight on to
  // LoadAndShowConsentFormIfRequired.
  State().updated = true;
  if (done) done(std::nullopt);
}

TestConsent::ConsentStatus TestConsent::GetConsentStatus() { return Read().status; }
TestConsent::PrivacyOptionsRequirementStatus TestConsent::GetPrivacyOptionsRequirementStatus() { return Read().privacy; }
bool TestConsent::IsConsentFormAvailable() { return State().updated && InConsentRegion(); }

void TestConsent::LoadAndShowConsentFormIfRequired(Done onDismissed) {
  // The update must have happened in this run; a Required left in the file by an earlier run is
  // not enough.
  if (!State().updated) {
    if (onDismissed) onDismissed(FormError{2, "No consent information: update first"});
    return;
  }
  // With a form already up, the callback fires at once without an error, before the player has
  // answered that form.
  if (GetConsentStatus() != Status::Required || IsFormShowing()) {
    if (onDismissed) onDismissed(std::nullopt);
    return;
  }
  ShowForm(false, std::move(onDismissed));
}

void TestConsent::ShowPrivacyOptionsForm(Done onDismissed) {
  // Unlike the consent form, this one goes by the stored requirement alone, so a value from an
  // earlier run will do without a new update. A form already on the screen gives the same error.
  if (GetPrivacyOptionsRequirementStatus() != Privacy::Required || IsFormShowing()) {
    if (onDismissed) onDismissed(FormError{3, "Privacy options form is not required"});
    return;
  }
  ShowForm(true, std::move(onDismissed));
}

// A file that does not exist is no problem, as the error code is ignored. Mode and text lookup
// stay, and an update is needed before the consent form can show again.
void TestConsent::ResetConsent() {
  std::error_code ec;
  std::filesystem::remove(StatePath(), ec);
  State().eeaDebug = false;
  State().updated = false;
}

bool TestConsent::IsFormShowing() { return static_cast<bool>(Showing()); }

void TestConsent::Answer(bool consent) {
  if (ConsentFormScreen* form = Showing().get()) form->Answer(consent);
}

std::optional<bool> TestConsent::StoredAnswer() { return Read().answer; }

const char* TestConsent::Name(ConsentStatus status) {
  switch (status) {
    case Status::Unknown: return "Unknown";
    case Status::NotRequired: return "NotRequired";
    case Status::Required: return "Required";
    case Status::Obtained: return "Obtained";
  }
  return "Unknown";
}

const char* TestConsent::Name(PrivacyOptionsRequirementStatus status) {
  switch (status) {
    case Privacy::Unknown: return "Unknown";
    case Privacy::NotRequired: return "NotRequired";
    case Privacy::Required: return "Required";
  }
  return "Unknown";
}

}  // namespace Vendors
