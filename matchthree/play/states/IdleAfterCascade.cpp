/*
 * Gives the board its upkeep after a spent move; the idle state calls it once the cascades are
 * done. Recovery and ClamShells walk the block grid and change block numbers at once. CloudFaces
 * works on the cover grid and finishes later: it empties a cloud's old cell immediately, starts a
 * tween, and writes the new cell only when the tween completes. Between those two moments the
 * moving cloud is in neither cell of the grid, so targets already chosen are remembered separately
 * during the call.
 */
#include "matchthree/play/states/IdleAfterCascade.h"

#include <set>
#include <utility>
#include <vector>

#include "matchthree/board/MatchThreeBoard.h"
#include "matchthree/board/blocks/BlockObject.h"
#include "matchthree/board/blocks/MatchBaseBlock.h"
#include "matchthree/board/blocks/MatchThreeBlock.h"
#include "matchthree/board/blocks/WrapPuzzlePiece.h"
#include "matchthree/mechanics/spawn/BoardSpawner.h"
#include "matchthree/play/effects/CloudFace.h"
#include "platform/engine/Debug.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Transform.h"
#include "platform/tween/Shortcuts.h"

namespace Harrowind::TQV::MatchThree::IdleAfterCascade {
namespace {
bool IsLive(const MatchThreeBlock& block) { return !block.cleared() && !block.delayedClear; }

// Neighbours a cloud looks at, in order, with the direction value its face turns to.
struct Step {
  int32_t dx;
  int32_t dy;
  int32_t direction;
};
constexpr Step CloudSteps[] = {{1, 0, 1}, {-1, 0, 2}, {0, 1, 3}, {0, -1, 4}};
constexpr float CloudMoveTime = 1.0f;
}  // namespace

void Recovery(MatchThreeBoard& board) {
  // Walls, blocks without a piece and pieces that do not recover are passed over. The others gain
  // at most one per call and stop at OriginNumber: with an origin of 3, a block at 1 goes to 2,
  // then 3, then stays.
  for (MatchThreeBlock* block : board.BlockGridAll()) {
    WrapPuzzlePiece* piece = block->PieceBase.get();
    if (block->wall || piece == nullptr || piece->property() == nullptr || !piece->property()->IsRecovery()) continue;
    // A block hit during the move does not grow back in that turn.
    if (!piece->IsUpdatedNumber() && block->Number() < piece->OriginNumber) block->SetNumber(block->Number() + 1);
    // Runs for each recovering piece whether or not it grew, and after IsUpdatedNumber has been
    // read for this turn.
    piece->UpdateLastNumber();
  }
}

void ClamShells(MatchThreeBoard& board) {
  for (MatchThreeBlock* block : board.BlockGridAll()) {
    if (block->blockType() != EBlockType::Clamshell || !IsLive(*block)) continue;
    // The else matters: as two separate ifs, a shell at 1 would become 2 and be turned straight
    // back to 1. Other numbers are left as they are.
    if (block->Number() == 1) block->SetNumber(2);
    else if (block->Number() == 2) block->SetNumber(1);
  }
}

// True means the cell holds a piece whose property is not destroyable, and CloudFaces then refuses
// the cell. A missing block, an Invisible one, or one without a piece or property gives false and
// does not stop a cloud.
bool IsBlockDestroyable(const MatchThreeBoard& board, int32_t x, int32_t y) {
  const MatchThreeBlock* block = board.GetBlock(x, y);
  if (block == nullptr || block->blockType() == EBlockType::Invisible || !block->PieceBase) return false;
  const TileData::Data* property = block->PieceBase->property();
  return property != nullptr && !property->IsDestroyable();
}

void CloudFaces(MatchThreeBoard& board) {
  // The clouds are gathered before any of them moves, because the loop below changes the cover
  // grid it would otherwise be scanning.
  std::vector<MatchBaseBlock*> clouds;
  for (int32_t x = 0; x < board.gridX; ++x)
    for (int32_t y = 0; y < board.gridY; ++y)
      if (MatchBaseBlock* cover = board.GetCoverBlock(x, y); cover != nullptr && cover->blockType() == EBlockType::CloudFace)
        clouds.push_back(cover);
  // Cells already aimed at in this call. The cover grid cannot tell, since a target stays empty
  // there until its cloud lands.
  std::set<std::string> taken;
  for (MatchBaseBlock* cloud : clouds) {
    // A hit costs the cloud one turn: the flag is used up here, so it can move on the next call.
    if (cloud->isPrevioushit) {
      cloud->isPrevioushit = false;
      continue;
    }
    const BlockObject* at = cloud->tilePos();
    if (at == nullptr) continue;
    const Step* chosen = nullptr;
    for (const Step& step : CloudSteps) {
      const int32_t nx = at->x() + step.dx;
      const int32_t ny = at->y() + step.dy;
      // The range test comes first so that the two lookups are made only for cells on the board.
      if (!board.isRangeGrid(nx, ny) || board.GetCoverBlock(nx, ny) != nullptr || IsBlockDestroyable(board, nx, ny))
        continue;
      chosen = &step;
      break;
    }
    if (chosen == nullptr) {
      Engine::Debug::Log("tile Not Found");
      continue;
    }
    const int32_t tx = at->x() + chosen->dx;
    const int32_t ty = at->y() + chosen->dy;
    // Clouds at (2,3) and (3,2) can clash: the first goes right to (3,3); if the second finds
    // right and left refused, it also picks (3,3), and the return leaves it and the clouds after
    // it where they are.
    if (!taken.insert(std::to_string(tx) + "_" + std::to_string(ty)).second) return;
    // Copied out before the move, since the cloud's own tile position is rewritten when it lands.
    const TileCoordinate from(at->x(), at->y());
    board.grids.SetCover(from.x(), from.y(), nullptr);
    BoardSpawner(board).SpawnCloud(from, 0.0f);
    Engine::Ref<MatchBaseBlock> moving(cloud);
    Engine::Ref<MatchThreeBoard> owner(&board);
    // The face turns the way it moves and settles facing front where it lands.
    Engine::Ref<CloudFace> look(cloud->GetComponentInChildren<CloudFace>(true));
    if (CloudFace* face = look.get()) {
      face->board = &board;
      face->SetCloudFaceDirection(static_cast<CloudFaceDirection>(chosen->direction), TileCoordinate(tx, ty));
    }
    const Vector3 start = board.gridStartPoint();
    // One cell is one world unit from the grid's start point: with a start x of -4, column 3 lies
    // at -1. The cloud keeps its own depth.
    const Vector3 end{start.x + static_cast<float>(tx), start.y + static_cast<float>(ty),
                      cloud->transform()->position().z};
    Tweening::DOMove(cloud->transform(), end, CloudMoveTime)
        .SetEase(Tweening::Ease::InOutBack)
        .OnComplete([moving, owner, look, tx, ty] {
          // The tween ends about a second later, when the cloud or the board may be gone, so both
          // are held as references and tested again here.
          MatchBaseBlock* block = moving.get();
          MatchThreeBoard* b = owner.get();
          if (block == nullptr || b == nullptr) return;
          b->grids.SetCover(tx, ty, block);
          if (block->tilePos() != nullptr) block->tilePos()->SetTileCoordinate(tx, ty);
          if (CloudFace* face = look.get()) face->SetCloudFaceDirection(CloudFaceDirection::None, TileCoordinate(tx, ty));
        });
  }
}

}  // namespace Harrowind::TQV::MatchThree::IdleAfterCascade
