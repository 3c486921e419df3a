/*
 * Pairs each store table's title-data key with the Create function that parses its text. The
 * entries differ in what a failed parse does: an unreadable BoosterList fails the load, while an
 * unreadable MagicPotData, marked AbsentOnError, is left out and the load goes on.
 */
#include "tuning/tables/StoreTableRegistration.h"

#include "tuning/titledata/TuningData.h"
#include "tuning/tables/BoosterList.h"
#include "tuning/tables/MagicPotData.h"
#include "tuning/tables/SalesCalendar.h"
#include "tuning/tables/SegmentShopDetails.h"
#include "tuning/tables/StoreProductLists.h"
#include "tuning/tables/VirtualCurrency.h"

namespace Harrowind::TQV {

void RegisterStoreTables(TuningData& store) {
  // Here the key differs from the type name, so both are given.
  store.Register(TuningTable<IAPList>("GooglePlayIAPList", &IAPList::Create, "IAPList"));
  store.Register(TuningTable<GoldCartList>("GoldCartList", &GoldCartList::Create));
  store.Register(TuningTable<StarterPackList>("StarterPackList", &StarterPackList::Create));
  store.Register(TuningTable<BoosterList>("BoosterList", &BoosterList::Create));
  store.Register(TuningTable<VirtualCurrency>("VirtualCurrency", &VirtualCurrency::Create));
  // Code that gets a table marked AbsentOnError must be ready for a null result.
  store.Register(TuningTable<SegmentShopDetails>("SegmentShopDetails", &SegmentShopDetails::Create).AbsentOnError());
  store.Register(TuningTable<SaleEvents>("SaleEvents", &SaleEvents::Create).AbsentOnError());
  store.Register(TuningTable<SalesCalendar>("SalesCalendar", &SalesCalendar::Create).AbsentOnError());
  store.Register(TuningTable<KTZ::TQV::Playfab::MagicPotData>("MagicPotData", &KTZ::TQV::Playfab::MagicPotData::Create)
                     .AbsentOnError());
}

}  // namespace Harrowind::TQV
