/*
 * Runs a repeating event in its own habitat, in which completed levels yield serums that fill a
 * tiered progress bar and feed a leaderboard. Its state lives in a saved record: activation renews
 * it, ApplyLoadData turns it into an objective and a seeded level list, and SaveCurrentState
 * writes it back. A completed level collects serums, commits them and advances the step; a later
 * OnUpdate then animates the bar, presents reached tiers and finally restarts the loop.
 * IsRunningAnimation keeps those coroutines from overlapping. When the period ends, the expiry
 * popup leads either to a fresh activation or out of the habitat.
 */
#include "events/kinds/TQVEndGameLoop.h"

#include <algorithm>
#include <map>
#include <utility>

#include "events/engine/RewardHelper.h"
#include "events/engine/TQVEventManager.h"
#include "events/kinds/TQVHabitatReceiver.h"
#include "records/events/EventKeys.h"
#include "events/screens/WidgetEndGameLoop.h"
#include "events/screens/WidgetManager.h"
#include "foundation/data/ConvertHelper.h"
#include "foundation/data/TimestampHelper.h"
#include "models/habitats/HabitatManager.h"
#include "matchthree/gameevents/GameEventTrigger.h"
#include "platform/engine/Application.h"
#include "platform/engine/Debug.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/PlayerPrefs.h"
#include "platform/engine/ui/Text.h"
#include "platform/rx/MessageBroker.h"
#include "platform/system/Format.h"
#include "platform/system/Version.h"
#include "session/hub/GameData.h"
#include "session/hub/UpdatedCurrency.h"
#include "session/player/PlayerData.h"
#include "session/ports/AnalyticsPort.h"
#include "tuning/habitats/HabitatTuning.h"
#include "tuning/sheets/DataTable.h"
#include "tuning/sheets/EventTable.h"
#include "tuning/titledata/TuningData.h"
#include "tuning/tables/EventRewardTables.h"
#include "tuning/tables/LevelList.h"
#include "tuning/tables/TitleConstants.h"
#include "ui/framework/popups/MessageBox.h"
#include "ui/framework/popups/MessageBoxHelper.h"
#include "ui/framework/popups/PopupTemplates.h"
#include "ui/framework/popups/UILockHandler.h"
#include "ui/framework/popups/UIPopupManager.h"
#include "ui/legacy/UIManager.h"
#include "ui/mainmenu/HabitatScreens.h"
#include "ui/mainmenu/MainMenuPopup.h"
#include "ui/mainmenu/EventHabitatPlay.h"
#include "ui/mainmenu/schedule/StartupPopupController.h"
#include "session/ports/MainMenuPort.h"
#include "session/ports/HabitatsPort.h"

