#pragma once
// A level's cloud cells, in the level file's JSON and byte forms.
#include <memory>
#include <vector>

#include "matchthree/board/cells/NodeTileCoordinate.h"

namespace Harrowind::TQV::MatchThree {

struct LevelClouds : public IMarshal {
  std::vector<CloudsNode> cloudsBlocks;

  void Reset() { cloudsBlocks.clear(); }
  // Only the clouds whose piece is not None.
  Json GetJSON() const;
  static LevelClouds Create(const Json& obj);
  // Every cloud: a 16-bit count and 14 bytes per cloud.
  int32_t Marshal(ByteList& builder) const override;
  int32_t Unmarshal(ByteSpan bytes, int32_t idx) override;
  ByteList GetBytes(int32_t& len) const;
  static LevelClouds Create(ByteSpan bytes, int32_t idx);
};

}  // namespace Harrowind::TQV::MatchThree
