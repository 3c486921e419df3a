#pragma once
// The villain tower's level-start popup: the regular level preview with the event's title, time
// left and splash, and a drawing of the whole tower (one step widget per floor of five levels,
// the top piece last) with the climber on the current level. Opened after a won tower level
// ("nextStep"), it advances the tower one step a second after opening, moves the climber up and
// then pays the small win that went with the step. Closing it asks the tower to quit its level.
// The drawing itself is the tower view's; the popup hands it the event's climb.
#include <memory>
#include <string>

#include "events/kinds/TQVMordquillTowerEvent.h"
#include "events/screens/MordquillTowerView.h"
#include "foundation/assets/SpritesContainer.h"
#include "platform/engine/Ref.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/Image.h"
#include "ui/framework/widgets/TimerPanel.h"
#include "events/popups/EventLevelStartShared.h"
#include "ui/level/start/LevelStartPopup.h"

namespace Harrowind::TQV {

class MordquillTowerLevelStartPopup : public EventLevelStart::ClimbStartPopup<EventSystem::TQVMordquillTowerEvent> {
 public:
  // Set in the template.
  Engine::Ref<Engine::Button> infoButton;
  Engine::Ref<Engine::Image> eventSplash;
  std::shared_ptr<SpritesContainer> splashGroup;
  Engine::Ref<UI::TimerPanel> timerPanel;
  // The tower's drawing: its floors, the top piece, the climber and the scroll over them.
  Engine::Ref<MordquillTowerView> towerView;

  void OnShow() override;
  void InitializePopup() override;

  void ShowSmallWinAnimation();
  // After a won level: one second from now the event climbs a step and the climber follows.
  void CheckSmallWin();
  // The tower drawn for the event's levels, small wins and step.
  void BuildTower();
};

}  // namespace Harrowind::TQV
