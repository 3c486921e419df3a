#pragma once
// Test support: drives a headless level editor as the development run's window would, with GUI
// events at the screen points of its cells under the editor camera, and modifier keys held or let
// go for the frames between.
#include <vector>

#include "platform/engine/Application.h"
#include "platform/engine/Transform.h"
#include "platform/engine/input/Input.h"
#include "platform/engine/scene2d/Camera.h"
#include "platform/engine/scene2d/Screen.h"
#include "testing/leveleditor/EditorRig.h"
#include "tools/leveleditor/EditorGuiEvent.h"

namespace Harrowind::TQV::LevelEditor {

class EditorPointer {
 public:
  using Kind = EditorGuiEvent::Kind;

  EditorRig& rig;
  Engine::Camera* camera = nullptr;

  explicit EditorPointer(EditorRig& editorRig) : rig(editorRig) {
    Engine::Application::SetEditor(true);
    camera = BuildEditorCamera();
  }
  ~EditorPointer() { Engine::Application::SetEditor(false); }
  EditorPointer(const EditorPointer&) = delete;
  EditorPointer& operator=(const EditorPointer&) = delete;

  // The GUI point (y down) over a world position.
  Engine::Vector2 Over(Engine::Vector3 world) const {
    const Engine::Vector3 screen = camera->WorldToScreenPoint(world);
    return {screen.x, static_cast<float>(Engine::Screen::height()) - screen.y};
  }
  Engine::Vector2 At(int32_t x, int32_t y) const { return Over(rig.Cell(x, y).transform()->position()); }
  // A point over no cell, above the board.
  Engine::Vector2 Nowhere() const { return Over({4.4f, 30.0f, 0.0f}); }

  void Send(Kind kind, int32_t button, Engine::Vector2 at, Engine::KeyCode key = Engine::KeyCode::None) const {
    EditorGuiEvent event;
    event.kind = kind;
    event.button = button;
    event.mousePosition = at;
    event.keyCode = key;
    rig.editor->DetectPlayerInput(event);
  }
  void ClickAt(Engine::Vector2 at, int32_t button = 0) const {
    Send(Kind::MouseDown, button, at);
    Send(Kind::MouseUp, button, at);
  }
  void Click(int32_t x, int32_t y, int32_t button = 0) const { ClickAt(At(x, y), button); }
  // Pressed on the first cell, dragged over the others in turn, let go on the last.
  void Drag(const std::vector<MatchThree::Vector2Int>& cells, int32_t button = 0) const {
    Send(Kind::MouseDown, button, At(cells.front().x, cells.front().y));
    for (size_t i = 1; i < cells.size(); ++i) Send(Kind::MouseDrag, button, At(cells[i].x, cells[i].y));
    Send(Kind::MouseUp, button, At(cells.back().x, cells.back().y));
  }
  // Holds or lets go of a key; the frame that follows sees it go down or up.
  void Key(Engine::KeyCode key, bool down) const {
    Engine::Input::SimulateKey(key, down);
    rig.runtime.RunFrames(1);
  }
};

}  // namespace Harrowind::TQV::LevelEditor
