/*
 * Turns a close press into the close clip and lets DestroyPanel dismiss once; closed_, which
 * DismissSilently sets too, is the guard.
 */
#include "events/screens/EventClosingPopup.h"

namespace Harrowind::TQV {

void EventClosingPopup::RemapReferences(const Engine::CloneMap& map) {
  UIBasePopup::RemapReferences(map);
  map.Remap(baseAnimator);
}

void EventClosingPopup::CloseButtonListner(Engine::Button* button, bool add) {
  if (button != nullptr && add) button->onClick.AddListener([this] { CloseAnimation(); });
}

void EventClosingPopup::DestroyPanel() {
  if (closed_) return;
  closed_ = true;
  OnDismiss();
  // The base call is named because an override of ClosePopupClicked may ask for the close clip
  // again.
  UIBasePopup::ClosePopupClicked();
}

void EventClosingPopup::DismissSilently() {
  closed_ = true;
  UIBasePopup::ClosePopupClicked();
}

void EventClosingPopup::CallOnClose() {
  if (argBundle)
    if (const auto onClose = argBundle->GetListner("OnClose")) onClose(*argBundle);
}

}  // namespace Harrowind::TQV
