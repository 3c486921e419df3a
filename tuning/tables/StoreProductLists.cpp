/*
 * Parses the store's product tables from JSON and answers whether a product id belongs to the
 * gold-cart or starter-pack offer. The products are read row by row, while each id list is read as
 * one record into a fresh table.
 */
#include "tuning/tables/StoreProductLists.h"

#include <algorithm>

#include "platform/system/RecordJson.h"
#include "tuning/titledata/TuningLog.h"
#include "tuning/titledata/TuningRows.h"

namespace Harrowind::TQV {

namespace {

// A linear search by exact text, so case and blanks count, and an empty list holds no id.
bool Holds(const std::vector<std::string>& ids, std::string_view id) {
  return std::find(ids.begin(), ids.end(), id) != ids.end();
}

}  // namespace

std::shared_ptr<IAPList> IAPList::Create(std::string_view jsonPayload) {
  TuningLog::Info(" TuningData :: Create IAPList");
  auto table = std::make_shared<IAPList>();
  // A product that does not read is left out; the others stay for sale.
  table->Items = TuningRows::ReadList<Data>(System::FromJsonText<System::Json>(jsonPayload), "IAPList");
  return table;
}

std::shared_ptr<GoldCartList> GoldCartList::Create(std::string_view jsonPayload) {
  auto table = std::make_shared<GoldCartList>();
  // A missing ItemIds leaves the list empty: "{}" gives a table that matches no product.
  System::FromJson(System::FromJsonText<System::Json>(jsonPayload), *table);
  return table;
}

bool GoldCartList::IsGoldCartItem(std::string_view productId) const { return Holds(ItemIds, productId); }

std::shared_ptr<StarterPackList> StarterPackList::Create(std::string_view jsonPayload) {
  auto table = std::make_shared<StarterPackList>();
  System::FromJson(System::FromJsonText<System::Json>(jsonPayload), *table);
  return table;
}

bool StarterPackList::IsStarterPackItem(std::string_view productId) const { return Holds(ItemIds, productId); }

}  // namespace Harrowind::TQV
