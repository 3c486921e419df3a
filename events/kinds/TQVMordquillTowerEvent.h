#pragma once
// The villain's tower: a timed climb through a fixed list of levels, one per step, drawn in floors
// of five. A won level moves the climber once the tower's level-start popup has shown the win
// (IncreaseStep); small-win steps open a jar; the last win completes the climb at once and opens
// the completion popup, whose claim asks for the final sticker. A lost or abandoned level keeps
// the step and counts a failure.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "events/engine/BundleWrapped.h"
#include "events/kinds/TQVClimbEvent.h"
#include "platform/engine/Routine.h"
#include "session/account/FunctionModels.h"
#include "tuning/tables/EventRewardTables.h"

namespace Harrowind::TQV::EventSystem {

class TQVMordquillTowerEvent : public TQVClimbEvent {
 public:
  // --- in slot order
  void Create(TQVEventHandler* owner) override;
  void OnPreUpdate(UI::IEventUIFrame* frame, Option option) override;
  void ApplyLoadData(bool force = false) override;
  bool NextStep() override;
  void OnLevelComplete(const ArgBundle* args = nullptr) override;
  void OnLevelFail(const ArgBundle* args = nullptr) override;
  void OnLevelQuit(const ArgBundle* args = nullptr) override;
  void SaveCurrentState(bool isForce = false) override;
  bool ActivateEvent(bool force = false) override;
  void OnRenewdEvent() override;

  void StartRewardRoutine(const TrophyRoomReward::Data* reward, std::function<void()> callbackEnd);
  void ShowLevelStartPopup(int32_t lastWinLevel);
  void IncreaseStep();
  void RequestLevelWin(const ArgBundle& bundle);
  void CheatStep(int32_t cnt);

 protected:
  // Where the tower's level-complete request leaves it; a test stands in.
  virtual void SendLevelWin(const ::TQV::PlayFabService::Api::Models::LevelCompleteRequest& request);
};

}  // namespace Harrowind::TQV::EventSystem
