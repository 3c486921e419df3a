/*
 * Plays the box's "Active" animation and fills in its reward pictures from a bundle, then plays
 * "Open" when asked.
 */
#include "rewards/RewardGiftBox.h"

#include "rewards/EnableNumberOfRewardItems.h"

namespace Harrowind::TQV {

void RewardGiftBox::InitializeGiftBox(const Bundle& bundle) {
  if (baseAnimator) baseAnimator->SetTrigger("Active");
  EnableNumberOfRewardItems::GetRewardSprites(bundle, this);
}

void RewardGiftBox::OpenGiftBox() {
  if (baseAnimator) baseAnimator->SetTrigger("Open");
}

}  // namespace Harrowind::TQV
