// Every port and its null object, in one place, so a new port is bound everywhere at once.
#include <memory>

#include "session/ports/AdvertsPort.h"
#include "session/ports/Port.h"

namespace Ports {

void BindNullObjects() {
  Port<IAdverts>::Bind(std::make_shared<NullAdverts>());
}

void UnbindAll() {
  Port<IAdverts>::Unbind();
}

}  // namespace Ports
