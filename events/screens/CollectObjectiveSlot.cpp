/*
 * Fills one step row from its state, reward and sticker weights, skipping parts the template
 * leaves unset.
 */
#include "events/screens/CollectObjectiveSlot.h"

#include <string>

namespace Harrowind::TQV::UI {

void CollectObjectiveSlot::RemapReferences(const Engine::CloneMap& map) {
  // passedSprite is a shared asset and not part of the copied tree, so it is not remapped.
  map.Remap(button, NoBack, No, bundleSlot, sticker, Passed, Active, Locked, Selected);
}

void CollectObjectiveSlot::SetIsSelected(bool value) {
  if (Selected) Selected->SetActive(value);
}

void CollectObjectiveSlot::Refresh(int32_t no, State state, const Bundle* bundle,
                                   const std::optional<std::vector<int32_t>>& weights) {
  if (No) No->text = std::to_string(no);
  if (bundleSlot) bundleSlot->Refresh(bundle);
  if (Passed) Passed->SetActive(state == State::Passed);
  if (Active) Active->SetActive(state == State::Active);
  if (Locked) Locked->SetActive(state == State::Locked);
  if (state == State::Passed && NoBack && passedSprite) NoBack->sprite = passedSprite;
  // Presence decides, not content: an empty weights list still shows the mark.
  if (sticker) sticker->SetActive(weights.has_value());
}

}  // namespace Harrowind::TQV::UI
