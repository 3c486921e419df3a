#pragma once
// The villain tower's level-start popup: the regular level preview with the event's title, time
// left and splash, and a drawing of the whole tower (one step widget per floor of five levels,
// the top piece last) with the climber on the current level. Opened after a won tower level
// ("nextStep"), it advances the tower one step a second after opening, moves the climber up and
// then pays the small win that went with the step. Closing it asks the tower to quit its level.
//
// The floors' step widgets are reached through `stepHooks`, so the tower's own step class can be
// plugged in where the scene is put together; the defaults drive `TowerFloor`.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "events/kinds/TQVMordquillTowerEvent.h"
#include "foundation/assets/SpritesContainer.h"
#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"
#include "platform/engine/anim/Animator.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/engine/ui/ScrollRect.h"
#include "platform/engine/ui/Text.h"
#include "ui/framework/widgets/TimerPanel.h"
#include "ui/level/start/LevelStartPopup.h"

namespace Harrowind::TQV {

// One floor of the tower drawing: a bar that fills with the floor's won levels.
class TowerFloor : public Engine::MonoBehaviour {
 public:
  Engine::Ref<Engine::Image> progressBar;  // filled from the bottom
  Engine::Ref<Engine::Text> label;
  int32_t baseLevel = 0;
  int32_t levels = 5;

  std::unique_ptr<Engine::Component> Clone() const override { return std::make_unique<TowerFloor>(*this); }
  void RemapReferences(const Engine::CloneMap& map) override;

  void Setup(int32_t base, int32_t count, int32_t currStep);
  void SetProgress(int32_t level);
};

class MordquillTowerLevelStartPopup : public LevelStartPopup {
 public:
  // What the tower drawing asks of a floor's step widget.
  struct TowerStepHooks {
    std::function<void(Engine::GameObject& step, int32_t baseLevel, int32_t levels, std::vector<int32_t> smallWins,
                       int32_t currStep)>
        Setup;
    // False when the object carries no step widget (the top piece).
    std::function<bool(Engine::GameObject& step, int32_t level, float seconds)> SetProgress;
    // Null when the object has no step widget or the widget no bar.
    std::function<Engine::Image*(Engine::GameObject& step)> ProgressBar;
    // Tells every step widget the step the tower has reached.
    std::function<void(int32_t currentStep)> RefreshTowerStep;
  };
  static TowerStepHooks stepHooks;
  static TowerStepHooks DefaultStepHooks();

  // Set in the template.
  Engine::Ref<Engine::Button> infoButton;
  Engine::Ref<EventSystem::TQVMordquillTowerEvent> tqvEvent;
  Engine::Ref<Engine::Image> eventSplash;
  std::shared_ptr<SpritesContainer> splashGroup;
  Engine::Ref<UI::TimerPanel> timerPanel;
  Engine::Ref<Engine::RectTransform> Tower;
  // Builds one floor's step widget.
  std::function<Engine::GameObject*()> towerChild;
  Engine::Ref<Engine::RectTransform> towerEnd;
  Engine::Ref<Engine::ScrollRect> scrollRect;
  int32_t levelsPerStep = 5;
  Engine::Ref<Engine::RectTransform> dwimbleIcon;
  Engine::Ref<Engine::Animator> dwimbleAnimator;
  float climberX = 740.0f;  // the climber's x beside the bars

  void OnShow() override;
  void CloseButtonListner(Engine::Button* button, bool add) override;
  void InitializePopup() override;
  void OnPlayClick() override;
  void OnLoadLevelComplete(bool success, MatchThree::LevelData& level) override;

  std::string Title() const;
  void QuitEventLevel();
  void ShowSmallWinAnimation();
  void CheckSmallWin();
  void BuildTower();
  void UpdateTower(int32_t step, float seconds, std::function<void()> callback);
  void UpdateTowerProgress(int32_t level, float seconds);
  void UpdateDwimblePosition(int32_t level, float seconds, std::function<void()> callback);
  void ScrollToLevel(int32_t level, float duration, bool centerStep);
  void Scroll(Engine::RectTransform* item);

 private:
  Engine::GameObject* StepAt(int32_t level) const;
};

}  // namespace Harrowind::TQV
