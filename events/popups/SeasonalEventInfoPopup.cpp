/*
 * Shows a seasonal event's info popup and builds its four templates. A template carries default
 * texts and a badge from its Form; InitializePopup then replaces them with the event's own where
 * it has them, starts the countdown and wires the buttons. The event is kept in a Ref that both
 * button handlers check again, because it can end while the popup is open.
 */
#include "events/popups/SeasonalEventInfoPopup.h"
#include "platform/engine/ui/UiPlace.h"

#include <utility>
#include <vector>

#include "events/engine/TQVEventManager.h"
#include "events/screens/EventScreenParts.h"
#include "platform/engine/Debug.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/engine/ui/SpriteCatalog.h"
#include "ui/framework/popups/CloseThroughAnimator.h"
#include "ui/framework/popups/PopupFrame.h"
#include "ui/framework/popups/PopupTemplates.h"
#include "ui/framework/popups/UIPopupManager.h"
#include "ui/framework/templates/TemplateKit.h"
#include "session/ports/AudioPort.h"

namespace Harrowind::TQV {

using EventSystem::TQVBaseEvent;
using EventSystem::TQVEventType;
using UISystem::PopupTemplates::Localized;

// After cloning, these references would still point into the template, so each is redirected to
// the clone's own object. A new reference field has to be added to this list. splashGroup is not
// in it because it is shared data rather than part of the hierarchy.
void SeasonalEventInfoPopup::RemapReferences(const Engine::CloneMap& map) {
  EventClosingPopup::RemapReferences(map);
  map.Remap(playButton, infoButton, Title, Desc, timerPanel, eventSplash, prizeBanner);
}

void SeasonalEventInfoPopup::OnShow() {
  if (baseAnimator) baseAnimator->SetTrigger("Open");
  InitializePopup();
}

void SeasonalEventInfoPopup::InitializePopup(EventSystem::TQVSeasonalEvent* event) {
  // Without an event there is nothing to show, so the popup logs the error and removes itself
  // before any field is touched.
  if (event == nullptr) {
    Engine::Debug::LogError(ClassName() + ": its seasonal event is missing");
    DestroyPanel();
    return;
  }
  tqvEvent_ = Engine::Ref<EventSystem::TQVSeasonalEvent>(event);
  const int32_t left = event->TimeSeconds();
  if (timerPanel) {
    // With no time left the whole timer is hidden instead of starting at zero.
    if (left > 0) timerPanel->StartTimer(left, true);
    else timerPanel->gameObject()->SetActive(false);
  }
  if (const EventSystem::EventList::Data* info = event->Info()) {
    // A missing title or description leaves the template's text in place.
    if (Title && info->title) Title->text = Localized(*info->title, "");
    if (Desc && info->desc) Desc->text = Localized(*info->desc, "");
    if (splashGroup && eventSplash) {
      std::shared_ptr<const Engine::Sprite> splash;
      // For a Halloween event the label is "Halloween_Info". If the group has no such sprite, the
      // badge set by the template stays.
      if (splashGroup->TryGetSpriteByLabel(TQVBaseEvent::TypeName(info->type) + "_Info", splash) && splash) eventSplash->sprite = splash;
    }
  }
  // Shown again, it is filled again: the buttons keep one listener each.
  if (infoButton) {
    infoButton->onClick.RemoveAllListeners();
    infoButton->onClick.AddListener([this] { OnShowDetailInfo(); });
  }
  if (playButton) {
    playButton->onClick.RemoveAllListeners();
    playButton->onClick.AddListener([this] { OnPlayClick(); });
  }
  std::vector<const EventRewardItem*> prizes;
  // Only the table's final reward is shown. An event without a table leaves the list empty, and
  // the banner is still told so, which matters when the popup is filled a second time.
  if (const auto table = event->SeasonalReward())
    if (const SeasonalReward::Data* last = table->GetFinalReward()) prizes.push_back(last);
  if (prizeBanner) prizeBanner->ShowPrizeBadge(prizes);
}

void SeasonalEventInfoPopup::OnShowDetailInfo() {
  EventSystem::TQVSeasonalEvent* event = tqvEvent_.get();
  if (event == nullptr) return;
  auto args = std::make_shared<ArgBundle>();
  args->PutInt("TimeSeconds", event->TimeSeconds());
  args->PutBool("ShowCharacter", true);
  // The text depends on the event's type, and only the lagoon also names a character. Other types
  // send no "Desc" at all.
  switch (event->eventType) {
    case TQVEventType::Halloween:
    case TQVEventType::Christmas: args->PutString("Desc", "id_ui_277"); break;
    case TQVEventType::DwimbleLagoon:
      args->PutString("Desc", "id_ui_448");
      args->PutString("character", "Story_Dwimblette_halloween25");
      break;
    default: break;
  }
  if (UISystem::UIPopupManager* popups = UISystem::UIPopupManager::Current()) popups->ShowPopup(DetailsPopup, nullptr, args, false);
}

void SeasonalEventInfoPopup::OnPlayClick() {
  Ports::Audio().PlayButtonSound();
  // Both buttons go dead before the closing animation starts, so a second tap during it can
  // neither activate the event again nor close the popup twice.
  if (playButton) playButton->onClick.RemoveAllListeners();
  if (closeButton) closeButton->onClick.RemoveAllListeners();
  CloseAnimation();
  // The event is looked up again here, after closing has begun, and a missing one is simply
  // skipped.
  if (EventSystem::TQVSeasonalEvent* event = tqvEvent_.get()) event->ActivateEvent(false);
}

// ---- the templates, in reference pixels of the 1080 x 1920 canvas

namespace {

namespace Parts = EventScreenParts;

constexpr Engine::Vector2 kInfoSize{900.0f, 1240.0f};
constexpr Engine::Vector2 kSplashOffset{0.0f, 360.0f};
constexpr Engine::Vector2 kSplashSize{240.0f, 240.0f};
constexpr Engine::Vector2 kTimerOffset{0.0f, 200.0f};
// The text box reaches from 150 down to -50, which puts it below the timer's centre at 200 and
// above the prizes at -180.
constexpr Engine::UiPlace kDesc{{0.0f, 50.0f}, {780.0f, 200.0f}};
constexpr int32_t kDescFontSize = 36;
constexpr Engine::Vector2 kPrizeOffset{0.0f, -180.0f};
// Level with the splash at 360. The button starts at 310, well clear of the splash's edge at 120.
constexpr Engine::UiPlace kInfoButton{{350.0f, 360.0f}, {80.0f, 80.0f}};
constexpr Engine::Vector2 kPlayOffset{0.0f, -460.0f};

// What sets one seasonal template apart from another. The fields are plain pointers, so they must
// point at text that lives as long as the program, as string literals do.
struct Form {
  const char* address;
  const char* type;
  const char* badge;
  const char* titleId;
  const char* title;
  const char* descId;
  const char* desc;
};

// Builds one info popup from its form. The address also names the root object, and Popup must have
// the fields of SeasonalEventInfoPopup, which are filled here.
template <typename Popup>
Engine::GameObject* Build(const Form& form) {
  UISystem::PopupFrame frame = UISystem::BuildPopupFrame(form.address, kInfoSize);
  auto* popup = UISystem::AttachPopup<Popup>(frame, UISystem::EBackButtonType::CloseCancel);
  popup->Title = frame.title;
  if (frame.title) frame.title->text = Localized(form.titleId, form.title);
  Parts::FitTitle(frame.title);
  Engine::Transform* panel = frame.panel;
  popup->eventSplash = UISystem::BuildPicture(panel, "Splash", form.badge, kSplashOffset, kSplashSize);
  auto group = std::make_shared<SpritesContainer>();
  // type must be spelled exactly as TQVBaseEvent::TypeName gives it, or the lookup in
  // InitializePopup finds nothing. The group holds this one badge only.
  group->sprites = {{std::string(form.type) + "_Info", Engine::SpriteCatalog::Find(form.badge), ""}};
  popup->splashGroup = group;
  popup->timerPanel = Parts::BuildTimer(panel, kTimerOffset);
  popup->Desc = Parts::Ink(UISystem::BuildLabel(panel, "Desc", kDesc.offset, kDesc.size, kDescFontSize, Localized(form.descId, form.desc)));
  popup->prizeBanner = Parts::BuildPrizeBanner(panel, kPrizeOffset, 4);
  popup->infoButton = UISystem::BuildButton(panel, "InfoButton", "event_info_button", kInfoButton.offset, kInfoButton.size, "");
  popup->playButton = Parts::BuildMainButton(panel, "PlayButton", kPlayOffset, Localized("id_levelstart_play", "Play"));
  // Moved to the end so that it is drawn over the pieces added after it and gets the tap first.
  frame.closeButton->transform()->SetAsLastSibling();
  return frame.root;
}

// The forms live at namespace scope, which is why the lambdas in Register can use them without
// capturing them and still find them whenever they run.
const Form kChristmas{"ChristmasInfoPopup", "Christmas", "event_badge_christmas", "id_event_christmas", "Winter Festival",
                      "id_event_christmas_desc", "Win the festival's levels, earn its tokens and decorate its habitat!"};
const Form kHalloween{"HalloweenInfoPopup", "Halloween", "event_badge_halloween", "id_event_halloween", "Spooky Night",
                      "id_event_halloween_desc", "Win the night's levels, earn its tokens and decorate its habitat!"};
const Form kDudav{"ZelvadorDudavOrurInfoPopup", "DudavOrur", "event_badge_dudav", "id_event_dudavorur", "Zelvador Dudav Orur",
                  "id_event_dudavorur_desc", "Win the town's levels, earn its tokens and rebuild its towers!"};
const Form kLagoon{"DwimbleLagoonInfoPopup", "DwimbleLagoon", "event_badge_lagoon", "id_event_lagoon", "Dwimble Lagoon",
                   "id_event_lagoon_desc", "Win the lagoon's levels, earn its shells and decorate its shore!"};

}  // namespace

// Each address is paired with its own class, although all four share one layout, so a form and its
// class have to be changed together.
void SeasonalEventInfoPopup::Register(PrefabGroup& group) {
  UISystem::PopupTemplates::Add(group, kChristmas.address, [] { return Build<ChristmasInfoPopup>(kChristmas); });
  UISystem::PopupTemplates::Add(group, kHalloween.address, [] { return Build<HalloweenInfoPopup>(kHalloween); });
  UISystem::PopupTemplates::Add(group, kDudav.address, [] { return Build<ZelvadorDudavOrurInfoPopup>(kDudav); });
  UISystem::PopupTemplates::Add(group, kLagoon.address, [] { return Build<DwimbleLagoonInfoPopup>(kLagoon); });
}

}  // namespace Harrowind::TQV
