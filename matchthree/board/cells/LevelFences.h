#pragma once
// A level's fence cells with their fence lines, in the level file's JSON and byte forms.
#include <memory>
#include <vector>

#include "matchthree/board/cells/FenceBlock.h"

namespace Harrowind::TQV::MatchThree {

struct LevelFences : public IMarshal {
  std::vector<std::shared_ptr<FenceBlock>> fenceBlocks;

  void Reset() { fenceBlocks.clear(); }
  // Only the cells with at least one line.
  Json GetJSON() const;
  // Links every line end to the first fence cell on its cell.
  static LevelFences Create(const Json& obj);
  int32_t Marshal(ByteList& builder) const override;
  // Line ends are left unlinked.
  int32_t Unmarshal(ByteSpan bytes, int32_t idx) override;
  ByteList GetBytes(int32_t& len) const;
  static LevelFences Create(ByteSpan bytes, int32_t idx);
};

}  // namespace Harrowind::TQV::MatchThree
