#pragma once
// Test support: replaces the tile-kind row of one block type while it lives, so that a case can
// try a rule (looping, destroyable, hittable) the shipped sheet does not give that kind. Pieces
// keep the row they found, so make them after the override.
#include <functional>
#include <memory>

#include "tuning/sheets/DataTable.h"
#include "tuning/sheets/TileData.h"

namespace Harrowind::TQV::MatchThree {

class TileDataOverride {
 public:
  TileDataOverride(EBlockType type, const std::function<void(TileData::Data&)>& change)
      : type_(type), original_(DataTable::Get<TileData::Data>(type)) {
    auto row = std::make_shared<TileData::Data>(original_ ? *original_ : TileData::Data{});
    row->BlockType = type;
    change(*row);
    Put(row);
  }
  ~TileDataOverride() {
    if (original_) Put(original_);
  }
  TileDataOverride(const TileDataOverride&) = delete;
  TileDataOverride& operator=(const TileDataOverride&) = delete;

 private:
  void Put(std::shared_ptr<const TileData::Data> row) const {
    auto table = std::make_shared<SheetTable<TileData::Data>>();
    table->Set(DataTable::KeyText(type_), std::move(row));
    DataTable::UpdateTable<TileData::Data>(table);
  }

  EBlockType type_;
  std::shared_ptr<const TileData::Data> original_;
};

}  // namespace Harrowind::TQV::MatchThree
