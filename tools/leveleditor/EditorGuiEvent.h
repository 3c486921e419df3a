#pragma once
// One GUI event of the editor's development run: what the host window hands the designer for each
// pointer press, release and drag and each key press over the editor.
#include <cstdint>

#include "platform/engine/Vector2.h"
#include "platform/engine/input/KeyCode.h"

namespace Harrowind::TQV::LevelEditor {

struct EditorGuiEvent {
  enum class Kind : int32_t { MouseDown = 0, MouseUp = 1, MouseDrag = 3, KeyDown = 4 };

  Kind kind = Kind::MouseDown;
  // 0 the left button, 1 the right.
  int32_t button = 0;
  // GUI point: logical pixels from the screen's top-left corner, y down.
  Engine::Vector2 mousePosition;
  Engine::KeyCode keyCode = Engine::KeyCode::None;
};

}  // namespace Harrowind::TQV::LevelEditor
