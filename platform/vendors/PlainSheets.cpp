/*
 * Builds a text label by creating a UI object under the given parent, placing it and adding a Text
 * component to it.
 */
#include "platform/vendors/PlainSheets.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/engine/ui/Text.h"

namespace Vendors {

Engine::RectTransform* PlainLabel(Engine::Transform* parent, const std::string& name, const std::string& text,
                                  int32_t size, Engine::Vector2 position, Engine::Vector2 box) {
  Engine::RectTransform* rect = Engine::CreateUiObject(name, parent);
  rect->SetSizeDelta(box);
  rect->SetAnchoredPosition(position);
  auto* label = rect->gameObject()->AddComponent<Engine::Text>();
  label->text = text;
  label->fontSize = size;
  label->alignment = Engine::TextAnchor::MiddleCenter;
  label->color = Engine::Color::white();
  // Lets a touch pass to whatever lies beneath, so a label over a button does not block it.
  label->raycastTarget = false;
  return rect;
}

}  // namespace Vendors
