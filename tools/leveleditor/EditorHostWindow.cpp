/*
 * Draws the host panel and turns the polled mouse and keyboard state into EditorGuiEvent values
 * for the designer. Awake hooks it to the three LevelDesignerGUI notices and to the overlay, and
 * OnDestroy undoes those four registrations. Panel state flows both ways: Refresh copies the
 * designer's category and format in, while Load and Save push the panel's choice out before they
 * ask for the level's name. The methods that use the designer look it up anew on every call and
 * return when there is none.
 */
#include "tools/leveleditor/EditorHostWindow.h"

#include "matchthree/board/level/LevelData.h"
#include "platform/engine/Ref.h"
#include "platform/engine/gui/GUI.h"
#include "platform/engine/gui/GuiOverlay.h"
#include "platform/engine/Application.h"
#include "platform/engine/input/Input.h"
#include "platform/engine/scene2d/Screen.h"
#include "tools/leveleditor/LevelDesigner.h"

namespace Harrowind::TQV::LevelEditor {

namespace {
constexpr Engine::Rect kArea{4.0f, 4.0f, 712.0f, 66.0f};
}

void EditorHostWindow::Awake() {
  // The callbacks hold a Ref instead of this and test it on every call, so one that finds it empty
  // does nothing.
  const Engine::Ref<EditorHostWindow> self(this);
  bringUp_ = LevelDesignerGUI::OnBringUpWindow.Add([self] {
    if (EditorHostWindow* host = self.get()) host->shown = true;
  });
  const auto refresh = [self] {
    if (EditorHostWindow* host = self.get()) host->Refresh();
  };
  refresh_ = LevelDesignerGUI::OnRefreshWindow.Add(refresh);
  reload_ = LevelDesignerGUI::OnReloadhWindow.Add(refresh);
  Engine::GuiOverlay::Register(this, [self] {
    if (EditorHostWindow* host = self.get(); host != nullptr && host->shown) host->Draw();
  });
}

void EditorHostWindow::OnDestroy() {
  Engine::GuiOverlay::Unregister(this);
  LevelDesignerGUI::OnBringUpWindow.Remove(bringUp_);
  LevelDesignerGUI::OnRefreshWindow.Remove(refresh_);
  LevelDesignerGUI::OnReloadhWindow.Remove(reload_);
}

void EditorHostWindow::Update() {
  LevelDesigner* editor = LevelDesigner::Instance();
  if (editor == nullptr || !Engine::Application::isEditor()) return;
  using Kind = EditorGuiEvent::Kind;
  const Engine::Vector2 screen = Engine::Input::mousePosition();
  // Input counts y up from the bottom, GUI points count it down from the top: on a screen 1280
  // high, y 1000 becomes 280.
  const Engine::Vector2 gui{screen.x, static_cast<float>(Engine::Screen::height()) - screen.y};
  const auto send = [editor, gui](Kind kind, int32_t button, Engine::KeyCode key) {
    EditorGuiEvent event;
    event.kind = kind;
    event.button = button;
    event.mousePosition = gui;
    event.keyCode = key;
    editor->DetectPlayerInput(event);
  };
  if (Engine::Input::GetKeyDown(Engine::KeyCode::Escape)) send(Kind::KeyDown, -1, Engine::KeyCode::Escape);
  // One button at a time: while held_ is 0 or 1, presses of the other are not looked at, so a
  // MouseUp carries the button of its MouseDown. If both go down in one frame, the left wins
  // because it is tried first.
  if (held_ < 0) {
    for (int32_t button : {0, 1}) {
      if (!Engine::Input::GetMouseButtonDown(button)) continue;
      held_ = button;
      last_ = gui;
      send(Kind::MouseDown, button, Engine::KeyCode::None);
      break;
    }
    return;
  }
  // The second test ends a press whose release frame passed unseen, for example while there was no
  // designer.
  if (Engine::Input::GetMouseButtonUp(held_) || !Engine::Input::GetMouseButton(held_)) {
    send(Kind::MouseUp, held_, Engine::KeyCode::None);
    held_ = -1;
    return;
  }
  if (gui.x != last_.x || gui.y != last_.y) {
    last_ = gui;
    send(Kind::MouseDrag, held_, Engine::KeyCode::None);
  }
}

void EditorHostWindow::Refresh() {
  const LevelDesigner* editor = LevelDesigner::Instance();
  if (editor == nullptr) return;
  bytesToo = !editor->IsJsonFormat;
  const auto& names = MatchThree::LevelData::CategoryList();
  // names[0] is evaluated whatever the designer holds, so the list must not be empty. A current
  // category that matches no name leaves the index unchanged.
  const std::string current = editor->currentCategory.value_or(names[0]);
  for (size_t i = 0; i < names.size(); ++i)
    if (names[i] == current) category = static_cast<int32_t>(i);
}

void EditorHostWindow::Load() {
  LevelDesigner* editor = LevelDesigner::Instance();
  if (editor == nullptr) return;
  // The index is used unchecked here and in Save, so category must stay within the list.
  editor->currentCategory = MatchThree::LevelData::CategoryList()[static_cast<size_t>(category)];
  const std::string name = editor->LevelName();
  status = editor->LoadLevel(name, !bytesToo) ? "Loaded " + name : "Could not load " + name;
}

void EditorHostWindow::Save() {
  LevelDesigner* editor = LevelDesigner::Instance();
  if (editor == nullptr) return;
  editor->currentLevel.category = MatchThree::LevelData::CategoryList()[static_cast<size_t>(category)];
  editor->currentCategory = editor->currentLevel.category;
  const std::string name = editor->LevelName();
  status = editor->SaveLevel(name, !bytesToo) ? "Saved " + name : "Could not save " + name;
}

void EditorHostWindow::Draw() {
  using Engine::GUILayout;
  LevelDesigner* editor = LevelDesigner::Instance();
  if (editor == nullptr) return;
  GUILayout::BeginArea(kArea, Engine::GUIStyle::box());
  GUILayout::BeginHorizontal();
  const auto& names = MatchThree::LevelData::CategoryList();
  for (size_t i = 0; i < names.size(); ++i) {
    // The toggles form a radio row: switching one on moves category, and clicking the chosen one
    // off changes nothing.
    const bool on = GUILayout::Toggle(category == static_cast<int32_t>(i), names[i], false);
    if (on && category != static_cast<int32_t>(i)) category = static_cast<int32_t>(i);
  }
  GUILayout::FlexibleSpace();
  bytesToo = GUILayout::Toggle(bytesToo, "JSON and bytes", false);
  GUILayout::EndHorizontal();
  GUILayout::BeginHorizontal();
  if (GUILayout::Button("Load")) Load();
  if (GUILayout::Button("Save")) Save();
  if (GUILayout::Button("VerifySetting")) editor->VerifySetting();
  if (GUILayout::Button("ClickDebug")) editor->ClickDebug();
  const bool autoLoad = GUILayout::Toggle(LevelDesignerToolData::IsAutoLoadBackup(), "Auto-load backup", false);
  LevelDesignerToolData::SetIsAutoLoadBackup(autoLoad);
  GUILayout::Label(status);
  GUILayout::EndHorizontal();
  GUILayout::EndArea();
}

}  // namespace Harrowind::TQV::LevelEditor
