/*
 * Fills and builds the popup that explains the collect-objective event. Build assembles the
 * template with default texts and pictures, and InitializePopup later puts the event's data over
 * them. A running Easter egg takes over the title and theme and supplies the row that picks the
 * splash, while the progress bar and the step count still come from the collect event. The
 * description is composed in code, so it is written again whenever the language changes.
 */
#include "events/popups/CollectObjectiveInfoPopup.h"
#include "platform/engine/ui/UiPlace.h"

#include <optional>

#include "events/screens/EventScreenParts.h"
#include "events/engine/RewardHelper.h"
#include "events/engine/TQVEventManager.h"
#include "events/engine/TQVTimeBaseEvent.h"
#include "events/kinds/TQVOverrideObjectiveEvent.h"
#include "events/screens/EventWidgetTemplates.h"
#include "platform/engine/Debug.h"
#include "platform/engine/ui/SpriteCatalog.h"
#include "platform/rx/MessageBroker.h"
#include "platform/system/Format.h"
#include "session/hub/GameManager.h"
#include "session/hub/TQVObjectiveEvents.h"
#include "tuning/localization/LanguageChange.h"
#include "tuning/titledata/TuningData.h"
#include "tuning/tables/CollectObjectivesReward.h"
#include "ui/framework/popups/CloseThroughAnimator.h"
#include "ui/framework/popups/PopupFrame.h"
#include "ui/framework/popups/PopupTemplates.h"
#include "ui/framework/templates/TemplateKit.h"
#include "ui/mainmenu/MainMenuPopup.h"
#include "session/ports/MainMenuPort.h"

