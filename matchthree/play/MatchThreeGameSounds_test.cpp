#include <gtest/gtest.h>

#include <map>
#include <string>

#include "matchthree/board/MatchThreeBoard.h"
#include "matchthree/board/blocks/MatchThreeBlock.h"
#include "matchthree/board/levelgen/LevelSource.h"
#include "matchthree/play/MatchThreeGame.h"
#include "platform/engine/audio/AudioDevice.h"
#include "testing/board/BoardLogCapture.h"
#include "testing/board/LevelPlayRig.h"

namespace Harrowind::TQV::MatchThree {
namespace {

// Swapping (2, 1) with (2, 0) lines up four reds along the bottom row.
constexpr const char* kFourInARow =
    "colors Red Green Blue Yellow\nboard\n"
    "G Y R G B\n"
    "B G Y B G\n"
    "G Y R G B\n"
    "R R B R Y\n";

class LevelSoundsTest : public ::testing::Test {
 protected:
  static Engine::NullAudioDevice& Device() {
    return dynamic_cast<Engine::NullAudioDevice&>(Engine::CurrentAudioDevice());
  }
  // Voices started for the clip's file since the test began.
  int Played(const std::string& file) const {
    int n = 0;
    for (const auto& voice : Device().Voices()) n += voice.request.file.ends_with("/" + file + ".wav") ? 1 : 0;
    return n - before_.at(file);
  }
  void Note(std::initializer_list<const char*> files) {
    for (const char* file : files) {
      before_[file] = 0;
      before_[file] = Played(file);
    }
  }
  void Load(const std::string& head) {
    rig.Load(LevelSource::Parse(std::string("limit 20\n") + head + kFourInARow, "sounds.txt"));
    ASSERT_TRUE(rig.Settle(600));
    Note({"matchFourSound", "blockBreakSound", "swipeBad", "partyTimeSound"});
  }
  void SwapFour() { rig.Swap(rig.board->GetBlock(2, 1), rig.board->GetBlock(2, 0)); }

  BoardLogCapture log;
  LevelPlayRig rig{5};
  std::map<std::string, int> before_;
};

TEST_F(LevelSoundsTest, AFourInARowSoundsTheFourMatchClip) {
  Load("goal Green 50\n");
  SwapFour();
  ASSERT_TRUE(rig.runtime.RunUntil([&] { return Played("matchFourSound") > 0; }, 120));
  EXPECT_EQ(Played("swipeBad"), 0);
}

TEST_F(LevelSoundsTest, AFencedSwapBumpsWithTheBadSwipeHalfwayThroughTheMove) {
  Load("goal Green 50\nfence 2 1 2 0\n");
  SwapFour();
  rig.runtime.RunFrames(1);
  EXPECT_EQ(Played("swipeBad"), 0);
  ASSERT_TRUE(rig.runtime.RunUntil([&] { return Played("swipeBad") > 0; }, 120));
  EXPECT_EQ(Played("matchFourSound"), 0);
}

TEST_F(LevelSoundsTest, AWinWithMovesLeftSoundsPartyTime) {
  Load("goal Red 3\n");
  SwapFour();
  ASSERT_TRUE(rig.runtime.RunUntil([&] { return rig.game->isPartyTime; }, 1200));
  rig.runtime.RunFrames(2);
  EXPECT_EQ(Played("partyTimeSound"), 1);
}

TEST_F(LevelSoundsTest, APlainMatchSoundsTheBreakClipOfItsChain) {
  Load("goal Green 50\n");
  // Three reds along the bottom row: the break clip of the first chain.
  rig.Swap(rig.board->GetBlock(3, 0), rig.board->GetBlock(2, 0));
  ASSERT_TRUE(rig.runtime.RunUntil([&] { return Played("blockBreakSound") > 0; }, 120));
  EXPECT_EQ(Played("matchFourSound"), 0);
}

}  // namespace
}  // namespace Harrowind::TQV::MatchThree
