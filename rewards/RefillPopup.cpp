/*
 * Carries the behaviour shared by the refill popups: binding the two buttons, asking for a
 * rewarded advert and closing by animation. Clicks go to OnBuyButtonClick or to the advert port,
 * which answers through OnRewardSuccess or OnRewardFailure; the derived class decides what a
 * purchase or a reward gives.
 */
#include "rewards/RefillPopup.h"

#include "session/hub/AudioData.h"
#include "session/hub/GameData.h"
#include "session/ports/AdvertsPort.h"
#include "ui/framework/popups/UIPopupManager.h"

namespace Harrowind::TQV {

void RefillPopup::RemapReferences(const Engine::CloneMap& map) {
  map.Remap(baseAnimator, buyButton, watchVideoButton, watchVideoDisabledButton, refillCostText, timerCounter,
            currentLiveText);
}

void RefillPopup::BindButtons() {
  if (buyButton) {
    // Clearing first keeps repeated calls from stacking listeners, which would make one click buy
    // twice. It also drops listeners added elsewhere, so extra ones must be attached after this
    // call.
    buyButton->onClick.RemoveAllListeners();
    buyButton->onClick.AddListener([this] { OnBuyButtonClick(); });
  }
  if (watchVideoButton) {
    watchVideoButton->onClick.RemoveAllListeners();
    watchVideoButton->onClick.AddListener([this] { OnWatchVideoButtonClick(false); });
  }
}

void RefillPopup::PlayButtonSound() {
  GameData* hub = GameData::Instance();
  if (hub != nullptr && hub->AudioClips) hub->AudioClips->PlaySound(EAudioClips::Audio_Button);
}

void RefillPopup::OnWatchVideoButtonClick(bool) {
  PlayButtonSound();
  OnWatchVideoClick();
}

void RefillPopup::OnWatchVideoClick() {
  // The placement comes from the derived class, so each popup asks for its own advert while
  // sharing this path.
  Ports::Adverts().WatchForReward(AdvertPlacement(), ClassName(), *this, &RefillPopup::OnRewardSuccess, &RefillPopup::OnRewardFailure);
}

void RefillPopup::OnRewardFailure() {
  if (UISystem::UIPopupManager* popups = UISystem::UIPopupManager::Current())
    popups->ShowPopup("Harrowind.TQV.NoAdAvailablePopup", nullptr, std::make_shared<ArgBundle>(), false);
}

void RefillPopup::CloseAnimation() { CloseWithAnimation(baseAnimator.get()); }

void RefillPopup::DestroyPanel() { UISystem::UIBasePopup::ClosePopupClicked(); }

void RefillPopup::CloseButtonListner(Engine::Button* button, bool add) {
  if (button != nullptr && add) button->onClick.AddListener([this] { CloseAnimation(); });
}

std::function<void()> RefillPopup::MethodByName(const std::string& name) {
  // Turns a method's name into a call on this popup. Names not known here go on to the base class,
  // so a derived popup that adds its own should fall back to this one.
  if (name == Const_CloseAnimation) return [this] { CloseAnimation(); };
  if (name == "DestroyPanel") return [this] { DestroyPanel(); };
  return UISystem::UIBasePopup::MethodByName(name);
}

}  // namespace Harrowind::TQV
