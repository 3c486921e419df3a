#pragma once
// The live log cars on the board, in the order they registered. A car registers its board block
// with its tile check (takes a cleared regular tile of its colour, or refuses it); a cleared
// regular tile is offered to the cars in order until one takes it. A car leaves the list when it
// has taken its last tile or when the board destroys its block.
#include <cstddef>
#include <functional>
#include <vector>

#include "platform/engine/Ref.h"

namespace Harrowind::TQV::MatchThree {

class MatchBaseBlock;
class MatchThreeBlock;

class LogCarList {
 public:
  // True when the car takes the tile.
  using TileCheck = std::function<bool(MatchThreeBlock& tile)>;

  // A car already listed keeps its place and gets the new check.
  void Add(MatchBaseBlock* car, TileCheck check);
  void Remove(const MatchBaseBlock* car);
  bool Contains(const MatchBaseBlock* car) const;
  // Offers the tile to each listed car in order; true once one takes it. Cars whose block is gone
  // are skipped. A check may remove its own car from the list.
  bool Offer(MatchThreeBlock& tile);
  size_t size() const { return cars_.size(); }
  bool empty() const { return cars_.empty(); }
  void Clear() { cars_.clear(); }

 private:
  struct Entry {
    Engine::Ref<MatchBaseBlock> car;
    TileCheck check;
  };
  std::vector<Entry> cars_;
};

}  // namespace Harrowind::TQV::MatchThree
