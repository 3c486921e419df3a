#pragma once
// One block kind's look in the catalogue: its sprites (by level, by colour or one for all), the
// sprites of pieces larger than one cell, the custom-shape sprites, and the tile template its
// views are built from.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "matchthree/board/cells/BoardEnums.h"
#include "matchthree/board/cells/CellVectors.h"
#include "platform/engine/ui/Sprite.h"
#include "platform/system/EnumNames.h"

namespace Harrowind::TQV::Levels {

using SpritePtr = std::shared_ptr<const Engine::Sprite>;

DW_ENUM(ESpriteColorType, int32_t, None, ColorArray, Template)

struct ColorSprite {
  EColorType type = EColorType::None;
  SpritePtr sprite;
};

struct Chunk {
  EColorType color = EColorType::None;
  int32_t number = 0;
  MatchThree::Vector2Int size;
  MatchThree::Vector2 centerOffset;
  ETagType tagType = ETagType::None;
  SpritePtr sprite;
};

class BlockSetting {
 public:
  EBlockType blockType = EBlockType::None;
  std::string alias;
  ESpriteColorType colorType = ESpriteColorType::None;
  bool isTemplate = false;
  bool isUseAddressable = true;
  // The tile template's name; empty when the kind has none.
  std::string assetRef;
  std::vector<ColorSprite> colors;
  std::vector<SpritePtr> sprites;
  std::vector<SpritePtr> extra;
  std::vector<Chunk> chunk;

  // The sprite for a piece of that size, colour, tag and level, with the fallbacks below; logs
  // "Sprite not found ..." when none fits unless ignoreError.
  SpritePtr GetSprite(EBlockType eBlockType, MatchThree::Vector2Int size, EColorType eColorType, ETagType eTag,
                      int32_t level, bool ignoreError) const;
  // The custom-shape sprite of a path piece.
  SpritePtr GetSprite(EExtraType eExtraType, int32_t eTypeVal, EExtraValue extraValue, int32_t eValueVal) const;
};

}  // namespace Harrowind::TQV::Levels
