/*
 * Switches the pictures of a row of step markers to match the step shown. ShowSteps works out
 * which markers are open, ticked or next and calls one method on each, while Item turns an index
 * without a marker into null, so a row shorter than the event is simply filled as far as it goes.
 */
#include "events/screens/TrophyRoomStepsBanner.h"

namespace Harrowind::TQV {

void TrophyRoomStep::RemapReferences(const Engine::CloneMap& map) {
  map.Remap(checkedImg, uncheckedImg, chestImage, NextImage);
}

void TrophyRoomStep::StepInComplete() {
  if (uncheckedImg) uncheckedImg->SetActive(true);
  if (checkedImg) checkedImg->SetActive(false);
}

void TrophyRoomStep::StepComplete() {
  if (checkedImg) checkedImg->SetActive(true);
  if (uncheckedImg) uncheckedImg->SetActive(false);
  if (chestImage) chestImage->SetActive(true);
}

void TrophyRoomStep::NextStep() {
  if (checkedImg) checkedImg->SetActive(false);
  if (NextImage) NextImage->SetActive(true);
}

void TrophyRoomStepsBanner::RemapReferences(const Engine::CloneMap& map) {
  for (auto& item : stepItems) map.Remap(item);
}

TrophyRoomStep* TrophyRoomStepsBanner::Item(int32_t index) const {
  if (index < 0 || index >= static_cast<int32_t>(stepItems.size())) return nullptr;
  return stepItems[static_cast<size_t>(index)].get();
}

// The shown step counts from 1 and the markers from 0. For step 3 of 5, marker 3 is open, markers
// 0 and 1 are ticked and marker 2 is next; for step 5 of 5, markers 0 to 3 are ticked and none is
// next.
void TrophyRoomStepsBanner::ShowSteps(int32_t stepDisplayNum, int32_t maxStep) {
  for (int32_t i = stepDisplayNum; i <= maxStep - 2; ++i)
    if (TrophyRoomStep* item = Item(i)) item->StepInComplete();
  for (int32_t i = 0; i <= stepDisplayNum - 2; ++i)
    if (TrophyRoomStep* item = Item(i)) item->StepComplete();
  if (stepDisplayNum < maxStep)
    if (TrophyRoomStep* item = Item(stepDisplayNum - 1)) item->NextStep();
}

}  // namespace Harrowind::TQV
