/*
 * StartSheet runs first: it finds the renderer, sets the texture scale to one cell and hides the
 * renderer. After that an effect changes mainTextureOffset and calls Apply, which looks for a
 * sprite already cut for that offset and scale and makes one if there is none. Cuts are kept as
 * long as the material lives, so an effect that cycles through its frames stops allocating after
 * the first round.
 */
#include "matchthree/play/effects/SheetMaterial.h"

#include <algorithm>

#include "platform/engine/GameObject.h"
#include "platform/engine/scene2d/SpriteRenderer.h"

namespace Harrowind::TQV::MatchThree {

void SheetMaterial::SetFloat(const std::string& name, float value) {
  for (auto& [key, stored] : floats_)
    if (key == name) {
      stored = value;
      return;
    }
  floats_.emplace_back(name, value);
}

float SheetMaterial::GetFloat(const std::string& name) const {
  for (const auto& [key, stored] : floats_)
    if (key == name) return stored;
  return 0.0f;
}

void SheetMaterial::Apply(Engine::SpriteRenderer& renderer) {
  // Must happen before the renderer's sprite is replaced at the end; read later, it would be a
  // single cell, and the next cell would be cut out of that.
  if (!sheet) sheet = renderer.sprite;
  renderer.color = color;
  if (!sheet) return;
  const auto same = [&](const Cut& cut) {
    // Exact comparison is enough, since the same index and sheet size compute the same floats.
    return cut.offset.x == mainTextureOffset.x && cut.offset.y == mainTextureOffset.y &&
           cut.scale.x == mainTextureScale.x && cut.scale.y == mainTextureScale.y;
  };
  auto found = std::find_if(cuts_.begin(), cuts_.end(), same);
  if (found == cuts_.end()) {
    auto cell = std::make_shared<Engine::Sprite>(*sheet);
    const Engine::Rect& whole = sheet->rect;
    // On a 256 by 256 sheet at the origin, offset (0.5, 0.5) and scale 0.25 give a 64 by 64 cell
    // at (128, 128).
    cell->rect = Engine::Rect(whole.x + whole.width * mainTextureOffset.x, whole.y + whole.height * mainTextureOffset.y,
                              whole.width * mainTextureScale.x, whole.height * mainTextureScale.y);
    cell->border = {};
    cuts_.push_back({mainTextureOffset, mainTextureScale, std::move(cell)});
    // push_back may move the vector's storage, so the iterator is taken anew.
    found = cuts_.end() - 1;
  }
  renderer.sprite = found->sprite;
}

Engine::SpriteRenderer* StartSheet(Engine::Component& owner, Engine::Ref<Engine::SpriteRenderer>& renderer,
                                   SheetMaterial& material, int32_t tieX, int32_t tieY, Engine::Vector2& size) {
  size = {1.0f / static_cast<float>(tieX), 1.0f / static_cast<float>(tieY)};
  if (renderer.get() == nullptr) renderer = owner.GetComponent<Engine::SpriteRenderer>();
  Engine::SpriteRenderer* shown = renderer.get();
  if (shown == nullptr) {
    owner.SetEnabled(false);
    return nullptr;
  }
  material.mainTextureScale = size;
  // Keeps the uncut sheet from showing before the effect picks its first cell.
  shown->SetEnabled(false);
  return shown;
}

void TintSheet(SheetMaterial& material, Engine::SpriteRenderer* renderer, Engine::Color color) {
  material.color = color;
  if (renderer != nullptr) renderer->color = color;
}

}  // namespace Harrowind::TQV::MatchThree
