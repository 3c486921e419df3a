#include "tuning/sheets/DataTable.h"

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
#include "tuning/store/TuningLog.h"
#include "tuning/store/TuningResources.h"

namespace Harrowind::TQV {

namespace {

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
    try {
      auto setting = std::make_shared<PowerMoveEffectSetting>(System::FromJsonText<PowerMoveEffectSetting>(text));
      if (setting->name.empty()) setting->name = name;
      settings.push_back(std::move(setting));
    } catch (const std::exception& e) {
      TuningLog::Exception(e);
    }
  }
  return settings;
}

template <typename K>
std::function<std::string(const K&, int32_t)> ByPosition() {
  return [](const K&, int32_t position) { return std::to_string(position); };
}

}  // namespace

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

}  // namespace

void DataTable::OnInstantiated() {
  Singleton::OnInstantiated();
  CustomArrayTypeDescriptorProviderHelper::AddProviders<BoosterType, EBlockType>();
  RegisterLenientEnumArray<BoosterType>();
  RegisterLenientEnumArray<EBlockType>();
  LoadInGameDataSheets();
}

std::optional<std::string> DataTable::ReadSheet(const std::string& resourceName) const {
  if (CustomSheetReader()) return CustomSheetReader()(resourceName);
  // A file of the same name in the writable data folder takes the place of the built-in sheet.
  if (auto file = TuningResources::LoadWritableFile(resourceName)) return file;
  return TuningResources::LoadText("Sheets/" + resourceName);
}

template <typename T>
void DataTable::LoadSheet(const std::string& sheet, const std::function<std::string(const T&, int32_t)>& keyOf,
                          const std::function<void(T&)>& prepare) {
  const std::string resourceName = std::string(SheetPrefix) + sheet + ".csv";
  try {
    const auto text = ReadSheet(resourceName);
    if (!text) throw System::ArgumentException("sheet not found");
    auto table = std::make_shared<SheetTable<T>>();
    int32_t position = 0;
    for (T& row : SheetRows::Read<T>(*text)) {
      if (prepare) prepare(row);
      ++position;
      std::string key = keyOf(row, position);
      if (!table->Add(key, std::make_shared<const T>(std::move(row))))
        throw System::InvalidOperationException(System::Format("row {0}: a second row under the key '{1}'", position, key));
    }
    // Garbage reads as no row at all: its columns name none of the fields.
    if (position == 0) throw System::FormatException("no row could be read from it");
    Merge<T>(std::move(table));
  } catch (const std::exception& e) {
    // Only this sheet is left out; the others load.
    const std::string error = "DataTable: sheet '" + resourceName + "' not loaded: " + e.what();
    TuningLog::Error(error);
    loadErrors_.push_back(error);
  }
}

bool DataTable::LoadInGameDataSheets() {
  loadErrors_.clear();
  LoadSheet<TileData::Data>("TileData", [](const TileData::Data& r, int32_t) { return KeyText(r.BlockType); });
  LoadSheet<Boosters::Data>("Boosters", [](const Boosters::Data& r, int32_t) { return KeyText(r.id); });
  LoadSheet<Objectives::Data>("Objectives", [](const Objectives::Data& r, int32_t) { return KeyText(r.objectiveType); });
  LoadSheet<PowerTileEffect::Data>("ExplosionEffect",
                                   [](const PowerTileEffect::Data& r, int32_t) { return KeyText(r.triggerEvent); });
  LoadSheet<ComboMatchLogic::Data>("ComboTable", ByPosition<ComboMatchLogic::Data>());
  LoadSheet<TileEffects::Data>("TileEffects", ByPosition<TileEffects::Data>());
  const auto settings = ReadSettings();
  LoadSheet<ParticleEffects::Data>(
      "ParticleEffects", [](const ParticleEffects::Data& r, int32_t) { return KeyText(r.id); },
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
  LoadSheet<Tutorials::Data>("Tutorials", [](const Tutorials::Data& r, int32_t) { return r.uid; });
  LoadSheet<EventTable::Data>("EventTable", [](const EventTable::Data& r, int32_t) { return KeyText(r.uid); });
  LoadSheet<KeyStrings::Data>("KeyStrings", [](const KeyStrings::Data& r, int32_t) { return r.uid; });
  return loadErrors_.empty();
}

bool DataTable::LoadAllData() {
  LoadInGameDataSheets();
  return true;
}

}  // namespace Harrowind::TQV
