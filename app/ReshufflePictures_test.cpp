// The reshuffle failure drawn through the offscreen renderer: when no dealing can give the board a
// move in play, the failure box with its title, message and Quit button shows over the level's board, and
// closing it gives the level up.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "app/testing/LevelWindowRig.h"
#include "matchthree/play/MatchThreeGame.h"
#include "matchthree/play/states/MatchThreeGameStateStalemate.h"
#include "platform/engine/Object.h"
#include "platform/engine/ui/Text.h"
#include "ui/framework/popups/MessageBox.h"

namespace Dwimbles {
namespace {

namespace M3 = Harrowind::TQV::MatchThree;

class ReshufflePicturesTest : public ::testing::Test, public LevelWindowRig {
 protected:
  static int Difference(Engine::Color32 a, Engine::Color32 b) {
    return std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b);
  }
};

TEST_F(ReshufflePicturesTest, TheFailureBoxShowsOverTheBoard) {
  ASSERT_TRUE(canvas.ok());
  ASSERT_TRUE(PlayTheLevel());
  M3::MatchThreeBoard* board = game->board.get();
  ASSERT_NE(board, nullptr);
  runtime.RunFrames(1);
  const Engine::Vector2 middle{540.0f, 960.0f};
  const Engine::Color32 boardPixel = canvas.PixelAt(middle);

  // A board that no dealing can help, met in play, ends the stalemate in its failure (before the
  // first move the level is left instead, as unplayable).
  game->movesUsed = 1;
  board->ChangeState(MatchThreeState::Stalemate, true);
  auto* stalemate = dynamic_cast<M3::MatchThreeGameStateStalemate*>(board->CurrentNode());
  ASSERT_NE(stalemate, nullptr);
  stalemate->ChageStage(M3::MatchThreeGameStateStalemate::StageFailed);
  runtime.AdvanceTime(1.0);
  runtime.RunFrames(2);

  const auto boxes = Engine::Object::FindObjectsOfType<MessageBox>();
  ASSERT_EQ(boxes.size(), 1u);
  MessageBox* box = boxes.front();
  ASSERT_TRUE(box->title && box->info && box->yesButtonText);
  EXPECT_EQ(box->title->text, "Failure to Re-shuffle");
  EXPECT_EQ(box->info->text, "Unable to find possible matches.");
  EXPECT_EQ(box->yesButtonText->text, "Quit");
  KeepShot("reshuffle_failure.png");
  // The box covers the middle of the board, and its Quit button stands on it.
  EXPECT_GT(Difference(canvas.PixelAt(middle), boardPixel), 40);
  const Engine::Vector2 quit = CentreOf(box->YesButton.get());
  EXPECT_GT(quit.y, 0.0f);
  EXPECT_LT(quit.y, 1920.0f);
  EXPECT_TRUE(M3::MatchThreeGame::Instance()->noValidMoves);
}

}  // namespace
}  // namespace Dwimbles
