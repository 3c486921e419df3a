/*
 * Keeps a fixed registry of data tables and turns a field name and a text into a write on a
 * table's live row. FindSwrveDataClass returns an entry, whose getData takes a row index and gives
 * a setter bound to that row. The setter passes through SetField, which looks the name up in the
 * row's record schema and converts the text to that field's type. The schemas for the byte tables'
 * rows stand first, because a specialisation must be declared before the templates below use it.
 * The registry is built at the first lookup and does not change afterwards.
 */
#include "services/analytics/SwrveDataClasses.h"

#include <map>

#include "tuning/tables/ByteTables.h"
#include "tutorial/data/TutorialBlocks.h"
#include "tutorial/data/TutorialData.h"

using namespace Harrowind::TQV;

// The byte tables' rows have no schema of their own; their fields by the names the sheets use.
template <>
struct System::RecordSchemaOf<MapZoneRow> {
  // The schema is the list of what can be set by name: a member of the row that is not entered
  // here is refused by SetField as an unknown field.
  static constexpr auto Schema = System::Record<MapZoneRow>(
      System::Field("levelStart", &MapZoneRow::levelStart), System::Field("itemsRequired", &MapZoneRow::itemsRequired),
      System::Field("challengeLevels", &MapZoneRow::challengeLevels));
};
template <>
struct System::RecordSchemaOf<LevelGateRow> {
  static constexpr auto Schema = System::Record<LevelGateRow>(
      System::Field("gateName", &LevelGateRow::gateName),
      System::Field("blockingLevelNum", &LevelGateRow::blockingLevelNum),
      System::Field("requiredVantorItemNum", &LevelGateRow::requiredVantorItemNum),
      System::Field("expId", &LevelGateRow::expId));
};
template <>
struct System::RecordSchemaOf<CinematicRow> {
  using R = CinematicRow;
  // Names are compared exactly, so "FadeIn" finds its field and "fadein" does not.
  static constexpr auto Schema = System::Record<R>(
      System::Field("CinematicName", &R::CinematicName), System::Field("StartLevel", &R::StartLevel),
      System::Field("Background", &R::Background), System::Field("Music", &R::Music),
      System::Field("FadeIn", &R::FadeIn), System::Field("FadeOut", &R::FadeOut),
      System::Field("Object1", &R::Object1), System::Field("Object2", &R::Object2),
      System::Field("Object3", &R::Object3), System::Field("Object4", &R::Object4),
      System::Field("ObjectsOther", &R::ObjectsOther), System::Field("Dwimblette", &R::Dwimblette),
      System::Field("Dwimble1", &R::Dwimble1), System::Field("Dwimble2", &R::Dwimble2),
      System::Field("TimeLimit", &R::TimeLimit), System::Field("Action", &R::Action),
      System::Field("GiveObject", &R::GiveObject), System::Field("UserAbort", &R::UserAbort),
      System::Field("MessageText", &R::MessageText), System::Field("DwimbletteText", &R::DwimbletteText),
      System::Field("Dwimble1Text", &R::Dwimble1Text), System::Field("Dwimble2Text", &R::Dwimble2Text));
};
template <>
struct System::RecordSchemaOf<AnalyticsItemTypeRow> {
  static constexpr auto Schema =
      System::Record<AnalyticsItemTypeRow>(System::Field("type", &AnalyticsItemTypeRow::type));
};
template <>
struct System::RecordSchemaOf<DwimbleTypeRow> {
  static constexpr auto Schema = System::Record<DwimbleTypeRow>(System::Field("type", &DwimbleTypeRow::type));
};
template <>
struct System::RecordSchemaOf<SwrveTriggerRow> {
  using R = SwrveTriggerRow;
  static constexpr auto Schema = System::Record<R>(
      System::Field("Name", &R::Name), System::Field("StartDay", &R::StartDay),
      System::Field("StartMonth", &R::StartMonth), System::Field("StartYear", &R::StartYear),
      System::Field("StartHour", &R::StartHour), System::Field("EndDay", &R::EndDay),
      System::Field("EndMonth", &R::EndMonth), System::Field("EndYear", &R::EndYear),
      System::Field("EndHour", &R::EndHour), System::Field("Duration", &R::Duration),
      System::Field("comment", &R::comment));
};

