#include "matchthree/play/MatchThreeGame.h"

namespace Harrowind::TQV::MatchThree {

bool MatchThreeGame::CanUseTile(const TileCoordinate& cell) const {
  if (tutorialCellCheck) return tutorialCellCheck(cell);
  return !isPopupScreenOpen;
}

}  // namespace Harrowind::TQV::MatchThree
