#pragma once
// The treasure hunt's out-of-digs popup: digs for coins through the account, or a few per event
// for a rewarded advert that rests with the free-life advert. The opener's "Refresh" hears when
// digs were added.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "platform/engine/Cloneable.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Routine.h"
#include "platform/engine/anim/Animator.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/Text.h"
#include "platform/system/DateTime.h"
#include "ui/framework/popups/PopupTemplates.h"
#include "rewards/RefillPopup.h"
#include "ui/framework/popups/UIBasePopup.h"

namespace Harrowind::TQV::EventSystem {
class TQVTreasureHuntEvent;
}

namespace Harrowind::TQV {

class OutofDigsPopup : public Engine::Cloneable<OutofDigsPopup, RefillPopup> {
 public:
  Engine::Ref<Engine::GameObject> watchVideoGroup;
  Engine::Ref<Engine::Text> refillAmountText;
  bool isNeedConfirmBuy = false;
  bool isWatachedAdAllowed = true;
  int32_t capWatchVideo = 3;
  Engine::Ref<EventSystem::TQVTreasureHuntEvent> tqvEvent;

  void OnShow() override;
  void RemapReferences(const Engine::CloneMap& map) override;

  void PopulateUI();
  void CheckWatchVideo();
  void OnRewardSuccess() override;
  void OnResultAddDigs(int32_t count);
  void TrackExtraDigsByWatchAd();
  void TrackExtraDigsByCoins(int32_t cost);
  void OnBuyButtonClick() override;
  void TransactionBuyDigs(int32_t cost);

 protected:
  const char* AdvertPlacement() const override { return "OutOfDigs"; }
  // The purchase question before coins are spent; a test answers it.
  virtual void ConfirmBuy(const std::string& title, const std::string& message, const std::string& button,
                          std::function<void()> onOk);
};

namespace OutofDigsPopupTemplates {
Engine::GameObject* BuildOutofDigsPopup();
void Register(PrefabGroup& group);
}  // namespace OutofDigsPopupTemplates

}  // namespace Harrowind::TQV
