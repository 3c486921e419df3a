#pragma once
// The last chance of a level out of moves: extra moves for coins at a price that rises with each
// purchase in the attempt, a video for the prize wheel, or giving up. Closing warns first of the
// missing goals and of what the lose-event panel lists; only a later close gives the level up
// (the quit flag of the legacy screens, which level play handles). The purchase itself is level
// play's, through the bundle's "OnPurchase" listener.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "matchthree/board/cells/LevelEnums.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"
#include "platform/engine/anim/Animator.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/Text.h"
#include "platform/rx/Disposable.h"
#include "ui/framework/popups/AnimatorClosedPopup.h"
#include "ui/framework/popups/UIBasePopup.h"
#include "ui/level/loss/LoseEventPanel.h"

namespace Harrowind::TQV {

class OutofMovesPopup : public AnimatorClosedPopup {
 public:
  static constexpr int32_t DefaultCost = 1500;

  Engine::Ref<Engine::Button> playOnButton;
  Engine::Ref<Engine::Button> watchVideoButton;
  Engine::Ref<Engine::GameObject> WatchVideoObject;
  Engine::Ref<Engine::Text> costText;
  Engine::Ref<Engine::Text> coinsBalanceText;
  std::vector<Engine::Ref<Engine::GameObject>> extramovesImages;
  int32_t ExtraMovesCount = 0;
  int32_t ExtraMovesCost = DefaultCost;
  Engine::Ref<Engine::GameObject> regularLevelBanner, hardLevelBanner, superHardLevelBanner;
  Engine::Ref<Engine::GameObject> WarningBanner;
  Engine::Ref<Engine::GameObject> currentBanner;
  Engine::Ref<Engine::GameObject> regularPlayText, hardPlayText, superHardPlayText;
  // The goals still missing (the elder's alert).
  Engine::Ref<Engine::GameObject> targetsPanel;
  Engine::Ref<LoseEventPanel> loseEventPanel;
  Engine::Ref<Engine::Text> bannerText;
  int32_t minFailCounter = 1;
  int32_t maxFailCounter = 1;
  bool shownEldermossDwimbleAlert = false;

  void OnShow() override;
  void CloseButtonListner(Engine::Button* button, bool add) override;
  void CloseOnBackButton() override;

  void OnContinueClick();
  void OnWatchVideoClick();
  void OnRewardSuccess();
  void OnRewardFailure();
  // Whether the watch-video offer shows, from the fail window and the video counts.
  bool CheckWatchVideoCounter();
  void GetMaxAndMinFailCounter();
  bool ShowEldermossDwimbleAlertPopup();
  bool ShowLoseEventConfirm();
  void CloseAndQuiteLevel();

 private:
  // The offer index clamped to the price table; -1 for an empty table.
  int32_t ClampedOfferIndex(int32_t index) const;
  void AssaignBannerTitle(::ELevelDifficulty difficulty);
  void OnCloseClick();

  Rx::Disposable coinsSubscription_;
};

}  // namespace Harrowind::TQV
