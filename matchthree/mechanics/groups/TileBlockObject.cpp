#include "matchthree/mechanics/groups/TileBlockObject.h"

#include "platform/engine/Debug.h"
#include "platform/system/Format.h"

namespace Harrowind::TQV::MatchThree {

TileBlockObject::TileBlockObject(int32_t x, int32_t y, const PuzzlePiece& piece) : GroupBlockObject(x, y, piece) {
  Engine::Debug::Log(System::Format("TileBlockObject {0},{1}", x, y));
}

}  // namespace Harrowind::TQV::MatchThree
