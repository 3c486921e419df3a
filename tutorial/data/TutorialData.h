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

namespace Harrowind::TQV {

class TutorialData {
 public:
  using TriggerType = TutorialTriggerType;
  using DismissType = TutorialDismissType;
  DW_NESTED_ENUM(DialogType, int32_t, instructionTop = 0, nothing = 1, instructionBottom = 2, hidden = 3,
                 instructionMiddle = 4, instructionTask = 5, keep = 6, setVariable = 7, StoryDialog = 8,
                 showPunctuation = 9, _Count = 10)
  DW_NESTED_ENUM(FingerType, int32_t, Point = 0, DoubleTap = 1, Horizontal = 2, Vertical = 3, Tap = 4, None = 5,
                 _Count = 6)

  struct Data {
    std::string filter;
    int32_t trigger = 0;  // TriggerType
    std::vector<std::string> args;
    int32_t dimm = 0;
    float blockInput = 0;
    int32_t dialogType = 0;  // DialogType
    int32_t dismiss = 0;     // DismissType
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
    int32_t fingerType = 0;  // FingerType

    bool operator==(const Data&) const = default;
    static constexpr auto Schema = System::Record<Data>(
        System::Field("filter", &Data::filter),
        System::Field("trigger", &Data::trigger),
        System::Field("args", &Data::args),
        System::Field("dimm", &Data::dimm),
        System::Field("blockInput", &Data::blockInput),
        System::Field("dialogType", &Data::dialogType),
        System::Field("dismiss", &Data::dismiss),
        System::Field("uid", &Data::uid),
        System::Field("description", &Data::description),
        System::Field("text", &Data::text),
        System::Field("arrow", &Data::arrow),
        System::Field("highlightUI", &Data::highlightUI),
        System::Field("highlightGameObjects", &Data::highlightGameObjects),
        System::Field("highlightCoverTiles", &Data::highlightCoverTiles),
        System::Field("highlightChildTiles", &Data::highlightChildTiles),
        System::Field("delay", &Data::delay),
        System::Field("preCommands", &Data::preCommands),
        System::Field("clickActions", &Data::clickActions),
        System::Field("highlightTiles", &Data::highlightTiles),
        System::Field("highlightBackTiles", &Data::highlightBackTiles),
        System::Field("highlightForegroundTiles", &Data::highlightForegroundTiles),
        System::Field("movableTiles", &Data::movableTiles),
        System::Field("fingerPositions", &Data::fingerPositions),
        System::Field("fingerTravelTime", &Data::fingerTravelTime),
        System::Field("fingerRotation", &Data::fingerRotation),
        System::Field("fingerScale", &Data::fingerScale),
        System::Field("fingerType", &Data::fingerType));
  };

  // A board cell written "x.y".
  struct Cell {
    int32_t x = 0;
    int32_t y = 0;
    bool operator==(const Cell&) const = default;
  };
  // The cell of an "x.y" entry; false for an entry that is not two parts around a full stop, or
  // whose parts are not whole numbers (that one is logged when logFailure is set).
  static bool ParseCell(const std::string& entry, Cell& cell, bool logFailure);

  using LoadHandler = std::function<void(const std::string& kind, const std::string& name, const std::string& language)>;

  static int16_t getDataCount() { return count_; }
  static const Data* getData(int32_t index);
  // The record to change in place; the reserved cells are read again at the next query.
  static Data* editData(int32_t index);
  static int32_t getIndex(const Data* record);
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
  static void AddOnLoadHandler(LoadHandler handler);
  static void ClearOnLoadHandlers();

  static bool IsReservedPos(int32_t x, int32_t y);

  static const std::string& fileLoaded() { return fileLoaded_; }
  static const std::string& languageLoaded() { return languageLoaded_; }
  // The list row of the loaded table; no loading path sets it.
  static inline const TutorialList::Data* Info = nullptr;

 private:
  static void Loaded(const std::string& name, const std::string& language);
  static void ParseReserved();

  static inline int16_t count_ = 0;
  static inline std::vector<Data> records_;
  static inline std::string fileLoaded_;
  static inline std::string languageLoaded_;
  static inline std::vector<LoadHandler> handlers_;
  static inline std::vector<Cell> reserved_;  // sorted
  static inline bool reservedStale_ = false;
};

}  // namespace Harrowind::TQV
