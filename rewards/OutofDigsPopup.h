#pragma once
// The treasure hunt's out-of-digs popup: digs for coins through the account, or a few per event
// for a rewarded advert that rests with the free-life advert. The opener's "Refresh" hears when
// digs were added.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Routine.h"
#include "platform/engine/anim/Animator.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/Text.h"
#include "platform/system/DateTime.h"
#include "ui/framework/popups/PopupTemplates.h"
#include "ui/framework/popups/UIBasePopup.h"

namespace Harrowind::TQV::EventSystem {
class TQVTreasureHuntEvent;
}

namespace Harrowind::TQV {

class OutofDigsPopup : public UISystem::UIBasePopup {
 public:
  Engine::Ref<Engine::Animator> baseAnimator;
  Engine::Ref<Engine::Button> buyButton;
  Engine::Ref<Engine::Button> watchVideoButton;
  Engine::Ref<Engine::GameObject> watchVideoGroup;
  Engine::Ref<Engine::GameObject> watchVideoDisabledButton;
  Engine::Ref<Engine::Text> refillCostText;
  Engine::Ref<Engine::Text> refillAmountText;
  Engine::Ref<Engine::Text> timerCounter;
  Engine::Ref<Engine::Text> currentLiveText;
  bool isNeedConfirmBuy = false;
  bool isWatachedAdAllowed = true;
  int32_t capWatchVideo = 3;
  Engine::Ref<EventSystem::TQVTreasureHuntEvent> tqvEvent;

  void OnShow() override;
  void CloseButtonListner(Engine::Button* button, bool add) override;
  std::function<void()> MethodByName(const std::string& name) override;
  std::unique_ptr<Engine::Component> Clone() const override { return std::make_unique<OutofDigsPopup>(*this); }
  void RemapReferences(const Engine::CloneMap& map) override;

  void PopulateUI();
  void CheckWatchVideo();
  void OnWatchVideoButtonClick(bool premium);
  void OnWatchVideoClick();
  void OnRewardSuccess();
  void OnRewardFailure();
  void OnResultAddDigs(int32_t count);
  void TrackExtraDigsByWatchAd();
  void TrackExtraDigsByCoins(int32_t cost);
  void OnBuyButtonClick();
  void TransactionBuyDigs(int32_t cost);
  void CloseAnimation();
  void DestroyPanel();

 protected:
  // The purchase question before coins are spent; a test answers it.
  virtual void ConfirmBuy(const std::string& title, const std::string& message, const std::string& button,
                          std::function<void()> onOk);
};

namespace OutofDigsPopupTemplates {
Engine::GameObject* BuildOutofDigsPopup();
void Register(PrefabGroup& group);
}  // namespace OutofDigsPopupTemplates

}  // namespace Harrowind::TQV
