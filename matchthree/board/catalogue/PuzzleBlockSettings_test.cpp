// The block catalogue: the type lists built from the tile-kind table, the predicates, and the
// sprite look-ups with their fallbacks.
#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <set>
#include <utility>
#include <vector>

#include "matchthree/board/catalogue/LevelDesignerSetting.h"
#include "matchthree/board/catalogue/PuzzleBlockSettings.h"
#include "testing/board/BoardLogCapture.h"
#include "tuning/sheets/DataTable.h"
#include "tuning/sheets/TileData.h"

namespace Harrowind::TQV::Levels {
namespace {

using MatchThree::BoardLogCapture;
using MatchThree::PuzzlePiece;
using MatchThree::Vector2Int;

// Makes a sprite that has just a name, which is what the tests compare.
SpritePtr S(const std::string& name) {
  auto s = std::make_shared<Engine::Sprite>();
  s->name = name;
  return s;
}

// Replaces rows of the tile-kind table for one test and puts the originals back.
class TableOverride {
 public:
  // Saves the present row before replacing it. The configuration is not rebuilt here, so a test
  // calls RebuildConfig once its rows are set.
  void Set(const TileData::Data& row) {
    const auto key = DataTable::KeyText(row.BlockType);
    originals_.push_back(DataTable::Get<TileData::Data>(row.BlockType));
    Put(key, std::make_shared<const TileData::Data>(row));
  }
  // The rows go back before the rebuild; the other way round, the shared configuration would keep
  // the test's values for the tests that follow.
  ~TableOverride() {
    for (const auto& row : originals_) Put(DataTable::KeyText(row->BlockType), row);
    PuzzleBlockSettings::RebuildConfig();
  }

