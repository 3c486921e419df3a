/*
 * Wraps small reads and writes of a renderer, or of its object, behind a null test and keeps no
 * state, so the calls depend on no order among themselves.
 */
#include "matchthree/mechanics/well/SceneObjectHelper.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/engine/scene2d/SpriteRenderer.h"

namespace Harrowind::TQV::MatchThree {

// The parent is set before its children, and an object without children ends the recursion.
void SceneObjectHelper::RecursivelyChangeLayer(Engine::GameObject* object, int32_t layer) {
  if (object == nullptr) return;
  object->layer = layer;
  for (Engine::Transform* child : object->transform()->children()) RecursivelyChangeLayer(child->gameObject(), layer);
}

// Sets the layer of the object that holds the renderer; the sorting layer is a separate setting,
// changed by name below.
void SceneObjectHelper::SetLayer(Engine::SpriteRenderer* renderer, int32_t layer) {
  if (renderer != nullptr) renderer->gameObject()->layer = layer;
}

int32_t SceneObjectHelper::GetSortOrder(const Engine::SpriteRenderer* renderer) {
  return renderer != nullptr ? renderer->sortingOrder : 0;
}

void SceneObjectHelper::SetSortOrder(Engine::SpriteRenderer* renderer, int32_t order) {
  if (renderer != nullptr) renderer->sortingOrder = order;
}

void SceneObjectHelper::SetSortLayerName(Engine::SpriteRenderer* renderer, const std::string& name) {
  if (renderer != nullptr) renderer->SetSortingLayerName(name);
}

// White stands in for a missing renderer, so the caller gets an opaque colour.
Engine::Color SceneObjectHelper::GetColor(const Engine::SpriteRenderer* renderer) {
  return renderer != nullptr ? renderer->color : Engine::Color::white();
}

void SceneObjectHelper::SetColor(Engine::SpriteRenderer* renderer, Engine::Color color) {
  if (renderer != nullptr) renderer->color = color;
}

// Red, green and blue keep their values.
void SceneObjectHelper::SetAlpha(Engine::SpriteRenderer* renderer, float alpha) {
  if (renderer != nullptr) renderer->color.a = alpha;
}

std::shared_ptr<const Engine::Sprite> SceneObjectHelper::GetSprite(const Engine::SpriteRenderer* renderer) {
  return renderer != nullptr ? renderer->sprite : nullptr;
}

// Leaves the colour as it was; a null sprite is stored too and empties the renderer.
void SceneObjectHelper::SetSprite(Engine::SpriteRenderer* renderer, std::shared_ptr<const Engine::Sprite> sprite) {
  if (renderer != nullptr) renderer->sprite = std::move(sprite);
}

void SceneObjectHelper::SetSprite(Engine::SpriteRenderer* renderer, std::shared_ptr<const Engine::Sprite> sprite,
                                  Engine::Color color) {
  if (renderer == nullptr) return;
  renderer->sprite = std::move(sprite);
  renderer->color = color;
}

}  // namespace Harrowind::TQV::MatchThree
