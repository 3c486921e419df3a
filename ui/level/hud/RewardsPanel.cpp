#include "ui/level/hud/RewardsPanel.h"

#include <string>

#include "matchthree/play/MatchThreeGame.h"

namespace Harrowind::TQV {

void RewardsPanel::SetRewards(int32_t value) {
  if (rewardsText) rewardsText->text = std::to_string(value);
}

void RewardsPanel::Awake() {
  SetRewards(0);
  MatchThree::MatchThreeGame* game = MatchThree::MatchThreeGame::Instance();
  if (game == nullptr) return;
  const Engine::Ref<RewardsPanel> self(this);
  rewardSubscription = game->ActiveCoinRewardProperty.Subscribe([self](const int32_t& coins) {
    if (self) self->SetRewards(coins);
  });
}

void RewardsPanel::RewardsFinalized() {
  if (!rewardSubscription) return;
  rewardSubscription->Dispose();
  rewardSubscription.reset();
}

void RewardsPanel::OnDestroy() { RewardsFinalized(); }

}  // namespace Harrowind::TQV
