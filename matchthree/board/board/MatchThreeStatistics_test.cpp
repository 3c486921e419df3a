// The level's block statistics: cleared pieces by type and colour (colour None in its own column),
// the board counts lowered without a floor, each counted clear announced, and the 16-bit spawn
// counts with their open requests.
#include <gtest/gtest.h>

#include <vector>

#include "matchthree/board/blocks/BlockObject.h"
#include "matchthree/board/board/BoardMessages.h"
#include "matchthree/board/board/MatchThreeStatistics.h"
#include "platform/rx/MessageBroker.h"
#include "testing/board/BoardLogCapture.h"

namespace Harrowind::TQV::MatchThree {
namespace {

// Clears the same nut twice, first with a cell and a notification, then with neither, which
// separates what depends on those arguments from what happens on every counted clear.
TEST(MatchThreeStatistics, ClearsCountByTypeAndColourAndLowerTheBoardCountsBelowZero) {
  BoardLogCapture log;
  MatchThreeStatistics s;
  std::vector<TileDestroy> announced;
  auto subscription = Rx::MessageBroker::Default().Receive<TileDestroy>().Subscribe(
      [&](const TileDestroy& m) { announced.push_back(m); });
  int notified = 0;
  s.onClearBlock.Add([&](const PuzzlePiece&, const BlockObject*) { ++notified; });

  const PuzzlePiece nut(EBlockType::Nut, 0, EColorType::None, ETagType::None, 1, 1);
  const BlockObject cell(2, 3);
  // Seeds the type table and leaves the type-and-colour table at zero, so the two clears take the
  // first from 1 to -1 and the second from 0 to -2.
  s.blockTypeCount[static_cast<size_t>(EBlockType::Nut)] = 1;
  s.IncClearBlockCount(nut, &cell, true);
  s.IncClearBlockCount(nut, nullptr, false);
  EXPECT_EQ(s.GetClearedBlockCount(EBlockType::Nut, EColorType::None), 2);
  EXPECT_EQ(s.ClearedBlocks[static_cast<size_t>(EBlockType::Nut)][7], 2) << "colour None is column 7";
  EXPECT_EQ(s.BlockTypeCount(EBlockType::Nut), -1) << "a clear the recount did not see";
  EXPECT_EQ(s.BlockTypeColorCount(EBlockType::Nut, EColorType::None), -2);
  // One notification against two messages: the second clear passed false for notifyClear, yet was
  // still published.
  EXPECT_EQ(notified, 1);
  ASSERT_EQ(announced.size(), 2u);
  EXPECT_EQ(announced[0].puzzlePiece, nut);
  EXPECT_EQ(announced[0].blockObject, &cell);
  // The logged total is read after the increment, so the first clear shows 1, followed by the
  // cell's x and y.
  EXPECT_TRUE(log.Contains("IncClearBlockCount </color> : [ Nut, None], 1 (2, 3)"));
  // The handler writes to a vector local to this test, so it must not stay subscribed to the
  // default broker afterwards.
  subscription.Dispose();
}

TEST(MatchThreeStatistics, SpawnsAreCountedInSixteenBitsWithTheirOpenRequests) {
  MatchThreeStatistics s;
  static_assert(sizeof(s.SpawnCount[0][0]) == 2);
  s.IncSpawnCount(EBlockType::MusicalNote, EColorType::Blue);
  s.IncSpawnCount(EBlockType::MusicalNote, EColorType::Blue);
  s.DecSpawnCount(EBlockType::MusicalNote, EColorType::Blue);
  EXPECT_EQ(s.GetSpawnCount(EBlockType::MusicalNote, EColorType::Blue), 2);
  EXPECT_EQ(s.GetSpawnRequests(EBlockType::MusicalNote, EColorType::Blue), 1);
  EXPECT_EQ(s.GetSpawnCount(EBlockType::MusicalNote, EColorType::Red), 0);
  // Count lies one past the last type, so the bounds check answers 0 instead of reading beyond the
  // table.
  EXPECT_EQ(s.GetSpawnCount(EBlockType::Count, EColorType::Blue), 0);
}

}  // namespace
}  // namespace Harrowind::TQV::MatchThree
