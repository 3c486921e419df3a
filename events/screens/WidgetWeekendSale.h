#pragma once
// The weekend sale's frame on the main menu: its countdown (0 once the period is done), filled by
// the weekend-sale event; a tap opens the store's weekend-sale popup.
#include <memory>

#include "events/engine/IEventUIFrame.h"
#include "platform/engine/Cloneable.h"

namespace Harrowind::TQV::UI {

class WidgetWeekendSale : public Engine::Cloneable<WidgetWeekendSale, IEventUIFrame> {
 public:
  static constexpr const char* PopupClass = "Harrowind.TQV.WeekendSalePopup";


 protected:
  void Awake() override;
};

}  // namespace Harrowind::TQV::UI
