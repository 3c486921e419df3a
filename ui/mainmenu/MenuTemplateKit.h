#pragma once
// The template kit's parts whose texts follow the player's language: a label or a button caption
// bound to a localisation id on the screen's MenuTexts.
#include <cstdint>
#include <string>

#include "platform/engine/Color.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Vector2.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/Text.h"
#include "ui/framework/templates/TemplateKit.h"
#include "ui/mainmenu/MenuTexts.h"

namespace Harrowind::TQV {

// A label in the colour that reads the id's text.
inline Engine::Text* BuildBoundLabel(Engine::GameObject* screen, Engine::Transform* parent, const std::string& name, Engine::Vector2 offset,
                                     Engine::Vector2 size, int32_t fontSize, Engine::Color color, const std::string& id,
                                     const std::string& fallback) {
  return MenuTexts::Bind(screen, UISystem::BuildTintedLabel(parent, name, offset, size, fontSize, color), id, fallback);
}

// A button whose caption (of the font size, the button's own when 0) reads the id's text.
inline Engine::Button* BuildBoundButton(Engine::GameObject* screen, Engine::Transform* parent, const std::string& name,
                                        const std::string& sprite, Engine::Vector2 offset, Engine::Vector2 size, const std::string& id,
                                        const std::string& fallback, int32_t fontSize = 0, Engine::Text** caption = nullptr) {
  Engine::Text* label = nullptr;
  Engine::Button* button = UISystem::BuildCaptionButton(parent, name, sprite, offset, size, &label, fontSize);
  MenuTexts::Bind(screen, label, id, fallback);
  if (caption != nullptr) *caption = label;
  return button;
}

}  // namespace Harrowind::TQV
