/*
 * Counts items collected in levels towards a row of reward steps and shows the progress on a rail
 * widget. Items first gather in the current step's accquiredCount; Commit moves them into count,
 * and ProgressBarAnimation later brings arrived, the value already shown, up to count. Each
 * finished step goes through NextStep, and its row is then presented by StartRewardRoutine.
 * IsRunningAnimation keeps the two routines apart, while presentedThrough_ remembers the last row
 * presented. ApplyLoadData must have set the table and step before counting has any effect.
 */
#include "events/kinds/TQVCollectObjectiveEvent.h"

#include <algorithm>
#include <map>
#include <utility>

#include "events/engine/RewardHelper.h"
#include "events/engine/TQVEventManager.h"
#include "events/screens/WidgetCollectObjective.h"
#include "events/screens/WidgetManager.h"
#include "foundation/data/TimestampHelper.h"
#include "matchthree/board/blocks/MatchBlockHelper.h"
#include "platform/engine/Debug.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ui/Text.h"
#include "platform/system/Format.h"
#include "session/hub/GameManager.h"
#include "session/ports/AnalyticsPort.h"
#include "tuning/helpers/LevelHelper.h"
#include "tuning/sheets/DataTable.h"
#include "tuning/titledata/TuningData.h"
#include "ui/framework/popups/UILockHandler.h"
#include "ui/framework/popups/UIPopupManager.h"
#include "ui/legacy/UIManager.h"

