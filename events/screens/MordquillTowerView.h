#pragma once
// The drawing of the villain's tower that its level-start popup shows: two fixed parts at the
// foot, one floor per five tower levels (levels past the last full floor get none), the top piece,
// the climber on the bar of the floor of the current level, and the scroll that keeps that floor
// in view. After a won level the popup asks it, 1 s after opening, to advance the climb and move
// the climber up in one second, then to pay the small win.
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "events/screens/MordquillTowerStep.h"
#include "platform/engine/Cloneable.h"
#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Transform.h"
#include "platform/engine/anim/Animator.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/engine/ui/ScrollRect.h"

namespace Harrowind::TQV {

class MordquillTowerView : public Engine::Cloneable<MordquillTowerView, Engine::MonoBehaviour> {
 public:
  // What the view asks of the tower event, which stands above the screens. `increaseStep` answers
  // false when there is no climb any more (the popup let go of its event while closing): then
  // nothing moves and nothing is paid.
  struct Climb {
    std::function<int32_t()> currStep;
    std::function<bool()> increaseStep;
  };

  Engine::Ref<Engine::RectTransform> Tower;
  Engine::Ref<MordquillTowerStep> towerChild;  // the floor's template
  Engine::Ref<Engine::Transform> towerEnd;
  Engine::Ref<Engine::ScrollRect> scrollRect;
  int32_t levelsPerStep = 5;
  Engine::Ref<Engine::RectTransform> dwimbleIcon;

  void RemapReferences(const Engine::CloneMap& map) override;

  void BuildTower(int32_t maxStep, const std::vector<int32_t>& smallWins, int32_t currStep);
  void UpdateTower(int32_t step, float seconds, std::function<void()> callback);
  void UpdateTowerProgress(int32_t level, float seconds);
  // The climber onto the bar of the level's floor. Past the last full floor there is no bar: the
  // climber stays, and the callback still runs so that the small win there is paid.
  void UpdateDwimblePosition(int32_t level, float seconds, std::function<void()> callback);
  void ScrollToLevel(int32_t level, float duration = 0.0f, bool centerStep = false);
  void Scroll(Engine::RectTransform* item);
  // One second from now, when the popup follows a won level: advance the climb, open the jars
  // reached, move the climber up in one second and then run `onMoved`.
  void ScheduleCheckSmallWin(bool nextStep, Climb climb, std::function<void()> onMoved);

 private:
  // The child holding the tower level; null outside the tower (logged).
  Engine::Transform* StepChild(int32_t level, int32_t& index) const;
};

}  // namespace Harrowind::TQV
