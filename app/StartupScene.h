#pragma once
// The start-up scene "LoadSystem", loaded beside the application scene once the session has
// started: the sequencer with its steps in run order (account, gates, content, the offline login
// that loads the player's record, services, events), the content downloader, the success node
// that opens the main menu and the failure message box. Its progress shows on the loading screen.
namespace Dwimbles {

inline constexpr const char* StartupSceneName = "LoadSystem";

void RegisterStartupScene();

}  // namespace Dwimbles
