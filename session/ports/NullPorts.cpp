// Every port and its null object, in one place, so a new port is bound everywhere at once.
#include "session/ports/Port.h"

#include <memory>

#include "session/ports/AnalyticsPort.h"
#include "session/ports/AudioPort.h"
#include "session/ports/NotificationsPort.h"

namespace Ports {

void BindNullObjects() {
  Port<IAnalytics>::Bind(std::make_shared<NullAnalytics>());
  Port<INotifications>::Bind(std::make_shared<NullNotifications>());
  Port<IAudio>::Bind(std::make_shared<NullAudio>());
}

void UnbindAll() {
  Port<IAnalytics>::Unbind();
  Port<INotifications>::Unbind();
  Port<IAudio>::Unbind();
}

}  // namespace Ports
