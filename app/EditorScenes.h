#pragma once
// The level editor's two scenes: "MatchEditor" (the editor, made before the session hub so that the
// hub starts in level-design mode) and "MatchThreeTester" (the level scene with its debug menu on).
namespace Dwimbles {

void RegisterEditorScenes();

}  // namespace Dwimbles
