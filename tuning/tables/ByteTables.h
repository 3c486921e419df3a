#pragma once
// The record tables that ship as ".bytes" resources: the map's zones and gates, the cinematics
// (one file per language), two small type lists and the dated engagement triggers. Nothing loads
// them at start-up; each stays empty until a caller runs its load.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "tuning/sheets/StaticTable.h"

namespace Harrowind::TQV {

struct MapZoneRow {
  int32_t levelStart = 0;
  int16_t itemsRequired = 0;  // items needed at the zone's gate
  std::vector<int16_t> challengeLevels;
  static void Read(ByteTableReader& reader, MapZoneRow& row);
};
class MapZoneData : public StaticTable<MapZoneData, MapZoneRow> {
 public:
  using Data = MapZoneRow;
  static void load() { _load("MapZoneData.bytes"); }
  using StaticTable::load;
  static void reload() { load(); }
};

struct LevelGateRow {
  enum class LevelGate : uint8_t { Gate01, Gate02, Gate03, Gate04, Gate05, Gate06, Gate07, Gate08, _Count };
  LevelGate gateName = LevelGate::Gate01;  // a byte of 8 or more stays that number
  int32_t blockingLevelNum = 0;
  int32_t requiredVantorItemNum = 0;
  int16_t expId = 0;
  static void Read(ByteTableReader& reader, LevelGateRow& row);
};
class LevelGates : public StaticTable<LevelGates, LevelGateRow> {
 public:
  using Data = LevelGateRow;
  using LevelGate = LevelGateRow::LevelGate;
  static void load() { _load("LevelGates.bytes"); }
  using StaticTable::load;
};

struct CinematicRow {
  std::string CinematicName, StartLevel, Background;
  int32_t Music = 0;
  std::string FadeIn, FadeOut, Object1, Object2, Object3, Object4, ObjectsOther, Dwimblette, Dwimble1, Dwimble2,
      TimeLimit, Action, GiveObject, UserAbort, MessageText, DwimbletteText, Dwimble1Text, Dwimble2Text;
  static void Read(ByteTableReader& reader, CinematicRow& row);
};
class CinematicInfo : public StaticTable<CinematicInfo, CinematicRow> {
 public:
  using Data = CinematicRow;
  static inline std::optional<std::string> __languageLoaded;
  // The English file, leaving the language record as it was.
  static void load() { _load("CinematicInfo_EN.bytes"); }
  static void load(const std::string& language);
  using StaticTable::load;
  static void unload();
  // The language last loaded by name again; nothing without one.
  static void reload();
};

struct AnalyticsItemTypeRow {
  enum class Type : uint8_t { regular, consumable, limitedTimeOffer, upgrade, special, reserved, custom, _Count };
  Type type = Type::regular;
  static void Read(ByteTableReader& reader, AnalyticsItemTypeRow& row);
};
class AnalyticsItemTypeData : public StaticTable<AnalyticsItemTypeData, AnalyticsItemTypeRow> {
 public:
  using Data = AnalyticsItemTypeRow;
  using Type = AnalyticsItemTypeRow::Type;
  static void load() { _load("AnalyticsItemTypeData.bytes"); }
  using StaticTable::load;
  static void reload() { load(); }
};

struct DwimbleTypeRow {
  enum class Type : uint8_t { Specklow, Dwimblette, _Count };
  Type type = Type::Specklow;
  static void Read(ByteTableReader& reader, DwimbleTypeRow& row);
};
class DwimbleTypeData : public StaticTable<DwimbleTypeData, DwimbleTypeRow> {
 public:
  using Data = DwimbleTypeRow;
  using Type = DwimbleTypeRow::Type;
  static void load() { _load("DwimbleTypeData.bytes"); }
  using StaticTable::load;
  static void reload() { load(); }
};

struct SwrveTriggerRow {
  std::string Name;
  int32_t StartDay = 0, StartMonth = 0, StartYear = 0, StartHour = 0;
  int32_t EndDay = 0, EndMonth = 0, EndYear = 0, EndHour = 0;
  int32_t Duration = 0;
  std::string comment;
  static void Read(ByteTableReader& reader, SwrveTriggerRow& row);
};
class SWRVETriggers : public StaticTable<SWRVETriggers, SwrveTriggerRow> {
 public:
  using Data = SwrveTriggerRow;
  static void load() { _load("SWRVETriggers.bytes"); }
  using StaticTable::load;
  static void reload() { load(); }
};

// The boosters the level controller passes to its purchase popup.
class PurchaseInfo {
 public:
  enum class BoosterType : int32_t {
    Eldermoss, Delvick, Fizzlit, Tillrow, Tinkerby, Brawnick, Loggart, NibblordCake, NibblordPie, ExtraLives,
    UnlockBlocker, SkipLevel, X7Moves, X7Moves2Hammers, _Count
  };
};

}  // namespace Harrowind::TQV
