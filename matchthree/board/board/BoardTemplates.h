#pragma once
// The templates the board builds its objects from, by template name (set in the scene): the mid
// tile, the back, cover and child blocks, the cell marker, and the builder of the well and unmask
// meshes. A name left empty, or not registered, makes no object.
#include <memory>
#include <string>

#include "matchthree/board/board/BoardPieceSetting.h"

namespace Harrowind::TQV::MatchThree {

struct BoardTemplates {
  std::string block;
  std::string backBlock;
  std::string coverBlock;
  std::string childBlock;
  std::string gridBlock;
  std::shared_ptr<BoardPieceSetting> boardSetting;
};

}  // namespace Harrowind::TQV::MatchThree
