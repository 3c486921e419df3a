#pragma once
// The display colour of each tile colour, as a small data asset with a map built on first read.
#include <map>
#include <vector>

#include "matchthree/board/cells/BoardEnums.h"
#include "platform/engine/Color.h"

namespace Harrowind::TQV::MatchThree {

class MatchThreeColorSetting {
 public:
  struct ColorChunk {
    EColorType colorType = EColorType::None;
    Engine::Color color;
  };

  // The eight shipped rows.
  std::vector<ColorChunk> colorsList = Defaults();

  // A colour type listed twice keeps its first row and is logged as an error of the asset.
  const std::map<EColorType, Engine::Color>& colorMap() const;

  static std::vector<ColorChunk> Defaults();

 private:
  mutable std::map<EColorType, Engine::Color> colorMap_;
  mutable bool built_ = false;
};

}  // namespace Harrowind::TQV::MatchThree
