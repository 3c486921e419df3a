/*
 * Runs a step-by-step climb in which the step moves at two different moments. OnLevelComplete
 * clears the fail count, lets NextStep hand out the level's collections, reports the win, then
 * opens a popup. NextStep moves the step itself only on the last level; otherwise IncreaseStep is
 * called later from outside. IncreaseStep writes the step to the record at once, while the fail
 * count lives in m_failCount and reaches the record in SaveCurrentState. ApplyLoadData restores
 * both.
 */
#include "events/kinds/TQVMordquillTowerEvent.h"

#include <utility>

#include "events/engine/RewardHelper.h"
#include "events/kinds/TQVClimbPattern.h"
#include "records/events/EventKeys.h"
#include "events/screens/WidgetClimbEvents.h"
#include "events/screens/WidgetManager.h"
#include "matchthree/gameevents/GameEventTrigger.h"
#include "matchthree/play/MatchThreeGame.h"
#include "platform/engine/Debug.h"
#include "platform/engine/SceneManager.h"
#include "platform/system/Format.h"
#include "session/account/AccountService.h"
#include "session/hub/GameData.h"
#include "session/hub/GameManager.h"
#include "ui/framework/popups/UIPopupManager.h"

namespace Harrowind::TQV::EventSystem {

namespace {
using Models = ::TQV::PlayFabService::Api::Models::LevelCompleteRequest;
}  // namespace

void TQVMordquillTowerEvent::ApplyLoadData(bool force) {
  TQVTimeBaseRandomLevelEvent::ApplyLoadData(force);
  // A period the tables cannot carry stays closed and leaves the record as it is.
  missing_ = Info() ? ClimbPattern::FindMissingData(eventType, true) : std::string();
  // Without an Info() row no check is made, so missing_ is empty and loading goes on.
  if (!missing_.empty()) {
    Engine::Debug::LogError(System::Format("[TQVEvent] {0} stays closed: the tables lack its {1}", TypeName(eventType), missing_));
    return;
  }
  VerifyValid(false);
  GenerateSpecialLevelList(eventType);
  // When ApplyStep returns false, m_failCount keeps its present value and is not read from the
  // record.
  if (!ClimbPattern::ApplyStep(*this)) return;
  m_failCount = static_cast<int32_t>(LongOf(EventKeys::FailCounter));
}

void TQVMordquillTowerEvent::OnRenewdEvent() {
  TQVTimeBaseRandomLevelEvent::OnRenewdEvent();
  GenerateSpecialLevelList(eventType);
}

void TQVMordquillTowerEvent::OnPreUpdate(UI::IEventUIFrame* frame, Option) {
  ClimbPattern::PreUpdate<UI::WidgetMordquillTower>(*this, frame);
}

void TQVMordquillTowerEvent::StartRewardRoutine(const TrophyRoomReward::Data* reward, std::function<void()> callbackEnd) {
  // Without a reward no routine starts, and callbackEnd is not called.
  if (!reward) return;
  StartRoutine(ClimbPattern::LevelRewardRoutine(Engine::Ref<TQVTimeBaseRandomLevelEvent>(this), reward, "JarOpen",
                                                std::move(callbackEnd)));
}

bool TQVMordquillTowerEvent::ActivateEvent(bool) { return ClimbPattern::Activate(*this, true); }

bool TQVMordquillTowerEvent::NextStep() {
  if (CurrLevelData && !IsCompleted()) {
    Engine::Debug::Log(System::Format("[TRACE] {0} NextStep {1} : {2} / {3}", TypeName(eventType), TypeName(eventType),
                                      m_currStep, m_maxStep));
    // Runs before any IncreaseStep, while m_currStep and CurrLevelData still describe the won
    // level.
    ClimbPattern::AddLevelCollections(*this);
    GameEventTrigger::Trigger(eGameEvent::levelMoveNext);
  }
  IsDirty = true;
  // Only the last level moves on here; the level-start popup moves the others.
  if (m_currStep + 1 == m_maxStep) IncreaseStep();
  // With m_maxStep 30, a win at step 29 has just moved the step to 30, while a win at step 12
  // leaves it at 12.
  return !IsCompleted();
}

// The counter moves first, so IsCompleted and GetLevel both judge the new step. Needs a record
// behind SaveData(), which is written on either path.
void TQVMordquillTowerEvent::IncreaseStep() {
  ++m_currStep;
  EventVariantDataSet* record = SaveData();
  if (IsCompleted()) {
    (*record)[EventKeys::Done].SetasString("1");
  } else if (levelList) {
    // Skipped on completion, so CurrLevelData then still points at the last level.
    CurrLevelData = levelList->GetLevel(m_currStep);
  }
  (*record)[EventKeys::CurrStep].SetasInt(m_currStep);
  IsDirty = true;
}

void TQVMordquillTowerEvent::Create(TQVEventHandler* owner) {
  TQVTimeBaseRandomLevelEvent::Create(owner);
  // The debug cheat: the given steps, else the skipped ones.
  const Engine::Ref<TQVMordquillTowerEvent> self(this);
  // With value 3 and skip 5 the cheat takes 3 steps, with value 0 and skip 2 it takes 2, and with
  // both 0 it does nothing.
  UI::WidgetManager::KindCheats()[TQVEventType::MordquillTower] = [self](int32_t value, int32_t skip, bool) {
    if (self && (value > 0 || skip >= 1)) self->CheatStep(value > 0 ? value : skip);
  };
}

void TQVMordquillTowerEvent::CheatStep(int32_t cnt) {
  for (int32_t i = 0; i < cnt && !IsCompleted(); ++i) IncreaseStep();
}

void TQVMordquillTowerEvent::OnLevelComplete(const ArgBundle* args) {
  // Read before NextStep, which can move the step.
  const int32_t lastWinLevel = StepDisplayNum();
  m_failCount = 0;
  NextStep();
  // The won level's own figures go out, the last level's too, so the life its start took returns.
  RequestLevelWin(args ? *args : ArgBundle());
  if (!IsCompleted()) {
    ShowLevelStartPopup(lastWinLevel);
    return;
  }
  auto bundle = std::make_shared<ArgBundle>();
  bundle->AddListner("Sticker", [self = Engine::Ref<TQVMordquillTowerEvent>(this)](const ArgBundle&) {
    if (self) self->RequestStickerReward(nullptr);
  });
  OpenPopup("Harrowind.TQV.MordquillTowerCompletePopup", std::move(bundle));
}

// lastWinLevel is a number from StepDisplayNum, not m_currStep, and goes in that form to both
// ClimbPattern calls. The Small_Win and Reward_Data keys are present only for a small-win step.
void TQVMordquillTowerEvent::ShowLevelStartPopup(int32_t lastWinLevel) {
  auto bundle = std::make_shared<ArgBundle>();
  bundle->PutObject("TQVEventObject", Engine::Ref<TQVBaseEvent>(this));
  bundle->PutBool("nextStep", true);
  if (ClimbPattern::IsSmallWinStep(*this, lastWinLevel)) {
    bundle->PutBool("Small_Win", true);
    bundle->PutObject("Reward_Data", ClimbPattern::RewardRow(eventType, lastWinLevel));
  }
  OpenPopup("Harrowind.TQV.MordquillTowerLevelStartPopup", std::move(bundle));
}

// Keys absent from the bundle fall back to empty, 0 or false. Spellbooks takes precedence: 2 there
// and 3 in SpellbooksCount sends 2, SpellbooksCount 3 alone sends 3, and neither sends 0.
void TQVMordquillTowerEvent::RequestLevelWin(const ArgBundle& bundle) {
  Models request;
  request.LevelName = bundle.GetString("LevelName", "");
  request.Level = bundle.GetInt("Level", 0);
  request.UnlimitedLives = bundle.GetBool("UnlimitedLives", false);
  request.LevelCompleted = true;
  // Level play names the won level's books "SpellbooksCount".
  request.NumSpellbooks = bundle.GetInt("Spellbooks", bundle.GetInt("SpellbooksCount", 0));
  request.CoinsEarned = 0;
  request.CoinsSpent = bundle.GetInt("CoinsSpent", 0);
  request.CountryCode = AccountService::Instance().PlayerCountryCode();
  request.LevelType = Models::LevelType_Seasonal;
  if (GameManager* app = GameManager::Instance()) app->isLTEUser = 1;
  SendLevelWin(request);
}

void TQVMordquillTowerEvent::SendLevelWin(const Models& request) {
  if (GameData* hub = GameData::Instance()) hub->RequestLevelCompleteWin(request);
}

void TQVMordquillTowerEvent::OnLevelFail(const ArgBundle*) {
  ++m_failCount;
  IsDirty = true;
}

// Only a quit from the MatchThree scene returns to the map and counts as a failure; elsewhere the
// call changes nothing.
void TQVMordquillTowerEvent::OnLevelQuit(const ArgBundle*) {
  if (Engine::SceneManager::GetActiveScene().name() != "MatchThree") return;
  MatchThree::MatchThreeGame::ReturnToMap(MatchThree::MatchThreeGame::ExitGame::Quit);
  ++m_failCount;
  IsDirty = true;
}

void TQVMordquillTowerEvent::SaveCurrentState(bool isForce) {
  // Written ahead of the base call, so the record already holds the count when the base does its
  // saving.
  if (isForce || IsDirty) (*SaveData())[EventKeys::FailCounter].SetasInt(m_failCount);
  TQVTimeBaseRandomLevelEvent::SaveCurrentState(isForce);
}

}  // namespace Harrowind::TQV::EventSystem
