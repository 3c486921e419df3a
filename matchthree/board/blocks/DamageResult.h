#pragma once
// The outcome of one hit or destroy step, handed to its finishing callback: the piece as it was
// when hit, whether that destroyed it, whether the step was forced, and the view animation to play.
#include "matchthree/board/blocks/BlockEnums.h"
#include "matchthree/board/cells/PuzzlePiece.h"

namespace Harrowind::TQV::MatchThree {

class WrapPuzzlePiece;

class DamageResult {
 public:
  BlockAniType damageAni = BlockAniType::None;
  bool isForce = false;

  DamageResult() = default;
  DamageResult(const PuzzlePiece& piece, bool isDestroyed, BlockAniType damageAni);
  // Destroyed when the piece's number has reached its kind's limit and the kind is destroyable.
  DamageResult(const WrapPuzzlePiece* piece, BlockAniType damageAni, bool isForce);

  const PuzzlePiece& piece() const { return piece_; }
  void SetPiece(const PuzzlePiece& value) { piece_ = value; }
  bool isDestroyed() const { return isDestroyed_; }
  void SetIsDestroyed(bool value) { isDestroyed_ = value; }

 private:
  PuzzlePiece piece_;
  bool isDestroyed_ = false;
};

}  // namespace Harrowind::TQV::MatchThree
