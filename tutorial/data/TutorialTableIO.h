#pragma once
// What the two tutorial tables share: their element forms (str16, string list, float list) and
// their load paths, built-in ("<file>.bytes" through the resource reader) and remote (the address
// "Data/<file>", only when the tuning's tutorial list names the file, retried through the download
// error box until it arrives).
#include <cstdint>
#include <exception>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "platform/engine/GameObject.h"
#include "tuning/sheets/ByteTableReader.h"

namespace Harrowind::TQV::TutorialTableIO {

float ReadFloat(ByteTableReader& reader);
std::vector<std::string> ReadTextList(ByteTableReader& reader);
std::vector<float> ReadFloatList(ByteTableReader& reader);

void LogUnreadable(const std::string& kind, const std::string& fileName, const std::string& why);

// Parses a whole table into `records` (and its count); a table that does not read leaves none and
// is logged under `kind` with the file name.
template <typename Record, typename ParseTable>
bool LoadTable(ByteTableReader& reader, const std::string& kind, const std::string& fileName,
               std::vector<Record>& records, int16_t& count, ParseTable parse) {
  records.clear();
  count = 0;
  try {
    records = parse(reader);
    count = static_cast<int16_t>(records.size());
    return true;
  } catch (const std::exception& e) {
    LogUnreadable(kind, fileName, e.what());
    return false;
  }
}

// A loaded table's record by index, and the index of one of its records; none outside the table.
template <typename Record>
Record* RecordAt(std::vector<Record>& records, int16_t count, int32_t index) {
  if (index < 0 || index >= count) return nullptr;
  return &records[static_cast<size_t>(index)];
}
template <typename Record>
int32_t IndexOf(const std::vector<Record>& records, const Record* record) {
  if (record == nullptr || records.empty()) return -1;
  if (record < records.data() || record >= records.data() + records.size()) return -1;
  return static_cast<int32_t>(record - records.data());
}
// Removes the record at the index; false (nothing removed) outside the table.
template <typename Record>
bool EraseAt(std::vector<Record>& records, int16_t& count, int32_t index) {
  if (index < 0 || index >= count) return false;
  records.erase(records.begin() + index);
  --count;
  return true;
}

// What the two tables keep and answer alike: the loaded records, the file they came from and
// the listeners to a load. A table class derives from its own instance.
template <typename Record, typename Handler>
class Table {
 public:
  using Data = Record;
  using LoadHandler = Handler;

  static int16_t getDataCount() { return count_; }
  static const Data* getData(int32_t index) { return RecordAt(records_, count_, index); }
  static int32_t getIndex(const Data* record) { return IndexOf(records_, record); }
  static void AddOnLoadHandler(LoadHandler handler) { handlers_.push_back(std::move(handler)); }
  static void ClearOnLoadHandlers() { handlers_.clear(); }
  static const std::string& fileLoaded() { return fileLoaded_; }

 protected:
  static inline int16_t count_ = 0;
  static inline std::vector<Data> records_;
  static inline std::string fileLoaded_;
  static inline std::vector<LoadHandler> handlers_;
};

// Whether the tuning's tutorial list exists and names the file.
bool IsListed(const std::string& fileName);

// The file's bytes from the data folder or the built-in resources; false when neither has it.
bool ReadBuiltIn(const std::string& fileName, std::string& bytes);

// Fetches "Data/<fileName>" and hands its bytes to `parse` (which answers whether they were a
// table); a failed fetch shows the retry box labelled `label`, whose retry runs `retry`.
// `onDone` gets whether a table was parsed. The fetch is dropped once the owner is gone.
void FetchRemote(const std::string& fileName, const std::string& label, Engine::GameObject* owner,
                 std::function<bool(const std::string& bytes)> parse, std::function<void()> retry,
                 std::function<void(bool)> onDone);

}  // namespace Harrowind::TQV::TutorialTableIO
