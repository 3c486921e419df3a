#include "collectibles/CollectiblesListItemView.h"

#include "platform/engine/CloneMap.h"

namespace Harrowind::TQV {

namespace {
void SetShown(const Engine::Ref<Engine::GameObject>& object, bool shown) {
  if (object) object->SetActive(shown);
}
}  // namespace

void CollectiblesListItemView::SetShowBadge(bool value) {
  _showBadge = value;
  SetShown(badgeContainer, value);
}

void CollectiblesListItemView::PremiumComplete() {
  if (!premiumMaterial || !coverImage) return;
  coverImage->color = *premiumMaterial;
  premium_ = true;
}

void CollectiblesListItemView::SetProgress(float progress) {
  if (progressBar) progressBar->SetPercentage(progress);
  SetShown(progressContainer, progress < 1.0f);
  SetShown(completedContainer, progress >= 1.0f);
}

void CollectiblesListItemView::ShowIndicators(bool value) {
  SetShown(progressContainer, value);
  SetShown(completedContainer, value);
  SetShown(badgeContainer, value);
}

void CollectiblesListItemView::RemapReferences(const Engine::CloneMap& map) {
  map.Remap(itemButton);
  map.Remap(progressBar);
  map.Remap(progressContainer);
  map.Remap(completedContainer);
  map.Remap(badgeContainer);
  map.Remap(progressText);
  map.Remap(titleText);
  map.Remap(coverImage);
  map.Remap(tutorialOverlay);
}

}  // namespace Harrowind::TQV