namespace Harrowind::TQV::EventSystem {

namespace {

constexpr const char* kLoop = "loop";
constexpr const char* kCap = "cap";
constexpr const char* kCurrStep = "currStep";
constexpr const char* kCurrCounter = "currCounter";
// Holds objective->arrived, the count the bar has already shown, while kCurrCounter holds the
// count earned. Saving both lets a bar animation that was missed in one session play in the next.
constexpr const char* kPrvCnt = "prvCnt";
// Index of the first reward tier not yet confirmed, not of the last one given: closing the reward
// of tier 2 stores 3.
constexpr const char* kCfm = "cfm";

// Yields 0 while the title constants are not available, so callers compare against 0 rather than
// fail.
int32_t TitleLevelCap() {
  const auto constants = TuningData::Instance().Get<TitleConstants>();
  return constants ? constants->LevelCap : 0;
}

// May be null when the table is not loaded; each caller tests it before reading rows.
std::shared_ptr<const EndGameLoopReward> Rewards() { return TuningData::Instance().Get<EndGameLoopReward>(); }

UISystem::UIPopupManager* Popups() { return UISystem::UIPopupManager::Current(); }

void LogEvent(const std::string& name, std::map<std::string, std::string> properties) {
  Ports::Analytics().LogEventWithinSession(name, properties);
}

}  // namespace

TQVEndGameLoop::TQVEndGameLoop() { eventType = TQVEventType::EndGameLoop; }

// ---- derived values

int32_t TQVEndGameLoop::UniqueId() const {
  const int64_t loop = LongOf(kLoop);
  const int64_t version = LongOf(KeyLeaderboardVersion);
  return static_cast<int32_t>((loop + version * 100) % 1000 + LongOf(EventKeys::Id) * 10000);
}

// Joins the serum group and the current cap, so a cap of 40 gives the group followed by "_40". The
// cap comes from the level list first and from the title constants only when that list is absent.
std::string TQVEndGameLoop::SerumLeaderboardIdLatest() {
  const auto levels = TuningData::Instance().Get<LevelList>();
  return System::Format("{0}_{1}", SerumGroup, levels ? levels->LevelCap() : TitleLevelCap());
}

// Sources are tried from the most to the least current: the loaded leaderboard, then the id in the
// record. With neither, a leaderboard version of -1 goes through SavedLeaderboardId, and any other
// version uses the plain group name, which carries no cap.
std::optional<std::string> TQVEndGameLoop::LeaderBoardId() const {
  if (leaderBoardInfo && !leaderBoardInfo->id.empty()) return leaderBoardInfo->id;
  const EventVariantDataSet* record = TQVBaseEvent::SaveData();
  const std::string sid = record && record->hasKey(KeyLeaderboardId) ? record->TryGet(KeyLeaderboardId)->asString() : std::string();
  if (!sid.empty()) return sid;
  return SavedLeaderboardVersion() == -1 ? SavedLeaderboardId() : std::string(SerumGroup);
}

std::string TQVEndGameLoop::SavedLeaderboardId() const {
  if (leaderBoardInfo) return leaderBoardInfo->id;
  const EventVariantDataSet* record = TQVBaseEvent::SaveData();
  if (record && record->hasKey(KeyLeaderboardId)) return record->TryGet(KeyLeaderboardId)->asString();
  return SerumLeaderboardIdLatest();
}

// Returns -1 when the record has no cap. That is the legacy form, which OnRenewdEvent produces by
// removing the key, and EndDate and ExitContentKey treat everything below 1 alike.
int32_t TQVEndGameLoop::SavedLevelCap() const {
  const EventVariantDataSet* record = TQVBaseEvent::SaveData();
  return record && record->hasKey(kCap) ? static_cast<int32_t>(LongOf(kCap)) : -1;
}

// A record without a cap reads as -1, so it counts as a previous loop against any ordinary title
// cap.
bool TQVEndGameLoop::PlayingPreviousEGL() const { return SavedLevelCap() != TitleLevelCap(); }

// Gives each cap its own viewed mark: a player who has seen the notice for "EGLExit_40" still gets
// the one for "EGLExit_50". Records without a usable cap share the "Leg" key.
std::string TQVEndGameLoop::ExitContentKey() const {
  const int32_t cap = SavedLevelCap();
  return cap < 1 ? std::string("EGLExit_Leg") : "EGLExit_" + std::to_string(cap);
}

// A loop with a saved cap ends only with its leaderboard's reset, and has no known end while that
// is not loaded. Only a record without a cap may fall back on the end date of the EGL version
// table, converted to UTC because TimeSeconds subtracts a UTC clock.
std::optional<System::DateTime> TQVEndGameLoop::EndDate() const {
  if (SavedLevelCap() >= 1) return leaderBoardInfo ? leaderBoardInfo->nextReset : std::nullopt;
  if (leaderBoardInfo && leaderBoardInfo->nextReset) return leaderBoardInfo->nextReset;
  if (eglVersion && eglVersion->EndDate) return eglVersion->EndDate->ToUniversalTime();
  return std::nullopt;
}

// Negative once the end has passed, and 0 when no end is known. The callers depend on that
// difference: 0 still passes IsValid and does not count as expired. The clamp keeps a very distant
// date from wrapping when it is narrowed to 32 bits.
int32_t TQVEndGameLoop::TimeSeconds() const {
  const auto end = EndDate();
  if (!end) return 0;
  const int64_t left = TimestampHelper::GetTimestamp(*end) - TimestampHelper::CurrentUTCTimestamp();
  return static_cast<int32_t>(std::clamp<int64_t>(left, INT32_MIN, INT32_MAX));
}

bool TQVEndGameLoop::IsValid() const { return TQVLeaderboardEvent::IsValid() && TimeSeconds() >= 0; }

bool TQVEndGameLoop::IsExpiredDate() const {
  return IsActivated() && HabitatManager::IsCurrentHabitat(std::string(HabitatGroup)) && TimeSeconds() < 0;
}

// A missing or empty "limit" task gives the default, whereas text that cannot be read follows the
// conversion's own result.
int32_t TQVEndGameLoop::LoopLimit() const {
  const EventList::Data* row = Info();
  const auto text = row ? row->GetTaskByKey("limit") : std::nullopt;
  if (!text || text->empty()) return DefaultLoopLimit;
  return ConvertHelper::ToInt32(*text, DefaultLoopLimit);  // unreadable: 0, over the limit
}

int32_t TQVEndGameLoop::LoopCount() const { return static_cast<int32_t>(LongOf(kLoop)); }

// The limit is the number of loops that may be played: with a limit of 5, counts 0 to 4 go on and
// 5 stops. A limit of 0 stops the event at its first loop.
bool TQVEndGameLoop::IsExceededLimit() const { return LoopLimit() <= LoopCount(); }

// True when something is left to show once no time remains: progress the bar has not yet caught up
// with, or a finished run. It gives way while the expiry popup is open. An unknown end reads as 0
// seconds and so passes the time test.
bool TQVEndGameLoop::HasRewardsEvent() const {
  if (!IsActivated() || !HabitatManager::IsCurrentHabitat(std::string(HabitatGroup)) || TimeSeconds() > 0 || expiredMsgBox)
    return false;
  if (!objective) return false;
  return objective->arrived != objective->concurrentCount() || (IsCompleted() && FlagOf(EventKeys::Done));
}

// ---- creation and the record

void TQVEndGameLoop::Create(TQVEventHandler* owner) {
  // Names the record entries that belong to the period and not to a single loop. RestartLoop
  // depends on kLoop being here, since it reads the old count after the reset and adds one.
  dontResetItems = {KeyLeaderboardVersion, kLoop, kCap, KeyLeaderboardId};
  TQVLeaderboardEvent::Create(owner);
  if (auto* receiver = gameObject()->GetComponent<TQVHabitatReceiver>()) {
    // The callbacks registered here can be called after this object is gone, so they capture a Ref
    // and test it before each use instead of holding a bare pointer.
    const Engine::Ref<TQVEndGameLoop> self(this);
    receiver->Register(HabitatGroup, SaveData(), [self] {
      if (self) self->IsDirty = true;
    });
  }
  // How the leaderboards find the loop: only while its kind is on.
  const Engine::Ref<TQVEndGameLoop> self(this);
  EventHabitatPlay::Register(
      HabitatGroup, this,
      [self] {
        if (self) self->ShowLevelStartPopup();
      },
      [] { return EventHabitatPlay::Label{"id_ui_44", "Play", std::nullopt}; },
      [self]() -> EventHabitatPlay::LevelRecord { return self ? self->CurrLevelData : nullptr; });
  StartupPopupController::Hooks().checkEndGameLoopNotices = [self](int32_t priority) {
    if (self) self->CheckStartupNotices(priority);
  };
  // The debug cheat: serums added (and as many steps when forced) and committed, else steps skipped.
  UI::WidgetManager::KindCheats()[TQVEventType::EndGameLoop] = [self](int32_t value, int32_t skip, bool force) {
    if (!self) return;
    if (value > 0) {
      self->AddObjectiveCount(value, force);
      self->Commit();
    } else if (skip >= 1) {
      self->CheatNext(skip);
    }
  };
  // One static slot serves the static Running(), so the loop created last is the one reported
  // until OnDestroy clears it.
  running_ = self;
}

// Gives outside code a copied snapshot instead of access to the loop. It is empty when no loop
// exists or its kind is switched off, and the leaderboard id falls back to the latest one so that
// it has a value.
std::optional<EndGameLoopView> TQVEndGameLoop::Running() {
  const TQVEndGameLoop* loop = running_.get();
  if (!loop || !TQVEventManager::IsEnabled(TQVEventType::EndGameLoop)) return std::nullopt;
  EndGameLoopView view;
  view.LeaderBoardId = loop->LeaderBoardId().value_or(SerumLeaderboardIdLatest());
  view.TimeSeconds = loop->TimeSeconds();
  if (const EventList::Data* row = loop->Info()) view.Title = row->title.value_or("");
  return view;
}

void TQVEndGameLoop::Start() {
  TQVLeaderboardEvent::Start();
  // These handlers use a plain this because AddTo ties each subscription to the object's lifetime,
  // so none of them runs after destruction.
  Rx::MessageBroker::Default()
      .Receive<EGLExitRequest>()
      .Subscribe([this](const EGLExitRequest&) { ExitEvent(); })
      .AddTo(this);
  Rx::MessageBroker::Default()
      .Receive<UpdatedEGLVersions>()
      .Subscribe([this](const UpdatedEGLVersions& updated) {
        if (updated.eglVersion) UpdateAppVersion();
      })
      .AddTo(this);
  Rx::MessageBroker::Default()
      .Receive<EGLForceVersion>()
      .Subscribe([this](const EGLForceVersion& version) { ForceEGLVersion(version); })
      .AddTo(this);
}

// Undoes the global registrations of Create before the base tears down; a new hook added there
// needs its counterpart here.
void TQVEndGameLoop::OnDestroy() {
  running_ = nullptr;
  EventHabitatPlay::Unregister(HabitatGroup, this);
  StartupPopupController::Hooks().checkEndGameLoopNotices = nullptr;
  UI::WidgetManager::KindCheats().erase(TQVEventType::EndGameLoop);
  TQVLeaderboardEvent::OnDestroy();
}

// Brings the objective back to zero and to its first tier, building it on first use, with no steps
// if the reward table is missing. A forced renewal also deactivates the event and leaves the
// habitat, while RestartLoop passes false to stay in both.
void TQVEndGameLoop::ResetEvent(bool forcerenew) {
  TQVLeaderboardEvent::ResetEvent(forcerenew);
  if (!objective) {
    const auto table = Rewards();
    objective = std::make_unique<TQVHabitatObjective>(eventType, Header, table ? TQVObjective::Steps(*table) : TQVObjective::Steps());
  }
  objective->Reset(nullptr);
  objective->accquiredCount = 0;
  objective->committedCount = 0;
  objective->IsDirty = false;
  SelectTier(0);
  if (forcerenew) {
    DeactiveEvent();
    const Engine::Ref<TQVEndGameLoop> self(this);
    // Leaving the habitat is queued with a zero delay, so it does not run inside the reset itself;
    // the Ref covers the object going away in between.
    Invoke([self] {
      if (self) self->ReturnFromEventHabitat(false);
    }, 0.0f);
  }
}

void TQVEndGameLoop::SelectTier(int32_t position) {
  if (objective) objective->UpdateNext(position);
}

int32_t TQVEndGameLoop::TierOf(int32_t count) const { return objective ? objective->FindTierByNum(count) : 0; }

// Takes the version from the saved one, then a "FakeVer" preference, then the application. Version
// 3.45 becomes 45 + 3 * 1000 = 3045. When the text cannot be parsed, currAppVersion and eglVersion
// keep their earlier values; when no table entry matches, only eglVersion does.
void TQVEndGameLoop::UpdateAppVersion() {
  std::string text;
  if (savedVersion) {
    text = std::to_string(savedVersion->Major()) + "." + std::to_string(savedVersion->Minor());
  } else if (Engine::PlayerPrefs::HasKey("FakeVer")) {
    text = Engine::PlayerPrefs::GetString("FakeVer");
  } else {
    text = Engine::Application::version();
  }
  System::Version version;
  if (!System::Version::TryParse(text, version)) {
    Engine::Debug::LogError("Wrong format of the version, '" + text + "'");
    return;
  }
  currAppVersion = version.Minor() + version.Major() * 1000;
  if (const auto versions = TuningData::Instance().Get<EGLVersions>())
    if (const EGLVersions::EGLVersion* entry = versions->GetCurrentEGLVersion(text)) eglVersion = *entry;
}

// Writes a fresh record for a new activation. The level list is generated last because its seed is
// computed from values in that record.
void TQVEndGameLoop::OnRenewdEvent() {
  Engine::Debug::Log("[Trace] OnRenewdEvent : " + TypeName(eventType));
  IsNeedStartup = true;
  UpdateSaveVersion(true);
  UpdateAppVersion();
  EventVariantDataSet* record = SaveData();
  if (!record) return;
  record->Renew(currAppVersion);
  (*record)[kCurrStep].SetasInt(0);
  (*record)[kCurrCounter].SetasInt(0);
  (*record)[kPrvCnt].SetasInt(0);
  // Without a forced version the loop takes the title's cap and latest leaderboard. A forced
  // legacy version must lose both keys, since their absence is what marks a record as legacy; any
  // other forced version stores its own cap with the matching id.
  if (!forcedVersion_) {
    (*record)[kCap].SetasInt(TitleLevelCap());
    (*record)[KeyLeaderboardId].SetasString(SerumLeaderboardIdLatest());
  } else if (forcedVersion_->LegacyEGL) {
    record->RemoveKey(kCap);
    record->RemoveKey(KeyLeaderboardId);
  } else {
    (*record)[kCap].SetasInt(forcedVersion_->LevelCap);
    (*record)[KeyLeaderboardId].SetasString(System::Format("{0}_{1}", SerumGroup, forcedVersion_->LevelCap));
  }
  // Consumed once, so the next ordinary activation returns to the title's cap.
  forcedVersion_.reset();
  GenerateLevelList();
}

// Keeps the present list while the seed is unchanged, which makes repeated loads cheap. A caller
// that wants the list rebuilt under the same seed has to clear levelList first.
void TQVEndGameLoop::GenerateLevelList() {
  UpdateSaveVersion(false);
  const int32_t seed = UniqueId();
  if (levelList && levelList->Seed == seed) return;
  const auto row = DataTable::Get<EventTable::Data>(eventType);
  levelList = RamdomLevelList::Generate(eventType, seed, row ? row->GoalLevels : 0, SavedVersion());
}

// Restores the running state from the record. Objective and levels are applied only once the
// leaderboard and the reward table are both there; until then the habitat is switched if needed
// and the rest waits for a later call.
void TQVEndGameLoop::ApplyLoadData(bool force) {
  TQVLeaderboardEvent::ApplyLoadData(force);
  // -1 marks a version not worked out yet. DeactiveEvent sets it, and it stays if parsing fails,
  // so the attempt is repeated here.
  if (currAppVersion == -1) UpdateAppVersion();
  if (IsActivated() && !Ports::Habitats().IsEventHabitat()) SwitchToEventHabitat();
  if (!leaderBoardInfo) return;
  if (!Rewards()) {
    Engine::Debug::LogError("EndGameLoopRewardList is null");
    return;
  }
  GenerateLevelList();
  if (levelList) ApplyLoadDataInternal();
}

void TQVEndGameLoop::ApplyLoadDataInternal() {
  Engine::Debug::Log(System::Format("[Trace] data value : {0}, {1}", m_currStep, TypeName(eventType)));
  if (!objective) ResetEvent(false);
  m_currStep = static_cast<int32_t>(LongOf(kCurrStep));
  m_maxStep = levelList ? levelList->MaxStep() : 0;
  // The upper bound is inclusive: with a list of 30 steps, a saved 30 is kept and 31 starts the
  // list again.
  if (m_currStep < 0 || m_currStep > m_maxStep) {
    // A record from another list: the loop goes on from the start of this one.
    Engine::Debug::LogWarning(System::Format("[TQVEvent] EndGameLoop step {0} is not in its list of {1}; the list starts again",
                                             m_currStep, m_maxStep));
    // Cleared because GenerateLevelList would otherwise find the same seed and return the old
    // list.
    levelList.reset();
    GenerateLevelList();
    m_maxStep = levelList ? levelList->MaxStep() : 0;
    m_currStep = 0;
    IsDirty = true;
  }
  objective->count = static_cast<int32_t>(LongOf(kCurrCounter));
  objective->arrived = static_cast<int32_t>(LongOf(kPrvCnt));
  const auto table = Rewards();
  const int32_t rows = table ? table->MaxStep() : 0;
  // Keeps the tier inside the table. With 5 rows a result of 5 becomes 4, and with no rows the
  // inner minimum is -1, which the outer maximum lifts to 0.
  SelectTier(std::max(0, std::min(TierOf(objective->count), rows - 1)));
  UpdateHabitatActions();
  CurrLevelData = levelList ? levelList->GetLevel(m_currStep) : nullptr;
}

void TQVEndGameLoop::UpdateHabitatActions() {
  if (objective) objective->UpdateActionCompleted(objective->count);
}

// Copies the live counters into the record before the base method runs. The loop count and the
// confirmed tier are not among them, because they are written straight to the record when they
// change.
void TQVEndGameLoop::SaveCurrentState(bool isForce) {
  if (isForce || IsDirty) {
    if (EventVariantDataSet* record = SaveData(); record && objective) {
      (*record)[kCurrCounter].SetasInt(objective->count);
      (*record)[kPrvCnt].SetasInt(objective->arrived);
      (*record)[kCurrStep].SetasInt(m_currStep);
    }
  }
  TQVLeaderboardEvent::SaveCurrentState(isForce);
}

// ---- activation

const Habitat* TQVEndGameLoop::EventHabitat() {
  if (!eventHabitat)
    if (const auto tuning = HabitatTuning::Shared())
      for (const Habitat& habitat : tuning->Customs)
        if (habitat.GroupId == HabitatGroup) {
          eventHabitat = std::make_shared<const Habitat>(habitat);
          break;
        }
  return eventHabitat.get();
}

void TQVEndGameLoop::SwitchToEventHabitat() {
  const Habitat* habitat = EventHabitat();
  if (!habitat) {
    Engine::Debug::LogError("[TQVEvent] EndGameLoop has no habitat of group EGL");
    return;
  }
  Ports::Habitats().SwitchHabitat(habitat, objective ? &objective->habitatProgress : nullptr, true);
}

void TQVEndGameLoop::ReturnFromEventHabitat(bool reload) {
  if (HabitatManager::IsCurrentHabitat(std::string(HabitatGroup))) Ports::Habitats().ReturnToBack(reload);
}

// The record is renewed before it is applied, so the objective starts from the new zeros. The
// result is true whether or not the base activated the event; IsActivated tells which.
bool TQVEndGameLoop::ActivateEvent(bool force) {
  const bool activated = TQVLeaderboardEvent::ActivateEvent(force);
  if (activated) {
    OnRenewdEvent();
    ApplyLoadDataInternal();
    LogEvent("EGL_Activated", {{"unique_id", std::to_string(UniqueId())}, {"EGL_Loop", std::to_string(LoopCount())}});
  }
  forcedVersion_.reset();
  if (IsActivated()) SwitchToEventHabitat();
  return true;
}

// Restarts the event as another version: deactivate, drop the old leaderboard, request the new
// one, then activate from the answer.
void TQVEndGameLoop::ForceEGLVersion(const EGLForceVersion& version) {
  const std::string id =
      version.LegacyEGL ? std::string(SerumGroup) : System::Format("{0}_{1}", SerumGroup, version.LevelCap);
  if (!version.LegacyEGL)
    if (EventVariantDataSet* record = SaveData()) (*record)[KeyLeaderboardId].SetasString(id);
  DeactiveEvent();
  leaderBoardInfo.reset();
  const Engine::Ref<TQVEndGameLoop> self(this);
  Ports::Leaderboards().Request(id, [self, version](bool) {
    if (!self) return;
    // Set only now, directly before the activation that reads it, because ActivateEvent clears it
    // on the way out.
    self->forcedVersion_ = version;
    self->ActivateEvent(false);
  });
}

// Ends the period. The loop count goes too, unlike in RestartLoop, so the next activation does not
// carry it on.
void TQVEndGameLoop::DeactiveEvent() {
  Engine::Debug::Log("[Trace] DeactiveEvent : " + TypeName(eventType));
  currAppVersion = -1;
  if (EventVariantDataSet* record = SaveData()) {
    record->RemoveKey(EventKeys::No);
    record->RemoveKey(kLoop);
  }
  UpdateAppVersion();
  TQVLeaderboardEvent::DeactiveEvent();
}

// ---- levels

void TQVEndGameLoop::OnLevelComplete(const ArgBundle* args) {
  TQVBaseEvent::OnLevelComplete(args);
  const int32_t serums = args ? args->GetInt("Serums", 0) : 0;
  // A level finished without serums changes neither the counters nor the step, so the same level
  // is offered again.
  if (serums <= 0) return;
  AddObjectiveCount(serums, false);
  Commit();
  // Published after Commit, so listeners get the count with this level's serums already settled.
  Rx::MessageBroker::Default().Publish(UpdatedCurrency("SR", CurrentCount()));
  NextStep();
}

// Only collects; the amount stays pending until Commit settles it. The player's tracking total
// grows at once and is not taken back if Commit later discards the amount.
void TQVEndGameLoop::AddObjectiveCount(int32_t count, bool force) {
  if (objective) objective->AddCollectCount(count);
  if (GameData* hub = GameData::Instance(); hub && hub->playerData) hub->playerData->trackingDataSet.Accumulate("Serums", count, true);
  if (force) CheatNext(count);
}

void TQVEndGameLoop::Commit() {
  if (!objective) return;
  if (IsValidLeaderboard()) {
    objective->CommitObjectives();
    if (const auto id = LeaderBoardId()) Ports::Leaderboards().Commits(*id);
  } else {
    // With no valid leaderboard the pending serums are discarded, so they cannot be added to a
    // later period.
    objective->ClearCollectCount();
  }
}

// Advances only from a loaded level that is not the end of the list. Past the last step
// CurrLevelData keeps the last level, and the result says whether any steps remain.
bool TQVEndGameLoop::NextStep() {
  if (CurrLevelData && !IsCompleted()) {
    ++m_currStep;
    Engine::Debug::Log(System::Format("[Trace] {0} NextStep {1} : {2} / {3}", TypeName(eventType), TypeName(eventType), m_currStep,
                                      m_maxStep));
    GameEventTrigger::Trigger(eGameEvent::levelMoveNext);
  }
  if (!IsCompleted() && levelList) CurrLevelData = levelList->GetLevel(m_currStep);
  IsDirty = true;
  return !IsCompleted();
}

// ---- the widget

UI::WidgetEndGameLoop* TQVEndGameLoop::WidgetOf(UI::IEventUIFrame* frame) {
  return frame ? frame->gameObject()->GetComponent<UI::WidgetEndGameLoop>() : nullptr;
}

void TQVEndGameLoop::OnUpdate(UI::IEventUIFrame* frame, Option option) {
  if (!leaderBoardInfo) {
    if (frame) frame->ToggleFrame(false);
    return;
  }
  // A timer is started only when at least one second remains; an end already passed is handled by
  // OnPostUpdate.
  if (const int32_t left = TimeSeconds(); left >= 1) {
    const Engine::Ref<TQVEndGameLoop> self(this);
    const Engine::Ref<UI::IEventUIFrame> target(frame);
    RestartTimer(left, [self, target] {
      if (self) self->OnTimeOver(target.get());
    });
  }
  OnPreUpdate(frame, option);
  OnPostUpdate(frame, option);
}

void TQVEndGameLoop::OnPreUpdate(UI::IEventUIFrame* frame, Option) {
  if (!frame || !HabitatManager::IsCurrentHabitat(std::string(HabitatGroup))) return;
  // Compares the live values with the record, so a change made without setting IsDirty is still
  // saved.
  if (LongOf(kCurrStep) != m_currStep || LongOf(kCurrCounter) != CurrentCount()) IsDirty = true;
  frame->ToggleFrame(true);
  RefreshUI(frame);
}

UI::IEventUIFrame* TQVEndGameLoop::RefreshUI(UI::IEventUIFrame* frame) {
  UI::WidgetEndGameLoop* widget = WidgetOf(frame);
  if (!widget) return frame;
  if (IsValidLeaderboard()) widget->StartTimer(TimeSeconds(), true);
  const int32_t maximum = Info() ? Info()->maxValue : 0;
  // The bar is drawn at the count already shown, not the one earned, which leaves the difference
  // for ProgressBarAnimation to fill.
  if (FillBar* bar = widget->ProgressBar.get(); bar && objective)
    bar->SetResizeBar(objective->arrived, objective->arrived, maximum, 0.0f, "{0} / {1}");
  return frame;
}

// Picks one next action for each update, in this order: wait, expire, animate progress, give a
// reward, restart. Each of those ends the call, and the animation and reward routines lead back
// here through later updates.
void TQVEndGameLoop::OnPostUpdate(UI::IEventUIFrame* frame, Option option) {
  if (option == Option::HoldPostUpdate || !frame || !frame->isActiveAndEnabled() || !objective ||
      !HabitatManager::IsCurrentHabitat(std::string(HabitatGroup)))
    return;
  // While the screen is locked or an animation runs, the update is put off through ReserveTrigger,
  // not lost.
  if (UILockHandler::IsLocked() || IsRunningAnimation) {
    ReserveTrigger();
    return;
  }
  // The popup flag stops a second expiry while the first box is still open.
  if ((TimeSeconds() < 0 || !IsValidLeaderboard()) && !expiredMsgBox) {
    OnTimeOver(frame);
    return;
  }
  const bool finished = IsCompleted() && FlagOf(EventKeys::Done);
  const int32_t current = objective->concurrentCount();
  if (!finished) {
    Engine::Debug::Log(System::Format("[Trace] <color=yellow> Update {0} : {1} [{2}] </color>", objective->arrived, current, m_currStep));
    if (objective->arrived != current) {
      const Engine::Ref<UI::IEventUIFrame> target(frame);
      UI::WidgetEndGameLoop* widget = WidgetOf(frame);
      ActionNodeContainer* nodes = widget ? widget->container.get() : nullptr;
      // The "+N" result effect plays first only for serums committed since the last reset or load
      // and only if the widget has its nodes; otherwise the bar moves straight away.
      if (!objective->IsDirty || !nodes) {
        StartRoutine(ProgressBarAnimation(target));
        return;
      }
      if (ActionBehaviour::BaseNode* number = nodes->GetNode("number"))
        if (auto* text = number->gameObject()->GetComponent<Engine::Text>())
          text->text = System::Format("+{0}", objective->committedCount);
      const Engine::Ref<TQVEndGameLoop> self(this);
      IsRunningAnimation = true;
      if (!nodes->ExecuteThen("result", [self, target](ActionBehaviour::ActionState state) {
            if (!self) return;
            // Cleared before the bar starts, which sets it again for itself. If the effect did not
            // succeed, the bar is left behind and a later update can try again.
            self->IsRunningAnimation = false;
            if (state == ActionBehaviour::ActionState::Success) self->StartRoutine(self->ProgressBarAnimation(target));
          })) {
        // The callback will not come when the effect could not start, so the flag has to be
        // released here or every later update would be put off.
        IsRunningAnimation = false;
        StartRoutine(ProgressBarAnimation(target));
      }
      return;
    }
  }
  const auto table = Rewards();
  // Comparing with kCfm prevents a second payout: after tier 2 closes kCfm is 3, and 2 >= 3 fails.
  if (objective->IsSuccess() && objective->reward && objective->reward->idx >= LongOf(kCfm)) {
    StartRoutine(StartRewardRoutine(Engine::Ref<UI::IEventUIFrame>(frame), nullptr, nullptr, 0.0f));
    return;
  }
  // With 5 tiers and 4 confirmed the loop goes on; at 5 it restarts, even if levels are left in
  // the list.
  if (!finished && table && LongOf(kCfm) < table->MaxStep()) return;
  RestartLoop(frame);
}

// Starts the next loop within the same period. The count must rise before ApplyLoadData, since it
// is part of the seed: going from loop 3 to 4 is what makes GenerateLevelList build a new list.
void TQVEndGameLoop::RestartLoop(UI::IEventUIFrame*) {
  ResetEvent(false);
  EventVariantDataSet* record = SaveData();
  if (record) (*record)[kLoop].SetasInt(LoopCount() + 1);
  ApplyLoadData(false);
  IsDirty = true;
  if (UISystem::UIPopupManager* popups = Popups()) {
    auto args = std::make_shared<ArgBundle>();
    const Engine::Ref<TQVEndGameLoop> self(this);
    args->AddListner("OnComplete", [self](const ArgBundle&) {
      if (!self) return;
      self->ReserveTrigger();
      if (self->IsExceededLimit()) self->ShowExceededLoopMessageBox();
    });
    popups->ShowPopup(MushroomScreen, nullptr, args, false);
  }
  LogEvent("EGL_restarted", {{"unique_id", std::to_string(UniqueId())}, {"egl_loop", std::to_string(LoopCount())}});
}

// Fills the bar from the shown count to the earned one, then updates the habitat and passes on to
// the reward when a tier is reached. The flag set here keeps other updates out across its waits.
Engine::Routine TQVEndGameLoop::ProgressBarAnimation(Engine::Ref<UI::IEventUIFrame> frame) {
  Engine::Debug::Log(System::Format("[Trace] ProgressBarAnimation : {0}", m_currStep));
  IsRunningAnimation = true;
  Engine::Ref<UILockHandler> lock;
  // Input is locked only when a reward will follow. Each way out has to release the lock, either
  // directly or by handing releaseLock to StartRewardRoutine.
  if (objective && objective->IsSuccess()) lock = Engine::Ref<UILockHandler>(UIManager::SpawnUILockPanel(true));
  const auto releaseLock = [lock] {
    if (UILockHandler* held = lock.get()) {
      held->SetEnabled(false);
      Engine::Object::Destroy(held->gameObject());
    }
  };
  // Starting from the tier already shown keeps effects of earlier tiers from playing again.
  int32_t tier = TierOf(objective ? objective->arrived : 0);
  UI::WidgetEndGameLoop* widget = WidgetOf(frame.get());
  FillBar* bar = widget ? widget->ProgressBar.get() : nullptr;
  const int32_t maximum = Info() ? Info()->maxValue : 0;
  const Engine::Ref<ActionNodeContainer> nodes(widget ? widget->container.get() : nullptr);
  if (bar && objective && bar->isActiveAndEnabled()) {
    // Shared, because the bar's callbacks may still hold it after this coroutine has ended.
    auto arrived = std::make_shared<bool>(false);
    bar->onCompleted = [arrived] { *arrived = true; };
    const Engine::Ref<TQVEndGameLoop> self(this);
    auto shownTier = std::make_shared<int32_t>(tier);
    bar->onUpdated = [self, nodes, shownTier](float value) {
      if (!self) return;
      const int32_t reached = self->TierOf(static_cast<int32_t>(value));
      // Plays an effect once per rise. If one step of the bar jumps from tier 1 to tier 3, only
      // "T3" plays.
      if (reached > *shownTier) {
        *shownTier = reached;
        if (ActionNodeContainer* held = nodes.get()) held->ExecuteInvoke("T" + std::to_string(reached));
      }
    };
    bar->SetResizeBar(objective->arrived, objective->count, maximum, 1.0f, "{0} / {1}");
    const Engine::Ref<FillBar> barRef(bar);
    // Also ends when the bar is destroyed, for instance with its screen; otherwise the wait would
    // not finish and the flag would stay set.
    std::function<bool()> done = [arrived, barRef] { return *arrived || !barRef; };
    co_await Engine::Wait::Until(done);
    // Detached so that later changes to the bar do not fire tier effects from this run.
    if (FillBar* held = barRef.get()) held->onUpdated = nullptr;
    tier = *shownTier;
  }
  if (!objective) {
    releaseLock();
    IsRunningAnimation = false;
    co_return;
  }
  Engine::Debug::Log(System::Format("[Trace] ProgressBar = {0}", objective->count));
  // From here the bar counts as caught up, so OnPostUpdate no longer sees a difference, and
  // IsDirty gets that saved.
  objective->arrived = objective->count;
  IsDirty = true;
  if (ActionNodeContainer* held = nodes.get()) held->ExecuteInvoke("progressbar moved");
  // Taken before the update, because a change in this number is the only sign that a habitat set
  // was just completed.
  const int32_t setsBefore = objective->habitatProgress.SetsCompleted;
  UpdateHabitatActions();
  if (objective->habitatProgress.SetsCompleted != setsBefore) {
    Engine::Debug::Log(System::Format("[Trace] CreateViewsForActionsCompleted :  SetsCompleted = {0}", objective->habitatProgress.SetsCompleted));
    const Habitat* habitat = EventHabitat();
    auto shown = std::make_shared<bool>(false);
    auto args = std::make_shared<ArgBundle>();
    args->AddListner("OnComplete", [shown](const ArgBundle&) { *shown = true; });
    // Waits for "OnComplete" only if the views were created; without them nothing would set the
    // flag.
    if (habitat && Ports::MainMenu().CreateViewsForActionsCompleted(*habitat, objective->habitatProgress.ActionsCompleted, args)) {
      std::function<bool()> viewsShown = [shown] { return *shown; };
      co_await Engine::Wait::Until(viewsShown);
      co_await Engine::Wait::Seconds(1.0f);
    }
  }
  // Must be cleared before StartRewardRoutine, which returns at once while it is set and would
  // then never run releaseLock.
  IsRunningAnimation = false;
  if (!objective || !objective->IsSuccess()) {
    releaseLock();
    co_return;
  }
  // Covers a tier the bar did not announce, such as when no active bar was there to move.
  if (ActionNodeContainer* held = nodes.get(); held && TierOf(objective->arrived) > tier)
    held->ExecuteInvoke("T" + std::to_string(TierOf(objective->arrived)));
  const Engine::Ref<TQVEndGameLoop> self(this);
  StartRoutine(StartRewardRoutine(frame, releaseLock, [self] {
    if (!self) return;
    self->IsRunningAnimation = false;
    self->ReserveTrigger();
  }, 1.0f));
}

// Presents the selected tier, waits for it to close and goes on to the next tier if that is
// reached too. startAction runs after the delay, so a lock passed in is held until the reward is
// about to appear.
Engine::Routine TQVEndGameLoop::StartRewardRoutine(Engine::Ref<UI::IEventUIFrame> frame, std::function<void()> startAction,
                                                   std::function<void()> endAction, float seconds) {
  Engine::Debug::Log(System::Format("[Trace] <color=red>StartRewardRoutine : {0},  </color>", m_currStep));
  if (IsRunningAnimation) co_return;
  IsRunningAnimation = true;
  Engine::Debug::Log(System::Format("[Trace] RewardRoutine Begin :  {0}", m_currStep));
  hasNextTier_ = false;
  rewardClosed_ = false;
  if (seconds > 0.0f) co_await Engine::Wait::Seconds(seconds);
  if (startAction) startAction();
  const EventRewardStepItem* tier = objective ? objective->reward : nullptr;
  if (!tier) {
    IsRunningAnimation = false;
    if (endAction) endAction();
    co_return;
  }
  // Copied because the close callback runs later, when another tier may be selected.
  const int32_t idx = tier->idx;
  const Engine::Ref<TQVEndGameLoop> self(this);
  const bool started = PresentTierReward(tier->RewardId.value_or(""), idx, [self, idx] {
    if (!self) return;
    EventVariantDataSet* record = self->SaveData();
    // Confirmed on closing, not on opening, so a reward interrupted before that is offered again.
    // With 5 tiers, closing index 3 stores 4 and selects tier 4; closing index 4 stores 5 and sets
    // Done.
    if (record) (*record)[kCfm].SetasInt(idx + 1);
    const auto table = Rewards();
    if (self->objective && table && idx + 1 < table->MaxStep()) {
      self->SelectTier(idx + 1);
      self->hasNextTier_ = self->objective->IsSuccess();
    } else {
      if (record) (*record)[EventKeys::Done].SetasBool(true);
      self->ReserveTrigger();
    }
    self->rewardClosed_ = true;
    self->IsDirty = true;
  });
  if (!started) {
    // Nothing would ever close: the tier stays unconfirmed and later updates are not held back.
    Engine::Debug::LogError("[TQVEvent] EndGameLoop reward " + tier->RewardId.value_or("") + " did not start");
    IsRunningAnimation = false;
    if (endAction) endAction();
    co_return;
  }
  // Wakes on closing or when the loop itself is destroyed; the check after the wait then leaves
  // before any member is touched.
  std::function<bool()> closed = [self] { return !self || self->rewardClosed_; };
  co_await WaitUntil(closed);
  if (!self) co_return;
  // Cleared first, because the routine for a following tier returns at once if it finds the flag
  // set.
  IsRunningAnimation = false;
  if (hasNextTier_) {
    // The next tier reached by the same commit follows at once.
    StartRoutine(StartRewardRoutine(frame, endAction, nullptr, 0.0f));
  } else if (endAction) {
    endAction();
  }
}

bool TQVEndGameLoop::PresentTierReward(const std::string& bundleId, int32_t idx, std::function<void()> onClose) {
  return RewardHelper::StartEventEndGameLoopReward(bundleId, idx, std::move(onClose));
}

// ---- the end of a period

void TQVEndGameLoop::OnTimeOver(UI::IEventUIFrame* frame) {
  TQVLeaderboardEvent::OnTimeOver(frame);
  ShowExpiredMessageBox();
}

// A priority of 0 or more queues the popup among the scheduled ones, and a negative one shows it
// at once. The open flag is set only after a popup manager is found, so without one a later call
// can try again.
void TQVEndGameLoop::ShowExpiredMessageBox(int32_t priority, bool) {
  if (!HabitatManager::IsCurrentHabitat(std::string(HabitatGroup)) || expiredMsgBox) return;
  UISystem::UIPopupManager* popups = Popups();
  if (!popups) return;
  expiredMsgBox = true;
  auto args = std::make_shared<ArgBundle>();
  const Engine::Ref<TQVEndGameLoop> self(this);
  args->AddListner("OnClose", [self](const ArgBundle&) {
    if (!self) return;
    // Cleared before PlayAgain, so the next period can show its own expiry box.
    self->expiredMsgBox = false;
    self->PlayAgain();
  });
  if (priority >= 0)
    popups->SchedulePopUp(EndingPopup, priority, nullptr, nullptr, args);
  else
    popups->ShowPopup(EndingPopup, nullptr, args, false);
}

// Expiry comes before the exit notice, because the expiry popup already leads out of a previous
// loop through PlayAgain. The exit notice is queued only until its content key is marked as
// viewed.
void TQVEndGameLoop::CheckStartupNotices(int32_t priority) {
  if (IsExpiredDate()) {
    ShowExpiredMessageBox(priority);
    return;
  }
  GameData* hub = GameData::Instance();
  UISystem::UIPopupManager* popups = Popups();
  if (!IsActivated() || !PlayingPreviousEGL() || !hub || !hub->playerData || !popups) return;
  if (hub->playerData->GetContentViewed(ExitContentKey())) return;
  popups->SchedulePopUp(ExitPopup, priority, nullptr, nullptr, nullptr);
}

// A loop from an older cap is not renewed but left. Otherwise the steps are chained: deactivate,
// refresh the inventory, request the latest leaderboard, then activate whatever that request
// answers.
void TQVEndGameLoop::PlayAgain() {
  if (PlayingPreviousEGL()) {
    ExitEvent();
    return;
  }
  DeactiveEvent();
  const Engine::Ref<TQVEndGameLoop> self(this);
  const auto activate = [self](bool) {
    if (self) self->ActivateEvent(false);
  };
  const auto request = [activate] { Ports::Leaderboards().Request(SerumLeaderboardIdLatest(), activate); };
  GameData* hub = GameData::Instance();
  // If the inventory request cannot be made, the leaderboard is requested directly, so the event
  // does not stay deactivated.
  if (!hub || !hub->RequestGetUserInventory([request](auto&&...) { request(); }, true)) request();
}

// Does nothing outside the event habitat, which makes a repeated exit request harmless once the
// player has left.
void TQVEndGameLoop::ExitEvent() {
  if (!HabitatManager::IsCurrentHabitat(std::string(HabitatGroup))) return;
  DeactiveEvent();
  // Keeps repeated exits from adding the listener twice. The listener clears the flag when it
  // runs, so a later exit can add it again.
  if (!exitPreCheckAdded_)
    if (TQVEventManager* manager = TQVEventManager::Instance()) {
      exitPreCheckAdded_ = true;
      const Engine::Ref<TQVEndGameLoop> self(this);
      manager->onPreEventCheck.AddListener(this, "RefreshInventory", [self](const std::string&) {
        if (!self) return;
        self->exitPreCheckAdded_ = false;
        self->RefreshInventory(true);
      });
    }
  Ports::Habitats().ReturnToBack(true);
  // No callback is passed, so the latest leaderboard is requested without activating the event
  // from here.
  Ports::Leaderboards().Request(SerumLeaderboardIdLatest(), nullptr);
}

// The period is checked before the loop limit, so an expired event shows its ending even when the
// limit is also reached.
void TQVEndGameLoop::ShowLevelStartPopup() {
  if (!IsValid()) {
    ShowExpiredMessageBox();
    return;
  }
  if (IsExceededLimit()) {
    ShowExceededLoopMessageBox();
    return;
  }
  UISystem::UIPopupManager* popups = Popups();
  if (popups && popups->GetPopupPrefab("EndGameLoopLevelStartPopup")) {
    auto args = std::make_shared<ArgBundle>();
    args->PutObject("TQVEventObject", Engine::Ref<TQVBaseEvent>(this));
    popups->ShowPopup(LevelStartPopup, nullptr, args, false);
    return;
  }
  // Without the loop's own level-start popup the level starts at once.
  GameData* hub = GameData::Instance();
  if (!CurrLevelData || !hub) {
    Engine::Debug::LogWarning("[TQVEvent] EndGameLoop has no level to play");
    return;
  }
  hub->LoadSceneFromScaleform(CurrLevelData, false, false);
}

void TQVEndGameLoop::ShowExceededLoopMessageBox() {
  // Nothing here resets this reference; it stops testing true once the box is destroyed, and the
  // message can then be shown again.
  if (exceededMsgBox) return;
  using UISystem::PopupTemplates::Localized;
  const EventList::Data* row = Info();
  // The title key doubles as its own fallback text, and a row without a title gives an empty
  // heading.
  const std::string title = row && row->title ? Localized(*row->title, *row->title) : std::string();
  auto args = std::make_shared<ArgBundle>();
  args->PutString("EGL", "Exceeded");
  exceededMsgBox = Engine::Ref<MessageBox>(MessageBoxHelper::Show(
      title, Localized("id_ui_188", "The event exceeded loop limits"), Localized("id_ui_17", "Continue"), ArgBundle::Callback(), args));
}

}  // namespace Harrowind::TQV::EventSystem
