#pragma once
// Stand-in scene for the screen this build does not have yet: the "Loading" transition scene, one
// canvas showing its title, so that scene changes land somewhere readable.
namespace Dwimbles {

void RegisterPlaceholderScenes();

}  // namespace Dwimbles
