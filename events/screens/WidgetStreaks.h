#pragma once
// The streak's frame on the main menu: the widget manager shows it while the streak event is valid
// and commits the streak as it refreshes it; it holds nothing of its own.
#include <memory>

#include "events/engine/IEventUIFrame.h"
#include "platform/engine/Cloneable.h"

namespace Harrowind::TQV::UI {

class WidgetStreaks : public Engine::Cloneable<WidgetStreaks, IEventUIFrame> {
 public:
};

}  // namespace Harrowind::TQV::UI
