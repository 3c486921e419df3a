/*
 * Keeps the main menu's area button in step with the player's habitat progress and relays a lock's
 * animation events. Broker messages lead to Refresh, which zeroes the counters, lets Initialize
 * pick the habitat and then has findTotalActionsandActionComplete count and write the texts, bar
 * and badge. The counters are added to rather than assigned, so the zeroing has to come first. A
 * press gathers the habitat and its offered tasks into popup arguments, while LockView hands its
 * two moments to a responder.
 */
#include "habitats/views/AreaButton.h"

#include <algorithm>
#include <exception>

#include "models/habitats/HabitatMessages.h"
#include "platform/engine/Debug.h"
#include "platform/rx/MessageBroker.h"
#include "session/hub/GameData.h"
#include "session/hub/ArgBundle.h"
#include "session/hub/GameManager.h"
#include "session/player/LevelInfo.h"
#include "session/player/PlayerData.h"
#include "tuning/localization/LanguageChange.h"
#include "tuning/titledata/TuningData.h"
#include "tuning/tables/TitleConstants.h"
#include "ui/mainmenu/MainMenuPopup.h"
#include "session/ports/MainMenuPort.h"

namespace Harrowind::TQV {

namespace {

// Null until both the hub and its player data exist. The hub owns the data, so callers fetch the
// pointer afresh and test it.
PlayerData* Player() {
  GameData* hub = GameData::Instance();
  return hub != nullptr && hub->playerData ? hub->playerData.get() : nullptr;
}

// The fallback serves both when there is no game manager and when the lookup returns no text.
std::string Localized(const std::string& id, const std::string& fallback) {
  const GameManager* app = GameManager::Instance();
  return app ? app->GetlocalizeString(id, fallback).value_or(fallback) : fallback;
}

void SetShown(const Engine::Ref<Engine::GameObject>& object, bool shown) {
  if (object) object->SetActive(shown);
}

}  // namespace

// The handlers capture this, so they are tied to subscriptions_, which OnDestroy disposes;
// otherwise a message could reach a destroyed button.
void AreaButton::Awake() {
  auto& broker = Rx::MessageBroker::Default();
  broker.Receive<HabitatProgress::HabitatUnlockedEvent>().Subscribe([this](const auto&) { Refresh(); }).AddTo(*subscriptions_);
  broker.Receive<HabitatProgress::HabitatProgressSave>().Subscribe([this](const auto&) { Refresh(); }).AddTo(*subscriptions_);
  broker.Receive<HabitatProgress::HabitatCompletedEvent>().Subscribe([this](const auto&) { Refresh(); }).AddTo(*subscriptions_);
  broker.Receive<AreaButtonEvents::UpdateAreaButton>().Subscribe([this](const auto&) { Refresh(); }).AddTo(*subscriptions_);
}

// Picks the habitat but does not count. The figures are written by the next Refresh or by a direct
// call to the counting method.
void AreaButton::Start() {
  if (areaProgressbar) areaProgressbar->barBorderSize = 10.0f;
  if (areaButton) areaButton->onClick.AddListener([this] { ShowAreaProgressPopup(); });
  Initialize();
}

void AreaButton::OnDestroy() { subscriptions_->Dispose(); }

// Without the zeroing a second pass would add to the first: 3 of 8 actions would read 6/16.
void AreaButton::Refresh() {
  notificationcount = 0;
  actionsCompleted = 0;
  totalActions = 0;
  Initialize();
  findTotalActionsandActionComplete();
}

// With no player or no current habitat, the habitat chosen earlier is kept.
void AreaButton::Initialize() {
  const PlayerData* player = Player();
  if (player == nullptr || !player->HabitatProgress.CurrentHabitat) return;
  // An event habitat is not in the order: the last regular habitat stays.
  for (const Habitat& candidate : player->HabitatProgress.ProgressionOrder)
    if (candidate.Id == *player->HabitatProgress.CurrentHabitat) habitat = candidate;
}

void AreaButton::findTotalActionsandActionComplete() {
  try {
    GameData* hub = GameData::Instance();
    const auto constants = TuningData::Instance().Get<TitleConstants>();
    // The stored index counts from zero, so index 41 is level 42. Without level info the level is
    // taken as 1.
    const int32_t level = hub && hub->levelInfo ? hub->levelInfo->SelectedLevelIndex() + 1 : 1;
    // The end state for both early exits below. Texts and bar keep their old values, since the
    // method returns right after it.
    const auto completed = [this] {
      if (areaButton) areaButton->gameObject()->SetActive(false);
      SetShown(areaCompltedButton, true);
      SetShown(notification, false);
    };
    // A cap of zero or less turns the test off. With a cap of 100, level 100 is still counted
    // normally and level 101 gets the completed button.
    if (constants && constants->LevelCap > 0 && level > constants->LevelCap) {
      completed();
      return;
    }
    if (!habitat) return;
    const PlayerData* player = Player();
    if (player != nullptr) {
      const HabitatProgress::Data* record = player->HabitatProgress.GetHabitatProgress(habitat->Id);
      // A copy, so the field does not point into the player's record, which may change or be
      // replaced.
      currentHabitatProgress = record ? std::optional(*record) : std::nullopt;
      for (const auto& set : habitat->Sets) {
        // Totals are counted even without a record, so an unstarted habitat with 8 actions shows
        // 0/8.
        totalActions += static_cast<int32_t>(set.Actions.size());
        if (record == nullptr) continue;
        for (const auto& action : set.Actions)
          if (std::find(record->ActionsCompleted.begin(), record->ActionsCompleted.end(), action.Id) != record->ActionsCompleted.end())
            ++actionsCompleted;
      }
      // A record is required here, so a habitat without one does not count as complete even if it
      // lists no actions.
      if (record != nullptr && actionsCompleted >= totalActions) {
        completed();
        return;
      }
      // Reverses what completed() did for an earlier habitat or an earlier count.
      if (areaButton) areaButton->gameObject()->SetActive(true);
      SetShown(areaCompltedButton, false);
    }
    if (progressText) progressText->text = std::to_string(actionsCompleted) + "/" + std::to_string(totalActions);
    // The test for a positive total avoids a division by zero; 3 of 8 gives 0.375.
    if (areaProgressbar && totalActions > 0)
      areaProgressbar->SetPercentage(static_cast<float>(actionsCompleted) / static_cast<float>(totalActions));
    WriteTitle();
    // This code runs on each refresh, so the flag keeps a single language subscription. A language
    // change rewrites only the title.
    if (!titleSubscribed_) {
      titleSubscribed_ = true;
      Rx::MessageBroker::Default().Receive<LanguageChange::LanguageChanged>().Subscribe([this](const auto&) { WriteTitle(); }).AddTo(*subscriptions_);
    }
    CheckAreaButtonNotification();
  } catch (const std::exception& e) {
    Engine::Debug::LogError(std::string("Exception in Area Button") + e.what());
  }
}

void AreaButton::WriteTitle() {
  const PlayerData* player = Player();
  if (!title || !habitat || player == nullptr) return;
  // The index counts from zero, so the first habitat is shown as number 1.
  title->text = Localized("id_ui_345", "Area") + " " + std::to_string(player->HabitatProgress.GetHabitatIndex(habitat->Id) + 1);
}

std::vector<Habitat::HabitatAction> AreaButton::OfferedTasks() const {
  const PlayerData* player = Player();
  const HabitatProgress::Data* record = player && habitat ? player->HabitatProgress.GetHabitatProgress(habitat->Id) : nullptr;
  // With no record yet, an empty one stands in, so the tasks open at the very start are offered.
  // Without a habitat the list is empty.
  if (record == nullptr) {
    const HabitatProgress::Data empty;
    return habitat ? HabitatProgress::GetOfferedActions(*habitat, empty) : std::vector<Habitat::HabitatAction>{};
  }
  // A record is looked up only when habitat is set, so habitat can be dereferenced here.
  return HabitatProgress::GetOfferedActions(*habitat, *record);
}

void AreaButton::CheckAreaButtonNotification() {
  const PlayerData* player = Player();
  const int32_t stars = player ? player->GetCurrencyValue(PlayerData::CURRENCY_ST) : 0;
  // Each task is compared with the whole balance on its own: with 5 stars and costs of 3, 4 and 6
  // the badge shows 2, though both cannot be paid for.
  for (const auto& task : OfferedTasks()) notificationcount += task.Cost <= stars ? 1 : 0;
  if (notificationcount < 1) {
    SetShown(notification, false);
    return;
  }
  if (notificationText) notificationText->text = std::to_string(notificationcount);
  SetShown(notification, true);
}

void AreaButton::ShowAreaProgressPopup() {
  try {
    if (!Ports::MainMenu().IsOpen() || !habitat) return;
    const GameManager* app = GameManager::Instance();
    if (app == nullptr) return;
    ArgBundle args;
    // The key doubles as its own fallback, so a missing translation shows the key rather than an
    // empty title.
    args.PutString("title", Localized(habitat->NameLocKey, habitat->NameLocKey));
    args.PutObject("actionItems", OfferedTasks());
    args.PutObject("habitat", *habitat);
    app->ShowPopup("Harrowind.TQV.EpisodeProgress", args);
  } catch (const std::exception& e) {
    Engine::Debug::LogError(std::string("Exception in Area Popup") + e.what());
  }
}

// --- lock view

void LockView::Unlock() {
  // Only starts the animation; the two callbacks below follow from events in the clip.
  if (animator) animator->SetTrigger("Unlock");
}

void LockView::OnLockOpened() {
  if (responder != nullptr) responder->OnLockOpened(this);
}

void LockView::OnUnlockComplete() {
  if (responder != nullptr) responder->OnUnlockComplete(this);
}

// Event names other than these two are ignored.
void LockView::OnAnimationEvent(const Engine::AnimationEvent& animationEvent) {
  if (animationEvent.functionName == "OnLockOpened") OnLockOpened();
  else if (animationEvent.functionName == "OnUnlockComplete") OnUnlockComplete();
}

}  // namespace Harrowind::TQV
