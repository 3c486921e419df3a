#pragma once
// The step table of the one loaded tutorial ("TutorialData_<name>_EN"): little-endian records of 27
// fields each, read by index by the step executor, the highlighter and the finger. Loading a table
// replaces the one before; a table that cannot be read leaves none (count 0). The board asks
// IsReservedPos for every cell of a scan, so the cells of all steps are parsed once per table and
// kept beside it; whoever edits a record takes it through editData, which has them parsed again.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "platform/engine/GameObject.h"
#include "platform/system/EnumNames.h"
#include "platform/system/Record.h"
#include "session/hub/ITutorialManager.h"
#include "tuning/sheets/ByteTableReader.h"
#include "tuning/tables/TutorialList.h"
#include "tutorial/data/TutorialTableIO.h"

namespace Harrowind::TQV {

// A step as the table holds it.
struct TutorialStepRecord {
  std::string filter;
  int32_t trigger = 0;  // TutorialData::TriggerType
  std::vector<std::string> args;
  int32_t dimm = 0;
  float blockInput = 0;
  int32_t dialogType = 0;  // TutorialData::DialogType
  int32_t dismiss = 0;     // TutorialData::DismissType
  std::string uid;
  std::string description;
  std::string text;
  std::vector<std::string> arrow;
  std::vector<std::string> highlightUI;
  std::vector<std::string> highlightGameObjects;
  std::vector<std::string> highlightCoverTiles;
  std::vector<std::string> highlightChildTiles;
  float delay = 0;
  std::vector<std::string> preCommands;
  std::vector<std::string> clickActions;
  std::vector<std::string> highlightTiles;
  std::vector<std::string> highlightBackTiles;
  std::vector<std::string> highlightForegroundTiles;
  std::vector<std::string> movableTiles;
  std::vector<float> fingerPositions;
  std::vector<float> fingerTravelTime;
  std::vector<float> fingerRotation;
  float fingerScale = 0;
  int32_t fingerType = 0;  // TutorialData::FingerType

  bool operator==(const TutorialStepRecord&) const = default;
  static constexpr auto Schema = System::Record<TutorialStepRecord>(
      System::Field("filter", &TutorialStepRecord::filter),
      System::Field("trigger", &TutorialStepRecord::trigger),
      System::Field("args", &TutorialStepRecord::args),
      System::Field("dimm", &TutorialStepRecord::dimm),
      System::Field("blockInput", &TutorialStepRecord::blockInput),
      System::Field("dialogType", &TutorialStepRecord::dialogType),
      System::Field("dismiss", &TutorialStepRecord::dismiss),
      System::Field("uid", &TutorialStepRecord::uid),
      System::Field("description", &TutorialStepRecord::description),
      System::Field("text", &TutorialStepRecord::text),
      System::Field("arrow", &TutorialStepRecord::arrow),
      System::Field("highlightUI", &TutorialStepRecord::highlightUI),
      System::Field("highlightGameObjects", &TutorialStepRecord::highlightGameObjects),
      System::Field("highlightCoverTiles", &TutorialStepRecord::highlightCoverTiles),
      System::Field("highlightChildTiles", &TutorialStepRecord::highlightChildTiles),
      System::Field("delay", &TutorialStepRecord::delay),
      System::Field("preCommands", &TutorialStepRecord::preCommands),
      System::Field("clickActions", &TutorialStepRecord::clickActions),
      System::Field("highlightTiles", &TutorialStepRecord::highlightTiles),
      System::Field("highlightBackTiles", &TutorialStepRecord::highlightBackTiles),
      System::Field("highlightForegroundTiles", &TutorialStepRecord::highlightForegroundTiles),
      System::Field("movableTiles", &TutorialStepRecord::movableTiles),
      System::Field("fingerPositions", &TutorialStepRecord::fingerPositions),
      System::Field("fingerTravelTime", &TutorialStepRecord::fingerTravelTime),
      System::Field("fingerRotation", &TutorialStepRecord::fingerRotation),
      System::Field("fingerScale", &TutorialStepRecord::fingerScale),
      System::Field("fingerType", &TutorialStepRecord::fingerType));
};

using TutorialStepLoadHandler =
    std::function<void(const std::string& kind, const std::string& name, const std::string& language)>;

class TutorialData : public TutorialTableIO::Table<TutorialStepRecord, TutorialStepLoadHandler> {
 public:
  using TriggerType = TutorialTriggerType;
  using DismissType = TutorialDismissType;
  DW_NESTED_ENUM(DialogType, int32_t, instructionTop = 0, nothing = 1, instructionBottom = 2, hidden = 3,
                 instructionMiddle = 4, instructionTask = 5, keep = 6, setVariable = 7, StoryDialog = 8,
                 showPunctuation = 9, _Count = 10)
  DW_NESTED_ENUM(FingerType, int32_t, Point = 0, DoubleTap = 1, Horizontal = 2, Vertical = 3, Tap = 4, None = 5,
                 _Count = 6)

  // A board cell written "x.y".
  struct Cell {
    int32_t x = 0;
    int32_t y = 0;
    bool operator==(const Cell&) const = default;
  };
  // The cell of an "x.y" entry; false for an entry that is not two parts around a full stop, or
  // whose parts are not whole numbers (that one is logged when logFailure is set).
  static bool ParseCell(const std::string& entry, Cell& cell, bool logFailure);

  // The record to change in place; the reserved cells are read again at the next query.
  static Data* editData(int32_t index);
  static void deleteData(int32_t index);
  static std::string BuildFileName(const std::string& name, const std::string& language);

  // The remote load through the tuning's tutorial list; false when the list is missing or does not
  // name the file. On success the callback gets true; a failed fetch shows the retry box.
  static bool loadAsync(const std::string& name, Engine::GameObject* owner, const std::string& language,
                        std::function<void(bool)> callback);
  // The built-in load ("<file>.bytes" in the data folder or the resources); false when it cannot be
  // read.
  static bool load(const std::string& name, const std::string& language);
  static void reload();
  // The records of a table; raises EndOfDataException or ArgumentOutOfRangeException when the
  // bytes do not hold one.
  static std::vector<Data> Parse(ByteTableReader& reader);
  // Parses a table; false, leaving no table (logged with the file name), when the bytes do not
  // hold one.
  static bool load(ByteTableReader& reader, const std::string& fileName);
  static void unload();

  static bool IsReservedPos(int32_t x, int32_t y);

  static const std::string& languageLoaded() { return languageLoaded_; }
  // The list row of the loaded table; no loading path sets it.
  static inline const TutorialList::Data* Info = nullptr;

 private:
  static void Loaded(const std::string& name, const std::string& language);
  static void ParseReserved();

  static inline std::string languageLoaded_;
  static inline std::vector<Cell> reserved_;  // sorted
  static inline bool reservedStale_ = false;
};

}  // namespace Harrowind::TQV
