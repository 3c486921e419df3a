#pragma once
// The built-in habitat scenes and the world map's habitat display. Each habitat scene is authored
// as data (data/Habitats/Scenes/<Id>.json: its background, props, character places, characters
// and per action the props it switches, its icon place, name and story) and becomes the object
// template "Habitat_<Id>", which the habitat's scene reference names through the addressable
// catalogue.
#include "platform/engine/Transform.h"

namespace Harrowind::TQV {

class HabitatMapController;

namespace HabitatScenes {

// One template per scene file; a file that does not read is logged and left out.
void RegisterTemplates();
// The map controller with its display, stretched over the parent, behind whatever comes later;
// a parent canvas of its own is drawn by the habitat camera.
HabitatMapController* BuildDisplay(Engine::Transform* parent);

}  // namespace HabitatScenes
}  // namespace Harrowind::TQV
