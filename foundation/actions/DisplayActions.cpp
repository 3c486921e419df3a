#include "foundation/actions/DisplayActions.h"

#include <utility>

#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"

namespace ActionBehaviour {

void SetCanvasAction::Work() {
  Engine::Canvas* target = canvas.get();
  if (target == nullptr) return;
  target->overrideSorting = overrideSorting;
  target->sortingOrder = sortingOrder;
}

void SetImageSpriteAction::SetSprite(std::shared_ptr<const Engine::Sprite> value) {
  if (Engine::Image* target = image.get()) target->sprite = std::move(value);
}

void LocalScale::Work() { transform()->SetLocalScale(newScale); }

void SetFloatAction::Work() {
  const FloatVar* from = src.get();
  FloatVar* to = dest.get();
  if (from != nullptr && to != nullptr) to->Value = from->Value;
}

void TimeScale::Work() { Engine::Time::SetTimeScale(timeScale); }

}  // namespace ActionBehaviour

