/*
 * Builds a column of tower floors from a template, then keeps three things matched to a level: the
 * progress on its floor, the climber's place on that floor's bar and the scroll offset. A level is
 * found by counting the children of Tower, so BuildTower has to run before the updates and the
 * child order must stay as it leaves it. UpdateTower drives all three parts, for the first
 * placement as well as for the delayed advance after a won level.
 */
#include "events/screens/MordquillTowerView.h"

#include <string>
#include <utility>

#include "foundation/view/ScrollRectExtensions.h"
#include "platform/engine/Debug.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"
#include "platform/engine/ui/Canvas.h"
#include "platform/rx/MessageBroker.h"
#include "platform/tween/UiShortcuts.h"

namespace Harrowind::TQV {

void MordquillTowerView::RemapReferences(const Engine::CloneMap& map) {
  map.Remap(Tower, towerChild, towerEnd, scrollRect, dwimbleIcon);
}

// The floor count is an integer division: a maxStep of 23 gives four floors, set up from levels 0,
// 5, 10 and 15. Floors are added and not replaced, so call it once per view.
void MordquillTowerView::BuildTower(int32_t maxStep, const std::vector<int32_t>& smallWins, int32_t currStep) {
  if (!Tower) return;
  if (maxStep >= 5 && towerChild) {
    for (int32_t i = 0; i < maxStep / 5; ++i) {
      Engine::GameObject* made = Engine::Object::Instantiate(towerChild->gameObject(), Tower.get());
      if (made == nullptr) continue;
      made->transform()->SetParent(Tower.get(), false);
      // Appending each floor keeps them in ascending order, which StepChild counts on; the top
      // piece is moved behind them after the loop for the same reason.
      made->transform()->SetAsLastSibling();
      made->SetActive(true);
      made->name = "Mordquill_Tower_" + std::to_string(i);
      if (auto* step = made->GetComponent<MordquillTowerStep>()) step->Setup(5 * i, 5, smallWins, currStep);
    }
  }
  if (towerEnd) towerEnd->SetAsLastSibling();
  UpdateTower(currStep, 0.1f, nullptr);
}

// The seconds time only the climber's move, and the callback travels with that move; the scroll
// jumps at once.
void MordquillTowerView::UpdateTower(int32_t step, float seconds, std::function<void()> callback) {
  UpdateTowerProgress(step, seconds);
  UpdateDwimblePosition(step, seconds, std::move(callback));
  ScrollToLevel(step, 0.0f, false);
}

Engine::Transform* MordquillTowerView::StepChild(int32_t level, int32_t& index) const {
  Engine::Debug::Log("Setting for " + std::to_string(level));
  // The 2 skips the fixed children below the first floor: with five levels per step, level 7 gives
  // 7 / 5 + 2 = 3, the second floor. The index is written even when null is returned, so callers
  // may use it in their logs.
  index = level / levelsPerStep + 2;
  if (!Tower || index < 0 || index >= Tower->childCount()) {
    Engine::Debug::LogWarning("Invalid step index for level: " + std::to_string(level));
    return nullptr;
  }
  return Tower->GetChild(index);
}

void MordquillTowerView::UpdateTowerProgress(int32_t level, float) {
  int32_t index = 0;
  if (Engine::Transform* child = StepChild(level, index))
    if (auto* step = child->gameObject()->GetComponent<MordquillTowerStep>()) step->SetProgress(level, 0.1f);
}

void MordquillTowerView::UpdateDwimblePosition(int32_t level, float seconds, std::function<void()> callback) {
  int32_t index = 0;
  Engine::Transform* child = StepChild(level, index);
  auto* step = child != nullptr ? child->gameObject()->GetComponent<MordquillTowerStep>() : nullptr;
  Engine::Image* bar = step != nullptr ? step->progressBar.get() : nullptr;
  if (child != nullptr && bar == nullptr) Engine::Debug::LogWarning("No progress bar found in step: " + std::to_string(index));
  if (bar == nullptr || !dwimbleIcon) {
    if (callback) callback();
    return;
  }
  Engine::RectTransform* barRect = bar->rectTransform();
  // Keeping the world position lets the climber start the move from where it stands, while the
  // target below is measured in the bar's own parent.
  dwimbleIcon->SetParent(barRect->parent(), true);
  // The climber's height is the filled part of the bar: a bar at 10, 200 high and filled to 0.4,
  // gives 10 + 80 = 90.
  const float y = barRect->anchoredPosition().y + barRect->rect().height * bar->fillAmount();
  Engine::Animator* animator = dwimbleIcon->gameObject()->GetComponent<Engine::Animator>();
  if (animator) animator->SetTrigger("Play");
  const Engine::Ref<Engine::Animator> held(animator);
  Tweening::DOAnchorPos(dwimbleIcon.get(), {740.0f, y}, seconds)
      .SetEase(Tweening::Ease::OutQuad)
      .OnComplete([held, callback = std::move(callback)] {
        // The animator is tested after the callback because it may be gone by then, and it is null
        // from the start when the icon has none.
        if (callback) callback();
        if (held) held->SetTrigger("Play");
      });
  Engine::Canvas::ForceUpdateCanvases();
}

void MordquillTowerView::ScrollToLevel(int32_t level, float, bool) {
  if (!Tower) return;
  // With five levels per step, levels 0 to 3 show child 0, levels 4 to 8 child 2 and level 9 child
  // 3. The view thus moves to a floor when its last level is reached, while StepChild already
  // gives child 3 for level 5.
  const int32_t q = (level + 1) / levelsPerStep;
  const int32_t target = q >= 1 ? q + 1 : 0;
  if (target < Tower->childCount()) Scroll(Tower->GetChild(target)->gameObject()->GetComponent<Engine::RectTransform>());
}

void MordquillTowerView::Scroll(Engine::RectTransform* item) {
  if (item == nullptr || !scrollRect || !scrollRect->content) return;
  Engine::Debug::Log("scrollFor " + item->gameObject()->name);
  // Leftover scroll velocity would otherwise carry the content away from the position set below.
  scrollRect->StopMovement();
  Engine::Vector2 target = ScrollRectExtensions::GetSnapToPositionToBringChildIntoView(scrollRect.get(), item);
  // The snap puts the item's centre on the viewport's top edge, where the content hangs from;
  // half the viewport's height lower brings it to the middle of the view.
  if (scrollRect->viewport) target.y -= scrollRect->viewport->rect().height / 2.0f;
  scrollRect->content->SetAnchoredPosition(target);
}

void MordquillTowerView::ScheduleCheckSmallWin(bool nextStep, Climb climb, std::function<void()> onMoved) {
  if (!nextStep) return;
  Invoke([this, climb = std::move(climb), onMoved = std::move(onMoved)] {
    // The climb is advanced before currStep is read, so the floors and the climber are given the
    // new level.
    if (!climb.increaseStep || !climb.increaseStep()) return;
    const int32_t step = climb.currStep ? climb.currStep() : 0;
    Rx::MessageBroker::Default().Publish(MordquillTowerStep::RefreshTowerStep{step});
    UpdateTower(step, 1.0f, onMoved);
  }, 1.0f);
}

}  // namespace Harrowind::TQV
