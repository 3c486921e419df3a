#pragma once
// The forced tiles of the one loaded tutorial ("TutorialBlocks_<name>"): 4-byte records of block
// type, number and colour in the table's own codes, which become board pieces by name (the
// table's Green 4 is the board's Green 1). Loading replaces the table before; a table that cannot
// be read leaves none.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "matchthree/board/cells/PuzzlePiece.h"
#include "platform/engine/GameObject.h"
#include "platform/system/EnumNames.h"
#include "platform/system/Record.h"
#include "tuning/sheets/ByteTableReader.h"
#include "tutorial/data/TutorialTableIO.h"

namespace Harrowind::TQV {

// A forced tile as the table holds it.
struct TutorialBlockRecord {
  int32_t blockType = 0;  // TutorialBlocks::EBlockType
  int16_t number = 0;
  int32_t colorType = 0;  // TutorialBlocks::EColorType
  bool operator==(const TutorialBlockRecord&) const = default;
  static constexpr auto Schema = System::Record<TutorialBlockRecord>(
      System::Field("blockType", &TutorialBlockRecord::blockType), System::Field("number", &TutorialBlockRecord::number),
      System::Field("colorType", &TutorialBlockRecord::colorType));
};

class TutorialBlocks
    : public TutorialTableIO::Table<TutorialBlockRecord, std::function<void(const std::string& kind, const std::string& name)>> {
 public:
  DW_NESTED_ENUM(EBlockType, int32_t, RegularTile = 0, _Count = 1)
  DW_NESTED_ENUM(EColorType, int32_t, Blue = 0, White = 1, Red = 2, Purple = 3, Green = 4, _Count = 5)

  // The record to change in place; none outside the table.
  static Data* editData(int32_t index);
  static void deleteData(int32_t index);

  static std::string BuildFileName(const std::string& name) { return "TutorialBlocks_" + name; }
  // The remote load; false when the tuning's tutorial list is missing or does not name the file.
  static bool loadAsync(const std::string& name, Engine::GameObject* owner, std::function<void(bool)> callback);
  // The built-in load; false when the resource reader finds nothing or it cannot be read.
  static bool load(const std::string& name);
  static void reload();
  // The records of a table; raises when the bytes do not hold one.
  static std::vector<Data> Parse(ByteTableReader& reader);
  // False, leaving no table (logged with the file name), when the bytes do not hold one.
  static bool load(ByteTableReader& reader, const std::string& fileName);
  static void unload();

  // A record as the board's piece (tag none, no extra bytes); false for a code the board lacks.
  static bool ToPiece(const Data& record, MatchThree::PuzzlePiece& piece);
  // Every record that converts, in file order.
  static std::vector<MatchThree::PuzzlePiece> Pieces();


 private:
  static void Loaded(const std::string& name);

};

}  // namespace Harrowind::TQV
