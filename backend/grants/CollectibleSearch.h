#pragma once
// Picks the sticker a reward gives: books are filled in the tuning's order,
// so the walk stops at the first book that still holds a sticker not found at all; within the
// stickers not yet held at each tier, a tier is drawn by the query's weights (the tuning's default
// tiers without any) and then one sticker of it, uniformly.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "session/player/CollectibleProgress.h"
#include "tuning/tables/Collectibles.h"

namespace Harrowind::Grants {

class CollectibleSearch {
 public:
  struct CollectiblesQuery {
    std::vector<float> tierWeights;  // one per tier index; empty: the tuning's default tiers
  };
  struct UnfoundItem {
    std::string id;
    std::string collectionId;
    int32_t tier = 0;
    float weight = 0.0f;
  };
  struct UnfoundItemsByTier {
    std::vector<std::vector<UnfoundItem>> itemsByTier;
  };

  CollectibleSearch(const CollectibleProgress& progress, const Harrowind::TQV::Collectibles& tuning)
      : progress(progress), collectibleTuning(tuning) {}

  // The picked sticker; none when nothing is left to find or its book is missing.
  std::optional<CollectibleProgress::ItemResult> CollectItem(const CollectiblesQuery& query) const;
  // Without any tier weight (no query weights and no default tiers) nothing can be drawn: none.
  std::optional<UnfoundItem> CollectItemInOrder(const CollectiblesQuery& query) const;
  // Adds each sticker to the lists of the tiers above the one it is held at (every tier when it is
  // not held, or the book is missing).
  void AddUnfoundItemsInCollection(UnfoundItemsByTier& lists, const Harrowind::TQV::Collectibles::Data& collection) const;
  // Draws r in [0, total of the weights of non-empty tiers]; the first tier whose running sum
  // reaches r gives a uniformly drawn sticker.
  static std::optional<UnfoundItem> GetRandomItem(const UnfoundItemsByTier& lists, const std::vector<float>& weights);

 private:
  const CollectibleProgress& progress;
  const Harrowind::TQV::Collectibles& collectibleTuning;
};

}  // namespace Harrowind::Grants
