#pragma once
// The gift box a reward panel opens: five reward rows (one per number of rewards), the container
// sticker bundles are laid out in, and the opening animation whose end hands the box back to
// whoever opened it. Its claim flies the filled slots into their counters. It also stages the
// daily bonus's pick-a-gift boxes: the seventh day's single gift, the wheel's gift and the three
// boxes after an advert.
#include <functional>
#include <memory>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"
#include "platform/engine/anim/AnimationEvent.h"
#include "platform/engine/anim/Animator.h"
#include "platform/engine/ui/Button.h"
#include "ui/framework/rewardpanels/RewardObjects.h"

namespace Harrowind::TQV {

class CoinsHolder;
class DailyBonusPopup;
class SelectGiftBox;

class GiftBox : public Engine::MonoBehaviour, public IGiftBox, public Engine::AnimationEventReceiver {
 public:
  Engine::Ref<Engine::GameObject> rewardPanel;
  Engine::Ref<Engine::GameObject> welcombackBonusBox;
  Engine::Ref<Engine::GameObject> combo1;
  Engine::Ref<Engine::GameObject> combo2;
  Engine::Ref<Engine::GameObject> combo3;
  Engine::Ref<Engine::GameObject> combo4;
  Engine::Ref<Engine::GameObject> combo5;
  Engine::Ref<Engine::Animator> animator;
  Engine::Ref<Engine::Button> claimButton;
  std::function<void(IGiftBox*)> openComplete;
  std::vector<Engine::Ref<Engine::GameObject>> rewardItems;
  std::vector<RewardObject> rewardObjects;
  std::vector<Engine::Ref<SelectGiftBox>> giftBoxes;
  Engine::Ref<CoinsHolder> coinsHolder;
  Engine::Ref<DailyBonusPopup> bonusPopup;

  Engine::GameObject* boxObject() const override { return gameObject(); }
  Engine::GameObject* rewardPanelObject() const override { return rewardPanel.get(); }
  Engine::GameObject* combo(int32_t count) const override;
  Engine::Animator* boxAnimator() const override { return animator.get(); }
  std::vector<RewardObject>& boxRewardObjects() override { return rewardObjects; }
  void GiftOpen(std::function<void(IGiftBox*)> callback) override;
  // The end of the opening: the stored callback hears the box, once; the layer's claim button
  // (with a layer) claims the box.
  void GiftOpenComplete();
  // Each filled slot flies into its counter on a layer of its own; a layer the box sits in closes.
  void OnClaim();
  void OnSelectGiftBox(SelectGiftBox* selected);
  void ShowMulitpleGifts();
  void WheelEnd(const std::string& prize);
  void WheelEndAd();
  void ShowHints(CoinsHolder* layer);
  void ShowOnWatchAdEnd(SelectGiftBox* box);
  void FadeOutGiftBox();
  // The current day and two other days from 1 to 6, in random order.
  static std::vector<int32_t> GetThreeRandomGiftDaysinWeek(int32_t currentDay);

  void OnAnimationEvent(const Engine::AnimationEvent& animationEvent) override;

  std::unique_ptr<Engine::Component> Clone() const override;
  void RemapReferences(const Engine::CloneMap& map) override;

 protected:
  void Start() override;

 private:
  // The first pick-a-gift box as the single gift of the day.
  void ShowSingleGift(int32_t rewardDay, const std::string* prize);
};

}  // namespace Harrowind::TQV
