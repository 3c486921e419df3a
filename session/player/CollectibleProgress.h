#pragma once
// The player's sticker books: per collection the stickers collected with their tiers and the last
// one added, and the completion rewards claimed. One user-data key per collection
// ({"li", "i": {id: {"t"}}}) and the read-only "CollectibleRewards" ({"r": {id: {"t": [tiers]}}}).
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/system/Record.h"

namespace PlayFab::ClientModels {
struct UserDataRecord;
}  // namespace PlayFab::ClientModels

class CollectibleProgress {
 public:
  struct Item {
    int32_t tier = 0;
    static constexpr auto Schema = System::Record<Item>(System::Field("tier", &Item::tier, "t"));
  };
  struct BookProgress {
    std::string lastItem;
    std::map<std::string, Item> items;
    static constexpr auto Schema = System::Record<BookProgress>(System::Field("lastItem", &BookProgress::lastItem, "li"),
                                                                System::Field("items", &BookProgress::items, "i"));
  };
  struct CollectedRewards {
    struct Data {
      std::vector<int32_t> tiers;
      static constexpr auto Schema = System::Record<Data>(System::Field("tiers", &Data::tiers, "t"));
    };
    std::map<std::string, Data> rewards;
    static constexpr auto Schema =
        System::Record<CollectedRewards>(System::Field("rewards", &CollectedRewards::rewards, "r"));
  };

  std::map<std::string, BookProgress> Progress;
  CollectedRewards collectedRewards;

  using UserDataMap = std::map<std::string, PlayFab::ClientModels::UserDataRecord>;
  // The collectibles work reads the books of the tuning's collections; until then an empty record.
  static std::shared_ptr<CollectibleProgress> Create(const UserDataMap& /*userData*/, const UserDataMap& /*readOnly*/) {
    return std::make_shared<CollectibleProgress>();
  }
};
