#include "app/PortBindings.h"

#include <memory>

#include "services/AnalyticsService.h"
#include "services/notifications/NotificationsService.h"
#include "session/hub/AudioService.h"
#include "session/ports/AnalyticsPort.h"
#include "session/ports/AudioPort.h"
#include "session/ports/NotificationsPort.h"
#include "session/ports/Port.h"

namespace Dwimbles {

// One line a port: the wing's implementation, or the port's null object where this run has no
// such service.
void BindPorts() {
  Ports::BindNullObjects();
  Ports::Port<Ports::IAnalytics>::Bind(std::make_shared<AnalyticsService>());
  Ports::Port<Ports::INotifications>::Bind(std::make_shared<NotificationsService>());
  Ports::Port<Ports::IAudio>::Bind(std::make_shared<AudioService>());
}

}  // namespace Dwimbles
