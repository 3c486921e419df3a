#pragma once
// Joins the store and inventory tables to the tuning store: the app-store products, the gold-cart
// and starter-pack id lists, the boosters, the virtual currencies, the shop's segment layouts and
// the sales, each under its title-data key.
namespace Harrowind::TQV {

class TuningData;

void RegisterStoreTables(TuningData& store);

}  // namespace Harrowind::TQV
