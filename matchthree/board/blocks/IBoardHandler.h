#pragma once
// The board's side of the block hooks: a block reports its detonation, its post-destroy effects
// and its clear count through it. The board implements it; the blocks never see more of it.
#include "matchthree/board/cells/PuzzlePiece.h"

namespace Harrowind::TQV::MatchThree {

class BlockObject;

class IBoardHandler {
 public:
  virtual ~IBoardHandler() = default;
  // True when a flying objective animation was started for the piece.
  virtual bool OnDetonatAnimation(const PuzzlePiece& piece, const BlockObject* blockObject, float delayTime) = 0;
  virtual void OnPostDestroyEffect(const PuzzlePiece& piece, const BlockObject* blockObject, float delayTime) = 0;
  virtual void IncClearBlockCount(const PuzzlePiece& piece, const BlockObject* pos, bool notifyClear) = 0;
};

}  // namespace Harrowind::TQV::MatchThree
