/*
 * Keeps a flag per cell and a sprite object for each drawn cell. Initialize and Clear both work by
 * calling Set cell by cell, which stores the flag first and then creates, updates or destroys the
 * object.
 */
#include "matchthree/board/views/TilemapController.h"

#include "platform/engine/Transform.h"
#include "platform/engine/scene2d/SpriteRenderer.h"

namespace Harrowind::TQV::MatchThree {

void TilemapController::Initialize(Vector2Int size, const RuleTile& tile, const std::optional<Grid2D<bool>>& cells) {
  // Must run while the size and tiles_ still describe the old map; once they are replaced, its
  // objects can no longer be reached to destroy them.
  Clear();
  gridX = size.x;
  gridY = size.y;
  grid = cells ? *cells : Grid2D<bool>(gridX, gridY, false);
  tiles_ = Grid2D<Engine::Ref<Engine::GameObject>>(gridX, gridY);
  for (int32_t x = 0; x < gridX; ++x)
    for (int32_t y = 0; y < gridY; ++y) Set(x, y, get(x, y), tile);
}

void TilemapController::Set(int32_t x, int32_t y, bool flag, const RuleTile& tile) {
  if (!grid.Contains(x, y)) return;
  grid(x, y) = flag;
  if (!tiles_.Contains(x, y)) return;
  Engine::Ref<Engine::GameObject>& at = tiles_(x, y);
  // An empty tile name draws nothing, yet the flag stored above stays as given, so a set cell can
  // be without an object.
  if (!flag || tile.empty()) {
    if (at) Engine::Object::Destroy(at.get());
    at = nullptr;
    return;
  }
  if (!at) {
    at = Engine::GameObject::Create("Tile", transform());
    at->transform()->SetLocalPosition({static_cast<float>(x), static_cast<float>(y), 0.0f});
    at->AddComponent<Engine::SpriteRenderer>();
  }
  at->GetComponent<Engine::SpriteRenderer>()->SetSprite(tile);
}

void TilemapController::Clear() {
  for (int32_t x = 0; x < gridX; ++x)
    for (int32_t y = 0; y < gridY; ++y) Set(x, y, false, {});
}

TilemapController::RuleTile TilemapController::getTile(int32_t x, int32_t y) const {
  if (!tiles_.Contains(x, y) || !tiles_(x, y)) return {};
  const auto* renderer = tiles_(x, y)->GetComponent<Engine::SpriteRenderer>();
  return renderer ? renderer->spriteName() : RuleTile();
}

void TilemapController::IsVisible(bool visible) { gameObject()->SetActive(visible); }

}  // namespace Harrowind::TQV::MatchThree
