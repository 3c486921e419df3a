#pragma once
// The store's product lists of the title data: the app-store products with their icon and title
// key (key "GooglePlayIAPList"), and the product ids that belong to the gold-cart offer
// ("GoldCartList") and to the starter packs ("StarterPackList"). The store asks the two id lists
// which purchase it is handling.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/system/Record.h"

namespace Harrowind::TQV {

class IAPList {
 public:
  struct Data {
    std::string StoreProductId;
    std::string CoinIcon;
    std::string LocKey;
    static constexpr auto Schema = System::Record<Data>(System::Field("StoreProductId", &Data::StoreProductId),
                                                        System::Field("CoinIcon", &Data::CoinIcon),
                                                        System::Field("LocKey", &Data::LocKey));
  };

  std::vector<Data> Items;

  // Reads an array of rows; bad JSON raises.
  static std::shared_ptr<IAPList> Create(std::string_view jsonPayload);
};

class GoldCartList {
 public:
  std::vector<std::string> ItemIds;
  static constexpr auto Schema = System::Record<GoldCartList>(System::Field("ItemIds", &GoldCartList::ItemIds));

  static std::shared_ptr<GoldCartList> Create(std::string_view jsonPayload);
  // Exact comparison.
  bool IsGoldCartItem(std::string_view productId) const;
};

class StarterPackList {
 public:
  std::vector<std::string> ItemIds;
  static constexpr auto Schema = System::Record<StarterPackList>(System::Field("ItemIds", &StarterPackList::ItemIds));

  static std::shared_ptr<StarterPackList> Create(std::string_view jsonPayload);
  // Exact comparison.
  bool IsStarterPackItem(std::string_view productId) const;
};

}  // namespace Harrowind::TQV
