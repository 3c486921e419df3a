#pragma once
// Identifies one damage pass (one blast or one match) handed to every hit it causes, so that an
// obstacle can refuse a second hit of the same pass. Ids run from 1 and wrap at 10000.
#include <cstdint>
#include <memory>
#include <optional>

#include "matchthree/board/cells/TileCoordinate.h"

namespace Harrowind::TQV::MatchThree {

class KeyId {
 public:
  static constexpr int32_t MaxId = 10000;

  int32_t id = 0;
  std::optional<TileCoordinate> coords;

  virtual ~KeyId() = default;

  static std::shared_ptr<KeyId> NewKey(std::optional<TileCoordinate> cell = std::nullopt) {
    auto key = std::make_shared<KeyId>();
    key->id = NextId();
    key->coords = cell;
    return key;
  }

 protected:
  static int32_t NextId() {
    static int32_t last = 0;
    last = last % MaxId + 1;
    return last;
  }
};

}  // namespace Harrowind::TQV::MatchThree
