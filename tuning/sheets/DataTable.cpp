/*
 * Loads the game's CSV sheets into typed tables, each on first use. DeferSheets takes the text of
 * every sheet at once; LoadDeferred later parses one by its row type, and LoadSheetAt picks the
 * row type and key for it. LoadSheet builds the table aside and merges it only when every row was
 * good, otherwise it records an error for that sheet alone. LoadErrors forces whatever is still
 * waiting, so its list covers all sheets.
 */
#include "tuning/sheets/DataTable.h"

#include <algorithm>
#include <sstream>

#include "foundation/data/CsvUtilArrayHelper.h"
#include "platform/system/String.h"

#include "platform/system/Format.h"
#include "platform/system/RecordJson.h"
#include "tuning/sheets/Boosters.h"
#include "tuning/sheets/ComboMatchLogic.h"
#include "tuning/sheets/EventTable.h"
#include "tuning/sheets/KeyStrings.h"
#include "tuning/sheets/Objectives.h"
#include "tuning/sheets/ParticleEffects.h"
#include "tuning/sheets/PowerTileEffect.h"
#include "tuning/sheets/SheetRows.h"
#include "tuning/sheets/TileData.h"
#include "tuning/sheets/TileEffects.h"
#include "tuning/sheets/Tutorials.h"
#include "tuning/titledata/TuningLog.h"
#include "tuning/titledata/TuningResources.h"

