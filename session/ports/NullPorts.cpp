// Every port and its null object, in one place, so a new port is bound everywhere at once.
#include "session/ports/Port.h"
#include "session/ports/SocialPort.h"
#include "session/ports/EventsPort.h"
#include "session/ports/LevelBoostersPort.h"
#include "session/ports/TutorialPort.h"

namespace Ports {

void BindNullObjects() {
  Port<ISocial>::Bind(std::make_shared<NullSocial>());
  Port<ILiveEvents>::Bind(std::make_shared<NullLiveEvents>());
  Port<ILevelBoosters>::Bind(std::make_shared<NullLevelBoosters>());
  Port<ITutorial>::Bind(std::make_shared<NullTutorial>());
}

void UnbindAll() {
  Port<ISocial>::Unbind();
  Port<ILiveEvents>::Unbind();
  Port<ILevelBoosters>::Unbind();
  Port<ITutorial>::Unbind();
}

}  // namespace Ports
