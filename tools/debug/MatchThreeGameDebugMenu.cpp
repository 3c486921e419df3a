#include "tools/debug/MatchThreeGameDebugMenu.h"

#include "matchthree/play/MatchThreeGame.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/gui/GUI.h"
#include "platform/engine/gui/GuiOverlay.h"
#include "session/hub/GameData.h"
#include "tools/leveleditor/LevelDesigner.h"

namespace Harrowind::TQV::MatchThree {

void MatchThreeGameDebugMenu::Awake() {
  game = GetComponent<MatchThreeGame>();
  SetEnabled(startsOn);
}

void MatchThreeGameDebugMenu::OnEnable() {
  if (registered_) return;
  registered_ = true;
  const Engine::Ref<MatchThreeGameDebugMenu> self(this);
  Engine::GuiOverlay::Register(this, [self] {
    if (MatchThreeGameDebugMenu* menu = self.get()) menu->OnGui();
  });
}

void MatchThreeGameDebugMenu::OnDestroy() {
  if (registered_) Engine::GuiOverlay::Unregister(this);
}

void MatchThreeGameDebugMenu::OnGui() {
  const MatchThreeGame* running = game.get();
  if (running == nullptr || !running->IsLoadCompleted || !GameData::IsLevelDesignMode()) return;
  Engine::Rect area = winDebugWidget;
  area.height = area.height > 0.0f ? area.height : 52.0f;
  Engine::GUILayout::BeginArea(area, Engine::GUIStyle::box());
  Engine::GUILayout::Label("'" + running->LevelName + "' : Debug Mode Off");
  DebugMode();
  Engine::GUILayout::EndArea();
}

void MatchThreeGameDebugMenu::DebugMode() {
  LevelDesigner* editor = LevelDesigner::Instance();
  if (editor == nullptr) return;
  Engine::GUILayout::BeginHorizontal();
  Engine::GUILayout::Label("Tool");
  if (Engine::GUILayout::Button("Return", elementWidth)) editor->ReturnToEditor();
  if (Engine::GUILayout::Button("Restart", elementWidth)) Engine::SceneManager::LoadScene(LevelDesigner::TesterSceneName);
  Engine::GUILayout::EndHorizontal();
}

}  // namespace Harrowind::TQV::MatchThree
