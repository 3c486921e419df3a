#pragma once
// The catalogue of block kinds: per block type its look (BlockSetting), the grid-kind and tag
// sprites, the tile-view set and the block look settings; and, shared by all, the lists of block
// types by layer, colour, number, exit, tile, hit and flight that the tile-kind table gives, with
// the predicates the board asks. The asset is read from data/Blocks/BlockCatalogue.json.
#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "matchthree/board/catalogue/BlockSetting.h"
#include "matchthree/board/cells/PuzzlePiece.h"

namespace Harrowind::TQV::MatchThree {
class MatchThreeTile;
class MatchThreeBlockConfig;
}  // namespace Harrowind::TQV::MatchThree

namespace Harrowind::TQV::Levels {

class ConfigData {
 public:
  std::vector<EBlockType> groupTypes;
  std::vector<EBlockType> hiddenTypes;
  std::vector<EBlockType> backTypes;
  std::vector<EBlockType> middleTypes;
  std::vector<EBlockType> wellTypes;
  std::vector<EBlockType> foreTypes;
  std::vector<EBlockType> coverTypes;
  std::vector<EBlockType> childTypes;
  std::vector<EColorType> colorTypes;
  std::vector<EBlockType> coloredTypes;
  std::vector<EBlockType> numberedTypes;
  std::vector<EBlockType> victoryTypes;
  std::vector<EBlockType> exitTypes;
  std::vector<EBlockType> tileTypes;
  std::vector<EBlockType> hittableTypes;
  std::vector<EBlockType> subblockTypes;
  std::vector<EBlockType> tagTypes;
  std::vector<EBlockType> canFlyingTypes;
  std::vector<EBlockType> powerupTypes;

  // Every list filled from the tile-kind table as it stands now.
  static std::unique_ptr<ConfigData> Build();

  // Per block type, the lists above that hold it, one bit a list; filled by Build from the lists
  // only it writes, as the board asks of every tile every frame. None is in none of them.
  enum KindBit : uint16_t {
    GroupKind = 1 << 0,
    HiddenKind = 1 << 1,
    MidKind = 1 << 2,
    ChildKind = 1 << 3,
    CoverKind = 1 << 4,
    ForeKind = 1 << 5,
    BackKind = 1 << 6,
    ColoredKind = 1 << 7,
    ExitKind = 1 << 8,
    TileKind = 1 << 9,
    FlyingKind = 1 << 10,
    HittableKind = 1 << 11,
  };
  std::array<uint16_t, 256> kindBits{};
  bool Is(EBlockType t, KindBit bit) const { return (kindBits[static_cast<uint8_t>(t)] & bit) != 0; }
};

class PuzzleBlockSettings {
 public:
  static constexpr size_t BlockSettingsRoom = 94;
  static constexpr size_t TagSpritesRoom = 9;
  static constexpr size_t GridSpritesRoom = 4;

  std::shared_ptr<MatchThree::MatchThreeTile> tileSetting;
  std::shared_ptr<MatchThree::MatchThreeBlockConfig> BlockConfig;
  std::string GridPrefab;
  std::vector<SpritePtr> GridSprites = std::vector<SpritePtr>(GridSpritesRoom);
  std::vector<SpritePtr> TagSprites = std::vector<SpritePtr>(TagSpritesRoom);
  std::vector<std::shared_ptr<BlockSetting>> BlockSettings = std::vector<std::shared_ptr<BlockSetting>>(BlockSettingsRoom);

  // Made on first use and kept for the run.
  static ConfigData& Config();
  // Makes Config again from the tile-kind table (tests that change the table).
  static void RebuildConfig();

  static bool IsGroupType(EBlockType t);
  static bool IsHiddenType(EBlockType t);
  static bool IsMidType(EBlockType t);
  static bool IsChildType(EBlockType t);
  static bool IsCoverType(EBlockType t);
  static bool IsFrontType(EBlockType t);
  static bool IsBackType(EBlockType t);
  static bool IsColorType(EBlockType t);
  static bool IsVictoryType(EBlockType t);
  static bool IsExitType(EBlockType t);
  static bool IsTileType(EBlockType t);
  static bool IsFlyingType(EBlockType t);
  static bool IsHittableType(EBlockType t);
  static bool IsSubblockType(EBlockType t);
  // Without the None test.
  static bool IsWellType(EBlockType t);

  const BlockSetting* GetBlockSetting(EBlockType t) const;
  SpritePtr GetSprite(EBlockType t, MatchThree::Vector2Int size, EColorType color, ETagType tag, int32_t level,
                      bool ignoreError) const;
  SpritePtr GetSprite(const MatchThree::PuzzlePiece& piece, bool ignoreError) const;
  SpritePtr GetSprite(EBlockType t, const std::optional<MatchThree::ExtraBytes>& extra) const;
  SpritePtr GetSprite(EBlockType t, EExtraType eExtraType, int32_t eTypeVal, EExtraValue extraValue,
                      int32_t eValueVal) const;
  SpritePtr GetTagSprite(EBlockType t, ETagType tag) const;
  SpritePtr GetSubSprite(EBlockType t) const;
  const Chunk* FindBySize(EBlockType t, MatchThree::Vector2Int size) const;
  void Rebuild() {}

  // The catalogue asset from its JSON form; sprites are looked up by name in the sprite catalogues.
  static std::shared_ptr<PuzzleBlockSettings> FromJson(const std::string& text);
  // data/Blocks/BlockCatalogue.json, read once; null (with an error logged) when it cannot be read.
  static std::shared_ptr<PuzzleBlockSettings> Default();
};

}  // namespace Harrowind::TQV::Levels
