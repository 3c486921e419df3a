/*
 * Shows the travel event's map and leads on from it to the level-start, info or expired box. Build
 * makes the template with its places, effects and character; on opening, InitializePopup checks
 * the event in the args, keeps it in tqvEvent and wires the buttons. SetCharacter then uses the
 * event's current step as an index into steps, and a routine switches the effects on. Hiding the
 * home HUD on opening is paired with showing it again in OnDismiss.
 */
#include "events/screens/TravelEventPopup.h"
#include "platform/engine/ui/UiPlace.h"

#include <utility>

#include "events/screens/EventObjectArg.h"
#include "events/screens/EventScreenParts.h"
#include "platform/engine/Debug.h"
#include "platform/engine/Random.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/system/Format.h"
#include "session/hub/GameManager.h"
#include "ui/framework/popups/CloseThroughAnimator.h"
#include "ui/framework/popups/MessageBoxHelper.h"
#include "ui/framework/popups/PopupFrame.h"
#include "ui/framework/popups/PopupTemplates.h"
#include "ui/framework/popups/UIPopupManager.h"
#include "ui/framework/templates/TemplateKit.h"
#include "session/ports/AudioPort.h"
#include "ui/mainmenu/MainMenuPopup.h"
#include "session/ports/MainMenuPort.h"

