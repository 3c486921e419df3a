#pragma once
// Lets the weekend-sale popup reach the weekend-sale event: the popup's finder answers the
// registered event (whether or not its period still runs, so a purchase that ends after the
// countdown is still kept).
namespace Harrowind::TQV::WeekendSaleLink {

void Install();

}  // namespace Harrowind::TQV::WeekendSaleLink
