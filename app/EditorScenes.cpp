/*
 * Registers two scene builders under the level designer's scene names, so that loading a scene by
 * name makes its objects in code.
 */
#include "app/EditorScenes.h"

#include "app/AppScene.h"
#include "app/LevelScene.h"
#include "matchthree/board/catalogue/PuzzleBlockSettings.h"
#include "matchthree/play/MatchThreeGame.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/SceneManager.h"
#include "session/hub/GameData.h"
#include "tools/debug/MatchThreeGameDebugMenu.h"
#include "tools/leveleditor/EditorScene.h"
#include "tools/leveleditor/LevelDesigner.h"

namespace Dwimbles {

namespace {

using Harrowind::TQV::LevelDesigner;

// On a return from the tester the hub already exists, so only the editor and its camera are built
// again.
void BuildMatchEditor(Engine::Scene& scene) {
  Harrowind::TQV::LevelEditor::BuildLevelEditor(Harrowind::TQV::BoardPieceSetting::WellPictures(), Harrowind::TQV::Levels::PuzzleBlockSettings::Default());
  Harrowind::TQV::LevelEditor::BuildEditorCamera();
  // The hub comes after the editor, and only once.
  if (GameData::Instance() == nullptr) BuildAppMainScene(scene);
}

void BuildMatchThreeTester(Engine::Scene& scene) {
  BuildLevelScene(scene);
  // Without the controller or its menu component the level scene simply stays as built.
  if (Engine::GameObject* controller = Engine::GameObject::Find("MatchThreeGame")) {
    if (auto* menu = controller->GetComponent<Harrowind::TQV::MatchThree::MatchThreeGameDebugMenu>()) {
      // The builder's objects may wake later: the flag holds the menu on then.
      menu->startsOn = true;
      menu->SetEnabled(true);
    }
  }
}

}  // namespace

// Must run before either scene is loaded by name.
void RegisterEditorScenes() {
  Engine::SceneManager::Register(LevelDesigner::EditorSceneName, BuildMatchEditor);
  Engine::SceneManager::Register(LevelDesigner::TesterSceneName, BuildMatchThreeTester);
}

}  // namespace Dwimbles
