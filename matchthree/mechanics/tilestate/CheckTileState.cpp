#include "matchthree/mechanics/tilestate/CheckTileState.h"

#include "matchthree/board/board/BoardMessages.h"
#include "matchthree/board/views/TileController.h"
#include "platform/engine/Debug.h"
#include "platform/rx/MessageBroker.h"

namespace Harrowind::TQV::MatchThree {

void CheckTileState::Start() {
  if (!tileController) tileController = GetComponent<TileController>();
  Engine::Ref<CheckTileState> self(this);
  Rx::MessageBroker::Default()
      .Receive<BoardIdle>()
      .Subscribe([self](const BoardIdle&) {
        if (CheckTileState* check = self.get()) check->OnBoardIdle();
      })
      .AddTo(this);
}

void CheckTileState::OnBoardIdle() {
  TileController* view = tileController.get();
  if (view == nullptr || !view->TerminatedTime || *view->TerminatedTime <= 0.0f || view->IsDestroying) return;
  Engine::Debug::Log("Destroyed missing tile");
  view->SetTrigger(TileController::Parameter::Destroy);
}

}  // namespace Harrowind::TQV::MatchThree
