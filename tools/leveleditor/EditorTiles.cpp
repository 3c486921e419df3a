/*
 * Answers questions about one block type by scanning the tile table from its start, so the first
 * matching row decides. The table is loaded on first use, and a type without a row gives false or
 * None.
 */
#include "tools/leveleditor/EditorTiles.h"

#include "tuning/sheets/TileData.h"

namespace Harrowind::TQV::LevelEditor::EditorTiles {

namespace {
const ::TileData::Data* Row(EBlockType type) {
  if (!::TileData::data) ::TileData::loadEx();
  for (int32_t i = 0; i < ::TileData::getDataCount(); ++i)
    if (const ::TileData::Data* row = ::TileData::getData(i); row != nullptr && row->BlockType == type) return row;
  return nullptr;
}
}  // namespace

bool IsBarType(EBlockType type) {
  const ::TileData::Data* row = Row(type);
  return row != nullptr && row->IsBarType();
}

bool IsDestroyable(EBlockType type) {
  const ::TileData::Data* row = Row(type);
  return row != nullptr && row->IsDestroyable();
}

bool IsNeedExit(EBlockType type) {
  const ::TileData::Data* row = Row(type);
  return row != nullptr && row->IsNeedExit();
}

bool IsPathType(EBlockType type) {
  const ::TileData::Data* row = Row(type);
  return row != nullptr && row->IsPathType();
}

EBlockType Company(EBlockType type) {
  const ::TileData::Data* row = Row(type);
  return row != nullptr ? row->company : EBlockType::None;
}

// Looks the other way from Company: if the row of A names B as its company, CompanionOf(B) gives
// A.
EBlockType CompanionOf(EBlockType type) {
  if (!::TileData::data) ::TileData::loadEx();
  // Rows without a companion hold None, so a search for None would return the first of those.
  if (type == EBlockType::None) return EBlockType::None;
  for (int32_t i = 0; i < ::TileData::getDataCount(); ++i)
    if (const ::TileData::Data* row = ::TileData::getData(i); row != nullptr && row->company == type) return row->BlockType;
  return EBlockType::None;
}

}  // namespace Harrowind::TQV::LevelEditor::EditorTiles
