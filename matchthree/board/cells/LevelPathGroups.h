#pragma once
// A level's path groups: a small key (the one a piece names with its PathId extra byte) with the
// ordered cells of its path. Groups keep the order in which they were added.
#include <utility>
#include <vector>

#include "matchthree/board/cells/CellVectors.h"
#include "matchthree/board/cells/IMarshal.h"
#include "matchthree/board/cells/JsonRead.h"

namespace Harrowind::TQV::MatchThree {

struct LevelPathGroups : public IMarshal {
  using Group = std::pair<int32_t, std::vector<Vector2Int>>;

  std::vector<Group> PathGroups;

  void Reset() { PathGroups.clear(); }
  // The cells of a key, or nullptr.
  const std::vector<Vector2Int>* Find(int32_t key) const;
  // Throws std::invalid_argument when the key is present already.
  void Add(int32_t key, std::vector<Vector2Int> cells);

  Json GetJSON() const;
  static LevelPathGroups Create(const Json& obj);
  int32_t Marshal(ByteList& builder) const override;
  int32_t Unmarshal(ByteSpan bytes, int32_t idx) override;
  ByteList GetBytes(int32_t& len) const;
  static LevelPathGroups Create(ByteSpan bytes, int32_t idx);
};

}  // namespace Harrowind::TQV::MatchThree
