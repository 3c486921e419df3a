#include "events/screens/EventClosingPopup.h"

#include "ui/framework/popups/CloseThroughAnimator.h"

namespace Harrowind::TQV {

void EventClosingPopup::RemapReferences(const Engine::CloneMap& map) {
  UIBasePopup::RemapReferences(map);
  map.Remap(baseAnimator);
}

void EventClosingPopup::CloseButtonListner(Engine::Button* button, bool add) {
  if (button != nullptr && add) button->onClick.AddListener([this] { CloseAnimation(); });
}

void EventClosingPopup::CloseAnimation() {
  if (closed_ && !ReplaysClose()) return;
  if (TryDelayedClose(Const_CloseAnimation, -1.0f, true)) return;
  CloseThroughAnimator(baseAnimator.get(), [this] { DestroyPanel(); });
}

void EventClosingPopup::DestroyPanel() {
  if (closed_) return;
  closed_ = true;
  OnDismiss();
  UIBasePopup::ClosePopupClicked();
}

void EventClosingPopup::DismissSilently() {
  closed_ = true;
  UIBasePopup::ClosePopupClicked();
}

std::function<void()> EventClosingPopup::MethodByName(const std::string& name) {
  if (name == Const_CloseAnimation) return [this] { CloseAnimation(); };
  if (name == "DestroyPanel") return [this] { DestroyPanel(); };
  return UIBasePopup::MethodByName(name);
}

void EventClosingPopup::CallOnClose() {
  if (argBundle)
    if (const auto onClose = argBundle->GetListner("OnClose")) onClose(*argBundle);
}

}  // namespace Harrowind::TQV
