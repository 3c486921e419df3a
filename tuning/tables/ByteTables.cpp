/*
 * Decodes the rows of the ".bytes" tables and keeps track of the cinematics' language. Each Read
 * takes its fields from the reader one after another, so the order and the width of the calls are
 * the file format and must change together with the files.
 */
#include "tuning/tables/ByteTables.h"

namespace Harrowind::TQV {

// For example, the bytes 9 0 0 0, 3 0, 1 0, 12 0 give levelStart 9, itemsRequired 3 and one
// challenge level, 12.
void MapZoneRow::Read(ByteTableReader& reader, MapZoneRow& row) {
  row.levelStart = reader.ReadInt32();
  row.itemsRequired = reader.ReadInt16();
  row.challengeLevels = reader.ReadInt16Array();
}

void LevelGateRow::Read(ByteTableReader& reader, LevelGateRow& row) {
  row.gateName = static_cast<LevelGate>(reader.ReadByte());
  row.blockingLevelNum = reader.ReadInt32();
  row.requiredVantorItemNum = reader.ReadInt32();
  row.expId = reader.ReadInt16();
}

void CinematicRow::Read(ByteTableReader& reader, CinematicRow& row) {
  row.CinematicName = reader.ReadText();
  row.StartLevel = reader.ReadText();
  row.Background = reader.ReadText();
  row.Music = reader.ReadInt32();
  // The order of this list is the order of the texts in the file.
  for (std::string* text : {&row.FadeIn, &row.FadeOut, &row.Object1, &row.Object2, &row.Object3, &row.Object4,
                            &row.ObjectsOther, &row.Dwimblette, &row.Dwimble1, &row.Dwimble2, &row.TimeLimit, &row.Action,
                            &row.GiveObject, &row.UserAbort, &row.MessageText, &row.DwimbletteText, &row.Dwimble1Text,
                            &row.Dwimble2Text})
    *text = reader.ReadText();
}

void CinematicInfo::load(const std::string& language) {
  _load("CinematicInfo_" + language + ".bytes");
  // Recorded only once _load has returned, so a language whose file raises does not replace the
  // one that reload uses.
  __languageLoaded = language;
}

void CinematicInfo::unload() {
  StaticTable::unload();
  __languageLoaded.reset();
}

void CinematicInfo::reload() {
  if (__languageLoaded) load(*__languageLoaded);
}

void AnalyticsItemTypeRow::Read(ByteTableReader& reader, AnalyticsItemTypeRow& row) {
  row.type = static_cast<Type>(reader.ReadByte());
}

void DwimbleTypeRow::Read(ByteTableReader& reader, DwimbleTypeRow& row) { row.type = static_cast<Type>(reader.ReadByte()); }

void SwrveTriggerRow::Read(ByteTableReader& reader, SwrveTriggerRow& row) {
  row.Name = reader.ReadText();
  for (int32_t* n : {&row.StartDay, &row.StartMonth, &row.StartYear, &row.StartHour, &row.EndDay, &row.EndMonth,
                     &row.EndYear, &row.EndHour, &row.Duration})
    *n = reader.ReadInt32();
  row.comment = reader.ReadText();
}

}  // namespace Harrowind::TQV
