/*
 * Keeps the callback from showing until hiding, then runs it while both flags still hold their
 * values.
 */
#include "session/hub/PlainLoadingView.h"

#include <string>
#include <utility>

#include "platform/engine/SceneManager.h"

void PlainLoadingView::ShowLoadingScreen(bool gameReload, std::function<void()> callbackHidden) {
  callbackHidden_ = std::move(callbackHidden);
  showing_ = true;
  const std::string active = Engine::SceneManager::GetActiveScene().name();
  tipActive_ = !gameReload && (active == "WorldMap" || active == "MatchThree" || active == "MiniGame");
}

void PlainLoadingView::HideLoadingScreen() {
  // The member is emptied before the call, so a second hide without another show calls nothing.
  auto callback = std::exchange(callbackHidden_, nullptr);
  if (callback) callback();
  showing_ = false;
  tipActive_ = false;
}
