/*
 * Fills the panel from its caller and sends both the play-on button and the close button to the
 * same animated close.
 */
#include "ui/framework/popups/LockedItemPopup.h"

#include <utility>

void LockedItemPopup::OnShow() {
  if (baseAnimator) baseAnimator->SetTrigger("Open");
  // The flag outlasts a showing, so a second OnShow adds no second listener.
  if (playOnButton && !playBound_) {
    playBound_ = true;
    playOnButton->onClick.AddListener([this] { OnPlayOnClick(); });
  }
}

void LockedItemPopup::UpdateHUD(const ArgBundle* bundle, std::shared_ptr<const Engine::Sprite> sprite,
                                bool backgroudFrame) {
  if (description) description->text = bundle != nullptr ? bundle->GetString("Description", "") : "";
  // A null sprite keeps the current icon, whereas a null bundle blanks the description.
  if (icon && sprite) icon->sprite = std::move(sprite);
  if (itemBackground) itemBackground->SetActive(backgroudFrame);
  if (itemFrame) itemFrame->SetActive(backgroudFrame);
}

void LockedItemPopup::CloseButtonListner(Engine::Button* button, bool add) {
  if (button != nullptr && add) button->onClick.AddListener([this] { CloseAnimation(); });
}

std::function<void()> LockedItemPopup::MethodByName(const std::string& name) {
  if (name == Const_CloseAnimation) return [this] { CloseAnimation(); };
  return UIBasePopup::MethodByName(name);
}
