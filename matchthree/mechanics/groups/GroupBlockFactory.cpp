#include "matchthree/mechanics/groups/GroupBlockFactory.h"

#include <map>

#include "matchthree/mechanics/groups/GroupBlockObject.h"

namespace Harrowind::TQV::MatchThree {
namespace {
std::map<EBlockType, GroupBlockFactory::Maker>& Makers() {
  static std::map<EBlockType, GroupBlockFactory::Maker> makers;
  return makers;
}
}  // namespace

void GroupBlockFactory::Register(EBlockType type, Maker maker) { Makers()[type] = std::move(maker); }

std::shared_ptr<BlockObjectLinked> GroupBlockFactory::Create(int32_t x, int32_t y, const PuzzlePiece& piece) {
  const auto it = Makers().find(piece.blockType);
  if (it != Makers().end() && it->second) return it->second(x, y, piece);
  return std::make_shared<GroupBlockObject>(x, y, piece, piece.blockType == EBlockType::Beehive);
}

}  // namespace Harrowind::TQV::MatchThree
