#pragma once
// One entry's weight in a weighted random pick, with how many more times it may be picked. It is
// shared by reference, so a pick that uses up the limit is seen by everyone holding the entry.
#include <cstdint>

namespace Harrowind::TQV::MatchThree {

class LimitedWeight {
 public:
  int32_t weight = 0;
  // -1: without limit.
  int32_t limit = -1;

  LimitedWeight() = default;
  LimitedWeight(int32_t weightValue, int32_t limitValue = -1) : weight(weightValue), limit(limitValue) {}
};

}  // namespace Harrowind::TQV::MatchThree