namespace {

// Raises ArgumentException for a name that the schema lacks, and lets the errors of convertToType
// pass to the caller.
template <typename Row>
void SetField(Row& row, const std::string& field, const std::string& value) {
  // ForEachField calls the lambda for one field after another, and returning from the lambda does
  // not end that walk. The flag makes the remaining calls do nothing and tells afterwards whether
  // a field matched.
  bool found = false;
  System::ForEachField<Row>([&](const auto& info) {
    if (found || info.name != field) return;
    using Value = typename std::decay_t<decltype(info)>::Value;
    // The conversion finishes before the assignment, so a text that fails leaves the field as it
    // was. For a 32-bit whole number "12" stores 12, "abc" raises FormatException and "3000000000"
    // raises OverflowException.
    info.Ref(row) = convertToType<Value>(value);
    found = true;
  });
  if (!found) throw System::ArgumentException("Couldn't find field: " + field);
}

// A table's rows through a function that gives a changeable row or none.
template <typename Row, typename Edit>
std::function<std::optional<SwrveDataClass::FieldSetter>(int32_t)> Rows(Edit edit) {
  return [edit](int32_t index) -> std::optional<SwrveDataClass::FieldSetter> {
    // The setter keeps this raw pointer and does not own the row. Use it while the row exists, and
    // fetch a new one after the row was deleted or its table loaded again.
    Row* row = edit(index);
    // A missing row is reported as no setter, which callers can tell apart from an unknown field,
    // since that raises only when the setter is called.
    if (!row) return std::nullopt;
    return SwrveDataClass::FieldSetter(
        [row](const std::string& field, const std::string& value) { SetField(*row, field, value); });
  };
}

// Suits tables with static getData and deleteData functions and a Data row type. fileLoaded,
// languageLoaded and AddOnLoadHandler stay empty and must be tested before a call, as calling an
// empty std::function throws.
template <typename Table>
SwrveDataClass ByteTable(const std::string& name, bool deletes) {
  SwrveDataClass c;
  c.name = name;
  c.typeName = name + "+Data";
  c.hasRows = true;
  c.getData = Rows<typename Table::Data>([](int32_t index) { return Table::getData(index); });
  // The test runs at run time, so the lambda is compiled for every table: Table::deleteData has to
  // exist even where deletes is false.
  if (deletes) c.deleteData = [](int32_t index) { Table::deleteData(index); };
  return c;
}

std::map<std::string, SwrveDataClass> BuildRegistry() {
  std::map<std::string, SwrveDataClass> classes;
  // The key is copied from the name before the entry is moved into the map. emplace keeps the
  // first entry, so a second class with the same name would be ignored.
  auto add = [&](SwrveDataClass c) { classes.emplace(c.name, std::move(c)); };

  SwrveDataClass tutorial;
  tutorial.name = "TutorialData";
  tutorial.typeName = "TutorialData+Data";
  tutorial.hasRows = true;
  tutorial.fileLoaded = [] { return TutorialData::fileLoaded(); };
  tutorial.languageLoaded = [] { return TutorialData::languageLoaded(); };
  tutorial.AddOnLoadHandler = [](SwrveDataClass::LoadHandler handler) {
    // The caller's handler is copied into the lambda, because it is called after this function has
    // returned.
    TutorialData::AddOnLoadHandler(
        [handler](const std::string& kind, const std::string& file, const std::string& language) {
          handler(kind, file, language);
        });
  };
  tutorial.deleteData = [](int32_t index) { TutorialData::deleteData(index); };
  // Rows needs a pointer to a changeable row, which editData supplies here.
  tutorial.getData = Rows<TutorialData::Data>([](int32_t index) { return TutorialData::editData(index); });
  add(std::move(tutorial));

  SwrveDataClass blocks;
  blocks.name = "TutorialBlocks";
  blocks.typeName = "TutorialBlocks+Data";
  blocks.hasRows = true;
  blocks.fileLoaded = [] { return TutorialBlocks::fileLoaded(); };
  // This table's load event carries no language, so the adapter fills the third argument of
  // LoadHandler itself.
  blocks.AddOnLoadHandler = [](SwrveDataClass::LoadHandler handler) {
    TutorialBlocks::AddOnLoadHandler(
        [handler](const std::string& kind, const std::string& file) { handler(kind, file, ""); });
  };
  blocks.deleteData = [](int32_t index) { TutorialBlocks::deleteData(index); };
  blocks.getData = Rows<TutorialBlocks::Data>([](int32_t index) { return TutorialBlocks::editData(index); });
  add(std::move(blocks));

  SwrveDataClass cinematics = ByteTable<CinematicInfo>("CinematicInfo", true);
  // The loaded language is optional in the table but plain text in the registry, so an unset one
  // is replaced here.
  cinematics.languageLoaded = [] { return CinematicInfo::__languageLoaded.value_or(""); };
  add(std::move(cinematics));
  add(ByteTable<AnalyticsItemTypeData>("AnalyticsItemTypeData", true));
  add(ByteTable<MapZoneData>("MapZoneData", true));
  add(ByteTable<DwimbleTypeData>("DwimbleTypeData", true));
  add(ByteTable<SWRVETriggers>("SWRVETriggers", true));
  // Registered without deletion: deleteData stays empty for this class, while its rows can still
  // be changed.
  add(ByteTable<LevelGates>("LevelGates", false));
  return classes;
}

}  // namespace

// The static map is built once, even with several threads calling, and is never changed, so the
// returned pointer stays valid and may be kept. The key is the class name, not the row type:
// "MapZoneData" is found, "MapZoneData+Data" gives null.
const SwrveDataClass* FindSwrveDataClass(const std::string& className) {
  static const std::map<std::string, SwrveDataClass> classes = BuildRegistry();
  const auto found = classes.find(className);
  return found == classes.end() ? nullptr : &found->second;
}
