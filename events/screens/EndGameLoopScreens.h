#pragma once
// The end-game loop's screens: its info popup (title, time left, every tier's prize) whose play
// and close buttons both lead into the loop; the exit popup that tells a player of earlier
// content that new levels wait, and its quit confirmation, which asks the loop to exit; the
// celebration after a whole loop; and the confirmation of leaving the loop's habitat.
#include <functional>
#include <memory>
#include <string>

#include "events/screens/EventClosingPopup.h"
#include "events/screens/PrizeBanner.h"
#include "foundation/core/PrefabGroup.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"
#include "platform/engine/anim/Animator.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/Text.h"
#include "ui/framework/actions/ActionNodeContainer.h"
#include "ui/framework/popups/UIBasePopup.h"
#include "ui/framework/widgets/TimerPanel.h"

namespace Harrowind::TQV {

namespace EventSystem {
class TQVBaseEvent;
}

// The close the loop's popups share: a delayed close, the "Close" trigger on each ask, then the
// end step once, which calls "OnClose" with the bundle.
class EndGameLoopPopupBase : public EventClosingPopup {
 protected:
  static EventSystem::TQVBaseEvent* Loop();
  void OnDismiss() override { CallOnClose(); }
  bool ReplaysClose() const override { return true; }
};

class EndGameLoopInfoPopup : public EndGameLoopPopupBase {
 public:
  Engine::Ref<Engine::Button> playButton;
  Engine::Ref<Engine::Text> Title;
  Engine::Ref<Engine::Text> Desc;
  Engine::Ref<UI::TimerPanel> timerPanel;
  Engine::Ref<PrizeBanner> prizeBanner;
  EventSystem::TQVBaseEvent* tqvEvent() const { return Loop(); }

  void OnShow() override;
  void CloseButtonListner(Engine::Button* button, bool add) override;
  void OnPlayClick();
};

class EndGameLoopExitPopup : public EndGameLoopPopupBase {
 public:
  Engine::Ref<Engine::Button> playNewContentButton;

  static constexpr const char* QuitConfirmPopup = "Harrowind.TQV.EndGameLoopQuitConfirmPopup";
  // "EGLExit_" and the cap; "EGLExit_Leg" for a cap below 1.
  static std::string ContentKey(int32_t savedLevelCap);
  // The loop's saved "cap"; -1 without one.
  static int32_t SavedLevelCap();

  void OnShow() override;
  void CloseButtonListner(Engine::Button* button, bool add) override;
  void OnPlayNewContentClick();
};

class EndGameLoopQuitConfirmPopup : public EndGameLoopPopupBase {
 public:
  Engine::Ref<Engine::Button> quitButton;

  void OnShow() override;
  void CloseButtonListner(Engine::Button* button, bool add) override;
  void OnQuitPressed();
};

class ExitToMainMenuPopup : public EndGameLoopPopupBase {
 public:
  Engine::Ref<Engine::Button> quitButton;

  void OnShow() override;
  void CloseButtonListner(Engine::Button* button, bool add) override;
  void OnQuit();

 protected:
  void OnDismiss() override {}  // calls no "OnClose"
};

class EndGameMushroomScreen : public UISystem::UIBasePopup {
 public:
  Engine::Ref<Engine::Animator> baseAnimator;
  std::shared_ptr<PrefabGroup> templates;  // holds "FxCanvas"
  Engine::Ref<ActionNodeContainer> container;  // "open", "flying mushroom", "flying down"
  Engine::Ref<Engine::GameObject> fxCanvas;

  void OnShow() override {}
  // The close button continues; the back key presses it.
  void CloseButtonListner(Engine::Button* button, bool add) override;
  void ClosePopupClicked() override;
  void OnClickedContinue();

 protected:
  void Start() override;

 private:
  void EndStep();
  void CloseStep();
  bool closed_ = false;
};

}  // namespace Harrowind::TQV
