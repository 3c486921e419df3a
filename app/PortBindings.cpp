#include "app/PortBindings.h"

#include "session/ports/Port.h"
#include "session/ports/StorePort.h"
#include "store/StoreService.h"

namespace Dwimbles {

// One line a port: the wing's implementation, or the port's null object where this run has no
// such service.
void BindPorts() {
  Ports::BindNullObjects();
  Ports::Port<Ports::IStore>::Bind(std::make_shared<StoreService>());
}

}  // namespace Dwimbles
