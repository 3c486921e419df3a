#include "app/PortBindings.h"

#include <memory>

#include "services/AdvertsService.h"
#include "session/ports/Port.h"

namespace Dwimbles {

// One line a port: the wing's implementation, or the port's null object where this run has no
// such service.
void BindPorts() {
  Ports::BindNullObjects();
  Ports::Port<Ports::IAdverts>::Bind(std::make_shared<AdvertsService>());
}

}  // namespace Dwimbles
