#pragma once
// The weekend sale's frame on the main menu: its countdown (0 once the period is done), filled by
// the weekend-sale event; a tap opens the store's weekend-sale popup.
#include <memory>

#include "events/engine/IEventUIFrame.h"

namespace Harrowind::TQV::UI {

class WidgetWeekendSale : public IEventUIFrame {
 public:
  static constexpr const char* PopupClass = "Harrowind.TQV.WeekendSalePopup";

  std::unique_ptr<Engine::Component> Clone() const override { return std::make_unique<WidgetWeekendSale>(*this); }

 protected:
  void Awake() override;
};

}  // namespace Harrowind::TQV::UI
