#pragma once
// The treasure hunt: fixed event levels one per step, each attempt paid with a dig. A period starts
// with the schedule row's digs; a lost level keeps the step and the dig; closing the last level's
// win popup opens the treasure chest and goes back to the map.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "events/engine/RamdomLevelList.h"
#include "events/engine/TQVTimeBaseEvent.h"
#include "tuning/tables/EventLevels.h"

namespace Harrowind::TQV::EventSystem {

class TQVTreasureHuntEvent : public TQVTimeBaseEvent {
 public:
  int32_t attemptRemains = 0;
  const CustomLevel::Info* CurrentLevelInfo = nullptr;
  std::shared_ptr<EventLevels::Data> CurrLevelData;

  // --- in slot order
  bool HasRewardsEvent() const override;
  void OnUpdate(UI::IEventUIFrame* frame, Option option = Option::None) override;
  void OnPreUpdate(UI::IEventUIFrame* frame, Option option) override;
  void OnPostUpdate(UI::IEventUIFrame* frame, Option option) override;
  void ApplyLoadData(bool force = false) override;
  bool NextStep() override;
  UI::IEventUIFrame* RefreshUI(UI::IEventUIFrame* frame) override;
  void Commit() override {}
  void OnLevelAttempt(const ArgBundle* args = nullptr) override;
  void OnLevelComplete(const ArgBundle* args = nullptr) override;
  void OnLevelFail(const ArgBundle* args = nullptr) override;
  void OnLevelQuit(const ArgBundle* args = nullptr) override;
  void SaveCurrentState(bool isForce = false) override;
  bool ActivateEvent(bool force = false) override;
  void OnRenewdEvent() override;

  void RequestReward(UI::IEventUIFrame* frame, std::function<void()> callback);
  void AddAttempttCount(int32_t cnt);
  void UpdateCurrentLevel();
  void ShowLevelStartPopup();
  bool StartActivateEventLevel() override;

 protected:
  // Where the popups, the chest and the scene load leave; a test stands in.
  virtual void OpenPopup(const std::string& popupClass, std::shared_ptr<ArgBundle> args);
  virtual void StartChest(const std::string& bundleId, int32_t index, std::function<void()> onClose,
                          std::function<void()> onClaimed);
  virtual void LoadLevel();
};

}  // namespace Harrowind::TQV::EventSystem
