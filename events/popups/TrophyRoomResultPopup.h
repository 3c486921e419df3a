#pragma once
// What the trophy-room popups after a level share: they set themselves up as they show, close
// through their animator's "Close" clip (a delayed close waits its turn) and, once, call their
// opener's "OnClose" as they go; a popup that leaves the level goes back to the map as a win.
#include <functional>
#include <string>

#include "platform/engine/Ref.h"
#include "platform/engine/anim/Animator.h"
#include "platform/engine/ui/Button.h"
#include "ui/framework/popups/UIBasePopup.h"

namespace Harrowind::TQV {

class TrophyRoomResultPopup : public UISystem::UIBasePopup {
 public:
  // Set in the template.
  Engine::Ref<Engine::Animator> baseAnimator;

  void OnShow() override { InitializePopup(); }
  void CloseButtonListner(Engine::Button* button, bool add) override;
  void ClosePopupClicked() override { CloseAnimation(); }
  void ClosePopup() override;
  std::function<void()> MethodByName(const std::string& name) override;

  virtual void InitializePopup() = 0;
  void CloseAnimation();

 protected:
  // Whether closing leaves the level for the map.
  virtual bool ReturnsToMap() const { return false; }

 private:
  bool closed_ = false;
};

}  // namespace Harrowind::TQV
