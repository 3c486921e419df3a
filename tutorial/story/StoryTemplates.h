#pragma once
// The story screens' templates: the "StoryPopup" and "TutorialSkipPopup" popups (joined to the
// popup manager's group) and the opening scene "IntroStory" drawn over the loading screen.
#include "foundation/core/PrefabGroup.h"
#include "platform/engine/GameObject.h"

namespace Harrowind::TQV::StoryTemplates {

Engine::GameObject* BuildStoryPopup();
Engine::GameObject* BuildTutorialSkipPopup();
Engine::GameObject* BuildIntroStory();
// The popups into the group, the opening scene as a named template.
void Register(PrefabGroup& group);
void RegisterIntro();

}  // namespace Harrowind::TQV::StoryTemplates