namespace Harrowind::TQV {

using EventSystem::TQVBaseEvent;
using UISystem::PopupTemplates::Localized;

// A clone starts with references to the template's own parts, and this turns them to the clone's.
// A new reference field to a part of the popup must be added here. tqvEvent is left out because it
// is set on opening and not by the template.
void TravelEventPopup::RemapReferences(const Engine::CloneMap& map) {
  EventClosingPopup::RemapReferences(map);
  map.Remap(playButton, levelText, dwimbleCharacter);
  for (auto& step : steps) map.Remap(step);
  for (auto& effect : effects) map.Remap(effect);
  map.Remap(infoButton);
}

void TravelEventPopup::OnShow() {
  if (baseAnimator) baseAnimator->SetTrigger("Open");
  InitializePopup();
}

void TravelEventPopup::InitializePopup() {
  TQVBaseEvent* given = EventObjectOf(argBundle.get());
  auto* event = dynamic_cast<EventSystem::TQVTimeBaseRandomLevelEvent*>(given);
  // The cast alone is not enough, as other event types may share the class, so the type is
  // compared too. Both checks come before HideHomeHud, so a refused opening does not hide the HUD.
  if (event == nullptr || event->eventType != EventSystem::TQVEventType::TravelEvent) {
    Engine::Debug::LogError("TravelEventPopup: no travel event under TQVEventObject");
    DismissSilently();
    return;
  }
  Ports::MainMenu().HideHomeHud();
  tqvEvent = Engine::Ref<EventSystem::TQVTimeBaseRandomLevelEvent>(event);
  // Steps count from 0 and the label from 1, so step 0 reads "Level 1".
  if (levelText) levelText->text = System::Format("{0} {1}", Localized("id_ui_47", "Level"), event->currStep() + 1);
  if (playButton) playButton->onClick.AddListener([this] { OnPlayclick(); });
  if (infoButton) infoButton->onClick.AddListener([this] { InfoButtonClick(); });
  SetCharacter();
  StartRoutine(EnableEffects());
}

void TravelEventPopup::SetCharacter() {
  if (!dwimbleCharacter) return;
  const int32_t step = tqvEvent ? tqvEvent->currStep() : 0;
  // A step outside the list, such as 10 with ten places, leaves the character where it stands.
  if (step >= 0 && step < static_cast<int32_t>(steps.size()) && steps[static_cast<size_t>(step)])
    if (Engine::Transform* holder = dwimbleCharacter->transform()->parent())
      holder->SetLocalPosition(steps[static_cast<size_t>(step)]->localPosition());
  dwimbleCharacter->SetBool("Hide Dwimble", false);
}

// The first effect comes on at once and each later one 0.5 to 2 seconds after the one before. With
// the template's four effects, the last appears after 1.5 to 6 seconds.
Engine::Routine TravelEventPopup::EnableEffects() {
  for (size_t i = 0; i < effects.size(); ++i) {
    if (effects[i]) effects[i]->SetActive(true);
    co_await Engine::Wait::Seconds(Engine::Random::Range(0.5f, 2.0f));
  }
}

std::string TravelEventPopup::Title() const {
  const auto* info = tqvEvent ? tqvEvent->Info() : nullptr;
  if (info == nullptr || !info->title) return {};
  // The title serves as both the key and the fallback, so a title without a translation is shown
  // as it is.
  return Localized(*info->title, *info->title);
}

void TravelEventPopup::OnPlayclick() {
  Ports::Audio().PlayButtonSound();
  EventSystem::TQVTimeBaseRandomLevelEvent* event = tqvEvent.get();
  if (event == nullptr) return;
  // The period can end while the map is open, so it is tested at the press. An ended period
  // returns before the level start can open.
  if (event->IsInvalidPeriod()) {
    // The box answers later, when the popup or the event may be gone, so the callback holds
    // references and tests each one. The event is quit before the map closes.
    const Engine::Ref<TravelEventPopup> self(this);
    const Engine::Ref<EventSystem::TQVTimeBaseRandomLevelEvent> held(event);
    MessageBoxHelper::Show(Title(), Localized("id_ui_179", "Event Date is expired!!"), Localized("id_ui_176", "Quit Event"),
                           [self, held](const ArgBundle&) {
                             if (held) held->OnLevelQuit();
                             if (self) self->CloseAnimation();
                           },
                           nullptr);
    return;
  }
  // The map's own argBundle is passed on, so the next popup finds the same event under
  // "TQVEventObject".
  if (UISystem::UIPopupManager* popups = UISystem::UIPopupManager::Current())
    popups->ShowPopup(LevelStartPopup, nullptr, argBundle, false);
  event->ToggleMark(true);
}

void TravelEventPopup::InfoButtonClick() {
  if (!tqvEvent) return;
  // New args with only the event, so the info popup does not get the listeners and values that the
  // map was opened with.
  auto args = std::make_shared<ArgBundle>();
  args->PutObject("TQVEventObject", Engine::Ref<TQVBaseEvent>(tqvEvent.get()));
  if (UISystem::UIPopupManager* popups = UISystem::UIPopupManager::Current()) popups->ShowPopup(InfoPopup, nullptr, args, false);
}

void TravelEventPopup::OnDismiss() { Ports::MainMenu().ShowHomeHud(); }

// ---- the template: a map of ten places along a winding road

namespace {

constexpr Engine::Vector2 kPopupSize{900.0f, 1400.0f};
constexpr Engine::UiPlace kMap{{0.0f, 60.0f}, {800.0f, 900.0f}};
constexpr Engine::Vector2 kPlaceSize{70.0f, 70.0f};
constexpr Engine::Vector2 kCharacterSize{110.0f, 110.0f};
constexpr Engine::Vector2 kEffectSize{120.0f, 120.0f};
constexpr Engine::UiPlace kLevelText{{0.0f, -450.0f}, {600.0f, 70.0f}};
constexpr int32_t kLevelFontSize = 44;
constexpr Engine::Vector2 kInfoOffset{360.0f, 560.0f};
constexpr Engine::Vector2 kInfoSize{80.0f, 80.0f};
constexpr Engine::Vector2 kPlayOffset{0.0f, -570.0f};
// The places from the bottom of the map to its top, zig-zagging.
constexpr Engine::Vector2 kPlaces[] = {{-250, -380}, {0, -330}, {250, -260}, {60, -170}, {-220, -90},
                                       {-30, 0},     {230, 80}, {40, 170},   {-230, 250}, {0, 360}};
// Offsets from the middle of the map, in the order EnableEffects switches them on.
constexpr Engine::Vector2 kEffects[] = {{-300, 300}, {300, 330}, {-310, -220}, {310, -80}};

// Later pictures lie over earlier ones, so the map is built from the ground up: ground, effects,
// places and then the character.
Engine::GameObject* Build() {
  UISystem::PopupFrame frame = UISystem::BuildPopupFrame("TravelEventPopup", kPopupSize);
  auto* popup = UISystem::AttachPopup<TravelEventPopup>(frame, UISystem::EBackButtonType::CloseCancel);
  if (frame.title) frame.title->text = Localized("id_event_travel", "Wobbert's Spring");
  EventScreenParts::FitTitle(frame.title);
  Engine::Transform* panel = frame.panel;
  Engine::RectTransform* map = UISystem::BuildBox(panel, "Map", kMap.offset, kMap.size);
  UISystem::BuildPicture(map, "Ground", "event_travel_map", {0.0f, 0.0f}, kMap.size);
  for (size_t i = 0; i < std::size(kEffects); ++i) {
    Engine::GameObject* effect =
        UISystem::BuildPicture(map, "Effect" + std::to_string(i + 1), "levelstart_glow", kEffects[i], kEffectSize)->gameObject();
    // Starts hidden so that EnableEffects has something to switch on.
    effect->SetActive(false);
    popup->effects.emplace_back(effect);
  }
  for (size_t i = 0; i < std::size(kPlaces); ++i) {
    // Only the tenth place, the goal, gets the travel badge; the other nine get the milestone
    // picture.
    const bool last = i + 1 == std::size(kPlaces);
    Engine::Image* place = UISystem::BuildPicture(map, "Place" + std::to_string(i + 1),
                                                  last ? "event_badge_travel" : "event_milestone_locked", kPlaces[i], kPlaceSize);
    // The order of steps must follow kPlaces, because SetCharacter takes the event's step as the
    // index.
    popup->steps.emplace_back(place->transform());
  }
  // Starts on the first place, which is where the character stays if the step matches no place.
  Engine::RectTransform* holder = UISystem::BuildBox(map, "Character", kPlaces[0], kCharacterSize);
  Engine::Image* character = UISystem::BuildPicture(holder, "Dwimble", "Dwimble_dwimblette", {0.0f, 30.0f}, kCharacterSize);
  popup->dwimbleCharacter = character->gameObject()->AddComponent<Engine::Animator>();
  popup->levelText = EventScreenParts::Ink(UISystem::BuildLabel(panel, "LevelText", kLevelText.offset, kLevelText.size, kLevelFontSize));
  popup->infoButton = UISystem::BuildButton(panel, "InfoButton", "event_info_button", kInfoOffset, kInfoSize, "");
  popup->playButton = EventScreenParts::BuildMainButton(panel, "PlayButton", kPlayOffset, Localized("id_levelstart_play", "Play"));
  // Moved to the end of its siblings, so that parts added after the frame was built do not cover
  // it.
  frame.closeButton->transform()->SetAsLastSibling();
  return frame.root;
}

}  // namespace

void TravelEventPopup::Register(PrefabGroup& group) { UISystem::PopupTemplates::Add(group, "TravelEventPopup", Build); }

}  // namespace Harrowind::TQV
