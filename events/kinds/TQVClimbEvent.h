#pragma once
// The base of the climb events (the travel climb, the trophy rooms and the villain's tower): a
// period's list of levels climbed step by step, a final sticker once the climb is done, and the
// popups between levels. What the climbs do alike is answered here once; each kind keeps its own
// widget, wins and activation.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "events/engine/BundleWrapped.h"
#include "events/engine/TQVTimeBaseRandomLevelEvent.h"
#include "tuning/tables/EventRewardTables.h"

namespace Harrowind::TQV::EventSystem {

class TQVClimbEvent : public TQVTimeBaseRandomLevelEvent {
 public:
  // --- in slot order
  bool HasRewardsEvent() const override;
  void ResetEvent(bool forcerenew = false) override;
  void OnUpdate(UI::IEventUIFrame* frame, Option option = Option::None) override;
  void OnPostUpdate(UI::IEventUIFrame* frame, Option option) override;
  void ApplyLoadData(bool force = false) override;
  bool NextStep() override;
  void OnLevelQuit(const ArgBundle* args = nullptr) override;
  void OnRenewdEvent() override;
  virtual void SetLevelStartover() { m_currStep = 0; }
  // Closed for the period while the tables lack what the climb names.
  bool IsValid() const override;

  bool IsStickerClaimed() const;
  void SetIsStickerClaimed(bool value);
  void RequestStickerReward(UI::IEventUIFrame* frame);
  bool StartActivateEventLevel() override;

 protected:
  // Where the climb's popups and sticker claim leave it; a test stands in.
  virtual void OpenPopup(const std::string& popupClass, std::shared_ptr<ArgBundle> args);
  virtual void StartStickerReward(const std::string& bundleId, int32_t index, std::vector<int32_t> weights,
                                  BundleWrapped::Received onReceived, std::function<void()> onClose,
                                  std::function<void()> onFailed);

  // What the tables lack of this climb; empty when nothing is.
  std::string missing_;
};

}  // namespace Harrowind::TQV::EventSystem
