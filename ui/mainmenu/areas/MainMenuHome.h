#pragma once
// The home tab: once the player holds five keys the play button gives way to the mini-game button
// for the tuning's EndTime hours on the backend's clock, with a countdown; the window's end
// brings the play button back and starts the key collection's cool-down. While the end-game loop
// runs the home buttons move out of the way.
#include <cstdint>
#include <memory>

#include "platform/engine/Cloneable.h"
#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"
#include "platform/engine/ui/Text.h"
#include "ui/framework/widgets/CountdownPanel.h"

namespace Harrowind::TQV {

class MainMenuHome : public Engine::Cloneable<MainMenuHome, Engine::MonoBehaviour> {
 public:
  static constexpr int32_t KeysForMiniGame = 5;
  static constexpr float EndGameLoopButtonsY = -820.0f;

  Engine::Ref<Engine::GameObject> keysPanel;  // slot i is child i; a slot's first child its key mark
  // The live-event screens' TimerPanel, which the world map's scene places.
  Engine::Ref<KTZ::Framework::UI::CountdownPanel> timerPanel;
  Engine::Ref<Engine::Text> timerText;
  Engine::Ref<Engine::GameObject> buttonHoleder;
  Engine::Ref<Engine::GameObject> RowWidgets;


  // True when the mini-game button now stands in place of the play button.
  bool CheckMiniGame();
  // True while a mini-game window is open; opens one at five keys, ends a passed one.
  bool CheckMiniGameTimer();
  void ResetMiniGame();
  void LoadMiniGame();
  void ShowKeysPanel(int32_t keys);

 protected:
  void Awake() override;

 private:
  bool miniGameBound_ = false;
};

class MainMenuBadgeController : public Engine::Cloneable<MainMenuBadgeController, Engine::MonoBehaviour> {
 public:
  Engine::Ref<Engine::GameObject> collectionsTabBadgeContainer;
  Engine::Ref<Engine::GameObject> settingTabBadge;

  void UpdateBadges();

 protected:
  void Awake() override;
  void Start() override { UpdateBadges(); }
};

}  // namespace Harrowind::TQV
