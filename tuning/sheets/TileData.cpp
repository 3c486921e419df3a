/*
 * Holds the block rows in an array for access by index and exchanges them with the data-sheet
 * store. loadEx fills the array from the store's sheet or, when there is none, gives the store the
 * rows already held. Both sides keep shared pointers to the same row objects.
 */
#include "tuning/sheets/TileData.h"

#include "platform/system/Exceptions.h"
#include "tuning/sheets/DataTable.h"
#include "tuning/titledata/TuningLog.h"

int16_t TileData::dataCount = 0;
std::optional<std::vector<std::shared_ptr<const TileData::Data>>> TileData::data;

const TileData::Data* TileData::getData(int32_t index) {
  if (index < 0 || index >= dataCount || !data || index >= static_cast<int32_t>(data->size())) return nullptr;
  return (*data)[static_cast<size_t>(index)].get();
}

int32_t TileData::Data::getIndex() const {
  if (!data) return -1;
  // Compares addresses, so a copy with equal fields gives -1.
  for (int32_t i = 0; i < dataCount && i < static_cast<int32_t>(data->size()); ++i)
    if ((*data)[static_cast<size_t>(i)].get() == this) return i;
  return -1;
}

void TileData::loadEx() {
  using Harrowind::TQV::DataTable;
  if (const auto* table = DataTable::GetTable<Data>()) {
    std::vector<std::shared_ptr<const Data>> rows;
    rows.reserve(table->Count());
    for (const auto& [key, row] : table->Entries()) rows.push_back(row);
    dataCount = static_cast<int16_t>(rows.size());
    data = std::move(rows);
    return;
  }
  // No sheet: let look-ups by block type see the rows of the static array.
  try {
    if (!data) throw System::InvalidOperationException("TileData has no rows to hand to the data table");
    // Filled completely before the store gets it: a repeated block type throws in the loop, and
    // the catch below logs it with the store not updated.
    auto map = std::make_shared<Harrowind::TQV::SheetTable<Data>>();
    for (const auto& row : *data) {
      const std::string key = DataTable::KeyText(row->BlockType);
      if (!map->Add(key, row)) throw System::ArgumentException("An item with the same key has already been added. Key: " + key);
    }
    DataTable::UpdateTable<Data>(std::move(map));
  } catch (const std::exception& e) {
    Harrowind::TQV::TuningLog::Exception(e);
  }
}
