#pragma once
// The board's side of a fence cell: the views of its lines, and what a power tile's hit on it
// plays and counts. The fence cell itself decides which lines a hit breaks.
#include "matchthree/board/cells/FenceBlock.h"
#include "platform/engine/EngineFwd.h"

namespace Harrowind::TQV::MatchThree {

class KeyId;
class MatchThreeBoard;

struct FenceDamage {
  // Every line whose first end has a tag and lies on the cell gets a view under the holder.
  static void AttachViews(MatchThreeBoard& board, FenceBlock& fence, Engine::Transform* holder);
  // A power tile's hit on the cell: each broken line's view breaks after the delay, and a cell
  // that lost lines counts one cleared fence. True when the hit broke a line.
  static bool TakeDamage(MatchThreeBoard& board, FenceBlock& fence, const std::shared_ptr<KeyId>& key, float delay);
  // The cell's line views go back to their pool.
  static void Release(FenceBlock& fence);
};

}  // namespace Harrowind::TQV::MatchThree
