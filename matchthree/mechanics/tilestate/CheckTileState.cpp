#include "matchthree/mechanics/tilestate/CheckTileState.h"

#include "matchthree/board/board/BoardMessages.h"
#include "matchthree/board/views/TileController.h"
#include "platform/engine/Debug.h"
#include "platform/rx/MessageBroker.h"

namespace Harrowind::TQV::MatchThree {

void CheckTileState::Start() {
  if (!tileController) tileController = GetComponent<TileController>();
  // Every pooled view hears each idle frame: the view is held by the subscription itself, which
  // ends with this component, so the check goes straight to it.
  Rx::MessageBroker::Default()
      .Receive<BoardIdle>()
      .Subscribe([view = tileController](const BoardIdle&) { Check(view.get()); })
      .AddTo(this);
}

void CheckTileState::OnBoardIdle() { Check(tileController.get()); }

void CheckTileState::Check(TileController* view) {
  if (view == nullptr || !view->TerminatedTime || *view->TerminatedTime <= 0.0f || view->IsDestroying) return;
  Engine::Debug::Log("Destroyed missing tile");
  view->SetTrigger(TileController::Parameter::Destroy);
}

}  // namespace Harrowind::TQV::MatchThree
