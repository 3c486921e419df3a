#pragma once
// Which group-object class a multi-cell piece becomes (MatchBlockHelper::CreateGroupBlock asks
// here): the obstacle classes have their makers registered by block type (the turntable, the bed
// frame and gift-box grids, planers, the beehive in single-target mode, pipes, the hydrant);
// every other type becomes a plain group object. Register replaces a type's maker.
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
