#include "matchthree/mechanics/tilestate/TileStateViews.h"

#include "matchthree/board/views/TileController.h"
#include "matchthree/mechanics/tilestate/CheckTileState.h"
#include "matchthree/mechanics/tilestate/ChocolatePie.h"
#include "matchthree/mechanics/tilestate/Logcar.h"
#include "platform/engine/GameObject.h"

namespace Harrowind::TQV::MatchThree {
namespace {

bool IsLogcar(EBlockType type) { return type >= EBlockType::Logcar && type <= EBlockType::LogcarPurple; }

// Binds at once, so a hit before the first frame already finds its block; a reused view binds anew.
template <typename T>
void Attach(Engine::GameObject& go) {
  T* present = go.GetComponent<T>();
  if (present == nullptr) present = go.AddComponent<T>();
  present->Bind();
}

}  // namespace

void AttachTileState(TileController& view, EBlockType type) {
  Engine::GameObject& go = *view.gameObject();
  if (go.GetComponent<CheckTileState>() == nullptr) go.AddComponent<CheckTileState>();
  if (IsLogcar(type)) Attach<Logcar>(go);
  if (type == EBlockType::ChocolatePie) Attach<ChocolatePie>(go);
}

}  // namespace Harrowind::TQV::MatchThree
