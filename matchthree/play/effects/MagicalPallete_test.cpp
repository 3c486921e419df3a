/*
 * Checks the palette blocker twice over: alone, with slots built by hand, and inside whole levels
 * played to the end. The first test follows the open colours, the last colour hit and the splash
 * through a series of hits. The level tests load a board, let it settle, confirm that a palette is
 * there and then play the hinted moves until the level is decided.
 */
#include "matchthree/play/effects/MagicalPallete.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "matchthree/board/MatchThreeBoard.h"
#include "matchthree/board/blocks/MatchThreeBlock.h"
#include "matchthree/board/cells/PuzzlePiece.h"
#include "matchthree/board/levelgen/LevelSource.h"
#include "matchthree/play/MatchThreeGame.h"
#include "matchthree/play/effects/ColorSplash.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/HeadlessRuntime.h"
#include "platform/engine/scene2d/SpriteRenderer.h"
#include "platform/system/EnumNames.h"
#include "testing/board/BoardLogCapture.h"
#include "testing/board/LevelPlayRig.h"

namespace Harrowind::TQV::MatchThree {
namespace {

TEST(MagicalPallete, PaintsOutOpenColoursOnlyAndGivesUpTheFirstOnAnyHit) {
  Engine::HeadlessRuntime runtime;
  auto* palette = Engine::GameObject::Create("Palette")->AddComponent<MagicalPallete>();
  PuzzlePiece piece;
  piece.blockType = EBlockType::MagicalPalette;
  piece.childColor1 = EColorType::Red;
  piece.childColor2 = EColorType::Green;
  piece.childColor3 = EColorType::None;
  piece.childColor4 = EColorType::Blue;
  // The green slot carries a splash for each colour.
  std::vector<Engine::GameObject*> slots;
  // There are four slots although only three colours open: slots are matched by child position, so
  // the third one belongs to None and stays out of the lists.
  for (int i = 0; i < 4; ++i) {
    slots.push_back(Engine::GameObject::Create("Slot" + std::to_string(i), palette->transform()));
    slots.back()->AddComponent<Engine::SpriteRenderer>();
    palette->colorSlots.emplace_back(slots.back());
  }
  auto* splash = slots[1]->AddComponent<ColorSplash>();
  Engine::GameObject* greenSplash = Engine::GameObject::Create("Green", slots[1]->transform());
  // Starts inactive, so finding it active later shows that painting the slot turned it on.
  greenSplash->SetActive(false);
  splash->palletColors = {{"Green", greenSplash}};
  palette->OpenSlots(piece);
  ASSERT_EQ(palette->availableColors, (std::vector<EColorType>{EColorType::Red, EColorType::Green, EColorType::Blue}));

  // A closed colour changes nothing.
  EXPECT_EQ(palette->FindColor(EColorType::Yellow), 3);
  // Still None, since a miss must not record the colour that was tried.
  EXPECT_EQ(palette->finalColor, EColorType::None);
  EXPECT_EQ(palette->FindColor(EColorType::Green), 2);
  EXPECT_EQ(palette->finalColor, EColorType::Green);
  EXPECT_TRUE(greenSplash->activeSelf());
  // Runs just past the 2.5 s fade, whose completion stops the splash.
  runtime.AdvanceTime(2.6f);
  EXPECT_FALSE(greenSplash->activeSelf()) << "the splash stops once the slot has faded";
  // Green has already left the list, so the second hit is a miss and Red and Blue remain.
  EXPECT_EQ(palette->FindColor(EColorType::Green), 2);
  // Red stands first and goes, leaving 1; the next call takes Blue and leaves 0. The last call
  // finds the list empty, returns 0 and keeps Blue as the final colour.
  EXPECT_EQ(palette->RemoveRandomColor(), 1);
  EXPECT_EQ(palette->finalColor, EColorType::Red);
  EXPECT_EQ(palette->RemoveRandomColor(), 0);
  EXPECT_EQ(palette->RemoveRandomColor(), 0);
  EXPECT_EQ(palette->finalColor, EColorType::Blue);
}

// A palette in the middle of a small board, goal: break it.
constexpr const char* kPaletteLevel =
    "limit 40\ncolors Red Green Blue Yellow\ngoal MagicalPalette 1\npiece Mid 2 2 MagicalPalette Red Green Blue Yellow\nboard\n"
    ". . . . .\n. . . . .\n. . . . .\n. . . . .\n. . . . .\n";

// Counts a loss as an end too, so the loops below stop on either result and the tests tell them
// apart afterwards.
bool Ended(const LevelPlayRig& rig) {
  const MatchThreeState state = rig.board->Current();
  return state == MatchThreeState::Victory || state == MatchThreeState::Fail;
}

// Plays the hinted moves until the level ends or the moves are spent.
void PlayHints(LevelPlayRig& rig, int maxMoves) {
  // The frame allowance for one move, worked out for steps of a sixtieth of a second; it bounds
  // each wait below.
  const int frames = LevelPlayRig::MoveFrames(1.0 / 60.0);
  for (int move = 0; move < maxMoves && !Ended(rig); ++move) {
    rig.Settle(frames);
    // Asked again because settling can itself finish the level, after which no further move should
    // be played.
    if (Ended(rig)) break;
    const auto hinted = rig.HintedMove();
    // With no hint to follow, playing on is impossible; the caller's check of the state then
    // reports the failure.
    if (!hinted) break;
    rig.Play(*hinted);
  }
  // The last move may still be resolving when the loop ends, so it gets one more allowance to
  // reach a result.
  rig.runtime.RunUntil([&] { return Ended(rig); }, frames);
}

TEST(MagicalPallete, ALevelWithAPaletteIsWonByPlayingTheHints) {
  BoardLogCapture quiet;
  LevelPlayRig rig(3);
  rig.Load(LevelSource::Parse(kPaletteLevel, "palette.txt"));
  // The board has to come to rest before its blocks and their views are looked up.
  ASSERT_TRUE(rig.Settle(LevelPlayRig::MoveFrames(1.0 / 60.0)));
  MatchThreeBlock* block = rig.board->GetBlock(2, 2);
  ASSERT_EQ(block->blockType(), EBlockType::MagicalPalette);
  const MagicalPallete* palette = MagicalPallete::Of(*block);
  // The test never attaches a palette itself, so finding one shows that loading the level put it
  // on the tile's view.
  ASSERT_NE(palette, nullptr);
  EXPECT_EQ(palette->availableColors.size(), 4u);
  // Forty moves match the limit written in the level, so the player is not stopped before the
  // level is.
  PlayHints(rig, 40);
  EXPECT_EQ(rig.board->Current(), MatchThreeState::Victory)
      << System::Enum::ToString(rig.board->Current()) << "\n" << rig.Picture();
}

TEST(MagicalPallete, TheShippedPaletteLevelIsWonByTheHintPlayer) {
  BoardLogCapture quiet;
  LevelPlayRig rig(1);
  ASSERT_TRUE(rig.LoadShipped("Episodes/Level0009"));
  ASSERT_TRUE(rig.Settle(LevelPlayRig::MoveFrames(1.0 / 60.0)));
  // Confirms that the level really holds a palette here; otherwise a changed level could be won
  // without testing one.
  ASSERT_EQ(rig.board->GetBlock(3, 3)->blockType(), EBlockType::MagicalPalette);
  PlayHints(rig, 40);
  EXPECT_EQ(rig.board->Current(), MatchThreeState::Victory) << rig.Picture();
}

}  // namespace
}  // namespace Harrowind::TQV::MatchThree
