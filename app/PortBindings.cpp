#include "app/PortBindings.h"

#include <memory>

#include "session/ports/Port.h"
#include "events/kinds/LiveEventsService.h"
#include "matchthree/play/LevelBoostersService.h"
#include "social/SocialLayerService.h"
#include "tutorial/data/TutorialService.h"

namespace Dwimbles {

// One line a port: the wing's implementation, or the port's null object where this run has no
// such service.
void BindPorts() {
  Ports::BindNullObjects();
  Ports::Port<ISocial>::Bind(std::make_shared<SocialLayerService>());
  Ports::Port<ILiveEvents>::Bind(std::make_shared<Harrowind::TQV::EventSystem::LiveEventsService>());
  Ports::Port<ILevelBoosters>::Bind(std::make_shared<Harrowind::TQV::MatchThree::LevelBoostersService>());
  Ports::Port<ITutorial>::Bind(std::make_shared<Harrowind::TQV::TutorialService>());
}

}  // namespace Dwimbles
