// The match check runs after every move and fall and the hint search whenever the board settles;
// on a board at rest both work in storage kept from the last time and allocate nothing.
#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string>

#include "matchthree/board/board/HintData.h"
#include "matchthree/board/matching/MatchLogicHandler.h"
#include "platform/engine/Debug.h"
#include "testing/allocations/AllocationCounter.h"
#include "testing/board/LevelPlayRig.h"

namespace Harrowind::TQV::MatchThree {
namespace {

class RestingBoardAllocations : public ::testing::TestWithParam<std::string> {};

TEST_P(RestingBoardAllocations, MatchCheckAndHintSearchAllocateNothing) {
  Engine::Debug::SetConsoleOutput(false);
  LevelPlayRig rig(7);
  ASSERT_TRUE(rig.LoadShipped("Episodes/" + GetParam()));
  ASSERT_TRUE(rig.Settle(2000));
  MatchLogicHandler& handler = *rig.board->matchLogicHandler;
  MatchCycleArgs args;
  args.onCombo = [] {};
  args.onPowerMove = [](bool, PowerMove, const PuzzleChunk&) {};
  HintData hint;
  // The first of each sizes the storage.
  ASSERT_FALSE(handler.RunMatchCycle(args));
  ASSERT_TRUE(rig.board->FindHint(hint));
  const HintData first = hint;

  const int64_t before = Testing::AllocationCount();
  bool matched = false;
  bool found = true;
  for (int i = 0; i < 5; ++i) {
    matched |= handler.RunMatchCycle(args);
    found &= rig.board->FindHint(hint);
  }
  const int64_t allocations = Testing::AllocationCount() - before;
  EXPECT_EQ(allocations, 0);
  EXPECT_FALSE(matched);
  EXPECT_TRUE(found);
  // Searched again, the board gives the same hint.
  EXPECT_EQ(hint.blocks, first.blocks);
  EXPECT_EQ(hint.hintScore, first.hintScore);
}

// Each rest sets the turn's hint anew after the match check cleared it: the hint keeps the cell
// list the last one left.
TEST_P(RestingBoardAllocations, TheRestHintIsSetInKeptStorage) {
  Engine::Debug::SetConsoleOutput(false);
  LevelPlayRig rig(7);
  ASSERT_TRUE(rig.LoadShipped("Episodes/" + GetParam()));
  ASSERT_TRUE(rig.Settle(2000));
  ASSERT_TRUE(rig.board->RefreshWorstHint());
  const HintData first = *rig.board->worstHint;
  ASSERT_FALSE(first.blocks.empty());

  const int64_t before = Testing::AllocationCount();
  bool found = true;
  bool clearedBetween = true;
  for (int i = 0; i < 5; ++i) {
    rig.board->turn.SetWorstHint(std::nullopt);
    clearedBetween &= !rig.board->worstHint.has_value();
    found &= rig.board->RefreshWorstHint();
  }
  const int64_t allocations = Testing::AllocationCount() - before;
  EXPECT_EQ(allocations, 0);
  EXPECT_TRUE(clearedBetween);
  EXPECT_TRUE(found);
  ASSERT_TRUE(rig.board->worstHint.has_value());
  EXPECT_EQ(rig.board->worstHint->blocks, first.blocks);
  EXPECT_EQ(rig.board->worstHint->hintScore, first.hintScore);
}

INSTANTIATE_TEST_SUITE_P(ShippedLevels, RestingBoardAllocations, ::testing::Values("Level0001", "Level0011", "Level0020"));

}  // namespace
}  // namespace Harrowind::TQV::MatchThree
