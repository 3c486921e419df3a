#pragma once
// Which group-object class a multi-cell piece becomes (MatchBlockHelper::CreateGroupBlock asks
// here). Each obstacle class registers a maker for its block types; every other type becomes a
// plain group object, the beehive one in single-target mode.
#include <cstdint>
#include <functional>
#include <memory>

#include "matchthree/board/cells/PuzzlePiece.h"

namespace Harrowind::TQV::MatchThree {

class BlockObjectLinked;

class GroupBlockFactory {
 public:
  using Maker = std::function<std::shared_ptr<BlockObjectLinked>(int32_t, int32_t, const PuzzlePiece&)>;

  static void Register(EBlockType type, Maker maker);
  static std::shared_ptr<BlockObjectLinked> Create(int32_t x, int32_t y, const PuzzlePiece& piece);
};

}  // namespace Harrowind::TQV::MatchThree
