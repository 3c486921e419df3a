#pragma once
// SIGINT and SIGTERM as a quit request: the run stops after its frame and takes the quit step
// (stored settings saved, temporary folders removed). A second signal stops the program at once.
namespace Dwimbles {

void InstallQuitSignals();

}  // namespace Dwimbles