 private:
  // Passes UpdateTable a table of just this row. Set and the destructor both make the key with
  // KeyText, so an original returns under the key its replacement used.
  static void Put(const std::string& key, std::shared_ptr<const TileData::Data> row) {
    auto map = std::make_shared<SheetTable<TileData::Data>>();
    map->Add(key, std::move(row));
    DataTable::UpdateTable<TileData::Data>(map);
  }
  // Shared ownership keeps the original rows alive while replacements stand in the table.
  std::vector<std::shared_ptr<const TileData::Data>> originals_;
};

// Checks a few kinds against the table as loaded, then overrides two rows to reach cases at the
// edges: a block on all layers, and None with marks of its own.
TEST(PuzzleBlockSettings, ListsFollowTheTileKindTable) {
  PuzzleBlockSettings::RebuildConfig();
  EXPECT_TRUE(PuzzleBlockSettings::IsMidType(EBlockType::RegularTile));
  EXPECT_TRUE(PuzzleBlockSettings::IsColorType(EBlockType::RegularTile));
  EXPECT_TRUE(PuzzleBlockSettings::IsCoverType(EBlockType::Rubble));
  EXPECT_TRUE(PuzzleBlockSettings::IsFrontType(EBlockType::Ice));
  EXPECT_FALSE(PuzzleBlockSettings::IsMidType(EBlockType::None));
  EXPECT_FALSE(PuzzleBlockSettings::IsVictoryType(EBlockType::RegularTile));
  EXPECT_EQ(PuzzleBlockSettings::Config().colorTypes.size(), 8u);
  EXPECT_EQ(PuzzleBlockSettings::Config().colorTypes.front(), EColorType::None);
  EXPECT_EQ(PuzzleBlockSettings::Config().powerupTypes.back(), EBlockType::PowerTileRainbowBomb);

  TableOverride table;
  // Works on a copy, since the table shares its rows as const. Type 0 should then place Rubble in
  // all six layer lists.
  TileData::Data anyLayer = *DataTable::Get<TileData::Data>(EBlockType::Rubble);
  anyLayer.Type = 0;
  table.Set(anyLayer);
  // Colored 1 puts None in coloredTypes, which the colour predicate must still deny.
  TileData::Data none = *DataTable::Get<TileData::Data>(EBlockType::None);
  none.Colored = 1;
  none.feature = 1;
  table.Set(none);
  PuzzleBlockSettings::RebuildConfig();
  for (bool listed : {PuzzleBlockSettings::IsHiddenType(EBlockType::Rubble), PuzzleBlockSettings::IsBackType(EBlockType::Rubble),
                      PuzzleBlockSettings::IsMidType(EBlockType::Rubble), PuzzleBlockSettings::IsFrontType(EBlockType::Rubble),
                      PuzzleBlockSettings::IsChildType(EBlockType::Rubble), PuzzleBlockSettings::IsCoverType(EBlockType::Rubble)})
    EXPECT_TRUE(listed);
  EXPECT_FALSE(PuzzleBlockSettings::IsColorType(EBlockType::None));
  // The well question reads its list directly, so None is not filtered out there.
  EXPECT_TRUE(PuzzleBlockSettings::IsWellType(EBlockType::None));
}

// Guards the bits against drifting from the lists: each bit-backed predicate is compared with a
// search of its list for each block type below Count.
TEST(PuzzleBlockSettings, EachKindQuestionAnswersFromItsList) {
  PuzzleBlockSettings::RebuildConfig();
  // Taken after the rebuild, because the rebuild replaces the object this refers to.
  const ConfigData& c = PuzzleBlockSettings::Config();
  using P = PuzzleBlockSettings;
  const std::pair<bool (*)(EBlockType), const std::vector<EBlockType>*> questions[] = {
      {&P::IsGroupType, &c.groupTypes},   {&P::IsHiddenType, &c.hiddenTypes}, {&P::IsMidType, &c.middleTypes},
      {&P::IsChildType, &c.childTypes},   {&P::IsCoverType, &c.coverTypes},   {&P::IsFrontType, &c.foreTypes},
      {&P::IsBackType, &c.backTypes},     {&P::IsColorType, &c.coloredTypes}, {&P::IsExitType, &c.exitTypes},
      {&P::IsTileType, &c.tileTypes},     {&P::IsFlyingType, &c.canFlyingTypes},
      {&P::IsHittableType, &c.hittableTypes}};
  for (size_t q = 0; q < std::size(questions); ++q) {
    const auto& [is, list] = questions[q];
    for (int32_t i = 0; i < static_cast<int32_t>(EBlockType::Count); ++i) {
      const auto t = static_cast<EBlockType>(i);
      // None is expected to be false even if a list holds it, as Build clears its bits.
      const bool listed = t != EBlockType::None && std::find(list->begin(), list->end(), t) != list->end();
      // The message gives the question's position and the block type's number; a failure starting
      // with 5 is about IsFrontType.
      EXPECT_EQ(is(t), listed) << q << " " << i;
    }
  }
}

// Covers a block that has one sprite per colour: picking by position, falling back when the list
// is short, and named colour entries.
TEST(BlockSetting, ColourArrayLookups) {
  BoardLogCapture log;
  BlockSetting s;
  s.colorType = ESpriteColorType::ColorArray;
  for (int i = 0; i < 8; ++i) s.sprites.push_back(S("s" + std::to_string(i)));
  // Red takes position 3 and None position 7, the last of the eight sprites.
  EXPECT_EQ(s.GetSprite(EBlockType::RegularTile, {}, EColorType::Red, ETagType::None, 0, false)->name, "s3");
  EXPECT_EQ(s.GetSprite(EBlockType::RegularTile, {}, EColorType::None, ETagType::None, 0, false)->name, "s7");
  s.sprites.resize(3);
  // With three sprites left, position 7 is out of reach and the first sprite stands in.
  EXPECT_EQ(s.GetSprite(EBlockType::RegularTile, {}, EColorType::None, ETagType::None, 0, false)->name, "s0");
  s.colors = {{EColorType::Green, S("green")}, {EColorType::Red, nullptr}};
  // The named entry is found before the plain sprite list, and level 5 plays no part.
  EXPECT_EQ(s.GetSprite(EBlockType::RegularTile, {}, EColorType::Green, ETagType::None, 5, false)->name, "green");
  // A matching colour entry ends the look-up even without a sprite.
  EXPECT_EQ(s.GetSprite(EBlockType::RegularTile, {}, EColorType::Red, ETagType::None, 0, true), nullptr);
  EXPECT_TRUE(log.lines.empty());
}

// Covers a block drawn by level and by size, and when a miss is logged.
TEST(BlockSetting, LevelsChunksAndMisses) {
  BoardLogCapture log;
  BlockSetting s;
  s.sprites = {S("level1"), S("level2")};
  s.chunk = {{EColorType::None, 1, {2, 2}, {}, ETagType::None, S("big")},
             {EColorType::Blue, 1, {2, 1}, {}, ETagType::None, S("blueWide")}};
  // Levels count from 1, so level 2 is the second sprite; level 0 has none and is the miss tested
  // below.
  EXPECT_EQ(s.GetSprite(EBlockType::Nut, {}, EColorType::Red, ETagType::None, 2, false)->name, "level2");
  EXPECT_EQ(s.GetSprite(EBlockType::Nut, {2, 2}, EColorType::None, ETagType::None, 1, false)->name, "big");
  // A real colour must match the chunk's colour.
  EXPECT_EQ(s.GetSprite(EBlockType::Nut, {2, 2}, EColorType::Red, ETagType::None, 1, false)->name, "level1");
  // Colour Count leaves the chunk's colour out of the match, so the blue chunk is found by its
  // size alone.
  EXPECT_EQ(s.GetSprite(EBlockType::Nut, {2, 1}, EColorType::Count, ETagType::None, 1, false)->name, "blueWide");
  EXPECT_EQ(s.GetSprite(EBlockType::Nut, {}, EColorType::Red, ETagType::None, 0, true), nullptr);
  // Checked between two equal misses to show that ignoreError alone decides whether one is logged.
  EXPECT_TRUE(log.lines.empty());
  EXPECT_EQ(s.GetSprite(EBlockType::Nut, {}, EColorType::Red, ETagType::None, 0, false), nullptr);
  EXPECT_TRUE(log.Contains("Sprite not found for Nut, Red, level:0, Size(0, 0)"));
  // Colour Count skips the colour steps, even the None fallback.
  EXPECT_EQ(s.GetSprite(EBlockType::Nut, {}, EColorType::Count, ETagType::None, 0, true), nullptr);
}

TEST(PuzzleBlockSettings, CustomShapesTagsAndSizes) {
  BoardLogCapture log;
  PuzzleBlockSettings asset;
  auto pipes = std::make_shared<BlockSetting>();
  pipes->blockType = EBlockType::WaterPipes;
  pipes->sprites = {S("plain")};
  pipes->extra = {S("e0"), S("e1"), S("e2")};
  pipes->chunk = {{EColorType::None, 0, {1, 0}, {}, ETagType::None, S("thin")}};
  // Stored by block type number, as FromJson does.
  asset.BlockSettings[static_cast<size_t>(EBlockType::WaterPipes)] = pipes;

  PuzzlePiece piece(EBlockType::WaterPipes, 4, EColorType::Red, ETagType::None, 0, 0);
  piece.PutExtra(static_cast<int32_t>(EExtraType::PathId), 9, static_cast<int32_t>(EExtraValue::CustomShape), 2);
  // The last extra number, 2, selects "e2"; the piece's colour does not matter once the custom
  // shape is found.
  EXPECT_EQ(asset.GetSprite(piece, false)->name, "e2");
  piece.PutExtra(static_cast<int32_t>(EExtraType::PathId), 9, static_cast<int32_t>(EExtraValue::CustomShape), 5);
  // Calls the extra-bytes overload directly, because the one taking a piece would go on to the
  // ordinary look-up after this miss. Shape 5 lies beyond the three extra sprites.
  EXPECT_EQ(asset.GetSprite(EBlockType::WaterPipes, piece.extra), nullptr);
  EXPECT_TRUE(log.Contains("Not enough items in the Extra Sprite list (PathId, 5)"));
  // Nut has no setting in this catalogue, so the answer is null.
  EXPECT_EQ(asset.GetSprite(EBlockType::Nut, {}, EColorType::None, ETagType::None, 0, false), nullptr);

  EXPECT_EQ(asset.FindBySize(EBlockType::WaterPipes, {0, 0}), nullptr);
  ASSERT_NE(asset.FindBySize(EBlockType::WaterPipes, {1, 0}), nullptr);
  EXPECT_EQ(asset.FindBySize(EBlockType::WaterPipes, {1, 0})->sprite->name, "thin");
  EXPECT_EQ(asset.GetSubSprite(EBlockType::WaterPipes)->name, "plain");
  EXPECT_EQ(asset.GetSubSprite(EBlockType::None), nullptr);

  asset.TagSprites[2] = S("tag2");
  // The sprite is present, but WaterPipes is not a tag type until the designer's list has been
  // applied.
  EXPECT_EQ(asset.GetTagSprite(EBlockType::WaterPipes, ETagType::Horizontal), nullptr);
  LevelDesignerSetting designer;
  LevelDesignerSetting::BlockInfo info;
  info.Name = EBlockType::WaterPipes;
  info.tagType = ETagType::Horizontal;
  info.IsVictory = true;
  designer.Tiles = {info};
  // Changes the shared configuration and not this catalogue, and the catalogue's answer changes
  // with it.
  designer.Initial();
  EXPECT_EQ(asset.GetTagSprite(EBlockType::WaterPipes, ETagType::Horizontal)->name, "tag2");
  EXPECT_EQ(asset.GetTagSprite(EBlockType::WaterPipes, ETagType::Count), nullptr);
  EXPECT_TRUE(PuzzleBlockSettings::IsVictoryType(EBlockType::WaterPipes));
  // A second run with no tiles shows the difference between the lists: the victory type stays, the
  // tag type goes.
  designer.Tiles.clear();
  designer.Initial();
  EXPECT_TRUE(PuzzleBlockSettings::IsVictoryType(EBlockType::WaterPipes));
  EXPECT_EQ(asset.GetTagSprite(EBlockType::WaterPipes, ETagType::Horizontal), nullptr);
  // Clears the victory type left behind, which would otherwise reach later tests through the
  // shared configuration.
  PuzzleBlockSettings::RebuildConfig();
}

// Runs over the real catalogue, so a block type added without its own known sprite fails here. The
// loop starts at 1 to leave out None.
TEST(PuzzleBlockSettings, TheShippedCatalogueDrawsEveryKindAndColourDistinctly) {
  const auto asset = PuzzleBlockSettings::Default();
  ASSERT_NE(asset, nullptr);
  std::set<std::string> names;
  int32_t drawn = 0;
  for (int32_t t = 1; t < static_cast<int32_t>(EBlockType::Count); ++t) {
    const auto type = static_cast<EBlockType>(t);
    const bool colored = PuzzleBlockSettings::IsColorType(type);
    // A coloured kind is asked for colours 0 to 6, Blue to Gem, and any other kind once with None.
    for (int32_t c = 0; c < (colored ? 7 : 1); ++c) {
      const auto color = colored ? static_cast<EColorType>(c) : EColorType::None;
      const SpritePtr sprite = asset->GetSprite(type, {}, color, ETagType::None, 0, false);
      ASSERT_NE(sprite, nullptr) << System::Enum::ToString(type);
      EXPECT_TRUE(sprite->known) << sprite->name;
      names.insert(sprite->name);
      ++drawn;
    }
  }
  // A set drops repeated names, so the counts agree only when no two draws share a sprite. One
  // coloured and two plain kinds make 7 + 1 + 1 = 9 draws and need nine names.
  EXPECT_EQ(static_cast<int32_t>(names.size()), drawn);
}

}  // namespace
}  // namespace Harrowind::TQV::Levels

#include "matchthree/board/catalogue/CatalogueLevelTuning.h"

namespace Harrowind::TQV::Levels {
namespace {

TEST(CatalogueLevelTuning, AnswersFromTheSheetsAndTheCatalogue) {
  const CatalogueLevelTuning tuning;
  EXPECT_TRUE(tuning.IsColorType(EBlockType::RegularTile));
  EXPECT_FALSE(tuning.IsColorType(EBlockType::Rubble));
  // The expected value is read from the sheet, so the test still holds when the sheet's data
  // changes.
  EXPECT_EQ(tuning.CompanyOf(EBlockType::None), DataTable::Get<TileData::Data>(EBlockType::None)->company);
  const auto blue = tuning.FindObjective(EBlockType::RegularTile, EColorType::Blue);
  // Stops the test before the empty optional would be read on the next line.
  ASSERT_TRUE(blue);
  EXPECT_EQ(blue->objectiveType, EUIObjectiveTypes::BlueTile);
  // A coloured block without a colour matches no objective.
  EXPECT_FALSE(tuning.FindObjective(EBlockType::RegularTile, EColorType::None));
}

}  // namespace
}  // namespace Harrowind::TQV::Levels
