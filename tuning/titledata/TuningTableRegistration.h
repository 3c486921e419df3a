#pragma once
// How a tuning table joins the store: one registration naming its title-data key, the type it
// builds and its builder. The store builds the registered tables in the fixed key order, so adding
// a table is one call, wherever the table's code lives:
//
//   TuningData::Instance().Register(TuningTable<LevelList>("LevelList", &LevelList::Create));
//   // a key that loads into an existing table (the previous one, or nothing on a first load):
//   Register(TuningTableMergedInto<RandomLevelDataSets>("SpecialLevels", "RandomLevelDataSets",
//            [](std::string_view json, const RandomLevelDataSets* previous) { ... }));
//   // with options: an empty table after an error in the guarded keys, a hook once it is in use
//   Register(TuningTable<EGLVersions>("EGLVersions", &EGLVersions::Create).Stored(publish));
//   // a table the other tables do without: bad text leaves it absent, with one logged line
//   Register(TuningTable<TitleNews>("TitleNews", &TitleNews::Create).AbsentOnError());
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <utility>

namespace Harrowind::TQV {

struct TuningTableRegistration {
  using Table = std::shared_ptr<const void>;
  // Builds a table from the key's JSON text; previous is the table the slot holds so far.
  using Builder = std::function<Table(std::string_view json, const Table& previous)>;

  std::string key;
  std::string slot;  // where the table is held; several keys may fill one slot
  std::type_index type = typeid(void);
  Builder build;
  std::function<Table()> emptyAfterGuardError;  // for the guarded keys that then get an empty table
  std::function<void(const Table&)> onStored;   // runs once the new tables are in use
  bool absentOnError = false;  // a text that does not read leaves the table absent, the load going on

  TuningTableRegistration&& EmptyAfterGuardError(std::function<Table()> make) && {
    emptyAfterGuardError = std::move(make);
    return std::move(*this);
  }
  TuningTableRegistration&& AbsentOnError() && {
    absentOnError = true;
    return std::move(*this);
  }
  TuningTableRegistration&& Stored(std::function<void(const Table&)> hook) && {
    onStored = std::move(hook);
    return std::move(*this);
  }
};

// A table built whole from its key's text; it replaces the previous one.
template <typename T, typename Create>
TuningTableRegistration TuningTable(std::string key, Create create, std::string slot = {}) {
  TuningTableRegistration r;
  r.slot = slot.empty() ? key : std::move(slot);
  r.key = std::move(key);
  r.type = typeid(T);
  r.build = [create = std::move(create)](std::string_view json, const TuningTableRegistration::Table&) {
    return TuningTableRegistration::Table(std::shared_ptr<const T>(create(json)));
  };
  return r;
}

// A key whose text loads into the table its slot already holds: the builder gets the previous table
// (or nothing) and gives the new one, leaving the previous object untouched.
template <typename T, typename Merge>
TuningTableRegistration TuningTableMergedInto(std::string key, std::string slot, Merge merge) {
  TuningTableRegistration r;
  r.key = std::move(key);
  r.slot = std::move(slot);
  r.type = typeid(T);
  r.build = [merge = std::move(merge)](std::string_view json, const TuningTableRegistration::Table& previous) {
    return TuningTableRegistration::Table(
        std::shared_ptr<const T>(merge(json, static_cast<const T*>(previous.get()))));
  };
  return r;
}

}  // namespace Harrowind::TQV
