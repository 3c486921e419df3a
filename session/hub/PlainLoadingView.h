#pragma once
// A loading view that draws nothing but keeps the view's rules: a tip shows when the change is
// not a game reload and starts from "WorldMap", "MatchThree" or "MiniGame".
#include <functional>

#include "session/hub/ILoadingView.h"

class PlainLoadingView : public ILoadingView {
 public:
  void ShowLoadingScreen(bool gameReload, std::function<void()> callbackHidden) override;
  void HideLoadingScreen() override;
  bool tipActive() const override { return tipActive_; }
  bool isShowing() const { return showing_; }

 private:
  std::function<void()> callbackHidden_;
  bool tipActive_ = false;
  bool showing_ = false;
};
