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

#include "events/engine/BundleWrapped.h"
#include "events/engine/TQVTimeBaseRandomLevelEvent.h"
#include "tuning/tables/EventRewardTables.h"

namespace Harrowind::TQV::EventSystem {

class TQVTravelBaseEvent : public TQVTimeBaseRandomLevelEvent {
 public:
  // --- in slot order
  bool HasRewardsEvent() const override;
  void ResetEvent(bool forcerenew = false) override;
  void OnUpdate(UI::IEventUIFrame* frame, Option option = Option::None) override;
  void OnPreUpdate(UI::IEventUIFrame* frame, Option option) override;
  void OnPostUpdate(UI::IEventUIFrame* frame, Option option) override;
  void ApplyLoadData(bool force = false) override;
  bool NextStep() override;
  void OnLevelComplete(const ArgBundle* args = nullptr) override;
  void OnLevelQuit(const ArgBundle* args = nullptr) override;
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
  void ShowLevelStartPopup();

 protected:
  // Where the climb's popups and sticker claim leave it; a test stands in.
  virtual void OpenPopup(const std::string& popupClass, std::shared_ptr<ArgBundle> args);
  virtual void StartStickerReward(const std::string& bundleId, int32_t index, std::vector<int32_t> weights,
                                  BundleWrapped::Received onReceived, std::function<void()> onClose,
                                  std::function<void()> onFailed);

 private:
  std::string missing_;
};

class TQVTravelEvent : public TQVTravelBaseEvent {
 public:
  bool NextStep() override;
  void OnLevelFail(const ArgBundle* args = nullptr) override;
  void SaveCurrentState(bool isForce = false) override;
};

}  // namespace Harrowind::TQV::EventSystem
