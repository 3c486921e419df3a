#pragma once
// The settings opened inside a level or a mini-game: music, sound effects, hints and tutorial
// skipping (each stored at the click), the account line, player support, and the way out: from
// a level to the quit confirmation, from a mini-game straight to the map ("MiniGame" = 1).
#include <functional>
#include <string>

#include "platform/engine/Ref.h"
#include "platform/engine/anim/Animator.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/Text.h"
#include "ui/framework/popups/AnimatorClosedPopup.h"
#include "ui/framework/popups/UIBasePopup.h"

namespace Harrowind::TQV {

class LevelSettingsPopup : public AnimatorClosedPopup {
 public:
  Engine::Ref<Engine::Button> musicButton;
  Engine::Ref<Engine::Button> soundButton;
  Engine::Ref<Engine::Button> hintButton;
  Engine::Ref<Engine::Button> tutorialButton;
  Engine::Ref<Engine::Button> exitButton;
  Engine::Ref<Engine::Button> exitMiniGameButton;
  Engine::Ref<Engine::Text> accountInfo;
  Engine::Ref<Engine::Button> getSupporButton;

  void OnShow() override;
  void CloseButtonListner(Engine::Button* button, bool add) override;

  void OnMusicClick();
  void OnSoundClick();
  void OnHintClick();
  void OnTutorialClick();
  void OnExitClick();
  void OnExitMiniGameClick();
  void SetMusicToggle(bool on);
  void SetSoundToggle(bool on);
  void SetHintToggle(bool on);
  void SetTutorialToggle(bool on);

 private:
  void InitializePopup();
};

}  // namespace Harrowind::TQV
