#pragma once
// What the two tutorial tables share: their element forms (str16, string list, float list) and
// their load paths, built-in ("<file>.bytes" through the resource reader) and remote (the address
// "Data/<file>", only when the tuning's tutorial list names the file, retried through the download
// error box until it arrives).
#include <cstdint>
#include <exception>
#include <functional>
#include <string>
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
