// Every port and its null object, in one place, so a new port is bound everywhere at once.
#include <memory>

#include "session/ports/LevelPlayPort.h"
#include "session/ports/MainMenuPort.h"
#include "session/ports/MiniGamesPort.h"
#include "session/ports/Port.h"
#include "session/ports/PopupsPort.h"
#include "session/ports/ScreensPort.h"

namespace Ports {

void BindNullObjects() {
  Port<IPopups>::Bind(std::make_shared<NullPopups>());
  Port<IScreens>::Bind(std::make_shared<NullScreens>());
  Port<ILevelPlay>::Bind(std::make_shared<NullLevelPlay>());
  Port<IMiniGames>::Bind(std::make_shared<NullMiniGames>());
  Port<IMainMenu>::Bind(std::make_shared<NullMainMenu>());
}

void UnbindAll() {
  Port<IPopups>::Unbind();
  Port<IScreens>::Unbind();
  Port<ILevelPlay>::Unbind();
  Port<IMiniGames>::Unbind();
  Port<IMainMenu>::Unbind();
}

}  // namespace Ports
