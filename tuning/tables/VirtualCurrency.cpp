#include "tuning/tables/VirtualCurrency.h"

#include "platform/system/RecordJson.h"
#include "tuning/titledata/TuningResources.h"

namespace Harrowind::TQV {

std::shared_ptr<VirtualCurrency> VirtualCurrency::Create(std::string_view payload) {
  auto table = std::make_shared<VirtualCurrency>();
  table->Currencies = System::FromJsonText<std::vector<Data>>(payload);
  return table;
}

const VirtualCurrency::Data* VirtualCurrency::GetCurrencyData(std::string_view currencyCode) const {
  for (const Data& row : Currencies)
    if (row.CurrencyCode == currencyCode) return &row;
  return nullptr;
}

void VirtualCurrency::LoadLocalFile() { (void)TuningResources::LoadText("PlayFab/json/VirtualCurrency"); }

void VirtualCurrency::LoadJsonString(std::string_view json) { (void)System::FromJsonText<std::vector<Data>>(json); }

}  // namespace Harrowind::TQV
