/*
 * Reads the sticker books, drops those too new for the supported version and answers lookups on
 * the rest. Create does all the filtering once, so the lookups need no version check of their own.
 */
#include "tuning/tables/Collectibles.h"

#include "platform/system/RecordJson.h"
#include "tuning/build/SupportedContent.h"
#include "tuning/titledata/TuningLog.h"

namespace Harrowind::TQV {

// The copy is made on the first call and not refreshed, so tiers must be final by then. Create
// fills in the missing tier before anyone can ask.
const std::vector<float>& Collectibles::Data::TierWeights() const {
  if (!tierWeights_) {
    std::vector<float> weights;
    weights.reserve(tiers.size());
    for (const CollectibleTier& tier : tiers) weights.push_back(tier.weight);
    tierWeights_ = std::move(weights);
  }
  return *tierWeights_;
}

std::shared_ptr<Collectibles> Collectibles::Create(std::string_view jsonPayload, int32_t supportedVersion) {
  TuningLog::Info(" TuningData :: Create Collectibles");
  auto table = std::make_shared<Collectibles>(System::FromJsonText<Collectibles>(jsonPayload));
  table->SupportedCollectiblesVersion = supportedVersion;
  std::vector<Data> kept;
  for (Data& book : table->Collections) {
    if (book.tiers.empty()) book.tiers.push_back(CollectibleTier{100.0f, std::nullopt});
    if (book.originalVersion > supportedVersion) {
      // The weight goes with the book, so that a pick by weight cannot land on a dropped id. With
      // version 3 supported, a book of version 4 goes and one of 3 stays.
      table->Weights.erase(book.id);
      continue;
    }
    kept.push_back(std::move(book));
  }
  table->Collections = std::move(kept);
  return table;
}

std::shared_ptr<Collectibles> Collectibles::CreateSupported(std::string_view jsonPayload) {
  return Create(jsonPayload, SupportedContent::Instance().CollectiblesVersion);
}

const Collectibles::Data* Collectibles::GetCollectibleData(const std::string& id) const {
  for (const Data& book : Collections)
    if (book.id == id) return &book;
  return nullptr;
}

std::vector<std::string> Collectibles::GetUserKeys() const {
  std::vector<std::string> keys;
  keys.reserve(Collections.size());
  for (const Data& book : Collections) keys.push_back(book.userkey);
  return keys;
}

int32_t Collectibles::GetTotalUniqueItems(const std::string& id) const {
  const Data* book = GetCollectibleData(id);
  // An unknown id counts as a book without stickers.
  return book ? book->TotalUniqueItems() : 0;
}

}  // namespace Harrowind::TQV
