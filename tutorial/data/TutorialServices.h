#pragma once
// What the tutorials give the parts below them through their seams: the session's dismissal and
// save of the tutorial variables, the start-up's and the action nodes' watch events.
struct SessionServices;
struct StartupServices;

namespace Harrowind::TQV::TutorialServices {

void Install(SessionServices& services);
void Install(StartupServices& services);
// The tutorial trigger action node's watch event.
void InstallActionNodes();

}  // namespace Harrowind::TQV::TutorialServices
