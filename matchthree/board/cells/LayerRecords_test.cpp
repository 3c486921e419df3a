/*
 * Pins the byte and JSON forms of the drop pattern, fence, cloud and path records, along with the
 * behaviour that depends on them. Most tests build a record in memory, write it, compare exact
 * sizes or text, and read it back. The two forms are not equivalent: fences without lines and
 * blank clouds survive only in bytes, and only the JSON reader is seen linking fence ends to their
 * blocks. The pattern file test redirects the data root through an environment variable and puts
 * it back at the end.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>

#include "testing/board/BoardLogCapture.h"
#include "matchthree/board/cells/DropPatterns.h"
#include "matchthree/board/cells/LevelClouds.h"
#include "matchthree/board/cells/LevelFences.h"
#include "matchthree/board/cells/LevelPathGroups.h"

namespace Harrowind::TQV::MatchThree {
namespace {

const PuzzlePiece kFence(EBlockType::Fence, 0, EColorType::None, ETagType::Vertical, 0, 0);

FenceLine Line(int32_t x1, int32_t y1, int32_t x2, int32_t y2) {
  return FenceLine(FenceNode(x1, y1, kFence), FenceNode(x2, y2, kFence));
}

TEST(DropPatterns, CyclesThroughThePatternRows) {
  DropPatterns drop;
  drop.Create(Grid2D<PuzzlePiece>(2, 9), {3, 0});
  // Each entry is the column's first pattern row, the grid height less the pattern length: 9 - 3 =
  // 6, and 9 - 0 = 9, which lies past the last row and marks a column without a pattern.
  EXPECT_EQ(*drop.cols, (std::vector<int32_t>{6, 9}));
  std::vector<int32_t> rows;
  for (int i = 0; i < 5; ++i) rows.push_back(drop.GetNext(0, 9));
  // Three pattern rows serve five draws, so the fourth starts again at row 6.
  EXPECT_EQ(rows, (std::vector<int32_t>{6, 7, 8, 6, 7}));
  EXPECT_EQ(drop.GetNext(1, 9), -1);
  // A draw that yields -1 does not advance the column's counter.
  EXPECT_EQ((*drop.idx)[1], 0);
  // One length for two columns is refused.
  EXPECT_THROW(drop.Create(Grid2D<PuzzlePiece>(2, 9), {3}), std::invalid_argument);

  // Read back from its JSON form it goes on where it stopped.
  DropPatterns back = DropPatterns::ToDropPattern(drop.GetJSON());
  // The JSON carries the draw counter: after five draws from three rows the next is 6 + 5 % 3 = 8.
  EXPECT_EQ(back.GetNext(0, 9), 8);
  EXPECT_FALSE(DropPatterns{}.GetNextPiece(0, 9).has_value());
  EXPECT_FALSE(DropPatterns::ToDropPattern(Json()).cols.has_value());
  EXPECT_THROW(DropPatterns::ToDropPattern(Json::parse(R"({"x":1,"y":1,"cols":[0]})")), std::runtime_error);
}

TEST(DropPatterns, HandsOutPieces) {
  Grid2D<PuzzlePiece> grid(1, 3);
  grid(0, 1) = PuzzlePiece(EBlockType::RegularTile, 0, EColorType::Green, ETagType::None, 0, 0);
  grid(0, 2) = PuzzlePiece(EBlockType::RegularTile, 0, EColorType::Red, ETagType::None, 0, 0);
  DropPatterns drop;
  drop.Create(grid, {2});
  EXPECT_EQ(drop.GetNextPiece(0, 3)->colorType, EColorType::Green);
  EXPECT_EQ(drop.GetNextPiece(0, 3)->colorType, EColorType::Red);
  EXPECT_EQ(drop.GetNextPiece(0, 3)->colorType, EColorType::Green);
  // The counter is stored as the raw number of draws, 3, not wrapped to the two-row pattern; a
  // piece of type None is written as an empty object.
  EXPECT_EQ(
      drop.GetJSON().dump(),
      R"({"x":1,"y":3,"grid":[[{}],[{"middle":{"blockType":"RegularTile","colorType":"Green"}}],[{"middle":{"blockType":"RegularTile","colorType":"Red"}}]],"cols":[1],"idx":[3]})");
}

TEST(DropPatterns, PatternFiles) {
  // The process id keeps runs that share the temp directory apart.
  const std::filesystem::path root =
      std::filesystem::temp_directory_path() / ("dw_patterns_" + std::to_string(getpid()));
  const char* previous = std::getenv("DW_DATA_ROOT");
  // Copied before setenv, which may invalidate the pointer getenv returned.
  const std::string restore = previous != nullptr ? previous : "";
  setenv("DW_DATA_ROOT", root.c_str(), 1);
  DropPatterns drop;
  drop.Create(Grid2D<PuzzlePiece>(2, 3), {1, 2});
  const std::string path = drop.SaveJson("DropPatternSet.json");
  EXPECT_EQ(path, root.string() + "/Levels/Patterns/DropPatternSet.json");
  DropPatterns loaded;
  EXPECT_TRUE(loaded.LoadJson("DropPatternSet.json"));
  EXPECT_EQ(*loaded.cols, (std::vector<int32_t>{2, 1}));
  {
    BoardLogCapture log;
    // A name that climbs out of the pattern folder is refused with an empty path.
    EXPECT_EQ(drop.SaveJson("../DropPatternSet.json"), "");
    EXPECT_FALSE(loaded.LoadJson("Elsewhere"));
    EXPECT_TRUE(log.Contains("Invalid Level Name: Does not exist"));
  }
  // The failed load left the patterns read earlier in place.
  EXPECT_EQ(*loaded.cols, (std::vector<int32_t>{2, 1}));
  setenv("DW_DATA_ROOT", restore.c_str(), 1);
  std::filesystem::remove_all(root);
}

TEST(LevelFences, FormsAndLinks) {
  LevelFences fences;
  auto a = std::make_shared<FenceBlock>(1, 1, kFence);
  a->Add(Line(1, 1, 2, 1));
  a->Add(Line(1, 1, 1, 2));
  a->Add(Line(1, 1, 0, 1));
  auto b = std::make_shared<FenceBlock>(2, 1, kFence);
  fences.fenceBlocks = {a, b};

  ByteList one;
  EXPECT_EQ(a->Marshal(one), 100);
  int32_t len = 0;
  const ByteList bytes = fences.GetBytes(len);
  // Two bytes of block count, then 16 for each block and 28 for each line: a takes 16 + 3 * 28 =
  // 100, and b, which has no lines, takes 16.
  EXPECT_EQ(len, 2 + 100 + 16);
  EXPECT_EQ(static_cast<int32_t>(bytes.size()), len);
  const LevelFences read = LevelFences::Create(bytes, 0);
  ASSERT_EQ(read.fenceBlocks.size(), 2u);
  EXPECT_EQ(read.fenceBlocks[0]->LinkedCount(), 3);
  EXPECT_TRUE(read.fenceBlocks[0]->list[0].Item1.parent.expired());

  const Json json = fences.GetJSON();
  // Block b has no lines, so the JSON leaves it out although the bytes kept it.
  ASSERT_EQ(json["fence"].size(), 1u);
  const LevelFences linked = LevelFences::Create(json);
  const FenceLine& line = linked.fenceBlocks[0]->list[0];
  EXPECT_EQ(line.Item1.parent.lock(), linked.fenceBlocks[0]);
  // The end at (2, 1) finds no parent because b was not written; the end at (1, 1) links to the
  // block read here.
  EXPECT_TRUE(line.Item2.parent.expired());
  const TileCoordinate p1(2, 1);
  const TileCoordinate p2(1, 1);
  // The line was added as (1, 1) to (2, 1), so the match ignores the order of the two points.
  EXPECT_TRUE(linked.fenceBlocks[0]->Contains(&p1, &p2));
  EXPECT_FALSE(linked.fenceBlocks[0]->Contains(&p1, nullptr));

  const auto noPair = FenceBlock::Create(Json::parse(R"({"x":4})"));
  EXPECT_EQ(noPair->LinkedCount(), 0);
  EXPECT_EQ(noPair->coordinate, (Vector2Int{4, 0}));
  EXPECT_EQ(FenceBlock::Create(Json()), nullptr);
}

TEST(LevelClouds, NoneCloudsOnlyInTheByteForm) {
  LevelClouds empty;
  int32_t len = 0;
  // Even an empty record writes its two-byte count.
  EXPECT_EQ(empty.GetBytes(len), (ByteList{0, 0}));
  EXPECT_EQ(len, 2);
  LevelClouds readEmpty;
  EXPECT_EQ(readEmpty.Unmarshal(ByteList{0, 0}, 0), 2);

  LevelClouds clouds;
  clouds.cloudsBlocks.emplace_back(1, 1, PuzzlePiece::BlankPiece());
  clouds.cloudsBlocks.emplace_back(2, 3, PuzzlePiece(EBlockType::Clouds, 2, EColorType::None, ETagType::None, 0, 0));
  const ByteList bytes = clouds.GetBytes(len);
  EXPECT_EQ(len, 2 + 28);
  EXPECT_EQ(LevelClouds::Create(bytes, 0).cloudsBlocks.size(), 2u);
  const Json json = clouds.GetJSON();
  // Only the cloud at (2, 3) is written; the blank one at (1, 1) appears in the byte form alone.
  ASSERT_EQ(json["clouds"].size(), 1u);
  EXPECT_EQ(LevelClouds::Create(json).cloudsBlocks[0].coordinate, (Vector2Int{2, 3}));
  // The count takes 2 bytes and each cloud 14, so 20 bytes end inside the second cloud.
  EXPECT_THROW(LevelClouds::Create(ByteSpan(bytes).first(20), 0), std::out_of_range);
}

TEST(LevelPathGroups, Forms) {
  LevelPathGroups paths;
  paths.Add(3, {{1, 2}, {1, 3}});
  ByteList bytes;
  EXPECT_EQ(paths.Marshal(bytes), 8);
  // A two-byte group count, then the key, the number of points and an x, y pair for each point,
  // one byte apiece.
  EXPECT_EQ(bytes, (ByteList{1, 0, 3, 2, 1, 2, 1, 3}));
  EXPECT_EQ(LevelPathGroups::Create(bytes, 0).PathGroups, paths.PathGroups);

  LevelPathGroups wide;
  wide.Add(300, {{256, 1}});
  ByteList wideBytes;
  wide.Marshal(wideBytes);
  // Keys and coordinates keep only their low byte: 300 becomes 44 and 256 becomes 0, so larger
  // values do not survive this form.
  EXPECT_EQ(wideBytes, (ByteList{1, 0, 44, 1, 0, 1}));

  EXPECT_EQ(paths.GetJSON().dump(), R"({"pathgroups":[{"key":3,"value":[{"x":1,"y":2},{"x":1,"y":3}]}]})");
  EXPECT_EQ(LevelPathGroups::Create(paths.GetJSON()).PathGroups, paths.PathGroups);
  EXPECT_THROW(LevelPathGroups::Create(Json::parse(R"({"pathgroups":[{"key":1}]})")), std::runtime_error);
  // A repeated key is refused rather than merged or overwritten, and with a different exception
  // from the one for a missing value.
  EXPECT_THROW(LevelPathGroups::Create(Json::parse(R"({"pathgroups":[{"key":1,"value":[]},{"key":1,"value":[]}]})")),
               std::invalid_argument);
  EXPECT_TRUE(LevelPathGroups::Create(Json::object()).PathGroups.empty());
}

}  // namespace
}  // namespace Harrowind::TQV::MatchThree
