#pragma once
// One pick-a-gift box of the daily bonus. It knows its prize ("good", "medium" or "bad") and its
// reward day, previews its reward, and opens through a small state machine: into place (the
// seventh day moves to the centre first), a sticker grant first when the day grants one, then the
// opening in a fly-in layer of its own. A bad prize blows up with a better-luck message; any other
// flies its slots into the header on claim. The box grants nothing but the day's sticker.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Routine.h"
#include "platform/engine/anim/AnimationEvent.h"
#include "platform/engine/anim/Animator.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/Image.h"
#include "rewards/DailyBonusPopup.h"
#include "ui/framework/rewardpanels/RewardObjects.h"

namespace Harrowind::TQV {

class CoinsHolder;

class SelectGiftBox : public Engine::MonoBehaviour, public Engine::AnimationEventReceiver {
 public:
  using Callback = std::function<void(SelectGiftBox*)>;

  Engine::Ref<Engine::GameObject> rewardPanel;
  Engine::Ref<Engine::GameObject> combo1, combo2, combo3, combo4, combo5;
  Engine::Ref<Engine::Animator> animator;
  Engine::Ref<Engine::Button> giftBoxButton;
  Engine::Ref<Engine::Button> claimButton;
  Callback openComplete;
  std::vector<Engine::Ref<Engine::GameObject>> rewardItems;
  std::vector<RewardObject> rewardObjects;
  Engine::Ref<CoinsHolder> coinsHolder;
  DailyBonusPopup::OpenGiftState giftState = DailyBonusPopup::OpenGiftState::None;
  bool waitingOnSticker = false;
  bool isDoNotClose = false;
  Engine::Ref<DailyBonusPopup> bonusPopup;
  Engine::Ref<Engine::Animator> boxAnimator;
  int32_t RewardDay = 0;
  Engine::Ref<Engine::GameObject> showHint1, showHint2, showHint3;
  Engine::Ref<Engine::GameObject> handIcon;
  Engine::Ref<Engine::GameObject> openEffect;
  Engine::Ref<Engine::GameObject> questionMark;
  Engine::Ref<Engine::GameObject> openBg;
  std::string typeOfPrize = "good";
  std::vector<Engine::Ref<Engine::Image>> boxPieces;
  Engine::Ref<Engine::GameObject> largeblastEffect, smallblastEffect;
  Engine::Ref<Engine::GameObject> betterluckNextimeText;
  Engine::Ref<GiftCombo> selectedCombo;

  Engine::GameObject* combo(int32_t count) const;

  void SetTypeOfPrize(const std::string& prize) { typeOfPrize = prize; }
  void GiftOpen(Callback callback);
  void GiftOpenComplete();
  void OnClaim();
  // Makes that object's fade group transparent.
  static void OnSelectGiftBox(Engine::GameObject* box);
  void FadeOut();
  // Starts the opening: the hint goes; a sticker day asks for its sticker first. While that
  // request is under way a further claim only hides the hint.
  void ClaimGift(Callback callback);
  void UpdateGiftState(Callback callback);
  void FadeOutBox();
  void ShowClaim();
  void GetRewardImage();

  void OnAnimationEvent(const Engine::AnimationEvent& animationEvent) override;
  std::unique_ptr<Engine::Component> Clone() const override;
  void RemapReferences(const Engine::CloneMap& map) override;

 private:
  // A new fly-in layer with this box moved into it, keeping its place on screen.
  CoinsHolder* MoveIntoNewLayer();
  void OpenBackdrop(CoinsHolder& layer);
  Engine::Routine BlastSequence(Callback callback);
  void Explode(Callback callback);
  void BetterLuck(Callback callback);
  int32_t Day() const;
  int32_t Week() const;
  Engine::Ref<Engine::GameObject> dynamite_;
};

}  // namespace Harrowind::TQV