namespace Harrowind::TQV {

namespace {

// An empty function means no override. Being a local static, it exists from the first call,
// whatever the order of start-up.
DataTable::SheetReader& CustomSheetReader() {
  static DataTable::SheetReader reader;
  return reader;
}

DataTable::SettingsReader& CustomSettingsReader() {
  static DataTable::SettingsReader reader;
  return reader;
}

constexpr const char* kSettingsFolder = "Data - PowerMoveEffects";

std::vector<std::shared_ptr<const PowerMoveEffectSetting>> ReadSettings() {
  if (CustomSettingsReader()) return CustomSettingsReader()();
  std::vector<std::shared_ptr<const PowerMoveEffectSetting>> settings;
  for (const auto& [name, text] : TuningResources::LoadAllTexts(kSettingsFolder)) {
    // The try stands inside the loop so that one unreadable setting is logged and skipped while
    // the others are kept.
    try {
      auto setting = std::make_shared<PowerMoveEffectSetting>(System::FromJsonText<PowerMoveEffectSetting>(text));
      // Particle rows find their setting by name, so one without a name takes that of its
      // resource.
      if (setting->name.empty()) setting->name = name;
      settings.push_back(std::move(setting));
    } catch (const std::exception& e) {
      TuningLog::Exception(e);
    }
  }
  return settings;
}

// For sheets with no natural key. LoadSheet counts rows from 1, so the keys run 1, 2, 3 and never
// collide.
template <typename K>
std::function<std::string(const K&, int32_t)> ByPosition() {
  return [](const K&, int32_t position) { return std::to_string(position); };
}

}  // namespace

// Has to be set before the sheets are deferred, as their texts are fetched then. The settings
// reader is asked later, when the particle sheet is parsed.
void DataTable::SetSheetReader(SheetReader reader) { CustomSheetReader() = std::move(reader); }
void DataTable::SetSettingsReader(SettingsReader reader) { CustomSettingsReader() = std::move(reader); }

namespace {

// An empty cell in an enumeration-array column reads as an empty array, as text and number
// arrays do; a bad element still fails the sheet.
template <typename E>
void RegisterLenientEnumArray() {
  Utilities::CsvUtilArrayHelper::Register<std::vector<E>>([](const std::string& cell) {
    if (System::String::Trim(cell).empty()) return std::vector<E>{};
    return Utilities::CsvUtilArrayHelper::EnumTypeArrayDescriptor<E>(cell);
  });
}

// The sheets in their loading order, by file name and row type.
struct SheetEntry {
  const char* name;
  std::type_index type;
};
// The index here is also the case number in LoadSheetAt: ParticleEffects is entry 6 and case 6. A
// sheet added or moved must change in both places, with the same row type, since an index without
// a case loads nothing.
const std::vector<SheetEntry>& Sheets() {
  static const std::vector<SheetEntry> sheets = {
      {"TileData", typeid(TileData::Data)},         {"Boosters", typeid(Boosters::Data)},
      {"Objectives", typeid(Objectives::Data)},     {"ExplosionEffect", typeid(PowerTileEffect::Data)},
      {"ComboTable", typeid(ComboMatchLogic::Data)}, {"TileEffects", typeid(TileEffects::Data)},
      {"ParticleEffects", typeid(ParticleEffects::Data)}, {"Tutorials", typeid(Tutorials::Data)},
      {"EventTable", typeid(EventTable::Data)},     {"KeyStrings", typeid(KeyStrings::Data)}};
  return sheets;
}

std::string ResourceName(size_t position) { return std::string(DataTable::SheetPrefix) + Sheets()[position].name + ".csv"; }

}  // namespace

void DataTable::OnInstantiated() {
  Singleton::OnInstantiated();
  // The array readers must be in place before any rows are parsed; DeferSheets itself only fetches
  // texts.
  CustomArrayTypeDescriptorProviderHelper::AddProviders<BoosterType, EBlockType>();
  RegisterLenientEnumArray<BoosterType>();
  RegisterLenientEnumArray<EBlockType>();
  // Reading the rows is most of a sheet's cost, and a start to the menu needs few of them.
  DeferSheets();
}

std::optional<std::string> DataTable::ReadSheet(const std::string& resourceName) const {
  // When a custom reader is set its answer is final: if it finds nothing, neither the writable
  // folder nor the built-in sheet is tried.
  if (CustomSheetReader()) return CustomSheetReader()(resourceName);
  // A file of the same name in the writable data folder takes the place of the built-in sheet.
  if (auto file = TuningResources::LoadWritableFile(resourceName)) return file;
  return TuningResources::LoadText("Sheets/" + resourceName);
}

template <typename T>
void DataTable::LoadSheet(size_t position, const std::optional<std::string>& text,
                          const std::function<std::string(const T&, int32_t)>& keyOf, const std::function<void(T&)>& prepare) {
  try {
    if (!text) throw System::ArgumentException("sheet not found");
    auto table = std::make_shared<SheetTable<T>>();
    int32_t row = 0;
    for (T& read : SheetRows::Read<T>(*text)) {
      // Runs while the row can still be changed; once stored it is const.
      if (prepare) prepare(read);
      ++row;
      // Taken before the row is moved into the table, as the move may empty the fields the key is
      // made from.
      std::string key = keyOf(read, row);
      // A repeated key drops the whole sheet, not just the row: if rows 1 and 3 share a key, row 3
      // throws and nothing is merged.
      if (!table->Add(key, std::make_shared<const T>(std::move(read))))
        throw System::InvalidOperationException(System::Format("row {0}: a second row under the key '{1}'", row, key));
    }
    // Garbage reads as no row at all: its columns name none of the fields.
    if (row == 0) throw System::FormatException("no row could be read from it");
    Merge<T>(std::move(table));
  } catch (const std::exception& e) {
    // Only this sheet is left out; the others load.
    const std::string error = "DataTable: sheet '" + ResourceName(position) + "' not loaded: " + e.what();
    TuningLog::Error(error);
    sheetErrors_.emplace_back(position, error);
    errorsChanged_ = true;
  }
}

void DataTable::LoadSheetAt(size_t position, const std::optional<std::string>& text) {
  switch (position) {
    case 0:
      LoadSheet<TileData::Data>(position, text, [](const TileData::Data& r, int32_t) { return KeyText(r.BlockType); });
      break;
    case 1:
      LoadSheet<Boosters::Data>(position, text, [](const Boosters::Data& r, int32_t) { return KeyText(r.id); });
      break;
    case 2:
      LoadSheet<Objectives::Data>(position, text, [](const Objectives::Data& r, int32_t) { return KeyText(r.objectiveType); });
      break;
    case 3:
      LoadSheet<PowerTileEffect::Data>(position, text,
                                       [](const PowerTileEffect::Data& r, int32_t) { return KeyText(r.triggerEvent); });
      break;
    case 4:
      LoadSheet<ComboMatchLogic::Data>(position, text, ByPosition<ComboMatchLogic::Data>());
      break;
    case 5:
      LoadSheet<TileEffects::Data>(position, text, ByPosition<TileEffects::Data>());
      break;
    case 6: {
      const auto settings = ReadSettings();
      LoadSheet<ParticleEffects::Data>(
          position, text, [](const ParticleEffects::Data& r, int32_t) { return KeyText(r.id); },
          [&settings](ParticleEffects::Data& row) {
            const std::string name = KeyText(row.id);
            for (const auto& s : settings) {
              if (s->name == name) {
                row.setting = s;
                return;
              }
            }
            TuningLog::Error(System::Format("'{0}' not found", name));
          });
      break;
    }
    case 7:
      LoadSheet<Tutorials::Data>(position, text, [](const Tutorials::Data& r, int32_t) { return r.uid; });
      break;
    case 8:
      LoadSheet<EventTable::Data>(position, text, [](const EventTable::Data& r, int32_t) { return KeyText(r.uid); });
      break;
    case 9:
      LoadSheet<KeyStrings::Data>(position, text, [](const KeyStrings::Data& r, int32_t) { return r.uid; });
      break;
    default:
      break;
  }
}

void DataTable::DeferSheets() {
  sheetErrors_.clear();
  // Forces LoadErrors to rebuild its list, which would otherwise still show errors from the
  // previous load.
  errorsChanged_ = true;
  deferred_.clear();
  known_.clear();
  // The texts now, from where they are at this moment; their rows later.
  for (size_t i = 0; i < Sheets().size(); ++i) deferred_[Sheets()[i].type] = Deferred{i, ReadSheet(ResourceName(i))};
}

void DataTable::LoadDeferred(std::type_index type) const {
  // Only a table's first look comes here, on the store itself: the store is never const.
  auto& self = const_cast<DataTable&>(*this);
  const auto it = self.deferred_.find(type);
  if (it == self.deferred_.end()) return;
  // The entry is moved out and erased before parsing, so each sheet is tried once per deferral,
  // even if it fails or its type is asked for again meanwhile.
  const Deferred sheet = std::move(it->second);
  self.deferred_.erase(it);
  self.LoadSheetAt(sheet.position, sheet.text);
}

void DataTable::LoadAllDeferred() const {
  // Walks the fixed list rather than deferred_, because LoadDeferred erases from that map.
  for (const SheetEntry& sheet : Sheets()) {
    if (deferred_.empty()) return;
    LoadDeferred(sheet.type);
  }
}

const std::vector<std::string>& DataTable::LoadErrors() const {
  // Must come before the flag is tested, since parsing the remaining sheets can add errors and set
  // it.
  LoadAllDeferred();
  if (!errorsChanged_) return loadErrors_;
  errorsChanged_ = false;
  auto errors = sheetErrors_;
  // Sheets are parsed in order of first use, so an error for sheet 6 may be recorded before one
  // for sheet 1; sorting restores the listed order.
  std::stable_sort(errors.begin(), errors.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
  // Refills the same vector, so a reference returned earlier shows the new list and references to
  // its elements no longer hold.
  loadErrors_.clear();
  for (auto& [position, error] : errors) loadErrors_.push_back(std::move(error));
  return loadErrors_;
}

// Fetches the texts again and parses all of them at once, so changed files take effect. True means
// that every sheet loaded.
bool DataTable::LoadInGameDataSheets() {
  DeferSheets();
  LoadAllDeferred();
  return LoadErrors().empty();
}

bool DataTable::LoadAllData() {
  LoadInGameDataSheets();
  // Stays true even when sheets were left out; LoadErrors tells which.
  return true;
}

}  // namespace Harrowind::TQV
