#pragma once
// The follow-up of the advert booster offer: one more advert for the rare reward. Its first face
// offers the advert; a watched advert calls "RewardSuccess" with the advert's result and turns the
// popup to its reward face until the player closes it.
#include <functional>

#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"
#include "platform/engine/anim/Animator.h"
#include "platform/engine/ui/Button.h"
#include "session/hub/ArgBundle.h"
#include "ui/framework/popups/UIBasePopup.h"

namespace Harrowind::TQV {

class GetMoreBooster : public UISystem::UIBasePopup {
 public:
  Engine::Ref<Engine::Animator> baseAnimator;
  Engine::Ref<Engine::GameObject> Reward1Content, Reward2Content;
  Engine::Ref<Engine::Button> claimButton, claimButton2, closeButton2;
  Engine::Ref<Engine::Button> watchVideo;
  std::function<void(const ArgBundle&)> RewardSuccessCallback;

  void OnShow() override;
  void CloseButtonListner(Engine::Button* button, bool add) override;

  void PopulateUI();
  void OnWatch();
  void OnWatchVideoClick();
  void OnRewardSuccess(const ArgBundle& result);
  void OnRewardFailure(const ArgBundle& result);
  void OnKeepPlaying() { CloseAnimation(); }
  void CloseAnimation();
  void DestroyPanel() { UIBasePopup::ClosePopupClicked(); }
  std::function<void()> MethodByName(const std::string& name) override;
};

}  // namespace Harrowind::TQV
