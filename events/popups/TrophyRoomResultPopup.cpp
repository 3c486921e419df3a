/*
 * Funnels the button, the back action and calls by name into CloseAnimation, which plays the clip
 * and ends in ClosePopup.
 */
#include "events/popups/TrophyRoomResultPopup.h"

#include "matchthree/play/MatchThreeGame.h"
#include "ui/framework/popups/CloseThroughAnimator.h"

namespace Harrowind::TQV {

void TrophyRoomResultPopup::CloseButtonListner(Engine::Button* button, bool add) {
  if (button != nullptr && add) button->onClick.AddListener([this] { CloseAnimation(); });
}

std::function<void()> TrophyRoomResultPopup::MethodByName(const std::string& name) {
  if (name == Const_CloseAnimation) return [this] { CloseAnimation(); };
  return UIBasePopup::MethodByName(name);
}

void TrophyRoomResultPopup::CloseAnimation() {
  // MethodByName answers to this same name, so a close that was put off can come back here.
  if (TryDelayedClose(Const_CloseAnimation, -1.0f, true)) return;
  CloseThroughAnimator(baseAnimator.get(), [this] { ClosePopup(); });
}

void TrophyRoomResultPopup::ClosePopup() {
  // A second close would repeat the listener and the return to the map.
  if (closed_) return;
  closed_ = true;
  if (argBundle)
    if (const auto onClose = argBundle->GetListner("OnClose")) onClose(*argBundle);
  // Asked while the popup is still open, acted on after the base close.
  const bool toMap = ReturnsToMap();
  UIBasePopup::ClosePopup();
  using MatchThree::MatchThreeGame;
  if (toMap) MatchThreeGame::ReturnToMap(MatchThreeGame::ExitGame::Win);
}

}  // namespace Harrowind::TQV
