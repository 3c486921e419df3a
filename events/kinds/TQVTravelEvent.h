#pragma once
// The travel climb: the event's levels one after another within the period, where any lost level
// sends the player back to the first. Won small-win steps pay on the event panel before the next
// level-start popup; the last win opens the trophy-room level-win popup, adds the journey's moons
// to the collect-objective rail and makes the final sticker claimable.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "events/kinds/TQVClimbEvent.h"
#include "tuning/tables/EventRewardTables.h"

namespace Harrowind::TQV::EventSystem {

class TQVTravelBaseEvent : public TQVClimbEvent {
 public:
  // --- in slot order
  void OnPreUpdate(UI::IEventUIFrame* frame, Option option) override;
  void OnLevelComplete(const ArgBundle* args = nullptr) override;
  bool ActivateEvent(bool force = false) override;

  void StartRewardRoutine(const TrophyRoomReward::Data* reward, std::function<void()> callbackEnd);
  void ShowLevelStartPopup();
};

class TQVTravelEvent : public TQVTravelBaseEvent {
 public:
  bool NextStep() override;
  void OnLevelFail(const ArgBundle* args = nullptr) override;
  void SaveCurrentState(bool isForce = false) override;
};

}  // namespace Harrowind::TQV::EventSystem
