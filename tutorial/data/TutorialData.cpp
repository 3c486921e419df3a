/*
 * Keeps the steps of one tutorial, in one language, in static state and answers which board cells
 * they highlight. Remote and built-in loads both end in the load overload that takes a reader, and
 * on success in Loaded, which stores name and language for reload and calls the handlers. The
 * highlighted cells are a sorted cache over the records. Code that changes the records must set
 * reservedStale_, and the next IsReservedPos call then rebuilds the cache.
 */
#include "tutorial/data/TutorialData.h"

#include <algorithm>
#include <charconv>
#include <exception>
#include <utility>

#include "platform/engine/Debug.h"
#include "platform/system/Exceptions.h"
#include "platform/system/String.h"
#include "tutorial/data/TutorialTableIO.h"

namespace Harrowind::TQV {
namespace {

using TutorialTableIO::ReadFloat;
using TutorialTableIO::ReadFloatList;
using TutorialTableIO::ReadTextList;

// The whole text must be a number that fits: "12a", "+3", " 3" and "" are refused, "-3" is taken.
// value may be written even on false, as "12a" leaves 12 in it.
bool WholeNumber(const std::string& text, int32_t& value) {
  const char* end = text.data() + text.size();
  const auto [at, error] = std::from_chars(text.data(), end, value);
  return error == std::errc{} && at == end && !text.empty();
}

// The order of the reads is the file format: nothing in the bytes names a field, so swapping,
// adding or dropping a read shifts all that follow it. A change here needs the tables rebuilt to
// match.
TutorialData::Data ReadRecord(ByteTableReader& r) {
  TutorialData::Data d;
  d.filter = r.ReadText();
  d.trigger = r.ReadByte();
  d.args = ReadTextList(r);
  d.dimm = r.ReadByte();
  d.blockInput = ReadFloat(r);
  d.dialogType = r.ReadByte();
  d.dismiss = r.ReadByte();
  d.uid = r.ReadText();
  d.description = r.ReadText();
  d.text = r.ReadText();
  d.arrow = ReadTextList(r);
  d.highlightUI = ReadTextList(r);
  d.highlightGameObjects = ReadTextList(r);
  d.highlightCoverTiles = ReadTextList(r);
  d.highlightChildTiles = ReadTextList(r);
  d.delay = ReadFloat(r);
  d.preCommands = ReadTextList(r);
  d.clickActions = ReadTextList(r);
  d.highlightTiles = ReadTextList(r);
  d.highlightBackTiles = ReadTextList(r);
  d.highlightForegroundTiles = ReadTextList(r);
  d.movableTiles = ReadTextList(r);
  d.fingerPositions = ReadFloatList(r);
  d.fingerTravelTime = ReadFloatList(r);
  d.fingerRotation = ReadFloatList(r);
  d.fingerScale = ReadFloat(r);
  d.fingerType = r.ReadByte();
  return d;
}

}  // namespace

// Stricter than TutorialCommandArgs::ReadCell, which takes an empty part as 0 and allows a plus
// sign. On false, cell may be half filled: "3.x" sets x to 3 and then fails.
bool TutorialData::ParseCell(const std::string& entry, Cell& cell, bool logFailure) {
  const std::vector<std::string> parts = System::String::Split(entry, ".");
  // An entry without exactly two parts, such as "3" or "1.2.3", is refused without a log line even
  // when logFailure is set.
  if (parts.size() != 2) return false;
  if (WholeNumber(parts[0], cell.x) && WholeNumber(parts[1], cell.y)) return true;
  if (logFailure)
    Engine::Debug::LogError("Failed to highlight tile (" + parts[0] + "," + parts[1] +
                            "): Input string was not in a correct format.");
  return false;
}

TutorialData::Data* TutorialData::editData(int32_t index) {
  Data* record = TutorialTableIO::RecordAt(records_, count_, index);
  // Marked when the pointer is handed out, since later writes through it cannot be seen here. If
  // IsReservedPos runs in between, call editData again before changing highlightTiles further.
  if (record != nullptr) reservedStale_ = true;
  return record;
}

void TutorialData::deleteData(int32_t index) {
  if (TutorialTableIO::EraseAt(records_, count_, index)) reservedStale_ = true;
}

std::string TutorialData::BuildFileName(const std::string& name, const std::string& language) {
  return "TutorialData_" + name + "_" + language;
}

// On false the callback is not called; on true it gets the result of the fetch. The language is
// captured too, so a retry asks for the same file.
bool TutorialData::loadAsync(const std::string& name, Engine::GameObject* owner, const std::string& language,
                             std::function<void(bool)> callback) {
  const std::string fileName = BuildFileName(name, language);
  Engine::Debug::Log("[ TutorialData ] loadAsync FileName:" + fileName);
  if (!TutorialTableIO::IsListed(fileName)) return false;
  const Engine::Ref<Engine::GameObject> alive(owner);
  TutorialTableIO::FetchRemote(
      fileName, name, owner,
      [fileName, name, language](const std::string& bytes) {
        Engine::Debug::Log("[ TutorialData ] Async Tutorial data '" + fileName + "': success");
        ByteTableReader reader(bytes);
        if (!load(reader, fileName)) return false;
        Loaded(name, language);
        return true;
      },
      [name, alive, language, callback] { loadAsync(name, alive.get(), language, callback); },
      [callback](bool parsed) {
        if (callback) callback(parsed);
      });
  return true;
}

bool TutorialData::load(const std::string& name, const std::string& language) {
  const std::string fileName = BuildFileName(name, language) + ".bytes";
  std::string bytes;
  if (!TutorialTableIO::ReadBuiltIn(fileName, bytes)) return false;
  ByteTableReader reader(std::move(bytes));
  if (!load(reader, fileName)) return false;
  Loaded(name, language);
  return true;
}

void TutorialData::reload() {
  if (fileLoaded_.empty() || languageLoaded_.empty()) return;
  // Copies, because load takes references and Loaded assigns these same fields while handlers may
  // clear them through unload.
  const std::string name = fileLoaded_;
  const std::string language = languageLoaded_;
  load(name, language);
}

std::vector<TutorialData::Data> TutorialData::Parse(ByteTableReader& reader) {
  const int16_t count = reader.ReadInt16();
  // Checked before the cast: -1 as a size_t would be a huge size for reserve. A count of 0 gives
  // an empty table.
  if (count < 0) throw System::ArgumentOutOfRangeException("negative step count");
  std::vector<Data> records;
  records.reserve(static_cast<size_t>(count));
  for (int16_t i = 0; i < count; ++i) records.push_back(ReadRecord(reader));
  return records;
}

bool TutorialData::load(ByteTableReader& reader, const std::string& fileName) {
  // Set before the parse, so the cache is rebuilt whether the load succeeds or fails.
  reservedStale_ = true;
  return TutorialTableIO::LoadTable(reader, "TutorialData", fileName, records_, count_, &Parse);
}

void TutorialData::unload() {
  records_.clear();
  count_ = 0;
  fileLoaded_.clear();
  languageLoaded_.clear();
  reservedStale_ = true;
}


void TutorialData::Loaded(const std::string& name, const std::string& language) {
  fileLoaded_ = name;
  languageLoaded_ = language;
  // A copy lets handlers be added or removed while they are being called. Name and language are
  // set first, so a handler already sees the new state.
  const auto handlers = handlers_;
  for (const LoadHandler& handler : handlers)
    if (handler) handler("TutorialData", name, language);
}

// Gathers the cells of all steps, not just the one being shown. Entries that do not parse are
// logged and left out, at every rebuild.
void TutorialData::ParseReserved() {
  reserved_.clear();
  for (const Data& step : records_)
    for (const std::string& entry : step.highlightTiles)
      if (Cell cell; ParseCell(entry, cell, true)) reserved_.push_back(cell);
  // Sorted by x, then y: "3.4", "1.9", "3.2" become (1,9), (3,2), (3,4). Duplicates stay, which
  // does not disturb the search.
  std::sort(reserved_.begin(), reserved_.end(),
            [](const Cell& a, const Cell& b) { return a.x != b.x ? a.x < b.x : a.y < b.y; });
  reservedStale_ = false;
}

bool TutorialData::IsReservedPos(int32_t x, int32_t y) {
  if (reservedStale_) ParseReserved();
  const Cell cell{x, y};
  // Must use the same ordering as the sort in ParseReserved, or the binary search would miss cells
  // that are there.
  return std::binary_search(reserved_.begin(), reserved_.end(), cell,
                            [](const Cell& a, const Cell& b) { return a.x != b.x ? a.x < b.x : a.y < b.y; });
}

}  // namespace Harrowind::TQV
