#pragma once
// The streak's frame on the main menu: the widget manager shows it while the streak event is valid
// and commits the streak as it refreshes it; it holds nothing of its own.
#include <memory>

#include "events/engine/IEventUIFrame.h"

namespace Harrowind::TQV::UI {

class WidgetStreaks : public IEventUIFrame {
 public:
  std::unique_ptr<Engine::Component> Clone() const override { return std::make_unique<WidgetStreaks>(*this); }
};

}  // namespace Harrowind::TQV::UI
