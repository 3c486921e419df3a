#include "rewards/GiftBox.h"

namespace Harrowind::TQV {

Engine::GameObject* GiftBox::combo(int32_t count) const {
  switch (count) {
    case 1: return combo1.get();
    case 2: return combo2.get();
    case 3: return combo3.get();
    case 4: return combo4.get();
    case 5: return combo5.get();
    default: return nullptr;
  }
}

void GiftBox::GiftOpen(std::function<void(IGiftBox*)> callback) {
  if (callback) openComplete = std::move(callback);
  if (animator) {
    animator->SetTrigger("Open");
  } else {
    GiftOpenComplete();
  }
}

void GiftBox::GiftOpenComplete() {
  auto done = std::move(openComplete);
  openComplete = nullptr;
  if (done) done(this);
}

void GiftBox::OnAnimationEvent(const Engine::AnimationEvent& animationEvent) {
  if (animationEvent.functionName == "GiftOpenComplete") GiftOpenComplete();
}

std::unique_ptr<Engine::Component> GiftBox::Clone() const {
  auto copy = std::make_unique<GiftBox>(*this);
  copy->openComplete = nullptr;
  copy->rewardObjects.clear();
  return copy;
}

void GiftBox::RemapReferences(const Engine::CloneMap& map) {
  map.Remap(rewardPanel);
  map.Remap(combo1);
  map.Remap(combo2);
  map.Remap(combo3);
  map.Remap(combo4);
  map.Remap(combo5);
  map.Remap(animator);
}

}  // namespace Harrowind::TQV
