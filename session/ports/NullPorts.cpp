// Every port and its null object, in one place, so a new port is bound everywhere at once.
#include "session/ports/LevelPlayPort.h"
#include "session/ports/Port.h"
#include "session/ports/StreakScreensPort.h"

namespace Ports {

void BindNullObjects() {
  Port<ILevelPlay>::Bind(std::make_shared<NullLevelPlay>());
  Port<IStreakScreens>::Bind(std::make_shared<NullStreakScreens>());
}

void UnbindAll() {
  Port<ILevelPlay>::Unbind();
  Port<IStreakScreens>::Unbind();
}

}  // namespace Ports
