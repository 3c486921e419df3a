/*
 * Connects the fill bar on its own object to two action nodes, from Awake until OnDestroy.
 */
#include "ui/framework/actions/ProgressFillBarDeliverAction.h"

namespace Harrowind::TQV {

void ProgressFillBarDeliverAction::Awake() {
  fillBar = GetComponent<ProgressFillBar>();
  if (!fillBar) return;
  moving_ = fillBar->onEventUpdated.Add([this] {
    // Looked up at each report, so the node may be assigned after Awake.
    if (OnMovingAction) OnMovingAction->ExecuteInvoke();
  });
  moved_ = fillBar->onEventCompleted.Add([this] {
    if (OnMovedAction) OnMovedAction->ExecuteInvoke();
  });
}

void ProgressFillBarDeliverAction::OnDestroy() {
  if (!fillBar) return;
  // The handlers capture this, so they must not outlive it.
  fillBar->onEventUpdated.Remove(moving_);
  fillBar->onEventCompleted.Remove(moved_);
}

}  // namespace Harrowind::TQV
