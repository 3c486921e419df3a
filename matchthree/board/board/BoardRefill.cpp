/*
 * Keeps the bookkeeping of a refill: each fall starts with StartFall, which empties the falling
 * list and zeroes the column counts, while spores and the per-move count carry on across falls.
 */
#include "matchthree/board/board/BoardRefill.h"

#include <algorithm>

#include "matchthree/board/blocks/MatchThreeBlock.h"

namespace Harrowind::TQV::MatchThree {

void BoardRefill::StartFall(int32_t columns) {
  falling_.clear();
  generated_.assign(static_cast<size_t>(std::max(columns, 0)), 0);
}

void BoardRefill::AddFalling(MatchThreeBlock* block) {
  if (block != nullptr) falling_.emplace_back(block);
}

int32_t BoardRefill::CountGenerated(int32_t x) {
  if (x < 0) return 0;
  // A column past the width given to StartFall grows the list, with zeros in between.
  if (generated_.size() <= static_cast<size_t>(x)) generated_.resize(static_cast<size_t>(x) + 1, 0);
  return ++generated_[static_cast<size_t>(x)];
}

void BoardRefill::AddSpore(EColorType color) {
  if (std::find(spores_.begin(), spores_.end(), color) == spores_.end()) spores_.push_back(color);
}

void BoardRefill::RemoveSpore(EColorType color) { std::erase(spores_, color); }

void BoardRefill::OnBasketDropped() {
  // Colours are served in the order they were added.
  if (!spores_.empty()) spores_.erase(spores_.begin());
  ++perMove_;
}

}  // namespace Harrowind::TQV::MatchThree
