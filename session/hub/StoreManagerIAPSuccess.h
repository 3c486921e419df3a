#pragma once
// The store's message on the process-wide broker after every successful store purchase, once the
// refreshed inventory has arrived. The store publishes it; screens below the store (the in-level
// HUD, the try-again popup) only react to its arrival, so it is declared where both can see it.
namespace Harrowind::TQV {

struct StoreManagerIAPSuccess {};

}  // namespace Harrowind::TQV
