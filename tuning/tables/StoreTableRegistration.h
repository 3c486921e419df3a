#pragma once
// Joins the store and inventory tables to the tuning store: the app-store products, the gold-cart
// and starter-pack id lists, the boosters and the virtual currencies, each under its title-data key.
namespace Harrowind::TQV {

class TuningData;

void RegisterStoreTables(TuningData& store);

}  // namespace Harrowind::TQV
