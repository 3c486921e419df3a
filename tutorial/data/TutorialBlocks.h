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

namespace Harrowind::TQV {

class TutorialBlocks {
 public:
  DW_NESTED_ENUM(EBlockType, int32_t, RegularTile = 0, _Count = 1)
  DW_NESTED_ENUM(EColorType, int32_t, Blue = 0, White = 1, Red = 2, Purple = 3, Green = 4, _Count = 5)

  struct Data {
    int32_t blockType = 0;  // EBlockType
    int16_t number = 0;
    int32_t colorType = 0;  // EColorType
    bool operator==(const Data&) const = default;
    static constexpr auto Schema = System::Record<Data>(System::Field("blockType", &Data::blockType),
                                                        System::Field("number", &Data::number),
                                                        System::Field("colorType", &Data::colorType));
  };

  using LoadHandler = std::function<void(const std::string& kind, const std::string& name)>;

  static int16_t getDataCount() { return count_; }
  static const Data* getData(int32_t index);
  // The record to change in place; none outside the table.
  static Data* editData(int32_t index);
  static int32_t getIndex(const Data* record);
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
  static void AddOnLoadHandler(LoadHandler handler);
  static void ClearOnLoadHandlers();

  // A record as the board's piece (tag none, no extra bytes); false for a code the board lacks.
  static bool ToPiece(const Data& record, MatchThree::PuzzlePiece& piece);
  // Every record that converts, in file order.
  static std::vector<MatchThree::PuzzlePiece> Pieces();

  static const std::string& fileLoaded() { return fileLoaded_; }

 private:
  static void Loaded(const std::string& name);

  static inline int16_t count_ = 0;
  static inline std::vector<Data> records_;
  static inline std::string fileLoaded_;
  static inline std::vector<LoadHandler> handlers_;
};

}  // namespace Harrowind::TQV