namespace Harrowind::TQV::EventSystem {

namespace {

// OnLevelComplete uses this to pick out the levels whose pending items are dropped instead of
// committed.
bool IsClimbResultLevel() {
  const TQVEventType type = LevelHelper::CurrentLevelDataType();
  return LevelHelper::IsTypeOfTrophyRoomEvent(type) || LevelHelper::IsTypeOfTreasureHuntEvent();
}

bool Shown(const Engine::Component* component) {
  return component != nullptr && component->isActiveAndEnabled();
}

// Null for a missing frame and for a frame that carries another kind of widget; callers rely on
// that to skip their rail-only work.
UI::WidgetCollectObjective* WidgetOf(UI::IEventUIFrame* frame) {
  return frame ? frame->gameObject()->GetComponent<UI::WidgetCollectObjective>() : nullptr;
}

}  // namespace

// ---- the step

TQVCollectObjectiveEvent::RewardObjective::RewardObjective(int32_t stepIndex, const CollectObjectivesReward::Data& row)
    : ObjectiveInfo(stepIndex, row.TargetItem, row.Goal, EBlockType::None), Data(&row) {
  DataTable::TryGet<Objectives::Data>(row.TargetItem, ObjData);
}

int32_t TQVCollectObjectiveEvent::RewardObjective::CommitObjectives() {
  // With goal 10, count 4, state 6 and 3 items pending, count becomes 7, state 3 and the pending
  // count 0. committedCount keeps the 3 after the pending count is cleared.
  committedCount = accquiredCount;
  // With nothing pending, the early return leaves the step unmarked, and Commit takes the value
  // below 1 as a sign that nothing needs saving.
  if (committedCount < 1) return committedCount;
  count += committedCount;
  state -= committedCount;
  Engine::Debug::Log(System::Format("[TQVEvent] CommitObjectives +{0}/{1} = {2} / {3}", committedCount, earned(), count, goal));
  IsDirty = true;
  accquiredCount = 0;
  return committedCount;
}

// ---- the event

TQVCollectObjectiveEvent::TQVCollectObjectiveEvent() { eventType = TQVEventType::CollectObjective; }

// Registers the event as the counter for its type and as the source of lose answers; OnDestroy has
// to undo both, or the registries would keep pointing at a destroyed object.
void TQVCollectObjectiveEvent::Create(TQVEventHandler* owner) {
  TQVTimeBaseEvent::Create(owner);
  TQVObjectiveEvents::RegisterCounter(TQVEventType::CollectObjective, this);
  ICollectLoseAnswers::Register(this);
}

void TQVCollectObjectiveEvent::OnDestroy() {
  TQVObjectiveEvents::RegisterCounter(TQVEventType::CollectObjective, nullptr, this);
  // The slot is cleared only while it still holds this event, so another one registered since then
  // stays in place.
  if (ICollectLoseAnswers::Current() == this) ICollectLoseAnswers::Register(nullptr);
  TQVTimeBaseEvent::OnDestroy();
}

// Gives null for an index outside the table. The step keeps a pointer to its row inside table_, so
// the table must stay held as long as the step is in use.
std::unique_ptr<TQVCollectObjectiveEvent::RewardObjective> TQVCollectObjectiveEvent::MakeStep(int32_t stepIndex) const {
  if (!table_ || stepIndex < 0 || stepIndex >= table_->MaxStep()) return nullptr;
  return std::make_unique<RewardObjective>(stepIndex, table_->Items[static_cast<size_t>(stepIndex)]);
}

void TQVCollectObjectiveEvent::ResetEvent(bool forcerenew) {
  TQVTimeBaseEvent::ResetEvent(forcerenew);
  // Until ApplyLoadData builds a step again, InRange is false and collected items are ignored.
  current.reset();
}

std::optional<std::string> TQVCollectObjectiveEvent::Description() const {
  const std::optional<std::string> desc = TQVTimeBaseEvent::Description();
  // Without a step there is no goal to fill in, so the text is returned with its placeholder
  // unfilled.
  if (!desc || !current || !current->Data) return desc;
  return System::Format(*desc, current->Data->ObjectiveGoals());
}

bool TQVCollectObjectiveEvent::IsValid() const {
  // The table is asked from the store and not from table_, so the answer does not depend on
  // ApplyLoadData having run.
  const auto table = TuningData::Instance().Get<CollectObjectivesReward>();
  return TQVTimeBaseEvent::IsValid() && table && table->IsValid();
}

bool TQVCollectObjectiveEvent::HasRewardsEvent() const {
  if (!current) return false;
  // With arrived 4 and count 7 there is progress left to show; with both at 7 and the goal not
  // reached there is nothing. A finished step still counts after its bar has caught up.
  if (current->arrived == current->count && !current->IsSuccess()) return false;
  return IsLevelValid();
}

bool TQVCollectObjectiveEvent::CollectValid() const { return TQVEventManager::IsValid(TQVEventType::CollectObjective); }

std::string TQVCollectObjectiveEvent::CollectIcon() const { return current ? current->ObjData.iconName : std::string(); }

std::optional<EUIObjectiveTypes> TQVCollectObjectiveEvent::CurrentObjectiveType() const {
  if (!current) return std::nullopt;
  return current->type;
}

std::shared_ptr<const Engine::Sprite> TQVCollectObjectiveEvent::ObjectiveIcon() const {
  if (!current) return nullptr;
  // Without a container of its own the rail shows the game's objective pictures.
  const GameManager* game = GameManager::Instance();
  const std::shared_ptr<SpritesContainer> icons = objectiveSprite ? objectiveSprite : game ? game->objectiveSprites : nullptr;
  if (!icons) return nullptr;
  std::string label = current->ObjData.iconName;
  // During its period an override may change the label, so this must come before the sprite
  // lookup.
  if (ITQVObjectiveOverride* egg = TQVObjectiveEvents::OverrideOnPeriod()) egg->TryGetObjectiveTarget(label, label, label);
  return icons->GetSpriteByLabel(label);
}

// ---- counting

bool TQVCollectObjectiveEvent::InRange() const { return current && m_currStep >= 0 && m_currStep < m_maxStep; }

// A matching piece adds 1 to the pending count only. The step's progress stays as it was until
// Commit, which is why a lost level can be undone by clearing that one field.
bool TQVCollectObjectiveEvent::AddObjectiveItem(const MatchThree::PuzzlePiece& piece) {
  if (!InRange()) return false;
  if (MatchThree::MatchBlockHelper::GetObjectiveType(piece, 0) != current->type) return false;
  ++current->accquiredCount;
  return true;
}

// Takes a ready total instead of single pieces and does no type check; the caller must pass items
// of the kind the rail collects.
bool TQVCollectObjectiveEvent::AddObjectiveCount(int32_t count) {
  if (!InRange()) return false;
  current->accquiredCount += count;
  return true;
}

bool TQVCollectObjectiveEvent::IsObjectiveType(EBlockType blockType, EColorType colorType, int32_t number) const {
  // None is excluded because a block without an objective would otherwise match a step whose
  // objective data has no type either.
  return current && MatchThree::MatchBlockHelper::GetObjectiveType(blockType, colorType, number) == current->ObjData.objectiveType &&
         current->ObjData.objectiveType != EUIObjectiveTypes::None;
}

void TQVCollectObjectiveEvent::Commit() {
  TQVTimeBaseEvent::Commit();
  // Marked at once: a player who quits before the menu shows the rail again keeps the count.
  if (current && current->CommitObjectives() > 0) IsDirty = true;
}

void TQVCollectObjectiveEvent::ResetAccquired() {
  if (!current) return;
  // Only items not yet committed are lost; count keeps the progress from earlier levels.
  current->accquiredCount = 0;
  IsDirty = true;
  SendRailEvent("Rail_To_Moon_Progress_Lose", true);
}

void TQVCollectObjectiveEvent::SendRailEvent(const std::string& name, bool lose) {
  std::map<std::string, std::string> properties;
  // Without a selected level the index falls back to -1, so level_id is sent as 0.
  const int32_t selected = LevelHelper::SelectedLevelIndex().value_or(-1);
  properties["level_id"] = std::to_string(selected + 1);
  properties["level_name"] = LevelHelper::SelectedLevelName(selected).value_or("");
  // With m_currStep at 2, a loss reports stage 3, the step being played, while progress reports 2
  // completed steps. The second reading holds because NextStep raises the step before it sends.
  if (lose) properties["Rail_Current_Stage"] = std::to_string(m_currStep + 1);
  else properties["Rail_Completed"] = std::to_string(m_currStep);
  properties["Rail_Max_Level"] = std::to_string(m_maxStep);
  properties["Unique_Id"] = std::to_string(UniqueId());
  // While an Easter egg is still ahead or running, whether it is on; its row need not be live.
  if (const auto schedule = Schedule())
    for (const auto& egg : schedule->FetchEventList(TQVEventType::EasterEgg)) {
      const auto end = egg ? egg->GetEndDateTimeUTC() : std::nullopt;
      // Entries with no end or an end already past are skipped, and the loop stops at the first
      // one left, so at most one such property is added.
      if (!end || *end <= TimestampHelper::CurrentServerTime()) continue;
      properties[egg->nick.value_or("")] = TQVEventManager::IsOnPeriod(TQVEventType::EasterEgg) ? "true" : "false";
      break;
    }
  Ports::Analytics().LogEventWithinSession(name, properties);
}

// ---- level hooks

void TQVCollectObjectiveEvent::OnLevelEnter(const ArgBundle* args) {
  TQVTimeBaseEvent::OnLevelEnter(args);
  // Each level starts from zero pending items, so nothing left over from an earlier one is
  // committed with it.
  if (current) current->accquiredCount = 0;
}

void TQVCollectObjectiveEvent::OnLevelComplete(const ArgBundle* args) {
  TQVTimeBaseEvent::OnLevelComplete(args);
  if (IsClimbResultLevel()) {
    // For climbs, CompleteJourney hands the moons over as one total through AddObjectiveCount, so
    // the pieces counted during the level are discarded here.
    if (current) current->accquiredCount = 0;
    return;
  }
  Commit();
}

void TQVCollectObjectiveEvent::OnLevelFail(const ArgBundle* args) {
  TQVTimeBaseEvent::OnLevelFail(args);
  if (current) current->accquiredCount = 0;
}

// ---- the record

bool TQVCollectObjectiveEvent::NextStep() {
  // Without a step, or on a finished rail, nothing advances and no analytics entry is sent.
  if (current && !IsCompleted()) {
    ++m_currStep;
    Engine::Debug::Log(System::Format("[TRACE] {0} NextStep {1} : {2} / {3}", TypeName(eventType), TypeName(eventType),
                                      m_currStep, m_maxStep));
    SendRailEvent("Rail_To_Moon_Progress", false);
  }
  // Asked after the increment, so the call that passes the last step also writes the done mark and
  // drops the current step.
  if (IsCompleted()) {
    if (EventVariantDataSet* record = SaveData()) {
      (*record)["done"].SetasBool(true);
      (*record)["currStep"].SetasInt(m_currStep);
    }
    current.reset();
  } else {
    previous = std::move(current);
    current = MakeStep(m_currStep);
    // Surplus carries over only between steps of the same type. With 13 collected for a goal of
    // 10, the next step with goal 20 starts at count 3 and state 17. If the type changes, the
    // extra 3 are dropped.
    if (previous && current && previous->type == current->type) {
      const int32_t surplus = previous->count - previous->goal;
      current->count = surplus;
      current->state = current->goal - surplus;
    }
  }
  IsDirty = true;
  return !IsCompleted();
}

void TQVCollectObjectiveEvent::ApplyLoadData(bool force) {
  TQVTimeBaseEvent::ApplyLoadData(force);
  VerifyValid(false);
  table_ = TuningData::Instance().Get<CollectObjectivesReward>();
  current.reset();
  // Without the table no step is made, so counting and presentation stay idle for this load.
  if (!table_) {
    Engine::Debug::LogError("CollectObjectivesReward is null");
    return;
  }
  const EventVariantDataSet* record = SaveData();
  m_currStep = static_cast<int32_t>(LongOf("currStep"));
  m_maxStep = table_->MaxStep();
  // A finished rail keeps current empty, and the rest of the code reads that as nothing to count
  // or show.
  if (IsCompleted()) return;
  if (m_currStep >= 0 && m_currStep < m_maxStep) {
    current = MakeStep(m_currStep);
    const int32_t counter = record ? static_cast<int32_t>(LongOf("currCounter")) : 0;
    // arrived starts equal to count, so the bar opens at the saved value without an animation: a
    // saved 7 with goal 10 gives 7 for both and state 3.
    current->arrived = current->count = counter;
    current->state = current->goal - counter;
  }
  Engine::Debug::Log(System::Format("[TRACE] ApplyLoadData : {0}", m_currStep));
}

void TQVCollectObjectiveEvent::SaveCurrentState(bool isForce) {
  if (isForce || IsDirty) {
    // The step's values are put into the record before the base call, so that call works with the
    // current numbers. Without a step the counter is written as 0.
    if (EventVariantDataSet* record = SaveData()) {
      (*record)["currCounter"].SetasInt(current ? current->count : 0);
      (*record)["currStep"].SetasInt(m_currStep);
    }
  }
  TQVTimeBaseEvent::SaveCurrentState(isForce);
}

// ---- the widget

void TQVCollectObjectiveEvent::OnUpdate(UI::IEventUIFrame* frame, Option option) {
  // While a further reward panel is announced, ordinary updates stop here so they do not disturb
  // the hand-over from one panel to the next.
  if (const UI::WidgetCollectObjective* widget = WidgetOf(frame); widget && widget->IsNextRewardPanel()) return;
  TQVTimeBaseEvent::OnUpdate(frame, option);
}

void TQVCollectObjectiveEvent::OnPreUpdate(UI::IEventUIFrame* frame, Option) {
  if (IsCompleted()) return;
  // Compares memory with the saved record, so progress that has not been written yet marks the
  // event for saving even if no other code did.
  if (LongOf("currStep") != m_currStep || LongOf("currCounter") != (current ? current->count : 0)) IsDirty = true;
  RefreshUI(frame);
  if (frame == nullptr) return;
  if (!frame->isActiveAndEnabled() && IsNeedStartup) {
    // Lowered before the popup conditions are checked, so the startup is tried once, whether or
    // not the popup can be scheduled.
    IsNeedStartup = false;
    const GameManager* game = GameManager::Instance();
    UISystem::UIPopupManager* popups = UISystem::UIPopupManager::Current();
    // The info popup is another screen's; the rail waits for it only where it is registered.
    if (game && game->initialPopupsShown && popups && popups->GetPopupPrefab("CollectObjectiveInfoPopup")) {
      auto args = std::make_shared<ArgBundle>();
      // The popup closes at some later time, when the frame may be gone, so the listener holds a
      // reference it can test.
      const Engine::Ref<UI::IEventUIFrame> target(frame);
      args->AddListner("OnClose", [target](const ArgBundle&) {
        if (UI::IEventUIFrame* shown = target.get()) shown->OpenEventView();
      });
      popups->SchedulePopUp("CollectObjectiveInfoPopup", -1, nullptr, nullptr, args);
    }
  } else if (TimeSeconds() > 0 && current) {
    frame->ToggleFrame(true);
  }
}

UI::IEventUIFrame* TQVCollectObjectiveEvent::RefreshUI(UI::IEventUIFrame* frame) {
  UI::WidgetCollectObjective* widget = WidgetOf(frame);
  if (widget == nullptr) return frame;
  widget->StartTimer(TimeSeconds(), true);
  if (!current) return frame;
  if (FillBar* bar = widget->ProgressBar.get()) {
    if (Engine::Image* start = bar->imgStart.get()) start->sprite = ObjectiveIcon();
    // Start and end are both arrived, so the bar stands still at the value already shown. Newly
    // committed items are left for ProgressBarAnimation to play.
    bar->SetResizeBar(current->arrived, current->arrived, current->goal, 0.0f, "{0} / {1}");
  }
  widget->Refresh(current->Data);
  return frame;
}

void TQVCollectObjectiveEvent::OnPostUpdate(UI::IEventUIFrame* frame, Option option) {
  if (option == Option::HoldPostUpdate) return;
  UI::WidgetCollectObjective* widget = WidgetOf(frame);
  UI::WidgetManager* manager = UI::WidgetManager::Instance();
  if (UILockHandler::IsLocked() || IsRunningAnimation) {
    // With a reward panel pending, the widget also gets an unlock callback, because OnUpdate would
    // turn away an ordinary update while that flag is set.
    if (UILockHandler::IsLocked() && widget && widget->IsNextRewardPanel()) {
      const Engine::Ref<UI::WidgetCollectObjective> target(widget);
      UILockHandler::AddUnlockCallback(UISystem::BoundCallback(widget, "OnUnlocked", [target] {
        if (UI::WidgetCollectObjective* shown = target.get()) shown->OnUnlocked();
      }));
    }
    // The update is not lost: the event type is reserved so it can be triggered again once the
    // lock or the animation is over.
    if (manager) manager->ReserveTriggerEvent(eventType);
    return;
  }
  const bool shown = Shown(frame);
  // A frame of another kind has no bar to animate: the rail waits for its own widget.
  if (shown && current && !IsCompleted() && widget) {
    Engine::Debug::Log(System::Format("[TRACE] <color=yellow> Update {0} : {1} [{2}], {3} </color>", current->arrived,
                                      current->count + current->accquiredCount, m_currStep,
                                      widget && widget->IsNextRewardPanel()));
    // A finished step whose row was presented already is only moved on.
    const bool presented = current->index <= presentedThrough_;
    // The bar routine runs when there is a gap to fill, such as arrived 4 and count 7, when a next
    // panel is announced, or when a finished step was presented earlier and only has to be moved
    // past.
    if (current->arrived != current->count || (widget && widget->IsNextRewardPanel()) ||
        (current->IsSuccess() && presented)) {
      StartRoutine(ProgressBarAnimation(widget));
    } else if (current->IsSuccess()) {
      // Raised before the presentation starts, so a later update that still finds this finished
      // step takes the branch above and does not give its row a second time.
      presentedThrough_ = std::max(presentedThrough_, current->index);
      BeginRewardPresentation(widget, {current->Data});
    }
    if (TimeSeconds() < 1) OnTimeOver(frame);
  }
  if (IsCompleted() && shown) frame->CloseEventView();
}

void TQVCollectObjectiveEvent::AbandonPresentation(const std::string& why) {
  Engine::Debug::LogError("[TQVEvent] CollectObjective presentation ends: " + why);
  // If this stayed set, OnPostUpdate would keep postponing every update and the rail would never
  // move again.
  IsRunningAnimation = false;
  if (UI::WidgetManager* manager = UI::WidgetManager::Instance()) manager->ReserveTriggerEvent(TQVEventType::None);
}

Engine::Routine TQVCollectObjectiveEvent::ProgressBarAnimation(Engine::Ref<UI::WidgetCollectObjective> widget) {
  Engine::Debug::Log(System::Format("[TRACE] ProgressBarAnimation : {0}", m_currStep));
  IsRunningAnimation = true;
  const float multiplier = 1.0f;
  UI::WidgetManager* manager = UI::WidgetManager::Instance();
  if (current && current->IsDirty && manager && manager->resultEffectPanel) {
    ActionNodeContainer* panel = manager->resultEffectPanel.get();
    if (ActionBehaviour::BaseNode* number = panel->GetNode("number"))
      if (auto* text = number->gameObject()->GetComponent<Engine::Text>()) text->text = System::Format("+{0}", current->earned());
    panel->gameObject()->SetActive(true);
    const Engine::Ref<ActionNodeContainer> held(panel);
    // The panel hides itself when its result node ends. If the node cannot start, the panel is
    // hidden at once, as the wait below ends only when it is hidden or gone.
    if (!panel->ExecuteThen("result", [held](ActionBehaviour::ActionState) {
          if (ActionNodeContainer* p = held.get()) p->gameObject()->SetActive(false);
        }))
      panel->gameObject()->SetActive(false);
    std::function<bool()> hidden = [held] { return !held || !held->gameObject()->activeSelf(); };
    co_await Engine::Wait::Until(hidden);
  }
  UILockHandler* lock = UIManager::SpawnUILockPanel(true);
  const Engine::Ref<TQVCollectObjectiveEvent> self(this);
  uint64_t lockToken = 0;
  // If the lock is disabled from elsewhere, the animation flag falls with it, so the rail is not
  // left blocked behind a lock that no longer exists.
  if (lock) lockToken = lock->AddDisabledListener([self](Engine::GameObject*) {
    if (self) self->IsRunningAnimation = false;
  });
  const Engine::Ref<UILockHandler> lockRef(lock);
  auto releaseLock = [lockRef, lockToken] {
    if (UILockHandler* held = lockRef.get()) {
      // The listener goes first; otherwise disabling the lock here would fire it and change
      // IsRunningAnimation as if the lock had been taken away from outside.
      held->RemoveDisabledListener(lockToken);
      held->SetEnabled(false);
      Engine::Object::Destroy(held->gameObject());
    }
  };
  std::function<bool()> barReady = [widget] { return !widget || Shown(widget->ProgressBar.get()); };
  co_await Engine::Wait::Until(barReady);
  // Both can vanish during the wait. The lock must be released on this exit too, or the UI would
  // stay blocked.
  if (!widget || !current) {
    releaseLock();
    AbandonPresentation("the widget is gone");
    co_return;
  }
  std::vector<const CollectObjectivesReward::Data*> rewards;
  if (table_) {
    int32_t rest = 0;
    // next is used as an exclusive end: with index 2 and next 4, rows 2 and 3 are collected,
    // unless limitOnce cuts the list short.
    const int32_t next = table_->GetCountNext(current->index, current->count, rest);
    for (int32_t row = current->index; row < next && static_cast<int32_t>(rewards.size()) < limitOnce; ++row)
      rewards.push_back(&table_->Items[static_cast<size_t>(row)]);
  }
  // A row presented already (a step found finished at load) is not presented again.
  std::vector<const CollectObjectivesReward::Data*> toPresent;
  // With presentedThrough_ at 2, rows 2 and 3 shrink to row 3. The passes below still count the
  // full rewards list, since a presented step has to be moved past as well.
  for (const CollectObjectivesReward::Data* row : rewards)
    if (table_->GetIndex(row) > presentedThrough_) toPresent.push_back(row);
  if (multiplier != 1.0f) ratioSpeedAnimation /= multiplier;
  ActionNodeContainer* nodes = widget->container.get();
  for (size_t pass = 0;; ++pass) {
    if (!widget || !current) break;
    // Each collected row gets one pass, and one more shows the remainder in the step after them.
    // With 2 rows, pass 2 runs only if that step is unfinished; a finished one is left for a later
    // round, which keeps the limit.
    if (pass > rewards.size() || (pass == rewards.size() && current->IsSuccess())) break;
    if (nodes) nodes->ExecuteInvoke("Reset");
    FillBar* bar = widget->ProgressBar.get();
    auto filled = std::make_shared<bool>(bar == nullptr);
    if (bar) {
      bar->onCompleted = [filled] { *filled = true; };
      bar->SetResizeBar(current->arrived, current->count, current->goal, ratioSpeedAnimation, "{0} / {1}");
    }
    // Moved up before the fill is awaited, so later checks see this count as already shown and do
    // not ask for the same fill again.
    current->arrived = current->count;
    const bool success = current->IsSuccess();
    const Engine::Ref<FillBar> barRef(bar);
    std::function<bool()> fillDone = [filled, barRef, success] {
      if (!barRef) return true;
      // A finished step moves on once the bar is more than 0.9 full, while an unfinished one waits
      // for the fill to complete. A destroyed bar ends the wait in either case.
      return success ? barRef->fillAmount() > 0.9f || *filled : *filled;
    };
    co_await Engine::Wait::Until(fillDone);
    // The callback is taken off so that a later fill of the same bar does not signal a wait that
    // is over.
    if (FillBar* held = barRef.get()) held->onCompleted = nullptr;
    if (!success) {
      co_await Engine::Wait::Seconds(0.1f * ratioSpeedAnimation);
      // The bar shows the whole count: nothing more to animate for this step.
      break;
    }
    if (nodes && widget) {
      auto blown = std::make_shared<bool>(false);
      // The wait is entered only if the node started; otherwise nothing would ever set the flag.
      if (nodes->ExecuteThen("Blow up", [blown](ActionBehaviour::ActionState) { *blown = true; })) {
        std::function<bool()> blowDone = [blown, widget] { return *blown || !widget; };
        co_await Engine::Wait::Until(blowDone);
      }
    }
    // False means the last step was passed and current is empty, so there is no further bar to
    // fill.
    if (!NextStep()) break;
    if (widget) RefreshUI(widget.get());
    co_await Engine::Wait::Seconds(0.1f * ratioSpeedAnimation);
  }
  // Must fall before BeginRewardPresentation, because StartRewardRoutine returns at once while the
  // flag is set and the reward would not be shown.
  IsRunningAnimation = false;
  releaseLock();
  if (toPresent.empty()) {
    // The flag of a presentation already made would hold every later update back.
    if (widget) widget->SetIsNextRewardPanel(false);
    const UISystem::UIPopupManager* popups = UISystem::UIPopupManager::Current();
    if (!(popups && popups->IsScheduleRunning()))
      if (UI::WidgetManager* widgets = UI::WidgetManager::Instance()) widgets->ReserveTriggerEvent(TQVEventType::None);
  } else {
    // The list is in table order, so its last row is the highest index and marks all the rows
    // before it as presented.
    presentedThrough_ = std::max(presentedThrough_, table_->GetIndex(toPresent.back()));
    BeginRewardPresentation(widget, toPresent);
  }
}

void TQVCollectObjectiveEvent::BeginRewardPresentation(Engine::Ref<UI::WidgetCollectObjective> widget,
                                                       std::vector<const CollectObjectivesReward::Data*> rows) {
  // The routine can reach its end inside this call, and EndRewardPresentation has then already
  // cleared coRewardRtn. Storing the handle regardless would put back one for a finished routine.
  const Engine::RoutineHandle handle = StartRoutine(StartRewardRoutine(widget, std::move(rows), 0.0f));
  // A presentation that ended in its first step leaves no routine to wait for.
  if (rewardLive_) coRewardRtn = handle;
}

void TQVCollectObjectiveEvent::EndRewardPresentation() {
  rewardLive_ = false;
  coRewardRtn = {};
}

Engine::Routine TQVCollectObjectiveEvent::StartRewardRoutine(Engine::Ref<UI::WidgetCollectObjective> widget,
                                                             std::vector<const CollectObjectivesReward::Data*> rows,
                                                             float delay) {
  Engine::Debug::Log(System::Format("[TRACE] <color=red>StartRewardRoutine : {0}, IsNextRewardPanel = {1} </color>", m_currStep,
                                    widget && widget->IsNextRewardPanel()));
  // Leaves before rewardLive_ is raised, so BeginRewardPresentation stores no handle for a
  // presentation that never began.
  if (IsRunningAnimation) co_return;
  IsRunningAnimation = true;
  rewardLive_ = true;
  Engine::Debug::Log(System::Format("[TRACE] RewardRoutine Begin : IsNextRewardPanel = {0} , {1}",
                                    widget && widget->IsNextRewardPanel(), m_currStep));
  co_await Engine::Wait::Seconds(delay);
  if (!widget) {
    AbandonPresentation("the widget is gone");
    EndRewardPresentation();
    co_return;
  }
  auto closed = std::make_shared<bool>(false);
  const Engine::Ref<TQVCollectObjectiveEvent> self(this);
  // Marks the panel closed before testing the event, so the closing is noted in the shared flag
  // even if the event is already gone.
  auto onClose = [self, widget, closed] {
    *closed = true;
    if (!self) return;
    if (UI::WidgetCollectObjective* shown = widget.get()) {
      // Announces another panel when the step now current is finished too, for instance when
      // limitOnce left rows over. OnPostUpdate then starts the bar routine again.
      shown->SetIsNextRewardPanel(self->current && self->current->IsSuccess());
      Engine::Debug::Log(System::Format("[TRACE] Next : IsNextRewardPanel = {0} , {1}", shown->IsNextRewardPanel(),
                                        self->m_currStep));
    }
    if (UI::WidgetManager* manager = UI::WidgetManager::Instance()) manager->ReserveTriggerEvent(self->eventType);
  };
  Engine::Ref<Engine::GameObject> slot(widget->rewardSlot ? widget->rewardSlot->gameObject() : nullptr);
  const bool started = rows.size() == 1
                           ? RewardHelper::StartEventRailToMoonReward(slot, rows.front(),
                                                                      table_ ? table_->GetIndex(rows.front()) : 0, onClose)
                           : RewardHelper::StartEventRailToMoonReward(slot, rows, onClose);
  // A panel that did not start would not call onClose, so the presentation has to be ended here
  // instead of entering the wait.
  if (!started) {
    AbandonPresentation("the reward panel did not start");
    EndRewardPresentation();
    co_return;
  }
  // A panel that is gone, or a widget gone before it closed, ends the wait instead of holding
  // every later update.
  std::function<bool()> done = [closed, widget] { return *closed || !widget; };
  co_await WaitUntil(done);
  // The handle and the live mark are cleared before the update at the end, which may begin the
  // next presentation and store a new handle.
  EndRewardPresentation();
  IsRunningAnimation = false;
  // The wait also ends when the widget disappears; without a close the regular follow-up is
  // skipped and the presentation is given up.
  if (!*closed) {
    AbandonPresentation("the widget is gone");
    co_return;
  }
  if (UI::WidgetManager* manager = UI::WidgetManager::Instance()) manager->ReserveTriggerEvent(TQVEventType::None);
  if (IsCompleted()) {
    if (widget) widget->CloseEventView();
  } else {
    // The base version is called directly because this class's OnUpdate returns at once while the
    // next-panel flag is set, and onClose may just have set it.
    TQVTimeBaseEvent::OnUpdate(widget.get(), Option::None);
  }
}

}  // namespace Harrowind::TQV::EventSystem
