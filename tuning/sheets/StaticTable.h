#pragma once
// The shared shape of the built-in static tables: a record count and an array of records, read by
// index, filled from a ".bytes" resource. A table class derives from StaticTable<Itself, Row>; the
// row reads its own fields with `static void Read(ByteTableReader&, Row&)`.
//
//   class MapZoneData : public StaticTable<MapZoneData, MapZoneData::Data> { ... };
//   MapZoneData::_load("MapZoneData.bytes");  MapZoneData::getData(3);
//
// Loads from a reader are not transactional: the count and the array are replaced first, so data
// that ends early leaves the rows read so far and empty slots after them. Loads of a resource are.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/system/Exceptions.h"
#include "tuning/sheets/ByteTableReader.h"

namespace Harrowind::TQV {

// The bytes of a built-in table resource: a file of that name in the writable data folder first,
// then the data folder; nothing when neither has it.
std::optional<std::string> LoadByteTableResource(const std::string& resourceName);
// Raises FormatException when the reader has not come to the end of the resource's bytes.
void RequireEnd(const ByteTableReader& reader, size_t size, const std::string& resourceName);

template <typename Table, typename Row>
class StaticTable {
 public:
  static inline int16_t dataCount = 0;
  static inline std::optional<std::vector<std::shared_ptr<Row>>> data;

  static int32_t getDataCount() { return dataCount; }
  static Row* getData(int32_t index) {
    if (index < 0 || index >= dataCount || !data || index >= static_cast<int32_t>(data->size())) return nullptr;
    return (*data)[static_cast<size_t>(index)].get();
  }
  // Position of this very row, -1 when it is not in the table.
  static int32_t getIndex(const Row* row) {
    if (!data) return -1;
    for (int32_t i = 0; i < dataCount && i < static_cast<int32_t>(data->size()); ++i)
      if ((*data)[static_cast<size_t>(i)].get() == row) return i;
    return -1;
  }
  static void deleteData(int32_t index) {
    const size_t n = data ? data->size() : 0;
    if (index < 0 || static_cast<size_t>(index) >= n) throw System::ArgumentOutOfRangeException("index");
    std::vector<std::shared_ptr<Row>> shorter;
    shorter.reserve(n - 1);
    for (size_t i = 0; i < n; ++i)
      if (i != static_cast<size_t>(index)) shorter.push_back((*data)[i]);
    data = std::move(shorter);
    --dataCount;
  }
  static void load(ByteTableReader& reader) {
    const int16_t count = reader.ReadInt16();
    if (count < 0) throw System::ArgumentOutOfRangeException("negative record count in a byte table");
    dataCount = count;
    data = std::vector<std::shared_ptr<Row>>(static_cast<size_t>(count));
    for (auto& slot : *data) {
      slot = std::make_shared<Row>();
      Row::Read(reader, *slot);
    }
  }
  // A resource is taken only whole: one that ends early, or holds bytes past its last record (a
  // file of another layout), is refused with the table left as it was.
  static void _load(const std::string& resourceName) {
    const auto bytes = LoadByteTableResource(resourceName);
    if (!bytes) throw System::ArgumentException("byte table resource not found: " + resourceName);
    ByteTableReader reader(*bytes);
    const int16_t count = reader.ReadInt16();
    if (count < 0) throw System::ArgumentOutOfRangeException("negative record count in " + resourceName);
    std::vector<std::shared_ptr<Row>> rows(static_cast<size_t>(count));
    try {
      for (auto& slot : rows) {
        slot = std::make_shared<Row>();
        Row::Read(reader, *slot);
      }
    } catch (const EndOfDataException& e) {
      throw EndOfDataException(resourceName + " ends before its " + std::to_string(count) + " records: " + e.what());
    }
    RequireEnd(reader, bytes->size(), resourceName);
    dataCount = count;
    data = std::move(rows);
  }
  static void unload() {
    dataCount = 0;
    data.reset();
  }
};

}  // namespace Harrowind::TQV
