#pragma once
// The main-menu widgets of the villain tower and the travel climb: plain event widgets whose
// inactive look is never shown (the climbs count down from the first sight on).
#include <memory>

#include "events/screens/WidgetBase.h"

namespace Harrowind::TQV::UI {

class WidgetMordquillTower : public WidgetBase {
 public:
  std::unique_ptr<Engine::Component> Clone() const override { return std::make_unique<WidgetMordquillTower>(*this); }
  void SetInactivated() override {}
};

class WidgetTravelEvent : public WidgetBase {
 public:
  std::unique_ptr<Engine::Component> Clone() const override { return std::make_unique<WidgetTravelEvent>(*this); }
  void SetInactivated() override {}
};

}  // namespace Harrowind::TQV::UI
