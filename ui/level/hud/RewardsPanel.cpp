/*
 * Zeroes the counter on waking, then lets a coin-reward subscription rewrite it until finalising
 * or destruction disposes of it.
 */
#include "ui/level/hud/RewardsPanel.h"

#include <string>

#include "session/ports/LevelPlayPort.h"

namespace Harrowind::TQV {

void RewardsPanel::SetRewards(int32_t value) {
  if (rewardsText) rewardsText->text = std::to_string(value);
}

void RewardsPanel::Awake() {
  SetRewards(0);
  const Engine::Ref<RewardsPanel> self(this);
  if (Rx::Disposable watch = Ports::LevelPlay().WatchCoinReward([self](int32_t coins) {
        if (self) self->SetRewards(coins);
      }))
    rewardSubscription = watch;
}

void RewardsPanel::RewardsFinalized() {
  // OnDestroy comes here again after victory has finalised the reward, so a second call must do
  // nothing.
  if (!rewardSubscription) return;
  rewardSubscription->Dispose();
  rewardSubscription.reset();
}

void RewardsPanel::OnDestroy() { RewardsFinalized(); }

}  // namespace Harrowind::TQV
