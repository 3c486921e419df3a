#pragma once
// The habitat screens' templates: the task icon, the build view laid over the habitat, and the
// episode popups with the completed-habitat view (added to the popup manager's group).
#include "foundation/core/PrefabGroup.h"
#include "platform/engine/Transform.h"

namespace Harrowind::TQV {

class AreaButton;
class BuildHabitatView;
class HabitatListView;

namespace HabitatViewTemplates {

// The task icon's template and the popups' templates (a label already there keeps its template).
void Register(PrefabGroup& popups);
// The build view stretched over the parent, drawn after what is there already.
BuildHabitatView* BuildBuildView(Engine::Transform* parent);
// The area button on the menu's home HUD (the parent).
AreaButton* BuildAreaButton(Engine::Transform* parent);
// The habitat list filling the parent (the areas tab's episodes panel).
HabitatListView* BuildHabitatList(Engine::Transform* parent);

}  // namespace HabitatViewTemplates
}  // namespace Harrowind::TQV
