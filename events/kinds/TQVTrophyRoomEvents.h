#pragma once
// The four trophy-room climbs. The climb kinds keep the player on a lost step; the reset kinds send
// the player back to the first level (the second reset kind keeps a lost reward step). All of them
// pay a first-win reward once a period and open the trophy-room screens between levels.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "events/engine/BundleWrapped.h"
#include "events/kinds/TQVClimbEvent.h"
#include "platform/engine/Ref.h"
#include "tuning/tables/EventRewardTables.h"

class MessageBox;

namespace Harrowind::TQV::EventSystem {

class TQVTrophyRoomBaseEvent : public TQVClimbEvent {
 public:
  // --- in slot order
  void OnPreUpdate(UI::IEventUIFrame* frame, Option option) override;
  void OnLevelComplete(const ArgBundle* args = nullptr) override;
  bool ActivateEvent(bool force = false) override;

  void StartRewardRoutine(const TrophyRoomReward::Data* reward, std::function<void()> callbackEnd);
  void ShowLevelStartPopup();
  // The period's first-win reward; false (the caller continues itself) when none is started.
  bool CheckFirstLevelReward(std::function<void()> callback, bool force);

 protected:
  // The level just won's number, before the step moves on.
  int32_t wonLevel_ = 0;
  // The properties every "_Progress" event of these climbs carries.
  std::map<std::string, std::string> ProgressProperties() const;
  void LogProgress(std::map<std::string, std::string> properties) const;
  // Where the level reward flow leaves; a test stands in.
  virtual void StartLevelReward(const TrophyRoomReward::Data* reward, std::function<void()> callbackEnd);
};

class TQVTrophyRoomClimbEvent : public TQVTrophyRoomBaseEvent {
 public:
  bool NextStep() override;
  void OnLevelFail(const ArgBundle* args = nullptr) override;
  void SaveCurrentState(bool isForce = false) override;
};

class TQVTrophyRoomResetEvent : public TQVTrophyRoomBaseEvent {
 public:
  int32_t currSavedStep = 0;
  int32_t attpemtStep = 0;
  Engine::Ref<MessageBox> box;

  void ApplyLoadData(bool force = false) override;
  bool NextStep() override;
  void OnLevelStart(const ArgBundle* args = nullptr) override;
  void OnLevelComplete(const ArgBundle* args = nullptr) override;
  void OnLevelFail(const ArgBundle* args = nullptr) override;
  void SaveCurrentState(bool isForce = false) override;
  void SetLevelStartover() override;
  // The warning before leaving a level; none while one of this event is open. Its button falls
  // back to the saved step, then runs onYes.
  MessageBox* ShowWarnningMessageBox(const ArgBundle* args, std::function<void()> onYes = nullptr);

 protected:
  virtual MessageBox* ShowBox(const std::string& title, const std::string& message, const std::string& button,
                              std::function<void()> onOk);
};

// The trophy rooms' warning, first-win reward and small-win claim, as the live events answer level
// play and the result panel.
namespace TrophyRoomLevelClaims {
// True when a reset room that is the level's event took the decision.
bool ResetWarning(ITQVEventInterface* event, std::function<void()> onYes, const ArgBundle& arg, bool autoConfirmFirstLevel);
// True when a room that is the level's event took the continuation over.
bool FirstLevelReward(ITQVEventInterface* event, std::function<void()> continuation);
void ClaimSmallWin(int32_t index, std::function<void()> onAnswered);
}  // namespace TrophyRoomLevelClaims

}  // namespace Harrowind::TQV::EventSystem
