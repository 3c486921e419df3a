#include "events/kinds/TQVTravelEvent.h"

#include <utility>

#include "events/engine/RewardHelper.h"
#include "events/engine/TQVEventManager.h"
#include "events/kinds/TQVClimbPattern.h"
#include "events/kinds/TQVCollectObjectiveEvent.h"
#include "events/records/EventKeys.h"
#include "events/screens/WidgetClimbEvents.h"
#include "matchthree/gameevents/GameEventTrigger.h"
#include "matchthree/play/MatchThreeGame.h"
#include "platform/engine/Debug.h"
#include "platform/engine/SceneManager.h"
#include "platform/system/Format.h"
#include "session/hub/GameData.h"
#include "session/hub/GameManager.h"
#include "session/player/PlayerData.h"
#include "session/player/Preferences.h"
#include "session/ports/AnalyticsPort.h"
#include "session/ports/LevelPlayPort.h"
#include "ui/framework/popups/UIPopupManager.h"

namespace Harrowind::TQV::EventSystem {

namespace {
constexpr const char* kLevelStartPopup = "Harrowind.TQV.TravelEventLevelStartPopup";
}  // namespace

// ---- the climb

bool TQVTravelBaseEvent::IsStickerClaimed() const { return FlagOf(EventKeys::Sticker); }
void TQVTravelBaseEvent::SetIsStickerClaimed(bool value) { (*SaveData())[EventKeys::Sticker].SetasBool(value); }

bool TQVTravelBaseEvent::HasRewardsEvent() const { return IsCompleted() && !IsStickerClaimed() && IsLevelValid(); }

bool TQVTravelBaseEvent::IsValid() const { return missing_.empty() && TQVTimeBaseRandomLevelEvent::IsValid(); }

void TQVTravelBaseEvent::ResetEvent(bool forcerenew) {
  TQVTimeBaseRandomLevelEvent::ResetEvent(forcerenew);
  ClimbPattern::Reset(*this);
}

void TQVTravelBaseEvent::ApplyLoadData(bool force) { missing_ = ClimbPattern::Load(*this, force); }

void TQVTravelBaseEvent::OnRenewdEvent() {
  TQVTimeBaseRandomLevelEvent::OnRenewdEvent();
  GenerateLevelList(eventType);
}

void TQVTravelBaseEvent::OnUpdate(UI::IEventUIFrame* frame, Option option) { ClimbPattern::Update(*this, frame, option); }

void TQVTravelBaseEvent::OnPreUpdate(UI::IEventUIFrame* frame, Option) {
  ClimbPattern::PreUpdate<UI::WidgetTravelEvent>(*this, frame);
}

void TQVTravelBaseEvent::OnPostUpdate(UI::IEventUIFrame* frame, Option option) {
  ClimbPattern::PostUpdate(*this, frame, option, [this](UI::IEventUIFrame* target) { RequestStickerReward(target); });
}

void TQVTravelBaseEvent::RequestStickerReward(UI::IEventUIFrame* frame) {
  ClimbPattern::RequestStickerReward(*this, frame, [this](const std::string& bundleId, int32_t index, std::vector<int32_t> weights,
                                                          BundleWrapped::Received onReceived, std::function<void()> onClose,
                                                          std::function<void()> onFailed) {
    StartStickerReward(bundleId, index, std::move(weights), std::move(onReceived), std::move(onClose), std::move(onFailed));
  });
}

void TQVTravelBaseEvent::StartRewardRoutine(const TrophyRoomReward::Data* reward, std::function<void()> callbackEnd) {
  if (!reward) return;
  StartRoutine(ClimbPattern::LevelRewardRoutine(Engine::Ref<TQVTimeBaseRandomLevelEvent>(this), reward, "", std::move(callbackEnd)));
}

bool TQVTravelBaseEvent::ActivateEvent(bool) { return ClimbPattern::Activate(*this, false); }

bool TQVTravelBaseEvent::StartActivateEventLevel() {
  return ClimbPattern::StartActivateEventLevel(*this, [this](const std::string& popupClass) { OpenPopup(popupClass, nullptr); });
}

bool TQVTravelBaseEvent::NextStep() { return ClimbPattern::AdvanceStep(*this); }

void TQVTravelBaseEvent::OnLevelComplete(const ArgBundle* args) {
  Engine::Debug::Log("Trophy Level Complete");
  const int32_t wonLevel = StepDisplayNum();
  NextStep();
  if (IsCompleted()) {
    OpenPopup("Harrowind.TQV.TrophyRoomLevelWinPopup", ClimbPattern::CompleteJourney(*this, args));
    return;
  }
  const TrophyRoomReward::Data* row = ClimbPattern::RewardRow(eventType, m_currStep);
  const Engine::Ref<TQVTravelBaseEvent> self(this);
  // A small-win step without its row pays nothing, and the journey goes on at once.
  if (row && ClimbPattern::IsSmallWinStep(*this, wonLevel)) {
    StartRewardRoutine(row, [self] {
      if (self) self->ShowLevelStartPopup();
    });
  } else {
    if (!row && ClimbPattern::IsSmallWinStep(*this, wonLevel))
      Engine::Debug::LogWarning(System::Format("[TQVEvent] {0}: no reward row at step {1}", TypeName(eventType), m_currStep));
    ShowLevelStartPopup();
  }
}

void TQVTravelBaseEvent::ShowLevelStartPopup() {
  auto bundle = std::make_shared<ArgBundle>();
  bundle->PutObject("TQVEventObject", Engine::Ref<TQVBaseEvent>(this));
  OpenPopup(kLevelStartPopup, std::move(bundle));
}

void TQVTravelBaseEvent::OnLevelQuit(const ArgBundle*) {
  if (Engine::SceneManager::GetActiveScene().name() != "MatchThree") return;
  MatchThree::MatchThreeGame::ReturnToMap(MatchThree::MatchThreeGame::ExitGame::Quit);
}

void TQVTravelBaseEvent::OpenPopup(const std::string& popupClass, std::shared_ptr<ArgBundle> args) {
  if (UISystem::UIPopupManager* popups = UISystem::UIPopupManager::Current())
    popups->ShowPopup(popupClass, nullptr, std::move(args), false);
}

void TQVTravelBaseEvent::StartStickerReward(const std::string& bundleId, int32_t index, std::vector<int32_t> weights,
                                            BundleWrapped::Received onReceived, std::function<void()> onClose,
                                            std::function<void()> onFailed) {
  RewardHelper::StartEventStickerReward(bundleId, index, std::move(weights), std::move(onReceived), std::move(onClose),
                                        std::move(onFailed));
}

// ---- the registered travel event

bool TQVTravelEvent::NextStep() {
  bool result = false;
  const bool ran = CurrLevelData && !IsCompleted();
  if (ran) {
    result = TQVTravelBaseEvent::NextStep();
    const Ports::LevelTally tally = Ports::LevelPlay().Tally();
    GameData* hub = GameData::Instance();
    const int32_t used = tally.movesUsed;
    std::map<std::string, std::string> properties{
        {"event_steps", std::to_string(m_currStep)},
        {"Unique_Id", std::to_string(UniqueId())},
        {"coins_balance",
         std::to_string(hub && hub->playerData ? hub->playerData->GetCurrencyValue(PlayerData::CURRENCY_CO) : 0)},
        {"moves_used", std::to_string(used)},
        {"moves_left", std::to_string(tally.movesLeft)},
        {"Travel_Completed", std::to_string(m_currStep)},
        {"Travel_Max_Level", std::to_string(m_maxStep)}};
    Ports::Analytics().AppendDifficultyLog(properties);
    const EventList::Data* row = Info();
    Ports::Analytics().LogEventWithinSession((row && row->nick ? *row->nick : TypeName(eventType)) + "_Progress", properties);
    if (GameManager* app = GameManager::Instance()) app->EventLevelFailCounter = 0;
  }
  if (GameData* hub = GameData::Instance(); hub && hub->Prefs()) hub->Prefs()->SetEventStepFailCounter(0);
  return ran && result;
}

void TQVTravelEvent::OnLevelFail(const ArgBundle* args) {
  Ports::LevelPlay().LevelFailure();
  SetLevelStartover();
  SaveCurrentState(true);
  CurrLevelData = levelList ? levelList->GetLevel(0) : nullptr;
  auto bundle = std::make_shared<ArgBundle>(args ? *args : ArgBundle());
  bundle->PutObject("TQVEventObject", Engine::Ref<TQVBaseEvent>(this), false);
  bundle->PutBool("TryAgain", true, true);
  OpenPopup("Harrowind.TQV.TravelEventLevelStartPopup", std::move(bundle));
  if (GameManager* app = GameManager::Instance()) ++app->EventLevelFailCounter;
}

void TQVTravelEvent::SaveCurrentState(bool isForce) {
  if (isForce || IsDirty) (*SaveData())[EventKeys::CurrStep].SetasInt(m_currStep);
  TQVTravelBaseEvent::SaveCurrentState(isForce);
}

}  // namespace Harrowind::TQV::EventSystem
