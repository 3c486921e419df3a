// The build of a level's starting tiles: the coloured mid layer given to the tiles, the group
// objects of multi-cell pieces, paths and tile chunks, the child blocks and fore pieces, retried
// while the result leaves no move; and the board's check whether a reshuffle can give a match.
#include <algorithm>
#include <memory>
#include <vector>

#include "matchthree/board/MatchThreeBoard.h"
#include "matchthree/board/blocks/BlockObject.h"
#include "matchthree/board/blocks/MatchBlockHelper.h"
#include "matchthree/board/blocks/MatchThreeBlock.h"
#include "matchthree/board/blocks/WrapPuzzlePiece.h"
#include "matchthree/board/board/ReshuffleScan.h"
#include "matchthree/board/catalogue/PuzzleBlockSettings.h"
#include "platform/engine/Debug.h"
#include "matchthree/board/level/LevelData.h"
#include "matchthree/board/patterns/MatchBlocksPatternHelper.h"
#include "matchthree/mechanics/generator/BoardGenerator.h"
#include "matchthree/mechanics/groups/ContainerBlockObject.h"
#include "matchthree/mechanics/groups/GroupBlockObject.h"
#include "matchthree/mechanics/layers/ChildBlock.h"
#include "matchthree/board/views/TilemapController.h"
#include "matchthree/mechanics/groups/TileBlockObject.h"
#include "matchthree/mechanics/hints/LevelBoard.h"
#include "matchthree/mechanics/swap/BlockTravelController.h"
#include "matchthree/board/views/BlockAnimationController.h"
#include "matchthree/board/views/TileController.h"
#include "platform/engine/Random.h"
#include "platform/system/Format.h"
#include "tuning/sheets/TileEffects.h"

