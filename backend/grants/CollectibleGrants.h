#pragma once
// The sticker grants of the grant rules: picks a sticker the player has not found
// (CollectibleSearch), stores it in its book with a badge, records a completed tier's reward once
// and grants its catalogue item, and, as a test operation, sets a whole book to one tier. Made per
// request; every call reads the account's stored values and writes its changes back.
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "backend/grants/CollectibleSearch.h"
#include "backend/grants/GrantLedger.h"
#include "session/player/CollectibleProgress.h"
#include "tuning/tables/Collectibles.h"

namespace Harrowind::Grants {

class CollectibleGrants {
 public:
  explicit CollectibleGrants(std::shared_ptr<const Harrowind::TQV::Collectibles> tuning) : collectibleTuning(std::move(tuning)) {}

  // The granted sticker with its book (and completions) and the badges; none when nothing is left
  // to find (then nothing is written). A failure before the result exists gives none too.
  std::optional<CollectibleProgress::Result> CollectItem(const CollectibleSearch::CollectiblesQuery& query, GrantLedger& ledger) const;
  // Records the tier as rewarded and grants its catalogue item, once per tier.
  void RewardCollectionReward(const std::string& collectionId, int32_t tier, GrantLedger& ledger) const;
  // Every sticker of the book at that tier, the tiers below it recorded as rewarded.
  std::optional<CollectibleProgress::Result> CompleteCollection(const std::string& collectionId, int32_t tier,
                                                                GrantLedger& ledger) const;
  // Stores the item in its book (in memory) and gives the book's key and JSON; empty when the item,
  // its book, its collection or the collection's key is missing.
  static std::map<std::string, std::string> GetModifiedUserData(CollectibleProgress& progress,
                                                                const Harrowind::TQV::Collectibles& tuning,
                                                                const std::optional<CollectibleProgress::ItemResult>& item);

 private:
  std::shared_ptr<const Harrowind::TQV::Collectibles> collectibleTuning;
};

}  // namespace Harrowind::Grants
