#pragma once
// The "really quit?" popups of a running level. LevelQuitConfirmationPopup carries the lose-event
// warning and is opened by the in-level settings and the back key; QuitConformationPopup is the
// plain form without it.
#include <functional>
#include <string>

#include "platform/engine/Ref.h"
#include "platform/engine/anim/Animator.h"
#include "platform/engine/ui/Button.h"
#include "ui/framework/popups/AnimatorClosedPopup.h"
#include "ui/framework/popups/UIBasePopup.h"
#include "ui/level/loss/LoseEventPanel.h"

namespace Harrowind::TQV {

class LevelQuitConfirmationPopup : public AnimatorClosedPopup {
 public:
  Engine::Ref<Engine::Button> quitButton;
  Engine::Ref<LoseEventPanel> loseEventPanel;

  void OnShow() override;
  void CloseButtonListner(Engine::Button* button, bool add) override;
  void OnQuitClick();
};

class QuitConformationPopup : public AnimatorClosedPopup {
 public:
  Engine::Ref<Engine::Button> quitButton;
  bool quitRequested = false;

  void OnShow() override;
  void CloseButtonListner(Engine::Button* button, bool add) override;
  void OnLevelQuit();
  void DestroyPanel() override;
};

// Sets the legacy screens' quit flag, which level play handles in its next frame.
void RequestLevelQuit();

}  // namespace Harrowind::TQV
