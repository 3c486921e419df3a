/*
 * Answers questions about block kinds from the data sheets and the catalogue's colour rule,
 * looking them up anew on each call and keeping no result.
 */
#include "matchthree/board/catalogue/CatalogueLevelTuning.h"

#include "matchthree/board/catalogue/PuzzleBlockSettings.h"
#include "tuning/sheets/DataTable.h"
#include "tuning/sheets/Objectives.h"
#include "tuning/sheets/TileData.h"

namespace Harrowind::TQV::Levels {

EBlockType CatalogueLevelTuning::CompanyOf(EBlockType type) const {
  const auto row = DataTable::Get<TileData::Data>(type);
  // None is returned both for a type without a row and for a row whose company is None.
  return row ? row->company : EBlockType::None;
}

bool CatalogueLevelTuning::IsColorType(EBlockType type) const { return PuzzleBlockSettings::IsColorType(type); }

std::optional<MatchThree::LevelObjectiveRow> CatalogueLevelTuning::FindObjective(EBlockType type,
                                                                                 EColorType color) const {
  Objectives::Data row;
  // Type and colour must both match; a row of the same type in another colour does not count.
  const bool found = DataTable::TryGet<Objectives::Data>(
      [&](const Objectives::Data& r) { return r.blockType == type && r.colorType == color; }, row);
  if (!found) return std::nullopt;
  return MatchThree::LevelObjectiveRow{row.objectiveType, row.blockType, row.invisible};
}

}  // namespace Harrowind::TQV::Levels
