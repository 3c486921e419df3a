/*
 * Chooses one sticker at random from those the player can still gain. The tier weights fix how
 * many tiers there are, the walk over the books fills one list per tier, and a weighted draw picks
 * a tier and then a sticker in it. Progress and tuning are only read; storing the pick is left to
 * the caller.
 */
#include "backend/grants/CollectibleSearch.h"

#include <algorithm>

#include "platform/engine/Debug.h"
#include "platform/engine/Random.h"

namespace Harrowind::Grants {

std::optional<CollectibleProgress::ItemResult> CollectibleSearch::CollectItem(const CollectiblesQuery& query) const {
  const auto unfound = CollectItemInOrder(query);
  // A missing book counts as nothing held while the lists are built, so such a pick can come up
  // and is turned down here.
  if (!unfound || unfound->collectionId.empty() || !progress.GetBookProgress(unfound->collectionId)) return std::nullopt;
  CollectibleProgress::ItemResult result;
  result.id = unfound->id;
  result.collectionId = unfound->collectionId;
  result.tier = unfound->tier;
  return result;
}

std::optional<CollectibleSearch::UnfoundItem> CollectibleSearch::CollectItemInOrder(const CollectiblesQuery& query) const {
  std::vector<float> weights = query.tierWeights;
  if (weights.empty())
    for (const auto& tier : collectibleTuning.DefaultTiers) weights.push_back(tier.weight);
  if (weights.empty()) {
    Engine::Debug::LogWarning("Collectibles: no tier weights to draw a sticker with");
    return std::nullopt;
  }
  UnfoundItemsByTier lists;
  lists.itemsByTier.resize(weights.size());
  for (const std::string& id : collectibleTuning.Order) {
    const auto* collection = collectibleTuning.GetCollectibleData(id);
    if (!collection) continue;
    AddUnfoundItemsInCollection(lists, *collection);
    // List 0 holds only stickers not found at all, and exists because empty weights returned
    // above. Until it fills, the higher tiers of the books already passed stay in the draw.
    if (!lists.itemsByTier[0].empty()) break;
  }
  return GetRandomItem(lists, weights);
}

void CollectibleSearch::AddUnfoundItemsInCollection(UnfoundItemsByTier& lists,
                                                    const Harrowind::TQV::Collectibles::Data& collection) const {
  const auto tiers = static_cast<int32_t>(lists.itemsByTier.size());
  const CollectibleProgress::BookProgress* book = progress.GetBookProgress(collection.id);
  for (const auto& item : collection.items) {
    int32_t held = -1;
    if (book) {
      if (const auto it = book->items.find(item.id); it != book->items.end()) held = it->second.tier;
    }
    // With three tiers, a sticker held at tier 0 enters lists 1 and 2, an unheld one all three,
    // and one held at tier 2 none.
    for (int32_t tier = held + 1; tier < tiers; ++tier)
      lists.itemsByTier[static_cast<size_t>(tier)].push_back(UnfoundItem{item.id, collection.id, tier, 0.0f});
  }
}

std::optional<CollectibleSearch::UnfoundItem> CollectibleSearch::GetRandomItem(const UnfoundItemsByTier& lists,
                                                                               const std::vector<float>& weights) {
  const size_t tiers = std::min(lists.itemsByTier.size(), weights.size());
  float total = 0.0f;
  for (size_t i = 0; i < tiers; ++i)
    if (!lists.itemsByTier[i].empty()) total += weights[i];
  // Weights 70, 20 and 10 with the middle list empty give a total of 80: r = 75 passes the first
  // sum of 70 and stops at 80, the third tier.
  const float r = Engine::Random::Range(0.0f, total);
  float sum = 0.0f;
  for (size_t i = 0; i < tiers; ++i) {
    const auto& list = lists.itemsByTier[i];
    if (list.empty()) continue;
    sum += weights[i];
    if (r <= sum) return list[static_cast<size_t>(Engine::Random::Range(0, static_cast<int32_t>(list.size())))];
  }
  return std::nullopt;
}

}  // namespace Harrowind::Grants
