/*
 * Parses the segment shop and answers lookups in it. Create reads the two keyed maps row by row
 * and the rest as one record, then joins them. The getters build on each other, from segment to
 * layout to sequence id and from sequence id to item, and a missing link gives an empty result.
 */
#include "tuning/tables/SegmentShopDetails.h"

#include "platform/system/RecordJson.h"
#include "tuning/titledata/TuningLog.h"
#include "tuning/titledata/TuningRows.h"

namespace Harrowind::TQV {

namespace {
template <typename Map>
const typename Map::mapped_type* Lookup(const Map& map, const std::string& key) {
  const auto it = map.find(key);
  return it == map.end() ? nullptr : &it->second;
}
}  // namespace

std::shared_ptr<SegmentShopDetails> SegmentShopDetails::Create(std::string_view jsonPayload) {
  TuningLog::Info(" TuningData :: Create SegmentShopDetails");
  System::Json root = System::FromJsonText<System::Json>(jsonPayload);
  // A shop item or a segment that does not read is left out; the rest of the shop stands.
  auto shopItems = TuningRows::TakeMap<ShopItem>(root, "ShopItems", "SegmentShopDetails");
  auto segments = TuningRows::TakeMap<SegmentLayout>(root, "Segments", "SegmentShopDetails");
  // Both maps are in the schema too, so the row-by-row reads come first and their results replace
  // whatever this read leaves in the maps.
  auto table = std::make_shared<SegmentShopDetails>(System::FromJson<SegmentShopDetails>(root));
  table->ShopItems = std::move(shopItems);
  table->Segments = std::move(segments);
  return table;
}

const SegmentShopDetails::ShopItem* SegmentShopDetails::GetStarterPackItem() const {
  // The id is itself the key into ShopItems; one that names a dropped or unlisted item gives null.
  return StarterPackId ? Lookup(ShopItems, *StarterPackId) : nullptr;
}

const SegmentShopDetails::ShopItem* SegmentShopDetails::GetGoldCartItem() const {
  // Only the presence of GoldCartItemId counts; its value is not used, and the item is found under
  // the fixed goldcart key.
  return GoldCartItemId ? Lookup(ShopItems, ShopItemType_GoldCart) : nullptr;
}

const SegmentShopDetails::ShopItem* SegmentShopDetails::GetMagicPotItem() const {
  return Lookup(ShopItems, ShopItemType_MagicPot);
}

const SegmentShopDetails::SegmentLayout* SegmentShopDetails::GetSegmentLayout(const std::optional<std::string>& segment) const {
  if (!segment || segment->empty()) return nullptr;
  return Lookup(Segments, *segment);
}

std::optional<std::string> SegmentShopDetails::GetSegmentOfferSequenceId(const std::optional<std::string>& segment) const {
  const SegmentLayout* layout = GetSegmentLayout(segment);
  return layout ? layout->OfferSequence : std::nullopt;
}

const SegmentShopDetails::OfferSequence* SegmentShopDetails::GetOfferSequence(const std::string& offerSeqId) const {
  return Offers ? Lookup(Offers->Sequences, offerSeqId) : nullptr;
}

const SegmentShopDetails::SaleItem* SegmentShopDetails::GetOfferSequenceItem(const std::string& offerSeqId,
                                                                           int32_t offerIndex) const {
  const OfferSequence* sequence = GetOfferSequence(offerSeqId);
  // The sign test comes before the cast, which would turn -1 into a huge size_t.
  if (!sequence || offerIndex < 0 || static_cast<size_t>(offerIndex) >= sequence->Items.size()) return nullptr;
  return &sequence->Items[static_cast<size_t>(offerIndex)];
}

bool SegmentShopDetails::GetOfferSequenceReachedEnd(const std::string& offerSeqId, int32_t offerIndex) const {
  const OfferSequence* sequence = GetOfferSequence(offerSeqId);
  // With three items, index 2 is the last one and gives false, while 3 gives true. An unknown
  // sequence or a negative index gives false.
  return sequence && !sequence->Items.empty() && offerIndex >= 0 && static_cast<size_t>(offerIndex) >= sequence->Items.size();
}

}  // namespace Harrowind::TQV
