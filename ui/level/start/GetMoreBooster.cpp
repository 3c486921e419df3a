/*
 * Runs the popup that offers one more advert for a reward. OnShow reads the caller's callback and
 * the starting face from the arguments, plays the opening and connects the buttons. The watch
 * button goes through the advert port, which answers with OnRewardSuccess or OnRewardFailure. The
 * other buttons lead to CloseAnimation, which destroys the panel through the animator.
 */
#include "ui/level/start/GetMoreBooster.h"

#include <memory>

#include "foundation/core/TypeName.h"
#include "session/hub/GameManager.h"
#include "session/ports/AdvertsPort.h"
#include "ui/framework/popups/UIPopupManager.h"
#include "session/ports/AudioPort.h"
#include "ui/framework/popups/CloseThroughAnimator.h"

namespace Harrowind::TQV {

void GetMoreBooster::OnShow() {
  if (argBundle) {
    if (auto listener = argBundle->GetListner("RewardSuccess"))
      RewardSuccessCallback = [listener](const ArgBundle& result) { listener(result); };
    // Face 1 shows the offer and 2 the reward: with 1, Reward1Content goes on and Reward2Content
    // off. A missing or different value leaves both as the template set them.
    const int32_t face = argBundle->GetInt("RewardType", 0);
    if (face == 1 || face == 2) {
      if (Reward1Content) Reward1Content->SetActive(face == 1);
      if (Reward2Content) Reward2Content->SetActive(face == 2);
    }
  }
  if (baseAnimator) baseAnimator->SetTrigger("Open");
  PopulateUI();
}

void GetMoreBooster::PopulateUI() {
  for (const auto& button : {claimButton, claimButton2, closeButton2})
    if (button) button->onClick.AddListener([this] { OnKeepPlaying(); });
  if (watchVideo) watchVideo->onClick.AddListener([this] { OnWatch(); });
}

void GetMoreBooster::OnWatch() {
  Ports::Audio().PlayButtonSound();
  OnWatchVideoClick();
}

void GetMoreBooster::OnWatchVideoClick() {
  Ports::Adverts().WatchForReward("GetMoreBoosters", Utilities::FullTypeName<GetMoreBooster>(), *this,
                                   &GetMoreBooster::OnRewardSuccess, &GetMoreBooster::OnRewardFailure);
}

void GetMoreBooster::OnRewardSuccess(const ArgBundle& result) {
  // The caller gets the result first, then the face turns. The popup stays open, so the player
  // still closes it by hand.
  if (RewardSuccessCallback) RewardSuccessCallback(result);
  if (Reward1Content) Reward1Content->SetActive(false);
  if (Reward2Content) Reward2Content->SetActive(true);
}

void GetMoreBooster::OnRewardFailure(const ArgBundle& result) {
  (void)result;
  // Prefers the app's own popup manager and falls back to the shared instance; with neither, the
  // failure passes without a notice. The offer itself stays open.
  UISystem::UIPopupManager* popups = nullptr;
  if (GameManager* app = GameManager::Instance(); app != nullptr && app->popupManager) popups = app->popupManager.get();
  if (popups == nullptr) popups = UISystem::UIPopupManager::Instance();
  if (popups != nullptr) popups->ShowPopup("NoAdAvailablePopup", nullptr, std::make_shared<ArgBundle>(), false);
}

void GetMoreBooster::CloseButtonListner(Engine::Button* button, bool add) {
  if (button != nullptr && add) button->onClick.AddListener([this] { CloseAnimation(); });
}

void GetMoreBooster::CloseAnimation() {
  // True means that the close has been taken over by the delay, so the animation must not start
  // now as well.
  if (TryDelayedClose(Const_CloseAnimation, -1.0f, true)) return;
  CloseThroughAnimator(baseAnimator.get(), [this] { DestroyPanel(); });
}

// Resolves the name handed to TryDelayedClose back to a call; names not known here go to the base
// class.
std::function<void()> GetMoreBooster::MethodByName(const std::string& name) {
  if (name == Const_CloseAnimation) return [this] { CloseAnimation(); };
  return UIBasePopup::MethodByName(name);
}

}  // namespace Harrowind::TQV
