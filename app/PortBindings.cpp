#include "app/PortBindings.h"

#include <memory>

#include "collectibles/MemoryGameService.h"
#include "matchthree/play/LevelPlayService.h"
#include "session/ports/Port.h"
#include "ui/framework/popups/PopupService.h"
#include "ui/legacy/ScreenService.h"
#include "ui/mainmenu/MainMenuService.h"
#include "session/ports/PopupsPort.h"

namespace Dwimbles {

// One line a port: the wing's implementation, or the port's null object where this run has no
// such service.
void BindPorts() {
  Ports::BindNullObjects();
  Ports::Port<Ports::IPopups>::Bind(std::make_shared<UISystem::PopupService>());
  Ports::Port<Ports::IScreens>::Bind(std::make_shared<LegacyScreens::ScreenService>());
  Ports::Port<Ports::ILevelPlay>::Bind(std::make_shared<Harrowind::TQV::MatchThree::LevelPlayService>());
  Ports::Port<Ports::IMiniGames>::Bind(std::make_shared<Harrowind::TQV::MemoryGameService>());
  Ports::Port<Ports::IMainMenu>::Bind(std::make_shared<Harrowind::TQV::MainMenuService>());
}

}  // namespace Dwimbles
