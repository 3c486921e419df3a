/*
 * Plays short levels on a headless rig and checks which sound clips they start, by counting the
 * voices that the null audio device records for each file. The fixture loads a board, lets it
 * settle and notes the counts so far, so that a test sees only the sounds its own swap causes. A
 * clip has to be noted before it can be asked about. The reshuffle test loads its board itself,
 * because there the sound comes from the load and not from a swap.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <map>
#include <string>

#include "matchthree/board/MatchThreeBoard.h"
#include "matchthree/board/blocks/MatchThreeBlock.h"
#include "matchthree/board/levelgen/LevelSource.h"
#include "matchthree/play/MatchThreeGame.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Templates.h"
#include "platform/engine/audio/AudioClip.h"
#include "platform/engine/audio/AudioDevice.h"
#include "session/hub/AudioData.h"
#include "session/hub/GameData.h"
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

// Swapping (2, 0) with (3, 0) clears three reds; the greens then falling beside the green at (3, 0)
// line up three more, the second chain.
constexpr const char* kCascade =
    "colors Red Green Blue Yellow\nboard\n"
    "G Y B G Y\n"
    "Y B Y B G\n"
    "B Y B Y B\n"
    "B G G Y B\n"
    "R R G R Y\n";

// No swap lines up three; the pieces reshuffled can.
constexpr const char* kNoMove =
    "colors Red Green Blue\nboard\n"
    "R G B R\n"
    "G B R G\n"
    "B R G B\n"
    "R G B R\n";

class LevelSoundsTest : public ::testing::Test {
 protected:
  static std::string DataRoot() {
    const char* root = std::getenv("DW_DATA_ROOT");
    return root != nullptr ? root : "data";
  }
  // The cast is to a reference, so it throws if some other audio device is current, instead of
  // letting the tests count nothing.
  static Engine::NullAudioDevice& Device() {
    return dynamic_cast<Engine::NullAudioDevice&>(Engine::CurrentAudioDevice());
  }
  // Voices started for the clip's file since the test began.
  int Played(const std::string& file) const {
    // The match takes in the slash before the name and the ending after it, so blockBreakSound
    // does not count the voices of blockBreakSound_2. A clip that was never noted makes at()
    // throw.
    int n = 0;
    for (const auto& voice : Device().Voices()) n += voice.request.file.ends_with("/" + file + ".wav") ? 1 : 0;
    return n - before_.at(file);
  }
  void Note(std::initializer_list<const char*> files) {
    for (const char* file : files) {
      // The zero has to be there first, because Played reads the entry and subtracts it. With 3
      // voices already started, Played gives 3, which is stored, and the next call gives 0.
      before_[file] = 0;
      before_[file] = Played(file);
    }
  }
  // The head holds whole lines, such as the goal or a fence, which go between the limit and the
  // board's colours.
  void Load(const std::string& head, const char* board = kFourInARow) {
    rig.Load(LevelSource::Parse(std::string("limit 20\n") + head + board, "sounds.txt"));
    ASSERT_TRUE(rig.Settle(600));
    Note({"matchFourSound", "blockBreakSound", "blockBreakSound_2", "swipeBad", "partyTimeSound", "ShuffleBoard"});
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
  // The fence stands between the two cells of the swap that would otherwise make four reds, so the
  // same move is refused here.
  Load("goal Green 50\nfence 2 1 2 0\n");
  SwapFour();
  rig.runtime.RunFrames(1);
  EXPECT_EQ(Played("swipeBad"), 0);
  ASSERT_TRUE(rig.runtime.RunUntil([&] { return Played("swipeBad") > 0; }, 120));
  EXPECT_EQ(Played("matchFourSound"), 0);
}

TEST_F(LevelSoundsTest, AWinWithMovesLeftSoundsPartyTime) {
  // The four reds meet the goal of 3 with the first of 20 moves, which leaves moves over for the
  // party.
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

TEST_F(LevelSoundsTest, ACascadeSoundsTheBreakClipOfItsSecondChain) {
  Load("goal Yellow 50\n", kCascade);
  // The swap makes the bottom row R R R G Y. Once the reds are gone, B G G drops into their place
  // and the row reads B G G G Y, which is the second chain.
  rig.Swap(rig.board->GetBlock(2, 0), rig.board->GetBlock(3, 0));
  ASSERT_TRUE(rig.runtime.RunUntil([&] { return Played("blockBreakSound") > 0; }, 120));
  ASSERT_TRUE(rig.runtime.RunUntil([&] { return Played("blockBreakSound_2") > 0; }, 240)) << rig.Picture();
}

TEST_F(LevelSoundsTest, AReshuffleSoundsTheShuffleClipOfTheSoundTable) {
  // The session's sound table, with the shuffle clip the game ships.
  Engine::Templates::Register("Prefabs/AudioClips", [] {
    Engine::GameObject* clips = Engine::GameObject::Create("AudioClips");
    clips->AddComponent<AudioData>()->ShuffleBoard =
        std::make_shared<Engine::AudioClip>("ShuffleBoard", 0.5f, DataRoot() + "/Audio/Sfx/ShuffleBoard.wav");
    return clips;
  });
  Engine::GameObject::Create("GameData")->AddComponent<GameData>();
  ASSERT_NE(GameData::Instance()->AudioClips.get(), nullptr);
  // Noted before the load, as the shuffle follows from the load itself. The fixture's Load would
  // settle the board first and count the shuffle as old.
  Note({"ShuffleBoard"});
  rig.Load(LevelSource::Parse(std::string("limit 20\ngoal Red 50\n") + kNoMove, "shuffle.txt"));
  ASSERT_TRUE(rig.runtime.RunUntil([&] { return Played("ShuffleBoard") > 0; }, 600)) << rig.Picture();
  EXPECT_TRUE(rig.game->reshuffledBoard);
  EXPECT_EQ(Played("ShuffleBoard"), 1);
}

}  // namespace
}  // namespace Harrowind::TQV::MatchThree
