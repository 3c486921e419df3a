#pragma once
// The picture with the progress bar and loading tips shown during a scene change. The legacy
// screen layer's loading screen is the one the game registers; PlainLoadingView keeps the same
// rules where the session runs without that layer.
#include <functional>

class ILoadingView {
 public:
  virtual ~ILoadingView() = default;
  // Shows the view; callbackHidden runs (once) when it is hidden.
  virtual void ShowLoadingScreen(bool gameReload, std::function<void()> callbackHidden) = 0;
  virtual void HideLoadingScreen() = 0;
  // A loading tip is showing.
  virtual bool tipActive() const = 0;
};
