/*
 * Builds level-type rows from two sources: a sheet row, whose booster text is split at the bars,
 * and a JSON array, read by the shared row reader.
 */
#include "tuning/tables/LevelTypeData.h"

#include "platform/system/RecordJson.h"
#include "tuning/titledata/TableReading.h"
#include "platform/system/String.h"

namespace Harrowind::TQV {

LevelTypeData::Data::Data(const CSVData& csvRow) : levelType(csvRow.levelType), background(csvRow.background) {
  size_t start = 0;
  const std::string& text = csvRow.gameBoosterTypes;
  while (start <= text.size()) {
    const size_t bar = text.find('|', start);
    const std::string piece = text.substr(start, bar == std::string::npos ? std::string::npos : bar - start);
    BoosterType type{};
    // Empty pieces, as in "a||b", and names that do not parse are skipped without an error, so the
    // list can be shorter than the text suggests.
    if (!piece.empty() && System::Enum::TryParse(piece, type)) gameBoosterTypes.push_back(type);
    if (bar == std::string::npos) break;
    start = bar + 1;
  }
}

std::shared_ptr<LevelTypeData> LevelTypeData::Create(std::string_view jsonPayload) {
  return TableReading::ReadRows(&LevelTypeData::Items, jsonPayload, "LevelTypeData");
}

}  // namespace Harrowind::TQV
