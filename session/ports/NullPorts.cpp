// Every port and its null object, in one place, so a new port is bound everywhere at once.
#include "session/ports/Port.h"
#include "session/ports/StorePort.h"

namespace Ports {

void BindNullObjects() {
  Port<IStore>::Bind(std::make_shared<NullStore>());
}

void UnbindAll() {
  Port<IStore>::Unbind();
}

}  // namespace Ports
