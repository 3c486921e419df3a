// Every port and its null object, in one place, so a new port is bound everywhere at once.
#include "session/ports/Port.h"

#include <memory>

#include "session/ports/GamesSignInPort.h"

namespace Ports {

void BindNullObjects() {
  Port<IGamesSignIn>::Bind(std::make_shared<NullGamesSignIn>());
}

void UnbindAll() {
  Port<IGamesSignIn>::Unbind();
}

}  // namespace Ports
