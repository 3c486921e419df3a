#pragma once
// The white counters the header and the lives popups draw on their dark pills: a label that
// takes no taps, so the pill's own button does.
#include <string>

#include "platform/engine/Color.h"
#include "platform/engine/ui/Text.h"
#include "ui/framework/popups/PopupFrame.h"

namespace Harrowind::TQV {

inline Engine::Text* WhiteLabel(Engine::Transform* parent, const char* name, Engine::Vector2 at, Engine::Vector2 size,
                                int32_t fontSize) {
  Engine::Text* label = UISystem::BuildLabel(parent, name, at, size, fontSize, "0");
  label->color = Engine::Color::white();
  label->raycastTarget = false;
  return label;
}

}  // namespace Harrowind::TQV
