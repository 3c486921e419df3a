/*
 * Keeps the cars in a vector whose order is the order of the offers, and finds one by comparing
 * block pointers in a linear scan. The first check that returns true ends an offer.
 */
#include "matchthree/board/board/LogCarList.h"

#include <algorithm>
#include <utility>

#include "matchthree/board/blocks/MatchThreeBlock.h"

namespace Harrowind::TQV::MatchThree {

void LogCarList::Add(MatchBaseBlock* car, TileCheck check) {
  // Calling an empty std::function throws, so one is refused here and Offer can call every stored
  // check untested.
  if (car == nullptr || !check) return;
  const auto it = std::find_if(cars_.begin(), cars_.end(), [&](const Entry& e) { return e.car.get() == car; });
  if (it != cars_.end()) {
    it->check = std::move(check);
    return;
  }
  cars_.push_back({car, std::move(check)});
}

void LogCarList::Remove(const MatchBaseBlock* car) {
  std::erase_if(cars_, [&](const Entry& e) { return e.car.get() == car; });
}

bool LogCarList::Contains(const MatchBaseBlock* car) const {
  return car != nullptr && std::any_of(cars_.begin(), cars_.end(), [&](const Entry& e) { return e.car.get() == car; });
}

bool LogCarList::Offer(MatchThreeBlock& tile) {
  // A copy: a check that removes its car (its last tile) must not upset the walk.
  const std::vector<Entry> cars = cars_;
  // The walk follows the list as it stood at the call, so a car added by a check is not asked
  // until the next tile.
  for (const Entry& entry : cars)
    if (entry.car.get() != nullptr && entry.check(tile)) return true;
  return false;
}

}  // namespace Harrowind::TQV::MatchThree