namespace Harrowind::TQV::UI {

namespace {

using EventSystem::TQVBaseEvent;
using EventSystem::TQVEventManager;
using EventSystem::TQVEventType;

// The fallback serves two cases: no game manager yet, and a manager that has no text for the id.
std::string Localized(const std::string& id, const std::string& fallback) {
  GameManager* app = GameManager::Instance();
  return app != nullptr ? app->GetlocalizeString(id, fallback).value_or(fallback) : fallback;
}

// The Easter egg while it is inside its period; null otherwise.
const EventSystem::TQVOverrideObjectiveEvent* EggOnPeriod() {
  if (!TQVEventManager::IsOnPeriod(TQVEventType::EasterEgg)) return nullptr;
  return TQVEventManager::Get<EventSystem::TQVOverrideObjectiveEvent>(TQVEventType::EasterEgg);
}

}  // namespace

// Points a clone's references at its own parts instead of the template's, so a new reference to a
// child object has to be added here. The event and the splash group are left out, as neither
// belongs to the cloned tree.
void CollectObjectiveInfoPopup::RemapReferences(const Engine::CloneMap& map) {
  EventClosingPopup::RemapReferences(map);
  map.Remap(playButton, eventSplash, titleLoc, description, progressBar, grandPrize, themeImages);
}

void CollectObjectiveInfoPopup::OnShow() {
  if (baseAnimator) baseAnimator->SetTrigger("Open");
  InitializePopup();
}

void CollectObjectiveInfoPopup::InitializePopup() {
  if (tqvEvent) return;  // filled once: it keeps its event
  // Hooked up before the event is looked up, so the play button works even when no event is found
  // and the rest stays unfilled.
  if (playButton) playButton->onClick.AddListener([this] { OnPlayClick(); });
  Engine::Ref<TQVBaseEvent> given;
  // An event handed over by the opener wins; without a usable one the manager's collect event is
  // taken.
  if (argBundle && argBundle->GetObject("TQVEventObject").TryGet(given) && given) tqvEvent = given;
  else tqvEvent = Engine::Ref<TQVBaseEvent>(TQVEventManager::Get(TQVEventType::CollectObjective));
  TQVBaseEvent* event = tqvEvent.get();
  if (event == nullptr) {
    Engine::Debug::LogWarning("CollectObjective event id null");
    return;
  }

  if (progressBar) {
    // RefreshUI answers with the frame to show, or null when there is nothing to toggle.
    if (IEventUIFrame* shown = event->RefreshUI(progressBar.get())) shown->ToggleFrame(true);
  }
  const auto rewards = TuningData::Instance().Get<CollectObjectivesReward>();
  // The table holds one reward per step in order, so the last entry is the grand prize. An empty
  // table leaves the slot as the template built it.
  if (grandPrize && rewards && !rewards->Items.empty())
    grandPrize->Refresh(RewardHelper::GetBundleByItemId(rewards->Items.back().RewardId.value_or("")));
  // The cast serves only as a type test: the mark is set for time-based events alone.
  if (dynamic_cast<EventSystem::TQVTimeBaseEvent*>(event) != nullptr) event->ToggleMark(true);

  const EventSystem::EventList::Data* row = event->Info();
  // The row chosen here feeds both the title and the splash below. An egg without a row leaves the
  // collect event's own row in place.
  if (const auto* egg = EggOnPeriod()) {
    if (egg->Info() != nullptr) row = egg->Info();
    if (titleLoc && row != nullptr) titleLoc->string_id = row->title.value_or("");
    if (themeImages && egg->eventBlockAssets && egg->eventBlockAssets->spriteContainer)
      themeImages->Apply(*egg->eventBlockAssets->spriteContainer);
  } else if (titleLoc && row != nullptr) {
    titleLoc->string_id = row->title.value_or("");
  }
  if (titleLoc) {
    titleLoc->gameObject()->SetActive(true);
    titleLoc->ChangeText();
  }
  // The type's name is the label looked up in splashGroup. This comes after the theme was applied,
  // so a picture found here has the last word on the splash; without a match the current picture
  // stays.
  if (splashGroup && eventSplash && row != nullptr) {
    std::shared_ptr<const Engine::Sprite> splash;
    if (splashGroup->TryGetSpriteByLabel(TQVBaseEvent::TypeName(row->type), splash) && splash) eventSplash->sprite = splash;
  }

  OnChangeText();
  // One subscription per popup is enough, and AddTo(this) ends it together with the popup, so the
  // captured pointer is not used afterwards.
  if (!subscribed_) {
    subscribed_ = true;
    Rx::MessageBroker::Default()
        .Receive<LanguageChange::LanguageChanged>()
        .Subscribe([this](const LanguageChange::LanguageChanged&) { OnChangeText(); })
        .AddTo(this);
  }
}

void CollectObjectiveInfoPopup::OnChangeText() {
  const TQVBaseEvent* event = tqvEvent.get();
  if (description == nullptr || event == nullptr) return;
  const std::optional<std::string> key = event->Description();
  if (!key) return;
  // The key is its own fallback, so a missing translation shows the key. The text starts from the
  // key each time, so the egg's word replacement below never works on text it has already changed.
  std::string text = System::Format(Localized(*key, *key), event->maxStep());
  if (const EventSystem::ITQVObjectiveOverride* egg = EventSystem::TQVObjectiveEvents::OverrideOnPeriod()) {
    std::string replaced;
    if (egg->TryReplaceWord(text, replaced, text)) text = replaced;
  }
  description->text = text;
}

void CollectObjectiveInfoPopup::OnPlayClick() {
  // Listeners go first: a second tap during the closing animation must not start play again.
  if (playButton) playButton->onClick.RemoveAllListeners();
  CloseAnimation();
  Ports::MainMenu().PlayClick();
}

// --- the template, in reference pixels of the 1080 x 1920 canvas

namespace {

constexpr Engine::Vector2 kPopupSize{900.0f, 1180.0f};
constexpr Engine::Vector2 kSplashOffset{0.0f, 330.0f};
constexpr Engine::Vector2 kSplashSize{260.0f, 260.0f};
constexpr Engine::UiPlace kDesc{{0.0f, 90.0f}, {760.0f, 200.0f}};
constexpr int32_t kDescFontSize = 38;
// The rail on the left (x -200) and the prize card on the right (x 170) share a row at nearly the
// same height, -170 and -150, so move them together.
constexpr Engine::Vector2 kRailOffset{-200.0f, -170.0f};
constexpr Engine::UiPlace kPrizeCard{{170.0f, -150.0f}, {300.0f, 260.0f}};
constexpr Engine::UiPlace kPrizeLabel{{0.0f, 90.0f}, {280.0f, 56.0f}};
constexpr int32_t kPrizeFontSize = 30;
constexpr Engine::Vector2 kPrizeIconOffset{0.0f, -20.0f};
constexpr Engine::Vector2 kPrizeIconSize{150.0f, 150.0f};
constexpr Engine::Vector2 kPlayOffset{0.0f, -420.0f};
constexpr Engine::Vector2 kPlaySize{420.0f, 130.0f};
constexpr int32_t kPlayFontSize = 48;
constexpr Engine::Color kInk{0.2f, 0.2f, 0.2f};

}  // namespace

Engine::GameObject* CollectObjectiveInfoPopup::Build() {
  UISystem::PopupFrame frame = UISystem::BuildPopupFrame("CollectObjectiveInfoPopup", kPopupSize);
  auto* popup = UISystem::AttachPopup<CollectObjectiveInfoPopup>(frame, UISystem::EBackButtonType::CloseCancel);
  Engine::RectTransform* panel = frame.panel;
  if (frame.title) {
    popup->titleLoc = frame.title->gameObject()->AddComponent<GetLocalizeText>("id_event_collect");
  }

  Engine::Image* splash = UISystem::BuildPicture(panel, "Splash", "event_badge_collect", kSplashOffset, kSplashSize);
  popup->eventSplash = splash;
  auto group = std::make_shared<SpritesContainer>();
  // These labels have to equal the names TypeName gives for the two event types; with another
  // label the lookup in InitializePopup finds nothing.
  group->sprites = {{"CollectObjective", Engine::SpriteCatalog::Find("event_badge_collect"), ""},
                    {"EasterEgg", Engine::SpriteCatalog::Find("event_easter_egg"), ""}};
  popup->splashGroup = group;

  popup->description = UISystem::BuildTintedLabel(panel, "Description", kDesc.offset, kDesc.size, kDescFontSize, kInk);

  // The rail's bar as the menu shows it, without its tap.
  WidgetCollectObjective* rail = EventWidgetTemplates::BuildRailFrame(panel, "Rail", "event_badge_collect");
  // Siblings are drawn in order, so as the first one the rail lies behind the panel's other parts.
  rail->transform()->SetAsFirstSibling();
  if (auto* rect = dynamic_cast<Engine::RectTransform*>(rail->transform())) rect->SetAnchoredPosition(kRailOffset);
  if (rail->button) rail->button->SetInteractable(false);
  rail->Id = TQVEventType::CollectObjective;
  popup->progressBar = rail;

  Engine::RectTransform* card = UISystem::BuildBox(panel, "GrandPrize", kPrizeCard.offset, kPrizeCard.size);
  // The card is only a backdrop and must not catch taps.
  UISystem::Sliced(card->gameObject(), "levelstart_goal_card")->raycastTarget = false;
  UISystem::BuildTintedLabel(card, "Label", kPrizeLabel.offset, kPrizeLabel.size, kPrizeFontSize, kInk,
                             Localized("id_event_collect_grandprize", "Grand prize"));
  auto* slot = card->gameObject()->AddComponent<BundleItemSlot>();
  slot->imgBundle = UISystem::BuildPicture(card, "Prize", "Icon_Star", kPrizeIconOffset, kPrizeIconSize);
  popup->grandPrize = slot;

  // The Easter egg's theme restyles the splash.
  auto* theme = frame.root->AddComponent<ThemeImageHandler>();
  // The egg's sprites are matched to pictures by label, so only the picture listed here as
  // "Splash" can be restyled.
  theme->theme = {{"Splash", splash}};
  popup->themeImages = theme;

  popup->playButton =
      EventScreenParts::BuildPlayButton(panel, kPlayOffset, kPlaySize, kPlayFontSize, Localized("id_levelstart_play", "Play"));
  // As the last sibling the close button is drawn on top and stays reachable for taps.
  frame.closeButton->transform()->SetAsLastSibling();
  return frame.root;
}

void CollectObjectiveInfoPopup::Register(PrefabGroup& group) {
  UISystem::PopupTemplates::Add(group, "CollectObjectiveInfoPopup", &CollectObjectiveInfoPopup::Build);
}

}  // namespace Harrowind::TQV::UI
