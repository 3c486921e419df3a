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
#include "events/engine/TQVTimeBaseRandomLevelEvent.h"
#include "platform/engine/Routine.h"
#include "session/account/FunctionModels.h"
#include "tuning/tables/EventRewardTables.h"

namespace Harrowind::TQV::EventSystem {

class TQVMordquillTowerEvent : public TQVTimeBaseRandomLevelEvent {
 public:
  // --- in slot order
  bool HasRewardsEvent() const override;
  void Create(TQVEventHandler* owner) override;
  void ResetEvent(bool forcerenew = false) override;
  void OnUpdate(UI::IEventUIFrame* frame, Option option = Option::None) override;
  void OnPreUpdate(UI::IEventUIFrame* frame, Option option) override;
  void OnPostUpdate(UI::IEventUIFrame* frame, Option option) override;
  void ApplyLoadData(bool force = false) override;
  bool NextStep() override;
  void OnLevelComplete(const ArgBundle* args = nullptr) override;
  void OnLevelFail(const ArgBundle* args = nullptr) override;
  void OnLevelQuit(const ArgBundle* args = nullptr) override;
  void SaveCurrentState(bool isForce = false) override;
  bool ActivateEvent(bool force = false) override;
  void OnRenewdEvent() override;
  virtual void SetLevelStartover() { m_currStep = 0; }
  // Closed for the period while the tables lack what the climb names.
  bool IsValid() const override;

  bool IsStickerClaimed() const;
  void SetIsStickerClaimed(bool value);
  void RequestStickerReward(UI::IEventUIFrame* frame);
  void StartRewardRoutine(const TrophyRoomReward::Data* reward, std::function<void()> callbackEnd);
  bool StartActivateEventLevel() override;
  void ShowLevelStartPopup(int32_t lastWinLevel);
  void IncreaseStep();
  void RequestLevelWin(const ArgBundle& bundle);
  void CheatStep(int32_t cnt);

 protected:
  // Where the tower's popups, sticker claim and level-complete request leave it; a test stands in.
  virtual void OpenPopup(const std::string& popupClass, std::shared_ptr<ArgBundle> args);
  virtual void StartStickerReward(const std::string& bundleId, int32_t index, std::vector<int32_t> weights,
                                  BundleWrapped::Received onReceived, std::function<void()> onClose,
                                  std::function<void()> onFailed);
  virtual void SendLevelWin(const ::TQV::PlayFabService::Api::Models::LevelCompleteRequest& request);

 private:
  std::string missing_;
};

}  // namespace Harrowind::TQV::EventSystem
