// Every port and its null object, in one place, so a new port is bound everywhere at once.
#include "session/ports/Port.h"

namespace Ports {

void BindNullObjects() {
}

void UnbindAll() {
}

}  // namespace Ports
