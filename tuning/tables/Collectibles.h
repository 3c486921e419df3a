#pragma once
// The sticker books as the title data describes them (key "Collectibles"): each book with its
// stickers, its tiers (index 0 the plain sticker, 1 the premium one) and the catalogue item a
// completed tier pays, the weights by which books are picked, the order in which they are filled
// and the tier weights of a draw that brings none. Books of a newer collectibles version than this
// build supports are dropped when the table is read.
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/system/Record.h"
#include "tuning/tables/RewardItem.h"

namespace Harrowind::TQV {

class Collectibles {
 public:
  struct CollectibleTier {
    float weight = 0.0f;
    std::optional<RewardItem> reward;
    static constexpr auto Schema = System::Record<CollectibleTier>(System::Field("weight", &CollectibleTier::weight),
                                                                   System::Field("reward", &CollectibleTier::reward));
  };
  struct CollectibleItem {
    std::string id;
    static constexpr auto Schema = System::Record<CollectibleItem>(System::Field("id", &CollectibleItem::id));
  };
  struct Data {
    std::string id;
    int32_t originalVersion = 1;
    std::string userkey;  // empty: the book has none
    std::vector<CollectibleTier> tiers;
    std::vector<CollectibleItem> items;

    int32_t TotalUniqueItems() const { return static_cast<int32_t>(items.size()); }
    int32_t TotalItemsAllTiers() const { return static_cast<int32_t>(items.size() * tiers.size()); }
    // The tiers' weights in tier order, made on first read and kept.
    const std::vector<float>& TierWeights() const;

    static constexpr auto Schema = System::Record<Data>(
        System::Field("id", &Data::id), System::Field("originalVersion", &Data::originalVersion),
        System::Field("userkey", &Data::userkey), System::Field("tiers", &Data::tiers), System::Field("items", &Data::items));

   private:
    mutable std::optional<std::vector<float>> tierWeights_;
  };

  std::vector<Data> Collections;
  std::map<std::string, float> Weights;
  std::vector<std::string> Order;
  std::vector<CollectibleTier> DefaultTiers;
  int32_t SupportedCollectiblesVersion = 0;

  static constexpr auto Schema = System::Record<Collectibles>(
      System::Field("Collections", &Collectibles::Collections), System::Field("Weights", &Collectibles::Weights),
      System::Field("Order", &Collectibles::Order), System::Field("DefaultTiers", &Collectibles::DefaultTiers));

  // Reads the JSON object and keeps the books of the supported version or older; a book without
  // tiers gets one of weight 100. Bad JSON raises FormatException.
  static std::shared_ptr<Collectibles> Create(std::string_view jsonPayload, int32_t supportedVersion);
  // The table from the store's "Collectibles" key, with the build's supported version.
  static std::shared_ptr<Collectibles> CreateSupported(std::string_view jsonPayload);

  // The first book with that id, or nothing.
  const Data* GetCollectibleData(const std::string& id) const;
  // Every book's user-data key in book order, empty ones included.
  std::vector<std::string> GetUserKeys() const;
  int32_t GetTotalUniqueItems(const std::string& id) const;
};

}  // namespace Harrowind::TQV
