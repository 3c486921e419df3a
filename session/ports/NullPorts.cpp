// Every port and its null object, in one place, so a new port is bound everywhere at once.
#include <memory>

#include "session/ports/ContentReloadPort.h"
#include "session/ports/GamesSignInPort.h"
#include "session/ports/LevelPlayPort.h"
#include "session/ports/Port.h"
#include "session/ports/StorePort.h"
#include "session/ports/StreakScreensPort.h"

namespace Ports {

void BindNullObjects() {
  Port<ILevelPlay>::Bind(std::make_shared<NullLevelPlay>());
  Port<IStreakScreens>::Bind(std::make_shared<NullStreakScreens>());
  Port<IContentReload>::Bind(std::make_shared<NullContentReload>());
  Port<IStore>::Bind(std::make_shared<NullStore>());
  Port<IGamesSignIn>::Bind(std::make_shared<NullGamesSignIn>());
}

void UnbindAll() {
  Port<ILevelPlay>::Unbind();
  Port<IStreakScreens>::Unbind();
  Port<IContentReload>::Unbind();
  Port<IStore>::Unbind();
  Port<IGamesSignIn>::Unbind();
}

}  // namespace Ports
