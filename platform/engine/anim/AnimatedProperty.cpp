/*
 * Writes a clip's alpha or sprite to the first component on an object that can take it, and falls
 * back to registered handlers when no built-in one is there. The handlers sit in two process-wide
 * lists, tried in the order they were added, and the first to answer true ends the search.
 */
#include "platform/engine/anim/AnimatedProperty.h"

#include <vector>

#include "platform/engine/GameObject.h"
#include "platform/engine/scene2d/SpriteRenderer.h"
#include "platform/engine/ui/CanvasGroup.h"
#include "platform/engine/ui/Graphic.h"
#include "platform/engine/ui/Image.h"

namespace Engine {

namespace {
std::vector<AnimatedProperty::AlphaHandler>& AlphaHandlers() {
  // Built on first use, so a handler can be added from another file's static initialiser whatever
  // order those run in.
  static std::vector<AnimatedProperty::AlphaHandler> handlers;
  return handlers;
}
std::vector<AnimatedProperty::SpriteHandler>& SpriteHandlers() {
  static std::vector<AnimatedProperty::SpriteHandler> handlers;
  return handlers;
}
}  // namespace

void AnimatedProperty::AddAlphaHandler(AlphaHandler handler) { AlphaHandlers().push_back(std::move(handler)); }

void AnimatedProperty::AddSpriteHandler(SpriteHandler handler) { SpriteHandlers().push_back(std::move(handler)); }

bool AnimatedProperty::ApplyAlpha(GameObject& target, float alpha) {
  // The search stops here, so a canvas group or graphic on the same object keeps its alpha.
  if (auto* renderer = target.GetComponent<SpriteRenderer>()) {
    renderer->color.a = alpha;
    return true;
  }
  // A canvas group fades its whole branch; a lone UI graphic fades itself. The object's roles
  // tell whether either is there before its components are searched.
  if (auto* group = target.HasRole(Role::CanvasGroup) ? target.GetComponent<CanvasGroup>() : nullptr) {
    group->alpha = alpha;
    return true;
  }
  if (auto* graphic = target.HasRole(Role::Graphic) ? target.GetComponent<Graphic>() : nullptr) {
    graphic->color.a = alpha;
    return true;
  }
  for (const auto& handler : AlphaHandlers()) {
    // The first test skips empty functions, since calling one throws std::bad_function_call.
    if (handler && handler(target, alpha)) return true;
  }
  return false;
}

bool AnimatedProperty::ApplySprite(GameObject& target, const std::string& sprite) {
  if (auto* renderer = target.GetComponent<SpriteRenderer>()) {
    renderer->SetSprite(sprite);
    return true;
  }
  if (auto* image = target.GetComponent<Image>()) {
    image->SetSprite(sprite);
    return true;
  }
  for (const auto& handler : SpriteHandlers()) {
    if (handler && handler(target, sprite)) return true;
  }
  return false;
}

}  // namespace Engine
