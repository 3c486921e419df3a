#pragma once
// Test support for obstacles of several cells: a group laid over tiles of a BoardTestRig, its
// head on the top-left cell and one member per cell, each linked to its tile; child blocks made in
// its cells; and a hit on one cell as the board's damage gives it.
#include <memory>

#include "matchthree/board/blocks/KeyId.h"
#include "matchthree/board/blocks/WrapPuzzlePiece.h"
#include "matchthree/mechanics/groups/GroupBlockObject.h"
#include "matchthree/mechanics/layers/ChildBlock.h"
#include "platform/engine/GameObject.h"
#include "testing/board/BoardTestRig.h"

namespace Harrowind::TQV::MatchThree {

// The head is a Head made from the piece; the other cells get plain group members.
template <typename Head>
std::shared_ptr<Head> LayGroup(BoardTestRig& rig, const PuzzlePiece& piece, int32_t x0, int32_t y0) {
  auto head = std::make_shared<Head>(x0, y0, piece);
  head->SetOwner(head);
  for (int32_t j = 0; j < piece.size.y; ++j) {
    for (int32_t i = 0; i < piece.size.x; ++i) {
      MatchThreeBlock* tile = rig.At(x0 + i, y0 - j);
      std::shared_ptr<BlockObjectLinked> cell =
          i == 0 && j == 0 ? std::shared_ptr<BlockObjectLinked>(head)
                           : std::make_shared<GroupBlockObject>(x0 + i, y0 - j, piece);
      tile->SetPuzzlePiece(i == 0 && j == 0 ? piece : PuzzlePiece(piece.blockType, 0, EColorType::None,
                                                                  ETagType::None, 0, 0));
      head->Add(cell);
      cell->Attach(tile);
    }
  }
  return head;
}

// A child block of the piece in the cell, in the board's child layer.
inline ChildBlock* MakeChild(BoardTestRig& rig, int32_t x, int32_t y, const PuzzlePiece& piece) {
  auto* child = Engine::GameObject::Create("Child")->AddComponent<ChildBlock>();
  child->Initialize(rig.board, std::make_shared<BlockObject>(x, y), piece);
  rig.board->grids.SetChild(x, y, child);
  return child;
}

// The cell takes a hit of the key, as the board passes it to the group object standing there.
inline bool HitCell(BoardTestRig& rig, int32_t x, int32_t y, const std::shared_ptr<KeyId>& key,
                    EBlockType destroyer = EBlockType::PowerTileVertical) {
  IBlockTakeDamage* cell = rig.At(x, y)->tilePos()->GetInterfaceTakeDamage();
  return cell != nullptr && cell->TakeDamage(DamageType::Cleared, key, 0.0f, destroyer);
}

inline PuzzlePiece Sized(EBlockType type, int32_t number, int32_t w, int32_t h, EColorType color = EColorType::None) {
  return PuzzlePiece(type, number, color, ETagType::None, w, h);
}

}  // namespace Harrowind::TQV::MatchThree
