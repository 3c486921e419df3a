/*
 * Reads the rows into Items in text order, then indexes them by rescue level and by icon key. The
 * maps hold copies, so a later change to Items does not reach them.
 */
#include "tuning/tables/DwimblesData.h"

#include "platform/system/Exceptions.h"
#include "platform/system/RecordJson.h"
#include "tuning/titledata/TuningLog.h"

namespace Harrowind::TQV {

std::shared_ptr<DwimblesData> DwimblesData::Create(std::string_view jsonPayload) {
  TuningLog::Info(" TuningData :: Create DwimblesData");
  const System::Json rows = System::FromJsonText<System::Json>(jsonPayload);
  if (!rows.is_array()) throw System::FormatException("DwimblesData must be a JSON array of rows");
  auto table = std::make_shared<DwimblesData>();
  for (const System::Json& row : rows) {
    // Checked on the raw row, since a plain string field could not show a missing key apart from
    // an empty text. A row that is not an object fails here too.
    const System::Json* icon = row.is_object() ? System::JsonDetail::FindKey(row, "DwimbleIcon") : nullptr;
    if (!icon || icon->is_null()) throw System::ArgumentException("Value cannot be null. (Parameter 'key': DwimbleIcon)");
    table->Items.push_back(System::FromJson<Data>(row));
  }
  for (const Data& row : table->Items) {
    // A repeated rescue level ends the whole read, whereas a repeated icon below just keeps its
    // first row.
    if (!table->dwimblesInfo.emplace(row.RescueLevel, row).second)
      throw System::ArgumentException("An item with the same key has already been added. Key: " +
                                      std::to_string(row.RescueLevel));
    table->dwimblesData.try_emplace(row.DwimbleIcon, row);
  }
  return table;
}

const DwimblesData::Data* DwimblesData::GetData(int32_t RescueLevel) const {
  const auto it = dwimblesInfo.find(RescueLevel);
  return it == dwimblesInfo.end() ? nullptr : &it->second;
}

}  // namespace Harrowind::TQV
