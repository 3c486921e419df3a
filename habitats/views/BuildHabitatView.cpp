/*
 * Runs the building of the current habitat, from the task icons over purchase and saving to the
 * story and reward at the end. An initialized message leads to PopulateUI and
 * InitializeCurrentProgress, which set activeHabitatId and create the icons of the open set. A
 * purchase goes through OnBuildTask, which changes the local record first, then the map, then the
 * balance and the save. UpdateHabitatView publishes either a completed or an upgraded event, and
 * the subscriptions made in Awake turn these into the reward sequence or a story. Icons live in
 * decorationViews by action id, with at most one meant to be expanded at a time.
 */
#include "habitats/views/BuildHabitatView.h"

#include <algorithm>
#include <map>
#include <string>
#include <utility>

#include "habitats/display/HabitatMapController.h"
#include "models/habitats/HabitatCompletion.h"
#include "models/habitats/HabitatManager.h"
#include "models/habitats/HabitatMessages.h"
#include "habitats/views/SeasonalHabitat.h"
#include "platform/engine/CloneMap.h"
#include "platform/engine/Debug.h"
#include "platform/rx/MessageBroker.h"
#include "session/account/AccountService.h"
#include "session/account/FunctionModels.h"
#include "session/hub/GameData.h"
#include "session/hub/GameManager.h"
#include "session/player/AccountAnswer.h"
#include "session/player/LevelInfo.h"
#include "session/player/PlayerData.h"
#include "session/ports/AnalyticsPort.h"
#include "tuning/habitats/HabitatList.h"
#include "tuning/titledata/TuningData.h"
#include "tuning/tables/Story.h"
#include "tuning/tables/TitleConstants.h"
#include "ui/framework/popups/UILockHandler.h"
#include "ui/framework/popups/UIPopupManager.h"
#include "session/ports/AudioPort.h"
#include "ui/mainmenu/MainMenuPopup.h"
#include "session/ports/MainMenuPort.h"

