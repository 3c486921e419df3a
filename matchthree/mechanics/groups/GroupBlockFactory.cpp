/*
 * Maps block types to functions that build group objects. The map is made with its built-in
 * entries on first use; Register writes to it and Create reads it, so a registered maker affects
 * the Create calls that come after it.
 */
#include "matchthree/mechanics/groups/GroupBlockFactory.h"

#include <map>

#include "matchthree/mechanics/groups/GridBlockObject.h"
#include "matchthree/mechanics/groups/GroupBlockObject.h"
#include "matchthree/mechanics/obstacles/FireHydrantObject.h"
#include "matchthree/mechanics/obstacles/LazySusanBlock.h"
#include "matchthree/mechanics/obstacles/PathBlockObject.h"
#include "matchthree/mechanics/obstacles/WoodPlanerBlock.h"

namespace Harrowind::TQV::MatchThree {
namespace {
using T = EBlockType;

// Fits a class constructible from x, y and a piece. Building with make_shared matters, because
// group objects call shared_from_this.
template <typename Group>
GroupBlockFactory::Maker MakerOf() {
  return [](int32_t x, int32_t y, const PuzzlePiece& piece) { return std::make_shared<Group>(x, y, piece); };
}

// The obstacle classes of the game, each with its maker.
std::map<EBlockType, GroupBlockFactory::Maker> BuiltInMakers() {
  std::map<EBlockType, GroupBlockFactory::Maker> makers;
  makers[T::LazySusan] = MakerOf<LazySusanBlock>();
  makers[T::LazyBedFrame] = MakerOf<GridBlockObject>();
  makers[T::FizzlitGiftBox] = [](int32_t x, int32_t y, const PuzzlePiece& piece) {
    auto grid = std::make_shared<GridBlockObject>(x, y, piece);
    // Set before the grid is handed out, since OnAttach reads it to decide whether to hook the
    // trigger listener.
    grid->powerTileEffect = EPowerTileEffectType::FullBlastBoard;
    return grid;
  };
  makers[T::WoodPlaner] = MakerOf<WoodPlanerBlock>();
  makers[T::MetalForge] = MakerOf<WoodPlanerBlock>();
  makers[T::Beehive] = [](int32_t x, int32_t y, const PuzzlePiece& piece) {
    return std::make_shared<GroupBlockObject>(x, y, piece, true);
  };
  makers[T::WaterPipes] = MakerOf<PathBlockObject>();
  makers[T::FireHydrant] = MakerOf<FireHydrantObject>();
  return makers;
}

std::map<EBlockType, GroupBlockFactory::Maker>& Makers() {
  // Built on the first call, so the built-in entries are present before Register overwrites one,
  // even if it runs during static initialisation.
  static std::map<EBlockType, GroupBlockFactory::Maker> makers = BuiltInMakers();
  return makers;
}
}  // namespace

void GroupBlockFactory::Register(EBlockType type, Maker maker) { Makers()[type] = std::move(maker); }

std::shared_ptr<BlockObjectLinked> GroupBlockFactory::Create(int32_t x, int32_t y, const PuzzlePiece& piece) {
  const auto it = Makers().find(piece.blockType);
  // An empty maker is passed over like a missing one, as calling an empty std::function would
  // throw; registering one thus turns a type back into a plain group.
  if (it != Makers().end() && it->second) return it->second(x, y, piece);
  return std::make_shared<GroupBlockObject>(x, y, piece);
}

}  // namespace Harrowind::TQV::MatchThree
