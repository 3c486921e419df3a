/*
 * Drives the look of one collection row and works out how complete a collection is. The setters
 * switch optional child objects on and off, while CollectedShare reads the player's progress
 * against the tuning table and gives the number SetProgress expects. PlaceCover reuses the same
 * row template on other screens by cloning it and switching off what belongs to the list.
 */
#include "collectibles/CollectiblesListItemView.h"

#include <algorithm>

#include "models/collectibles/CollectibleListViewModel.h"
#include "platform/engine/CloneMap.h"
#include "platform/engine/Object.h"
#include "platform/engine/Templates.h"
#include "session/hub/GameData.h"
#include "session/hub/GameManager.h"
#include "session/player/PlayerData.h"
#include "tuning/titledata/TuningData.h"
#include "tuning/tables/Collectibles.h"

namespace Harrowind::TQV {

namespace {
void SetShown(const Engine::Ref<Engine::GameObject>& object, bool shown) {
  if (object) object->SetActive(shown);
}
}  // namespace

// The flag is kept even when the row has no badge object, so ShowBadge() still answers correctly.
void CollectiblesListItemView::SetShowBadge(bool value) {
  _showBadge = value;
  SetShown(badgeContainer, value);
}

// Without a tint or a cover image nothing changes and IsPremium() stays false. Repeated calls just
// set the same colour again.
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

// Bypasses _showBadge, so ShowBadge() keeps the value last given to SetShowBadge.
void CollectiblesListItemView::ShowIndicators(bool value) {
  SetShown(progressContainer, value);
  SetShown(completedContainer, value);
  SetShown(badgeContainer, value);
}

float CollectiblesListItemView::CollectedShare(const std::string& collectionId) {
  const GameData* hub = GameData::Instance();
  const auto progress = hub != nullptr && hub->playerData ? hub->playerData->CollectibleProgress : nullptr;
  const TuningData* tuning = TuningData::InstanceOrNull();
  const auto table = tuning != nullptr ? tuning->Get<Collectibles>() : nullptr;
  const auto* book = progress ? progress->GetBookProgress(collectionId) : nullptr;
  const auto* collection = table ? table->GetCollectibleData(collectionId) : nullptr;
  // Missing data counts as nothing collected, and the check on the total keeps the division below
  // from dividing by zero.
  if (book == nullptr || collection == nullptr || collection->TotalItemsAllTiers() < 1) return 0.0f;
  int32_t held = 0;
  for (const auto& item : collection->items) {
    const auto it = book->items.find(item.id);
    // Tiers are stored from 0, so tier + 1 is the number of tiers held, capped at what the table
    // defines. Two stickers at tier 1 and five at tier 0 give 2 * 2 + 5 = 9; with 20 stickers in
    // two tiers the share is 9 / 40 = 0.225.
    if (it != book->items.end()) held += std::min(it->second.tier + 1, static_cast<int32_t>(collection->tiers.size()));
  }
  return static_cast<float>(held) / static_cast<float>(collection->TotalItemsAllTiers());
}

CollectiblesListItemView* CollectiblesListItemView::PlaceCover(const std::string& collectionId, Engine::Transform* container) {
  const GameManager* manager = GameManager::Instance();
  const auto books = manager != nullptr && manager->CollectiblesData ? manager->CollectiblesData : CollectibleListViewModel::Instance();
  const auto model = books ? books->GetCollectionViewModel(collectionId) : nullptr;
  if (!model || model->listItemView.empty() || container == nullptr || !Engine::Templates::Has(model->listItemView)) return nullptr;
  Engine::GameObject* copy = Engine::Object::Instantiate(model->listItemView, container);
  auto* row = copy != nullptr ? copy->GetComponent<CollectiblesListItemView>() : nullptr;
  // A template without this component is no use as a cover, so its copy is destroyed instead of
  // being left in the container.
  if (row == nullptr) {
    if (copy != nullptr) Engine::Object::Destroy(copy);
    return nullptr;
  }
  if (row->itemButton) row->itemButton->SetInteractable(false);
  row->ShowIndicators(false);
  if (row->titleText && !model->titleLocKey.empty() && manager != nullptr)
    row->titleText->text = manager->GetlocalizeString(model->titleLocKey).value_or(model->titleLocKey);
  return row;
}

// Lists all the Ref fields of the class; the colours and flags are plain values and need no
// remapping. A new Ref field belongs here too.
void CollectiblesListItemView::RemapReferences(const Engine::CloneMap& map) {
  map.Remap(itemButton, progressBar, progressContainer, completedContainer, badgeContainer, progressText, titleText,
            coverImage, tutorialOverlay);
}

}  // namespace Harrowind::TQV
