#pragma once
// The common ways a table is made from its JSON text, each logging the table's creation first as
// every table does:
//   ReadRecord: the whole text is the table's record;
//   ReadRows: the text is the list of rows one member of the table holds;
//   ReadRecordOrDefaults: the whole text is the record, and a text that does not read is logged
//     and leaves the table's defaults;
//   ReadAssetOrDefaults: the same for the record a built-in text asset holds (no creation logged),
//     the defaults too when there is no such asset.
// ReadRecord and ReadRows throw as System::FromJsonText does.
#include <exception>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>

#include "platform/system/RecordJson.h"
#include "tuning/titledata/TuningLog.h"
#include "tuning/titledata/TuningResources.h"

namespace Harrowind::TQV::TableReading {

inline void LogCreate(std::string_view table) { TuningLog::Info(std::string(" TuningData :: Create ").append(table)); }

template <typename Table>
std::shared_ptr<Table> ReadRecord(std::string_view json, std::string_view table) {
  LogCreate(table);
  return std::make_shared<Table>(System::FromJsonText<Table>(json));
}

// Table is the member's class unless named (a table whose rows its base holds names itself).
template <typename Table = void, typename Owner, typename Rows>
auto ReadRows(Rows Owner::*member, std::string_view json, std::string_view table) {
  using Made = std::conditional_t<std::is_void_v<Table>, Owner, Table>;
  LogCreate(table);
  auto made = std::make_shared<Made>();
  (*made).*member = System::FromJsonText<Rows>(json);
  return made;
}

template <typename Table>
std::shared_ptr<Table> ReadRecordOrDefaults(std::string_view json, std::string_view table) {
  LogCreate(table);
  auto made = std::make_shared<Table>();
  try {
    System::FromJson(System::FromJsonText<System::Json>(json), *made);
  } catch (const std::exception& e) {
    TuningLog::Exception(e);
    return std::make_shared<Table>();
  }
  return made;
}

template <typename Asset>
std::shared_ptr<Asset> ReadAssetOrDefaults(std::string_view resourcePath) {
  auto asset = std::make_shared<Asset>();
  if (const auto text = TuningResources::LoadText(resourcePath)) {
    try {
      System::FromJson(System::Json::parse(*text), *asset);
    } catch (const std::exception& e) {
      TuningLog::Exception(e);
      asset = std::make_shared<Asset>();
    }
  }
  return asset;
}

}  // namespace Harrowind::TQV::TableReading
