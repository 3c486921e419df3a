#pragma once
// The player-history port's answers, gathered from the wings that hold them: the live events, the
// session's clock, level and boosters, the legacy layer's quit flag, the level controller and the
// pre-level booster choice.
#include "session/ports/PlayerHistoryPort.h"

namespace Dwimbles {

class PlayerHistoryService : public IPlayerHistory {
 public:
  std::optional<LiveEvent> Event(EventType type) override;
  System::DateTime ServerTime() override;
  std::optional<int32_t> LevelInfoIndex() override;
  int32_t TotalSpendMoves() override;
  bool IsQuitRequested() override;
  bool IsLevelDesigner() override;
  bool IsBoardSpawningSpellbook() override;
  bool HasRunningTimedItem(BoosterType type) override;
  int32_t RemainingUses(const std::vector<BoosterType>& types) override;
  float LevelProgress() override;
  Rx::Disposable SubscribeLevelProgress(std::function<void()> onReport) override;
  Rx::Disposable SubscribeRemainingLimit(std::function<void(int32_t)> onChange) override;
  bool IsPregameBoosterSelected(BoosterType type) override;
  int32_t ConsumedCount(BoosterType type) override;
  void SetUserProperty(const std::string& name, int32_t value) override;
};

}  // namespace Dwimbles