namespace Harrowind::TQV::MatchThree {
namespace {

// A member joins a group: listed by the head and owned by it.
void Join(const std::shared_ptr<BlockObjectLinked>& group, const std::shared_ptr<BlockObjectLinked>& member) {
  // Callers may pass a null group or member and get no join.
  if (!group || !member) return;
  // The owner is set only when Add accepts the member, so one that is refused keeps the owner it
  // had.
  if (group->Add(member)) member->SetOwner(group);
}

// Gives null when the tile's cell object is a plain one that cannot belong to a group; callers use
// that to tell group cells from plain cells.
std::shared_ptr<BlockObjectLinked> LinkedCell(const MatchThreeBlock& block) {
  return std::dynamic_pointer_cast<BlockObjectLinked>(block.tilePosPtr());
}

// The lookup must succeed before the ids are compared, otherwise a piece without the extra would
// pass for a member of path 0.
bool CarriesPath(const PuzzlePiece& piece, int32_t pathId) {
  int32_t value = 0;
  return piece.TryGetExtra(EExtraType::PathId, value) && value == pathId;
}

}  // namespace

// Runs ordinary builds until one succeeds, then one soft build. With a limit of 10 and a start of
// 0 that is ten ordinary builds, tries 0 to 9, and an eleventh soft one; a start of 10 goes
// straight to the soft build.
void MatchThreeBoard::GenerateLevelBlocks(int32_t noMatchGridTry) {
  int32_t tryCnt = noMatchGridTry;
  for (; tryCnt < maxTryBuildBoard; ++tryCnt)
    if (BuildLevelBlocks(tryCnt, false)) return;
  // The result is dropped on purpose of the loop's end: whatever this build leaves on the board
  // stands, even when no move was found.
  BuildLevelBlocks(tryCnt, true);
}

// Passing 1 instead of 0 makes the build reset the existing blocks first. It is a single build
// with no retry, and its result is not reported.
void MatchThreeBoard::ResetBoardBuild() { BuildLevelBlocks(1, false); }

// Returns false when there is no active level, when a leftover tile cannot avoid a line, or when
// the finished board has no move. softColorMatch lifts only the second of these. The steps depend
// on their order: tiles first, then the groups that tie them together, then children, which look
// up the owner of their tile.
bool MatchThreeBoard::BuildLevelBlocks(int32_t tryCnt, bool softColorMatch) {
  if (!activeLevel) return false;
  const LevelData& level = *activeLevel;
  // The level's mid-layer pieces, every uncoloured cell of a coloured kind given a colour that
  // starts no connected group of three where it can; a fresh colouring on every try.
  LevelBoard fill(level);
  fill.Makeup(Levels::PuzzleBlockSettings::Config().coloredTypes);
  // A reference into fill, so fill has to outlive the loop that reads it.
  const Grid2D<PuzzlePiece>& pieces = fill.Pieces();

  // Any try after the first finds the tiles, groups and children of an earlier build on the board,
  // so they are reset before new ones are made.
  if (tryCnt > 0) {
    Engine::Debug::LogWarning(System::Format("Failed to Generate Level Without Match Try #{0}", tryCnt));
    ResetBlocks();
  }

  Engine::Debug::Log("[CreateLevel] Load Inital Board with Preset Colours -- ");
  for (int32_t x = 0; x < gridX; ++x) {
    for (int32_t y = 0; y < gridY; ++y) {
      MatchThreeBlock* block = GetBlock(x, y);
      if (block == nullptr) continue;
      // Read from the level and not from the coloured pieces: kind, group and frame decisions
      // follow the level's own data, and the fill supplies the piece given to Create.
      const PuzzlePiece midPiece = level.gridData.GetBlock(EBlockLayer::Mid, x, y);
      const bool emptyFrame = midPiece.blockType == EBlockType::None &&
                              (HasGridType(x, y, EGridType::Wall) || HasGridType(x, y, EGridType::Gap));
      std::shared_ptr<BlockObject> cell = block->tilePosPtr();
      if (MatchBlockHelper::IsGroupType(midPiece.blockType)) {
        // When no group object comes back, the tile keeps the cell object it already had.
        if (auto group = MatchBlockHelper::CreateGroupBlock(x, y, midPiece)) cell = group;
      }
      block->Create(pieces.Contains(x, y) ? pieces(x, y) : midPiece, cell);
      if (emptyFrame) block->HideGameObject();
    }
  }

  // Paths and chunks choose their heads before BuildGroupMembers runs, because that step passes
  // over cells already owned by another head.
  if (!level.pathblockData.PathGroups.empty()) BuildPathGroups(level);
  BuildTileChunks(level);
  Engine::Debug::Log("[CreateLevel] setting owner and refers for the middle -- ");
  BuildGroupMembers();
  Engine::Debug::Log("[CreateLevel] child object -- ");
  BuildChildBlocks(level);

  Engine::Debug::Log("[CreateLevel] Randomize colours -- ");
  for (int32_t x = 0; x < gridX; ++x) {
    for (int32_t y = 0; y < gridY; ++y) {
      MatchThreeBlock* block = GetBlock(x, y);
      if (block == nullptr) continue;
      if (!HasGridType(x, y, EGridType::Wall) && !HasGridType(x, y, EGridType::Gap) &&
          block->blockType() == EBlockType::None)
        block->SetInitialCleared();
      // Reached by coloured kinds that the fill left without a colour, for example an hour glass
      // in a level whose rates name only regular tiles.
      if (Levels::PuzzleBlockSettings::IsColorType(block->blockType()) && block->ColorType() == EColorType::None) {
        Engine::Debug::LogError("it should not be here anymore!!!!");
        if (!ColourLeftoverTile(*block, x, y, softColorMatch)) {
          Engine::Debug::LogError("[CreateLevel] Failed to Generate Level : Match cannot be broken Retry randomization");
          // Leaves the board half finished, since later cells have no fore piece or grid flags
          // yet; the next try resets it and starts again.
          return false;
        }
      }
      const PuzzlePiece fore = level.gridData.GetBlock(EBlockLayer::Top, x, y);
      if (fore.blockType != EBlockType::None) block->SetForePiece(fore);
      if (level.gridInfo.properties.Contains(x, y)) block->SetFlagsForSpecialGrid(level.gridInfo.properties(x, y).gTypes);
    }
  }

  // A board without a move counts as a failed build, which is what sends GenerateLevelBlocks into
  // its next try.
  if (!RefreshWorstHint()) return false;
  travelController->ClearTravelBlocks();
  return true;
}

// Draws colours at random without repeating one until a colour completes no line. If all of them
// do, the last one drawn stays on the tile and softColorMatch decides the result. Between Blue
// Blue and Green Green, with only those two colours, an ordinary build fails here and the soft one
// keeps the line.
bool MatchThreeBoard::ColourLeftoverTile(MatchThreeBlock& block, int32_t x, int32_t y, bool softColorMatch) {
  // The generator of the active level, made now when no refill has asked for it yet.
  const BlockGenerator& generator = blockGenerator->Generator();
  const std::vector<EColorType>* listed = generator.GetColorTypes(block.blockType());
  // A kind with no colour list of its own borrows the one for regular tiles.
  if (listed == nullptr) listed = generator.GetColorTypes(EBlockType::RegularTile);
  // With no colours to draw from, the tile stays uncoloured and the build goes on.
  if (listed == nullptr || listed->empty()) return true;
  std::vector<EColorType> left = *listed;
  while (!left.empty()) {
    const auto pick = static_cast<size_t>(Engine::Random::Range(0, static_cast<int32_t>(left.size())));
    const EColorType colour = left[pick];
    left.erase(left.begin() + static_cast<std::ptrdiff_t>(pick));
    // Set before the test so that the last colour remains when the list runs out; CompletesLine
    // does not look at this cell itself, so the order does not affect its answer.
    block.SetColorTypeValue(colour);
    if (!CompletesLine(x, y, colour)) return true;
  }
  return softColorMatch;
}

// Tells whether a tile of this colour at (x, y) would stand in a line of three, judging only its
// neighbours. A missing block or one barred from matching never counts as the same colour, so
// pairs reaching past the board edge simply fail.
bool MatchThreeBoard::CompletesLine(int32_t x, int32_t y, EColorType color) const {
  const auto same = [&](int32_t cx, int32_t cy) {
    const MatchThreeBlock* b = GetBlock(cx, cy);
    return b != nullptr && !b->IsNotAllowedUseToMatch() && b->ColorType() == color;
  };
  // The cell can be the last, first or middle one of a line, in a row or in a column, which gives
  // six pairs. For (2, 1) the first pair is (0, 1) and (1, 1).
  const int32_t pairs[6][4] = {{x - 2, y, x - 1, y}, {x + 1, y, x + 2, y}, {x - 1, y, x + 1, y},
                               {x, y - 2, x, y - 1}, {x, y + 1, x, y + 2}, {x, y - 1, x, y + 1}};
  for (const auto& p : pairs)
    if (same(p[0], p[1]) && same(p[2], p[3])) return true;
  return false;
}

// Walks the cells of each path in their listed order. The first tile that carries the path id and
// has a linked object becomes the head, and from that cell on the hidden objects join it. For a
// pipe at the first of three cells the group counts four: the pipe's own object and three hidden
// ones.
void MatchThreeBoard::BuildPathGroups(const LevelData& level) {
  for (const auto& [pathId, cells] : level.pathblockData.PathGroups) {
    std::shared_ptr<BlockObjectLinked> group;
    for (const Vector2Int& cell : cells) {
      if (!isRangeGrid(cell.x, cell.y)) break;
      const std::shared_ptr<BlockObjectLinked>& hidden = HiddenGrid(cell.x, cell.y);
      // Bad data ends this path only. Cells joined before it stay in the group, and the next path
      // is still built.
      if (!hidden || !CarriesPath(hidden->blockData, pathId)) {
        Engine::Debug::LogError("Path block has wrong data!!!");
        break;
      }
      // A cell the group already holds, such as one listed twice, is passed over without ending
      // the path.
      if (group && group->FindReferObject(TileCoordinate(cell.x, cell.y))) continue;
      MatchThreeBlock* tile = GetBlock(cell.x, cell.y);
      std::shared_ptr<BlockObjectLinked> setAside;
      const bool tileOnPath = tile != nullptr && CarriesPath(tile->PieceBase->piece(), pathId);
      if (tileOnPath) {
        std::shared_ptr<BlockObjectLinked> own = LinkedCell(*tile);
        if (own && !group) {
          group = own;
          // The head joins its own group, so it is its own owner and is included in the member
          // count.
          Join(group, group);
          group->Attach(tile);
        } else {
          // A later tile on the path does not start a second group; its object is kept to join the
          // existing head below.
          setAside = own;
        }
      } else if (tile != nullptr) {
        setAside = LinkedCell(*tile);
        const auto property = WrapPuzzlePiece::FindProperty(hidden->blockType());
        // A back block is made only where the cell has none and the hidden kind is buried. The
        // kind's company says what to put there, with DummyTile when it names none.
        if (GetBackBlock(cell.x, cell.y) == nullptr && property && property->IsBuried()) {
          const EBlockType buried = property->company == EBlockType::None ? EBlockType::DummyTile : property->company;
          const PuzzlePiece company(buried, 1, EColorType::None, ETagType::None, 0, 0);
          MatchBaseBlock* back = CreateBackBlock(ELayerZ::BackGrid, TileCoordinate(cell.x, cell.y), company);
          if (back != nullptr && back->blockController) {
            auto rocks = std::make_shared<TileEffects::Data>();
            rocks->blockType = EBlockType::StoneTile;
            rocks->effectType = ParticleEffectType::ParticleEffect_TileDestroy_Rocks;
            rocks->audioType = AudioType::BlockAudio;
            back->blockController->AddCustomEventTrigger(TileEffectTriggerType::Destroy, rocks);
          }
          AssignBlockToArray(EBlockLayer::Back, cell.x, cell.y, back);
        }
      }
      if (group) {
        Join(group, hidden);
        // setAside is only ever taken from a tile that exists, so tile is not null here.
        if (setAside && setAside != group) {
          Join(group, setAside);
          setAside->Attach(tile);
        }
      }
      // Done whether or not the path has a head yet; a hidden piece without the extra gives shape
      // 0.
      if (tile != nullptr && tile->blockController)
        if (TileController* view = tile->blockController->Owner())
          view->SetInteger("Shape", hidden->blockData.GetExtra(EExtraValue::CustomShape, 0));
    }
  }
}

// Each chunk of a tile kind becomes one group headed by the object of its first existing tile.
// Three shelves side by side form a group of three, and a shelf standing apart forms a group of
// one that owns itself.
void MatchThreeBoard::BuildTileChunks(const LevelData& level) {
  for (const PuzzleChunk& chunk : MatchBlocksPatternHelper::AnalysisChunk(level)) {
    if (!MatchBlockHelper::IsTileType(chunk.block)) continue;
    std::shared_ptr<BlockObjectLinked> group;
    for (const LinkedTileCoordinate& node : chunk.nodes) {
      MatchThreeBlock* tile = GetBlock(node.x(), node.y());
      if (tile == nullptr) continue;
      std::shared_ptr<BlockObjectLinked> object = LinkedCell(*tile);
      // The cell needs a TileBlockObject, so any other kind of object is replaced; Attach below
      // ties the new one to its tile.
      if (!object || object->Cast<TileBlockObject>() == nullptr)
        object = std::make_shared<TileBlockObject>(node.x(), node.y(), tile->PieceBase->piece());
      if (!group) group = object;
      Join(group, object);
      object->Attach(tile);
      // The head clears every cell of its chunk from the tile map when it goes.
      if (auto* head = group->Cast<TileBlockObject>())
        head->pieces.emplace_back(TileCoordinate(node.x(), node.y()), tile->PieceBase->piece());
    }
  }
}

// Spreads every multi-cell piece from its anchor over the cells it covers and joins their objects
// to the anchor.
void MatchThreeBoard::BuildGroupMembers() {
  for (int32_t x = 0; x < gridX; ++x) {
    for (int32_t y = 0; y < gridY; ++y) {
      MatchThreeBlock* tile = GetBlock(x, y);
      if (tile == nullptr) continue;
      const std::shared_ptr<BlockObjectLinked> anchor = LinkedCell(*tile);
      if (!anchor) continue;
      const EBlockType type = tile->blockType();
      if (MatchBlockHelper::IsTileType(type)) {
        // The tile map draws tile kinds; this board draws them through their own views.
        continue;
      }
      // Cells already joined to another head were reached from that head.
      const std::shared_ptr<BlockObject> head = anchor->Owner();
      // Objects made below carry the head's piece, so without this skip a 2x2 piece would spread
      // again from its other cells.
      if (head && head != anchor) continue;
      const PuzzlePiece piece = anchor->piece();
      for (int32_t r = 0; r < piece.size.y; ++r) {
        for (int32_t c = 0; c < piece.size.x; ++c) {
          // Pieces grow right and down unless the tag turns one axis. From (4, 2), a Leftward 3x1
          // piece covers x 4, 3 and 2, an Upward 1x2 piece covers y 2 and 3, and an untagged 2x2
          // piece covers x 4 to 5 and y 2 down to 1. The first cell is the anchor, which thereby
          // joins itself.
          const int32_t cx = piece.tagType == ETagType::Leftward ? x - c : x + c;
          const int32_t cy = piece.tagType == ETagType::Upward ? y + r : y - r;
          if (!isRangeGrid(cx, cy)) {
            Engine::Debug::LogError(System::Format("index Out Of Range [{0},{1}]", cx, cy));
            // Only the cell outside the board is dropped; the rest of the piece still joins.
            continue;
          }
          MatchThreeBlock* member = GetBlock(cx, cy);
          if (member == nullptr) continue;
          std::shared_ptr<BlockObjectLinked> object = LinkedCell(*member);
          if (!object) object = std::make_shared<GroupBlockObject>(cx, cy, piece);
          Join(anchor, object);
          object->Attach(member);
        }
      }
    }
  }
}

// Needs the groups in place, since the container of a child is found through the owner of the
// tile's cell object.
void MatchThreeBoard::BuildChildBlocks(const LevelData& level) {
  for (int32_t x = 0; x < gridX; ++x) {
    for (int32_t y = 0; y < gridY; ++y) {
      const PuzzlePiece childPiece = level.gridData.GetBlock(EBlockLayer::Child, x, y);
      if (childPiece.blockType == EBlockType::None) continue;
      MatchThreeBlock* tile = GetBlock(x, y);
      if (tile == nullptr || tile->tilePos() == nullptr) continue;
      MatchBaseBlock* child = CreateChildBlock(ELayerZ::Fore, *tile->tilePos(), childPiece);
      if (child == nullptr) continue;
      // A child inside a container counts toward the container's number.
      const std::shared_ptr<BlockObject> holder = tile->tilePos()->Owner();
      // A plain cell has no owner, so its child is stored without being counted anywhere.
      if (auto* container = holder ? holder->Cast<ContainerBlockObject>() : nullptr)
        if (auto* inside = dynamic_cast<ChildBlock*>(child)) container->AddChild(inside);
      grids.SetChild(x, y, child);
    }
  }
}

// The board's runs count shufflable cells whatever their kind.
bool MatchThreeBoard::ReshuffleScan(bool byRows) const {
  const auto cellAt = [&](int32_t x, int32_t y) -> std::optional<ReshuffleCell> {
    const MatchThreeBlock* block = GetBlock(x, y);
    if (block == nullptr) return std::nullopt;
    return ReshuffleCell{block->blockType(), block->ColorType(), block->IsAllowedBeShuffled(),
                         block->ForeType() != EBlockType::None && !block->IsNotAllowedUseToMatch()};
  };
  // Reads the counts that ReshufflePossible passes to GetBlockCounts before scanning; a kind and
  // colour outside that table count as zero.
  const auto countOf = [&](const ReshuffleCell& cell) {
    const auto type = static_cast<int32_t>(cell.type);
    const auto colour = static_cast<int32_t>(cell.color);
    return colorCounts.Contains(type, colour) ? colorCounts(type, colour) : 0;
  };
  return ReshuffleScanLines(gridX, gridY, byRows, false, cellAt, countOf);
}

// Having enough tiles of a colour is necessary but not sufficient, so the count is checked first
// and the layout after it. Red tiles at x 0, 2 and 4 of a single row with fixed blockers between
// them pass the count of three, yet neither the row scan nor the column scan finds room for a
// match.
bool MatchThreeBoard::ReshufflePossible() {
  EColorType colour = EColorType::None;
  const int32_t most = GetBlockCounts(colorCounts, colour, true, EBlockType::None);
  if (most < 3) {
    Engine::Debug::LogError(System::Format("[ ReshufflePossible ] not enough tiles to make a match : {0}, {1}", most, colour));
    return false;
  }
  if (ReshuffleScan(true) || ReshuffleScan(false)) return true;
  Engine::Debug::LogError("[ ReshufflePossible ] not found to make a match");
  return false;
}

}  // namespace Harrowind::TQV::MatchThree
