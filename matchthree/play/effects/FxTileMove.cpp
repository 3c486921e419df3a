/*
 * Picks the flying tile's picture from its colour table, then tweens it to a local destination,
 * where it reports its arrival, shrinks and is destroyed.
 */
#include "matchthree/play/effects/FxTileMove.h"

#include <utility>

#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"
#include "platform/engine/scene2d/SpriteRenderer.h"
#include "platform/tween/Shortcuts.h"

namespace Harrowind::TQV::MatchThree {

void FxTileMove::SetTileSprite(EColorType colour) {
  Engine::SpriteRenderer* renderer = spr.get();
  if (renderer == nullptr) return;
  // The first entry of the colour wins; with no entry the renderer keeps the sprite it had.
  for (const Tile& tile : tiles)
    if (tile.colorType == colour) {
      renderer->SetSprite(tile.sprite);
      return;
    }
}

void FxTileMove::MoveTile() {
  // The tile may be destroyed during the flight, so the completion holds a reference it can test
  // instead of a bare pointer.
  const Engine::Ref<FxTileMove> self(this);
  Tweening::DOLocalMove(transform(), destination, MoveTime).SetEase(Tweening::Ease::InSine).OnComplete([self] {
    FxTileMove* arrived = self.get();
    if (arrived == nullptr) return;
    // Moved out before the call, so the callback runs at most once.
    if (std::function<void()> done = std::move(arrived->callback)) done();
    // The 0.5 s delay outlasts the 0.2 s shrink, which can finish before the object goes.
    Engine::Object::Destroy(arrived->gameObject(), GoneAfter);
    Tweening::DOScale(arrived->transform(), 0.0f, ShrinkTime);
  });
}

}  // namespace Harrowind::TQV::MatchThree
