#pragma once
// The gift box a reward panel opens: five reward rows (one per number of rewards), the container
// sticker bundles are laid out in, and the opening animation whose end hands the box back to
// whoever opened it.
#include <functional>
#include <memory>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"
#include "platform/engine/anim/AnimationEvent.h"
#include "platform/engine/anim/Animator.h"
#include "ui/framework/rewards/RewardObjects.h"

namespace Harrowind::TQV {

class GiftBox : public Engine::MonoBehaviour, public IGiftBox, public Engine::AnimationEventReceiver {
 public:
  Engine::Ref<Engine::GameObject> rewardPanel;
  Engine::Ref<Engine::GameObject> combo1;
  Engine::Ref<Engine::GameObject> combo2;
  Engine::Ref<Engine::GameObject> combo3;
  Engine::Ref<Engine::GameObject> combo4;
  Engine::Ref<Engine::GameObject> combo5;
  Engine::Ref<Engine::Animator> animator;
  std::function<void(IGiftBox*)> openComplete;
  std::vector<RewardObject> rewardObjects;

  Engine::GameObject* boxObject() const override { return gameObject(); }
  Engine::GameObject* rewardPanelObject() const override { return rewardPanel.get(); }
  Engine::GameObject* combo(int32_t count) const override;
  Engine::Animator* boxAnimator() const override { return animator.get(); }
  std::vector<RewardObject>& boxRewardObjects() override { return rewardObjects; }
  void GiftOpen(std::function<void(IGiftBox*)> callback) override;
  // The end of the opening: the stored callback hears the box, once.
  void GiftOpenComplete();

  void OnAnimationEvent(const Engine::AnimationEvent& animationEvent) override;

  std::unique_ptr<Engine::Component> Clone() const override;
  void RemapReferences(const Engine::CloneMap& map) override;
};

}  // namespace Harrowind::TQV