namespace Harrowind::TQV {

namespace {

constexpr const char* kEpisodeCompletePopup = "Harrowind.TQV.EpisodeCompletePopup";
constexpr const char* kEarnStarsPopup = "Harrowind.TQV.EarnStarsPopup";
constexpr const char* kHabitatRewardsPopup = "Harrowind.TQV.HabitatRewardsPopup";
constexpr const char* kStoryPopup = "Harrowind.TQV.StoryPopup";
// A failed save with this code is treated like a lost connection: no popup and no reload.
constexpr int32_t kNoConnectionCode = 1123;

PlayerData* Player() {
  GameData* hub = GameData::Instance();
  return hub != nullptr && hub->playerData ? hub->playerData.get() : nullptr;
}

// Points into the player data, so methods fetch it anew instead of keeping it across waits or
// callbacks.
HabitatProgress* Progress() {
  PlayerData* player = Player();
  return player != nullptr ? &player->HabitatProgress : nullptr;
}

// Null when the tuning store, its habitat list or the habitat itself is absent; callers test for
// it.
const Habitat* FindHabitat(const std::string& id) {
  const TuningData* store = TuningData::InstanceOrNull();
  const auto list = store ? store->HabitatList() : nullptr;
  return list ? list->GetHabitat(id) : nullptr;
}

int32_t SelectedLevel() {
  GameData* hub = GameData::Instance();
  return hub != nullptr && hub->levelInfo ? hub->levelInfo->SelectedLevelIndex() + 1 : 1;
}

UISystem::UIPopupManager* Popups() { return UISystem::UIPopupManager::Current(); }

// A habitat's analytics event, with the level the player stands on.
void LogHabitatEvent(const std::string& name, const std::string& habitatId) {
  Engine::Debug::Log(name + " level_id=" + std::to_string(SelectedLevel()) + " habitat_name=" + habitatId);
  std::map<std::string, std::string> properties{{"level_id", std::to_string(SelectedLevel())}, {"habitat_name", habitatId}};
  Ports::Analytics().LogEventWithinSession(name, properties);
}

bool StoryPopupOpen() {
  UISystem::UIPopupManager* popups = Popups();
  return popups != nullptr && popups->PopupTypeOpen(kStoryPopup);
}

}  // namespace

void BuildHabitatView::Awake() {
  SingletonMono::Awake();
  // A second instance stops here, before subscribing, so each message is handled by one view.
  if (Instance() != this) return;
  const Engine::Ref<BuildHabitatView> self(this);
  // The manager can keep this callback longer than the view exists, so it holds a Ref and tests it
  // before the call.
  HabitatManager::SetBuildView([self] {
    if (self) self->HabitatCompleted("");
  });
  auto& broker = Rx::MessageBroker::Default();
  broker.Receive<HabitatProgress::HabitatInitializedEvent>()
      .Subscribe([this](const HabitatProgress::HabitatInitializedEvent&) { PopulateUI(); })
      .AddTo(*subscriptions_);
  broker.Receive<HabitatListViewEvents::HabitatListShowCompletedHabitat>()
      .Subscribe([this](const HabitatListViewEvents::HabitatListShowCompletedHabitat&) {
        if (ContentContainer) ContentContainer->SetActive(false);
      })
      .AddTo(*subscriptions_);
  broker.Receive<HabitatListViewEvents::HabitatListHideCompletedHabitat>()
      .Subscribe([this](const HabitatListViewEvents::HabitatListHideCompletedHabitat&) {
        // The content is shown again first, then the icons are rebuilt from the record, since
        // progress may have moved on while it was hidden.
        if (ContentContainer) ContentContainer->SetActive(true);
        InitializeCurrentProgress();
      })
      .AddTo(*subscriptions_);
  broker.Receive<HabitatProgress::HabitatCompletedEvent>()
      .Subscribe([this](const HabitatProgress::HabitatCompletedEvent& e) {
        // Only the active habitat's icons are cleared. The completion sequence has its own
        // subscription to the same event below and runs for whichever habitat is named.
        if (e.HabitatId != activeHabitatId) return;
        ClearSetViews();
        Close();
      })
      .AddTo(*subscriptions_);
  broker.Receive<HabitatProgress::HabitatForceCompletedEvent>()
      .Subscribe([this](const HabitatProgress::HabitatForceCompletedEvent& e) {
        // A forced completion takes the icons away but does not start the reward sequence from
        // here.
        if (e.HabitatId == activeHabitatId) ClearSetViews();
      })
      .AddTo(*subscriptions_);
  broker.Receive<HabitatProgress::HabitatCompletedEvent>()
      .Subscribe([this](const HabitatProgress::HabitatCompletedEvent& e) { StartCompletionSequence(e.HabitatId); })
      .AddTo(*subscriptions_);
  broker.Receive<HabitatProgress::HabitatUnlockedEvent>()
      .Subscribe([](const HabitatProgress::HabitatUnlockedEvent& e) {
        LogHabitatEvent("Habitat_Unlock", e.HabitatId);
        Ports::MainMenu().UnlockNewEpisode(e);
      })
      .AddTo(*subscriptions_);
  broker.Receive<HabitatProgress::HabitatUpgradedEvent>()
      .Subscribe([this](const HabitatProgress::HabitatUpgradedEvent& e) {
        Engine::Debug::Log("Habitat Upgrade Event" + (e.action ? e.action->Id : std::string()));
        // The routine receives its own copy of the event, because it goes on after this handler
        // has returned.
        StartRoutine(UpgradeStory(e, 2.0f));
      })
      .AddTo(*subscriptions_);
}

void BuildHabitatView::OnDestroy() {
  subscriptions_->Dispose();
  // Only the registered instance withdraws the callback; a duplicate being destroyed must not
  // disconnect the live view.
  if (Instance() == this) HabitatManager::SetBuildView(nullptr);
  SingletonMono::OnDestroy();
}

void BuildHabitatView::PopulateUI() {
  // Every habitat load comes here: the listeners are wired once, or each load would add more.
  if (!uiWired_) {
    uiWired_ = true;
    if (CloseTaskButton)
      CloseTaskButton->onClick.AddListener([this] {
        // With no icon expanded the press does nothing, so neither the sound nor the close message
        // is repeated.
        if (!ActiveDecorationView) return;
        Close();
        Collapse(ActiveDecorationView.get());
      });
    if (starText)
      if (PlayerData* player = Player())
        if (auto* stars = player->StarsProperty()) stars->Subscribe([this](const int32_t&) { WriteStars(); }).AddTo(*subscriptions_);
  }
  // Written on each load as well, not only when the star count changes.
  WriteStars();
  if (CurrencyHeader) CurrencyHeader->SetActive(false);
  InitializeCurrentProgress();
}

void BuildHabitatView::WriteStars() {
  PlayerData* player = Player();
  if (starText && player) starText->text = std::to_string(player->GetCurrencyValue(PlayerData::CURRENCY_ST));
}

// Reads the current habitat afresh and rebuilds everything that depends on it. It runs on load, on
// return from the completed list and after the account's record has been fetched again.
void BuildHabitatView::InitializeCurrentProgress() {
  // Ends the routines this view has started, so a presentation still waiting cannot act on icons
  // about to be replaced. A story or reward still in its delay ends with them.
  StopAllRoutines();
  HabitatProgress* progress = Progress();
  if (progress == nullptr) return;
  activeHabitatId = progress->CurrentHabitat.value_or(std::string());
  const HabitatProgress::Data empty;
  progress->AddHabitatProgress(activeHabitatId, &empty, false);
  const HabitatProgress::Data* record = progress->GetHabitatProgress(activeHabitatId);
  if (const Habitat* habitat = FindHabitat(activeHabitatId); habitat != nullptr && record != nullptr) {
    // Ids the habitat does not know are only logged; they stay in the record.
    for (const std::string& id : record->ActionsCompleted)
      if (habitat->FindAction(id) == nullptr) Engine::Debug::LogWarning("Habitat " + activeHabitatId + " has no action " + id);
    // SetsCompleted doubles as the index of the open set: after 2 finished sets, Sets[2] is open.
    // When it equals the number of sets, nothing is left to create.
    if (static_cast<size_t>(record->SetsCompleted) < habitat->Sets.size()) {
      ClearSetViews();
      CreateViewsForSet(*habitat, record->SetsCompleted);
    }
    StartRoutine(SetPresentation(activeHabitatId, 0.0f));
  }
  // Sent even when no habitat was found, so listeners such as the area button recount after each
  // load.
  Rx::MessageBroker::Default().Publish(HabitatProgress::HabitatProgressSave{});
}

// The id is taken by value because the routine can outlive the caller's string.
Engine::Routine BuildHabitatView::SetPresentation(std::string habitatId, float delay) {
  if (delay > 0.0f) co_await Engine::Wait::Seconds(delay);
  // Clearing after the delay leaves the old icons on screen until the new set is ready to appear.
  ClearSetViews();
  const Habitat* habitat = FindHabitat(habitatId);
  HabitatProgress* progress = Progress();
  const HabitatProgress::Data* record = progress ? progress->GetHabitatProgress(activeHabitatId) : nullptr;
  if (habitat == nullptr || record == nullptr) co_return;
  // Refs rather than raw pointers, since icons can be destroyed while the next routine waits
  // between two of them.
  std::vector<Engine::Ref<DecorationView>> icons;
  for (DecorationView* view : CreateViewsForSet(*habitat, record->SetsCompleted)) icons.emplace_back(view);
  StartRoutine(IconPresentation(std::move(icons), 0.0f));
}

// Opens the icons one after another: with three icons they open at once, after one
// presentationDelay and after two, counted from the end of the initial delay.
Engine::Routine BuildHabitatView::IconPresentation(std::vector<Engine::Ref<DecorationView>> icons, float delay) {
  if (delay > 0.0f) co_await Engine::Wait::Seconds(delay);
  // Sends the close message and hides the currency header before the icons appear, and plays the
  // button sound as well.
  Close();
  for (const auto& icon : icons) {
    if (icon) icon->Open();
    co_await Engine::Wait::Seconds(presentationDelay);
  }
}

// Creates or wakes the icons for the unbuilt actions of one set whose requirements are met. The
// result lists only icons created or shown again by this call, so callers do not present those
// already visible a second time.
std::vector<DecorationView*> BuildHabitatView::CreateViewsForSet(const Habitat& habitat, int32_t setIndex) {
  std::vector<DecorationView*> result;
  // An index outside the sets, or a habitat that builds itself, gives an empty list.
  if (setIndex < 0 || static_cast<size_t>(setIndex) >= habitat.Sets.size() || habitat.isAutoBuild) return result;
  HabitatProgress* progress = Progress();
  const HabitatProgress::Data* record = progress ? progress->GetHabitatProgress(activeHabitatId) : nullptr;
  // Dereferences the record, so both uses below test it for null first.
  const auto built = [record](const std::string& id) {
    return std::find(record->ActionsCompleted.begin(), record->ActionsCompleted.end(), id) != record->ActionsCompleted.end();
  };
  const HabitatMapController* map = HabitatMapController::Instance();
  for (const Habitat::HabitatAction& action : habitat.Sets[static_cast<size_t>(setIndex)].Actions) {
    if (record != nullptr && built(action.Id)) continue;
    // An action needing a and b stays out while only a is built. Without a record, any action with
    // requirements stays out.
    if (action.required && !action.required->empty() &&
        (record == nullptr || !std::all_of(action.required->begin(), action.required->end(), built)))
      continue;
    // An icon hidden while another was expanded is shown again instead of being created twice. One
    // that is already active is left as it is and not reported.
    if (const auto it = decorationViews.find(action.Id); it != decorationViews.end() && it->second) {
      if (it->second->gameObject()->activeSelf()) continue;
      it->second->gameObject()->SetActive(true);
      result.push_back(it->second.get());
      continue;
    }
    Engine::GameObject* object = Engine::Object::Instantiate(DecorationConfirmationPrefab, TasksContainer.get());
    auto* view = object ? object->GetComponent<DecorationView>() : nullptr;
    // A prefab without a DecorationView yields no icon, and the action is passed over.
    if (view == nullptr) continue;
    view->SetCost(action.Cost);
    view->TaskId = action.Id;
    object->name = action.Id;
    const auto name = map ? map->GetLocalizedActionName(action.Id) : std::nullopt;
    // Also the title when there is no map controller to ask; the position is then zero.
    view->SetTitle(name.value_or("Missing Loc"));
    // Kept so that Collapse can move the icon back after it has been expanded.
    view->OriginalPosition = map ? map->GetIconPosition(action.Id) : Engine::Vector2{};
    view->SetAnchoredPosition(view->OriginalPosition);
    const Engine::Ref<DecorationView> icon(view);
    const std::string habitatId = habitat.Id;
    if (view->buyButton) {
      // Buying is disabled until OnExpand enables it, so a task takes two steps: one press to
      // expand, another to pay.
      view->buyButton->SetInteractable(false);
      // The listener outlives this loop and the habitat reference, so it copies the ids and the
      // action and holds the icon by Ref.
      view->buyButton->onClick.AddListener([this, icon, habitatId, setIndex, action] {
        if (!icon) return;
        // Disabled before the purchase starts, so a quick second press cannot pay for the same
        // task twice.
        if (icon->buyButton) icon->buyButton->SetInteractable(false);
        OnBuildTask(icon.get(), habitatId, icon->TaskId, icon->Cost(), setIndex, action);
      });
    }
    if (view->expandButton) {
      view->expandButton->SetInteractable(true);
      view->expandButton->onClick.AddListener([this, icon] {
        if (icon) OnExpand(icon.get());
      });
    }
    decorationViews[action.Id] = icon;
    result.push_back(view);
  }
  return result;
}

// Destroys the icons still listed and forgets the expanded one, so later calls do not act on a
// destroyed view.
void BuildHabitatView::ClearSetViews() {
  for (auto& [id, view] : decorationViews)
    if (view) Engine::Object::Destroy(view->gameObject());
  decorationViews.clear();
  ActiveDecorationView = nullptr;
}

// Handles sound, message and header only; expanding the icon is left to OnExpand.
void BuildHabitatView::Open() {
  Ports::Audio().PlayButtonSound();
  Rx::MessageBroker::Default().Publish(BuildHabitatViewEvents::OpenEvent{});
  if (CurrencyHeader) CurrencyHeader->SetActive(true);
}

// The counterpart of Open. It does not fold the expanded icon back, so callers that need this call
// Collapse as well.
void BuildHabitatView::Close() {
  Ports::Audio().PlayButtonSound();
  Rx::MessageBroker::Default().Publish(BuildHabitatViewEvents::CloseEvent{});
  if (CurrencyHeader) CurrencyHeader->SetActive(false);
}

// Expands one icon and folds back whichever was expanded before. A null view only does the
// folding.
void BuildHabitatView::OnExpand(DecorationView* view) {
  if (view != nullptr) {
    Engine::Debug::Log("Expand Open");
    Open();
  }
  // Must come before the new icon is expanded: Collapse shows all hidden icons again, and
  // HideBuildIcons at the end then hides all but the new one.
  if (ActiveDecorationView && ActiveDecorationView.get() != view) Collapse(ActiveDecorationView.get());
  if (view == nullptr) return;
  // A call for an icon that is already expanded works as a toggle and folds it back.
  if (view->IsExpanded()) {
    Collapse(view);
    return;
  }
  view->SetIsExpanded(true);
  // The two buttons swap roles: while expanded the icon can be bought but not expanded again.
  // Collapse swaps them back.
  if (view->buyButton) view->buyButton->SetInteractable(true);
  if (view->expandButton) view->expandButton->SetInteractable(false);
  if (buttonPositionTarget) view->Move(buttonPositionTarget->anchoredPosition());
  ActiveDecorationView = view;
  HideBuildIcons(view);
}

void BuildHabitatView::Collapse(DecorationView* view) {
  // An icon that is not expanded is left alone, so repeated calls do no harm to positions or to
  // the other icons.
  if (view == nullptr || !view->IsExpanded()) return;
  if (view->buyButton) view->buyButton->SetInteractable(false);
  if (view->expandButton) view->expandButton->SetInteractable(true);
  view->SetIsExpanded(false);
  view->Move(view->OriginalPosition);
  if (ActiveDecorationView.get() == view) ActiveDecorationView = nullptr;
  // Runs after the active view is released and brings back the icons that OnExpand hid.
  ShowBuildIcons(view);
}

void BuildHabitatView::ShowBuildIcons(DecorationView* kept) {
  for (auto& [id, view] : decorationViews) {
    // Icons that are already active are skipped, so they do not go through Open again.
    if (!view || view.get() == kept || view->gameObject()->activeSelf()) continue;
    view->gameObject()->SetActive(true);
    view->Open();
  }
}

// Only deactivates the icons. They stay in decorationViews, so ShowBuildIcons or CreateViewsForSet
// can bring them back.
void BuildHabitatView::HideBuildIcons(DecorationView* kept) {
  for (auto& [id, view] : decorationViews)
    if (view && view.get() != kept) view->gameObject()->SetActive(false);
}

// Null for an action that has no icon in the list.
DecorationView* BuildHabitatView::FindDecorationView(const std::string& actionId) const {
  const auto it = decorationViews.find(actionId);
  return it == decorationViews.end() ? nullptr : it->second.get();
}

void BuildHabitatView::ToggleClickEnable(bool enable) {
  if (contentGroup) contentGroup->blocksRaycasts = enable;
}

// Pays for and builds one task. The balance is checked before anything changes; after that the
// order is record, map, payment and save, since each step reads what the one before it left.
void BuildHabitatView::OnBuildTask(DecorationView* view, const std::string& habitatId, const std::string& actionId,
                                   int32_t price, int32_t setIndex, const Habitat::HabitatAction& action) {
  PlayerData* player = Player();
  if (player == nullptr) return;
  // Seasonal habitats pay with their event's count, and the event keeps their progress.
  EventSystem::TQVSeasonalEvent* seasonalEvent = SeasonalEventHere();
  const bool seasonal = seasonalEvent != nullptr;
  const int32_t available = seasonal ? seasonalEvent->CurrentCount() : player->GetCurrencyValue(PlayerData::CURRENCY_ST);
  // Having exactly the price is enough. With 2 stars and a price of 3, the icon folds back, the
  // popup opens and neither the record nor the balance changes.
  if (available < price) {
    if (ActiveDecorationView) {
      Close();
      Collapse(ActiveDecorationView.get());
    }
    auto args = std::make_shared<ArgBundle>();
    args->PutBool("Halloween", seasonal);
    if (UISystem::UIPopupManager* popups = Popups()) popups->ShowPopup(kEarnStarsPopup, nullptr, args, false);
    return;
  }
  Ports::Audio().PlayButtonSound();
  Engine::Debug::Log("Build the task " + actionId + "Habitat is" + habitatId);
  if (view != nullptr) view->Stars();
  // The record has to change first: UpdateHabitatView reads it to choose the new icons and to see
  // whether the habitat is finished.
  UpgradeLocalHabitat(habitatId, actionId, setIndex, price);
  UpdateHabitatView(habitatId, action);
  if (seasonal) {
    // The event counts its own currency, so the player's stars are not touched on this path.
    seasonalEvent->AddObjectiveCount(-price);
    seasonalEvent->SaveHabitatProgress();
  } else if (!HabitatManager::Instance().IsEventHabitat()) {
    TQV::PlayFabService::Api::Models::SaveHabitatProgressRequest request;
    // Taken after the local upgrade, so the saved progress already contains the new action.
    request.Progress = HabitatCompletion::ProgressJson(player->HabitatProgress);
    request.Level = SelectedLevel();
    // available was read before the deduction, so 5 stars and a price of 3 send 2.
    request.Stars = available - price;
    // The save below hands the account the stars left.
    ApplyAccountAnswer(*player, AccountAnswer().WithChange(PlayerData::CURRENCY_ST, -price));
    // Published after the stars are taken, so listeners that compare costs with the balance see
    // the lower amount.
    Rx::MessageBroker::Default().Publish(HabitatProgress::HabitatProgressSave{});
    // The answer may arrive after the view is gone; the Ref lets the callback notice that.
    const Engine::Ref<BuildHabitatView> self(this);
    AccountService::Instance().SaveHabitatProgress(
        request, [self, habitatId, price](const PlayFabService::PlayFabServiceResponse<bool>& response) {
          if (self) self->HandleSaveHabitatError(habitatId, response, price);
        });
  }
  // The built task's icon leaves the list without being destroyed here, so later calls that show,
  // hide or clear the listed icons pass it by.
  decorationViews.erase(actionId);
  if (ActiveDecorationView.get() == view) ActiveDecorationView = nullptr;
}

// Marks the action as built in the local record and schedules the next set when this one is
// finished. Without a record for the habitat nothing happens.
void BuildHabitatView::UpgradeLocalHabitat(const std::string& habitatId, const std::string& actionId, int32_t setIndex,
                                           int32_t price) {
  HabitatProgress* progress = Progress();
  if (progress == nullptr || progress->GetHabitatProgress(habitatId) == nullptr) return;
  const Habitat* habitat = FindHabitat(habitatId);
  // With no habitat definition the action is still recorded, but sets cannot be counted, so no new
  // set is presented.
  if (habitat == nullptr) {
    progress->GetHabitatProgress(habitatId)->AddCompleted(actionId);
    return;
  }
  // Compared with the count after CompleteAction: a rise from 1 to 2 means this action finished
  // its set.
  const int32_t setsBefore = progress->GetHabitatProgress(habitatId)->SetsCompleted;
  progress->CompleteAction(*habitat, actionId, price);
  const bool setDone = progress->GetHabitatProgress(habitatId)->SetsCompleted > setsBefore;
  // The next set appears after one second.
  if (setDone && setIndex >= 0 && static_cast<size_t>(setIndex) < habitat->Sets.size())
    StartRoutine(SetPresentation(habitatId, 1.0f));
}

// Brings icons and map in line with the record, then announces the result. FetchHabitatData also
// calls it, without an action, after reloading the account's record.
void BuildHabitatView::UpdateHabitatView(const std::string& habitatId, const std::optional<Habitat::HabitatAction>& action) {
  const Habitat* habitat = FindHabitat(habitatId);
  HabitatProgress* progress = Progress();
  const HabitatProgress::Data* record = progress ? progress->GetHabitatProgress(activeHabitatId) : nullptr;
  if (habitat == nullptr || record == nullptr) return;
  std::vector<Engine::Ref<DecorationView>> icons;
  // Finishing an action can meet the requirements of others in the set; their icons are created
  // here.
  for (DecorationView* view : CreateViewsForSet(*habitat, record->SetsCompleted)) icons.emplace_back(view);
  if (HabitatMapController* map = HabitatMapController::Instance())
    map->CreateViewsForActionsCompleted(*habitat, record->ActionsCompleted, nullptr, 0.0f);
  StartRoutine(IconPresentation(std::move(icons), 1.0f));
  // A share of 1 or more counts as complete. The completed event then replaces the upgraded one,
  // so the last action starts the completion sequence and not its own story.
  if (progress->GetHabitatProgressPercentage(habitat->Id) >= 1.0f) {
    Rx::MessageBroker::Default().Publish(HabitatProgress::HabitatCompletedEvent{habitat->Id});
    return;
  }
  const HabitatMapController* map = HabitatMapController::Instance();
  // Without an action or a map the key ends up empty, and UpgradeStory then shows no popup.
  const auto storyKey = action && map ? map->GetStoryKey(action->Id) : std::nullopt;
  Rx::MessageBroker::Default().Publish(HabitatProgress::HabitatUpgradedEvent{habitat->Id, action, storyKey.value_or("")});
}

// Decides whether a refused save has to be undone. Success, a missing error object and a lost
// connection all leave the local progress standing.
void BuildHabitatView::HandleSaveHabitatError(const std::string& habitatId,
                                              const PlayFabService::PlayFabServiceResponse<bool>& response, int32_t price) {
  // A successful answer without a result counts as saved; only an explicit false goes on to the
  // error test.
  if (response.IsSuccess() && response.Result.value_or(true)) return;
  if (!response.error) return;
  const auto& error = *response.error;
  if (error.NoConnection() ||
      (error.playFabError && static_cast<int32_t>(error.playFabError->Error) == kNoConnectionCode))
    return;
  const Engine::Ref<BuildHabitatView> self(this);
  // The reload runs from the popup's callback, and the price travels along so the stars can be
  // given back.
  AccountService::Instance().PopupUnrecoverableServerError(
      error, [self, habitatId, price] { if (self) self->FetchHabitatData(habitatId, price); }, "SaveHabitatProgress");
}

// Replaces the local habitat data with the account's copy and returns the stars of the refused
// save.
void BuildHabitatView::FetchHabitatData(const std::string& habitatId, int32_t refund) {
  const Engine::Ref<BuildHabitatView> self(this);
  AccountService::Instance().GetUserReadOnlyData(
      {"HabitatProgress", "CurrentHabitat", "HabitatsCompleted"},
      [self, habitatId, refund](const PlayFabService::PlayFabServiceResponse<PlayFab::ClientModels::GetUserDataResult>& response) {
        // If this request fails too, the local progress and the balance stay as they are and
        // nothing is refunded.
        if (!response.IsSuccess() || !response.Result) return;
        PlayerData* player = Player();
        if (player == nullptr) return;
        player->ReloadHabitat(*response.Result);
        // The backend never took the stars of the save it refused: the record goes back, so do they.
        if (refund > 0) ApplyAccountAnswer(*player, AccountAnswer().WithChange(PlayerData::CURRENCY_ST, refund));
        // Tested only now: the player data must be corrected even if the view has gone, and only
        // the redraw needs the view.
        if (!self) return;
        // Rebuilds the icons from the reloaded record before the map is updated from it.
        self->InitializeCurrentProgress();
        self->UpdateHabitatView(habitatId, std::nullopt);
      });
}

// Shows the story tied to a built action after the delay. Each missing piece, from key to
// dialogue, ends the routine quietly; the building itself is already done.
Engine::Routine BuildHabitatView::UpgradeStory(HabitatProgress::HabitatUpgradedEvent upgraded, float delay) {
  co_await Engine::Wait::Seconds(delay);
  if (!upgraded.action || upgraded.storyKey.empty()) co_return;
  const TuningData* store = TuningData::InstanceOrNull();
  const auto story = store ? store->Get<Story>() : nullptr;
  if (!story) co_return;
  const auto it = story->storyDialogues.find(upgraded.storyKey);
  if (it == story->storyDialogues.end() || it->second.empty()) co_return;
  auto args = std::make_shared<ArgBundle>();
  args->PutObject("Dialogues", it->second);
  args->PutString("StoryKey", upgraded.storyKey);
  if (UISystem::UIPopupManager* popups = Popups()) popups->ShowPopup(kStoryPopup, nullptr, args, false);
}

// Hides the HUD and opens the completion popup. The reward does not start until that popup calls
// its OnClose listener.
void BuildHabitatView::StartCompletionSequence(const std::string& habitatId) {
  Ports::MainMenu().HideHomeHud();
  Ports::MainMenu().SetEpisodeComplete(true);
  auto args = std::make_shared<ArgBundle>();
  const Engine::Ref<BuildHabitatView> self(this);
  args->PutListner("OnClose", [self, habitatId](const ArgBundle&) {
    if (self) self->StartRoutine(self->RewardRoutine(habitatId, 0.2f));
  });
  if (UISystem::UIPopupManager* popups = Popups()) popups->ShowPopup(kEpisodeCompletePopup, nullptr, args, false);
}

Engine::Routine BuildHabitatView::RewardRoutine(std::string habitatId, float delay) {
  co_await Engine::Wait::Seconds(delay);
  std::string storyKey = habitatId;
  // Drops the seven characters of the suffix, so an id such as Pond_revamp uses the same story as
  // Pond: Pond_Completed.
  if (const auto at = storyKey.find("_revamp"); at != std::string::npos) storyKey.erase(at, 7);
  storyKey += "_Completed";
  const Habitat* habitat = FindHabitat(habitatId);
  if (habitat != nullptr) {
    // Holds back while the UI is locked or a story is open, so the reward does not appear on top
    // of either.
    co_await Engine::Wait::While([] { return UILockHandler::IsLocked() || StoryPopupOpen(); });
    LogHabitatEvent("Habitat_Completed", habitatId);
    const auto constants = TuningData::Instance().Get<TitleConstants>();
    // Without constants the threshold is 0, so a habitat with a reward goes to the collectible
    // branch.
    const int32_t unlockLevel = constants ? constants->CollectiblesUnlockLevel : 0;
    // An empty reward brings no popup, so the HUD returns right away.
    if (habitat->Reward.empty()) {
      Ports::MainMenu().SetEpisodeComplete(false);
      Ports::MainMenu().ShowHomeHud();
    } else if (SelectedLevel() < unlockLevel) {
      // Below the unlock level the popup gets the reward and the story key, and no collectible is
      // requested.
      auto args = std::make_shared<ArgBundle>();
      args->PutString("Reward", habitat->Reward);
      args->PutString("StoryKey", storyKey);
      if (UISystem::UIPopupManager* popups = Popups()) popups->ShowPopup(kHabitatRewardsPopup, nullptr, args, false);
    } else {
      // The completion story first; whatever it did, a sticker is granted from the collection.
      const std::string reward = habitat->Reward;
      // Ignores both arguments, so the grant does not depend on how the story went. It does not
      // capture the view either, so it still works when the view is gone.
      const auto grant = [reward](const std::string&, bool) {
        PlayerData* player = Player();
        if (player == nullptr || !player->CollectibleProgress) return;
        player->CollectibleProgress->CollectItem(
            TQV::PlayFabService::Api::Models::DefaultRewardCollectible{},
            [reward](const TQV::PlayFabService::Api::Models::GrantCollectibleRewardResult* result) {
              Engine::Debug::Log("Collectable Collected");
              // An answer without items opens no rewards popup.
              if (result == nullptr || !result->Collectibles || result->Collectibles->Items.empty()) return;
              auto args = std::make_shared<ArgBundle>();
              args->PutString("Reward", reward);
              // Only the first granted item is shown.
              args->PutObject("Sticker", result->Collectibles->Items.front());
              if (UISystem::UIPopupManager* popups = Popups()) popups->ShowPopup(kHabitatRewardsPopup, nullptr, args, false);
            });
      };
      const GameManager* app = GameManager::Instance();
      // The story's close, or its absence, calls the grant.
      if (app != nullptr) app->CheckStory(storyKey, grant, nullptr, true);
      else grant(storyKey, false);
    }
  }
  // Reached on each path, also for an unknown habitat, and without awaiting the story or grant
  // callbacks started above.
  Ports::MainMenu().SetEpisodeComplete(false);
  co_await Engine::Wait::NextFrame();
}

}  // namespace Harrowind::TQV
