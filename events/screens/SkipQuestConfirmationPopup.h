#pragma once
// Asks to confirm skipping one daily quest: pay its cost in coins or, for easy and middle quests,
// watch a rewarded advert. Once paid, the close reports through "OnClose" how ("SkipType" =
// "coins" or "ad"); closing unpaid reports nothing.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "platform/engine/Cloneable.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"
#include "platform/engine/anim/Animator.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/Text.h"
#include "ui/framework/popups/UIBasePopup.h"

class SkipQuestConfirmationPopup : public Engine::Cloneable<SkipQuestConfirmationPopup, UISystem::UIBasePopup> {
 public:
  enum class SkipType : int32_t { None = 0, Coins = 1, Ad = 2 };
  static constexpr const char* ParamSkipType = "SkipType";

  Engine::Ref<Engine::Animator> baseAnimator;
  Engine::Ref<Engine::Button> buyButton;
  Engine::Ref<Engine::Button> watchAdButton;        // may be absent
  Engine::Ref<Engine::GameObject> watchAdContainer;  // may be absent
  Engine::Ref<Engine::Text> coinsText;
  int32_t costValue = 0;
  bool purchased = false;
  SkipType skipType = SkipType::None;

  void RemapReferences(const Engine::CloneMap& map) override;

  void OnShow() override;
  void CloseButtonListner(Engine::Button* button, bool add) override;
  std::function<void()> MethodByName(const std::string& name) override;
  void OnBuyClick();
  void OnWatchVideoClick();
  void OnRewardSuccess(const ArgBundle& bundle);
  void OnRewardFailure(const ArgBundle& bundle);
  void CloseAnimation();
  void DestroyPanel();
  void CloseAction();

  static std::string SkipTypeName(SkipType type);

 protected:
  void OnDestroy() override;

 private:
  void SetButtonsInteractable(bool value);
  bool reported_ = false;
};
