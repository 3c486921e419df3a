#include "app/PortBindings.h"

#include <memory>

#include "backend/online/LoginManager.h"
#include "session/ports/Port.h"

namespace Dwimbles {

// One line a port: the wing's implementation, or the port's null object where this run has no
// such service.
void BindPorts() {
  Ports::BindNullObjects();
  Ports::Port<Ports::IGamesSignIn>::Bind(std::make_shared<LoginManagerSignIn>());
}

}  // namespace Dwimbles
