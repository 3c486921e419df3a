#pragma once
// Stand-in scenes for the screens this build does not have yet: the "Loading" transition scene
// and "MainMenu". Each is one canvas showing its title, so that scene changes land
// somewhere readable; the menu's Play button opens the level scene.
namespace Dwimbles {

void RegisterPlaceholderScenes();

}  // namespace Dwimbles
