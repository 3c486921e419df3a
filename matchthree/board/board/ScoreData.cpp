/*
 * Picks a cleared piece's score by its kind; a kind without a case falls to the power-tile test,
 * which with the default values gives 250 for a power tile and 10 for the rest.
 */
#include "matchthree/board/board/ScoreData.h"

#include "matchthree/board/blocks/MatchBlockHelper.h"

namespace Harrowind::TQV::MatchThree {

int32_t ScoreData::ValueOf(EBlockType type) const {
  switch (type) {
    case EBlockType::HourGlass: return Hourglass;
    case EBlockType::Flowers: return Flowers;
    case EBlockType::Firework: return Firework;
    case EBlockType::PuzzleItem: return Item;
    case EBlockType::CropBlueberry:
    case EBlockType::CropStrawberry:
    case EBlockType::CropCarrot:
    case EBlockType::CropPotato: return CropTile;
    default: break;
  }
  return MatchBlockHelper::IsPowerTile(type) ? powerTileCasualtyValue : baseTileValue;
}

}  // namespace Harrowind::TQV::MatchThree
