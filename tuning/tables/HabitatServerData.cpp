/*
 * Parses the text to a JSON value first, then fills a new table through its Schema.
 */
#include "tuning/tables/HabitatServerData.h"

#include "platform/system/RecordJson.h"

namespace Harrowind::TQV {

std::shared_ptr<HabitatServerData> HabitatServerData::Create(std::string_view json) {
  auto table = std::make_shared<HabitatServerData>();
  System::FromJson(System::FromJsonText<System::Json>(json), *table);
  return table;
}

}  // namespace Harrowind::TQV
