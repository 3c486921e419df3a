#pragma once
// Reading the rows of one member of a table one by one: a row that does not read is logged with
// its table and position (or key) and left out, so that one bad row never takes the whole table
// away. A member that is not a list (or a map) reads as none, logged the same way.
//
//   System::Json root = System::FromJsonText<System::Json>(json);
//   table->Sales = TuningRows::TakeList<SaleDetails>(root, "Sales", "SalesCalendar");
//   System::FromJson(root, *table);  // the other members, as usual
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "platform/system/RecordJson.h"
#include "tuning/titledata/TuningLog.h"

namespace Harrowind::TQV::TuningRows {

template <typename T>
std::vector<T> ReadList(const System::Json& list, std::string_view table) {
  std::vector<T> rows;
  if (list.is_null()) return rows;
  if (!list.is_array()) {
    TuningLog::Error(std::string(table) + " is not a list of rows");
    return rows;
  }
  for (size_t i = 0; i < list.size(); ++i) {
    try {
      rows.push_back(System::FromJson<T>(list[i]));
    } catch (const std::exception& e) {
      TuningLog::Error(std::string(table) + " row " + std::to_string(i) + " does not read and is left out: " + e.what());
    }
  }
  return rows;
}

template <typename T>
std::map<std::string, T> ReadMap(const System::Json& map, std::string_view table) {
  std::map<std::string, T> rows;
  if (map.is_null()) return rows;
  if (!map.is_object()) {
    TuningLog::Error(std::string(table) + " is not a map of rows");
    return rows;
  }
  for (const auto& [key, value] : map.items()) {
    try {
      rows.emplace(key, System::FromJson<T>(value));
    } catch (const std::exception& e) {
      TuningLog::Error(std::string(table) + " row \"" + key + "\" does not read and is left out: " + e.what());
    }
  }
  return rows;
}

// Takes the member out of the object (when there is one) and reads its rows.
template <typename T>
std::vector<T> TakeList(System::Json& object, const char* member, std::string_view table) {
  if (!object.is_object() || !object.contains(member)) return {};
  const System::Json list = std::move(object[member]);
  object.erase(member);
  return ReadList<T>(list, std::string(table) + "." + member);
}

template <typename T>
std::map<std::string, T> TakeMap(System::Json& object, const char* member, std::string_view table) {
  if (!object.is_object() || !object.contains(member)) return {};
  const System::Json map = std::move(object[member]);
  object.erase(member);
  return ReadMap<T>(map, std::string(table) + "." + member);
}

}  // namespace Harrowind::TQV::TuningRows
