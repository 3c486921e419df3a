// Feeds arbitrary sheets to the CSV reader in its table and key/value forms, into a record with
// the cell kinds the data sheets use. A bad sheet may only raise an exception; a sheet that reads
// must write out and read back as as many records.
#include <cstddef>
#include <cstdint>
#include <exception>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "foundation/data/CsvUtil.h"
#include "platform/engine/Debug.h"

namespace CsvFuzzTypes {

DW_ENUM(EKind, int32_t, None, RegularTile, PowerTileSmallBomb, Blue)

struct Sheet {
  std::string id;
  EKind BlockType = EKind::None;
  uint8_t Type = 0;
  int32_t amount = 0;
  int16_t priority = 0;
  bool useTarget = false;
  float delay = 0;
  double max = 0;
  std::vector<std::string> tileOptions;
  std::vector<int32_t> SmallWin;
  std::vector<float> spawn;
  static constexpr auto Schema = System::Record<Sheet>(
      System::Field("id", &Sheet::id), System::Field("BlockType", &Sheet::BlockType), System::Field("Type", &Sheet::Type),
      System::Field("amount", &Sheet::amount), System::Field("priority", &Sheet::priority),
      System::Field("useTarget", &Sheet::useTarget), System::Field("delay", &Sheet::delay),
      System::Field("max", &Sheet::max), System::Field("tileOptions", &Sheet::tileOptions),
      System::Field("SmallWin", &Sheet::SmallWin), System::Field("spawn", &Sheet::spawn));
};

// Enumeration arrays refuse an empty cell, so a record holding one is only read, never written back.
struct Combo {
  EKind sourceType = EKind::None;
  std::vector<EKind> targetTypes;
  static constexpr auto Schema =
      System::Record<Combo>(System::Field("sourceType", &Combo::sourceType), System::Field("targetTypes", &Combo::targetTypes));
};

}  // namespace CsvFuzzTypes

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using CsvFuzzTypes::Sheet;
  using Harrowind::Utilities::CsvUtil;
  static const bool ready = [] {
    Engine::Debug::SetConsoleOutput(false);
    Harrowind::TQV::CustomArrayTypeDescriptorProviderHelper::AddProviders<CsvFuzzTypes::EKind>();
    return true;
  }();
  (void)ready;
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  for (const bool strict : {false, true}) {
    std::vector<Sheet> rows;
    try {
      rows = CsvUtil::LoadObjectsFromText<Sheet>(text, strict);
    } catch (const std::exception&) {
      continue;
    }
    std::ostringstream written;
    CsvUtil::SaveObjects(rows, written);
    if (CsvUtil::LoadObjectsFromText<Sheet>(written.str(), true).size() != rows.size()) __builtin_trap();
  }
  try {
    (void)CsvUtil::LoadObjectsFromText<CsvFuzzTypes::Combo>(text, true);
  } catch (const std::exception&) {
  }
  try {
    (void)CsvUtil::LoadObjectsFromResource<Sheet>(text, false);
  } catch (const std::exception&) {
  }
  try {
    Sheet one;
    CsvUtil::LoadObjectFromText(text, one);
  } catch (const std::exception&) {
  }
  try {
    (void)CsvUtil::EnumerateCsvLine(text);
  } catch (const std::exception&) {
  }
  return 0;
}
