#pragma once
// The vendors' stand-in sheets (test purchase, review) are drawn plainly, not as game screens.
#include <cstdint>
#include <string>

#include "platform/engine/Vector2.h"

namespace Engine {
class RectTransform;
class Transform;
}  // namespace Engine

namespace Vendors {

// A white line of text centred in its box, which takes no touches.
Engine::RectTransform* PlainLabel(Engine::Transform* parent, const std::string& name, const std::string& text,
                                  int32_t size, Engine::Vector2 position, Engine::Vector2 box);

}  // namespace Vendors
