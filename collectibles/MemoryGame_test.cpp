/*
 * Plays the memory game in its own scene: Deal loads the scene for a level and waits until play
 * opens, Turn taps a card and lets the clock pass its check, and the tests then read moves, goal
 * and the top popup. Chest grading and face drawing go through static functions instead.
 * MiniGameSession is static, so the grading test resets it.
 */
#include <map>
#include <set>

#include "collectibles/MemoryGame.h"
#include "collectibles/MiniGamePopups.h"
#include "collectibles/testing/MiniGameTestSupport.h"
#include "platform/engine/Random.h"
#include "platform/engine/SceneManager.h"

namespace Harrowind::TQV::Testing {
namespace {

class MemoryGameTest : public MiniGameTest {
 protected:
  MemoryGameTest() { MiniGameTemplates::RegisterScene(); }

  // The scene of the player's level, dealt and ready to play.
  MemoryGame* Deal(int32_t level) {
    // Levels count from one and the selected index from zero: level 51 selects index 50.
    SelectLevel(level - 1);
    Engine::SceneManager::LoadScene("MiniGame");
    runtime.RunFrames(2);
    MemoryGame* game = MemoryGame::instance.get();
    EXPECT_NE(game, nullptr);
    if (game == nullptr) return nullptr;
    EXPECT_TRUE(game->IsLoadCompleted);
    game->StartCreateBoard();
    // Dealing takes many frames, and a card tapped before isCanPlay turns true stays closed.
    const std::function<bool()> ready = [game] { return game->isCanPlay; };
    runtime.RunUntil(ready, 600);
    return game;
  }

  // Opens the card as a tap does and waits for its check.
  void Turn(MemoryGameCard* card) {
    card->OnTap();
    // The check runs some time after the tap; without this wait usedMoves and goal would be read
    // too early.
    runtime.AdvanceTime(1.2);
  }
};

TEST_F(MemoryGameTest, TheLevelDecidesTheLayoutAndEveryFaceIsDealtTwice) {
  // Both sides of each layout border: 50 is the last level with 12 cards, 51 the first with 16.
  const std::map<int32_t, size_t> cards{{50, 12}, {51, 16}, {200, 16}, {201, 20}, {400, 20}, {401, 24}};
  for (const auto& [level, count] : cards) {
    MemoryGame* game = Deal(level);
    ASSERT_NE(game, nullptr);
    ASSERT_TRUE(game->currentBoard);
    ASSERT_EQ(game->currentBoard->activeCards.size(), count) << "level " << level;
    std::map<MemoryGameCardType, int> faces;
    for (const auto& card : game->currentBoard->activeCards) ++faces[card->cardType];
    EXPECT_EQ(faces.size(), count / 2) << "level " << level;
    for (const auto& [face, n] : faces) EXPECT_EQ(n, 2) << "level " << level;
    EXPECT_EQ(game->totalMoves, game->currentBoardDetails->DefaultMoves);
    EXPECT_EQ(game->usedMoves, 0);
  }
}

TEST_F(MemoryGameTest, FacesAreDrawnFromAllThirtyOne) {
  std::set<MemoryGameCardType> seen;
  // One draw holds 12 different faces of 31. With even chances a face is absent from a draw with
  // 19/31 and from all 200 with less than 10 to the power of -42, so a count below 31 means a face
  // that cannot be drawn.
  for (int i = 0; i < 200; ++i)
    for (const auto face : MemoryGame::PickUniqCards(12)) seen.insert(face);
  EXPECT_EQ(seen.size(), 31u);
  const auto pairs = MemoryGame::PickUniqCards(6);
  ASSERT_EQ(pairs.size(), 12u);
  for (size_t i = 0; i < pairs.size(); i += 2) EXPECT_EQ(pairs[i], pairs[i + 1]);
}

TEST_F(MemoryGameTest, UsedMovesDecideTheChest) {
  MiniGameTuning::BoardDetails board{"Board_12", 30, 20, 14, 13, 6};
  struct Case {
    int32_t used;
    bool tryAgain;
    std::vector<std::string> stillPossible;
    const char* chest;
  };
  // With limits of 20, 14 and 13, bronze starts at 20 moves, silver covers 14 to 19 and gold ends
  // at 13.
  const Case cases[] = {
      {20, false, {}, "Bronze"}, {19, false, {}, "Silver"}, {14, false, {}, "Silver"}, {13, false, {}, "Gold"},
      {20, true, {"Silver", "Gold"}, "Silver"},                  // a try-again after a silver chest
      {20, true, {"Bronze", "Silver", "Gold"}, "Bronze"},       // after a bronze chest
      {25, true, {}, "Silver"},                                  // a coin try-again from a first game
  };
  for (const auto& c : cases) {
    MiniGameSession::miniGameTryAgain = c.tryAgain;
    MiniGameSession::miniGameRewards.clear();
    for (const auto& tier : c.stillPossible) MiniGameSession::miniGameRewards[tier] = 1;
    EXPECT_EQ(MemoryGame::RewardTypeFor(board, c.used), c.chest) << c.used << (c.tryAgain ? " in a try-again" : "");
  }
  MiniGameSession::Reset();
  board.GoldChest = 10;
  // 12 moves are too many for gold at 10 and too few for silver at 14; the gap between them falls
  // to bronze.
  EXPECT_EQ(MemoryGame::RewardTypeFor(board, 12), "Bronze");
}

// Two cards of each face on the board, by face.
std::map<MemoryGameCardType, std::vector<MemoryGameCard*>> ByFace(const MemoryGame& game) {
  // The pointers are borrowed from activeCards and hold only while this board lives. Two different
  // map entries are two different faces, which is how a sure mismatch is picked.
  std::map<MemoryGameCardType, std::vector<MemoryGameCard*>> faces;
  for (const auto& card : game.currentBoard->activeCards) faces[card->cardType].push_back(card.get());
  return faces;
}

TEST_F(MemoryGameTest, TheLastPairOnTheLastMoveWinsTheChest) {
  MemoryGame* game = Deal(10);
  ASSERT_NE(game, nullptr);
  auto faces = ByFace(*game);
  auto it = faces.begin();
  for (int pair = 0; pair < 5; ++pair, ++it) {
    Turn(it->second[0]);
    EXPECT_EQ(game->usedMoves, pair) << "the first card costs no move";
    Turn(it->second[1]);
  }
  // One move is left for the sixth pair, so goal and totalMoves reach 0 together and the win must
  // take precedence. usedMoves counts on its own and still ends at 6.
  game->totalMoves = 1;
  Turn(it->second[0]);
  Turn(it->second[1]);
  EXPECT_EQ(game->goal, 0);
  EXPECT_EQ(game->totalMoves, 0);
  EXPECT_EQ(TopPopup(), "MiniGameRewardPopup");
  EXPECT_EQ(game->usedMoves, 6);
}

TEST_F(MemoryGameTest, AMismatchOnTheLastMoveRunsOutOfMoves) {
  MemoryGame* game = Deal(10);
  ASSERT_NE(game, nullptr);
  auto faces = ByFace(*game);
  game->totalMoves = 1;
  Turn(faces.begin()->second[0]);
  Turn(std::next(faces.begin())->second[0]);
  EXPECT_EQ(game->totalMoves, 0);
  EXPECT_EQ(game->usedMoves, 1);
  EXPECT_FALSE(game->isCanPlay);
  EXPECT_EQ(TopPopup(), "MiniGameOutofMoves");
  // A tap while play is closed turns nothing.
  MemoryGameCard* other = std::next(faces.begin(), 2)->second[0];
  other->OnTap();
  EXPECT_FALSE(other->isFaceOpen);
}

TEST_F(MemoryGameTest, ATableWithoutBoardsDealsNothing) {
  LoadTables({{"MiniGameTuning", R"({"UnlockLevel": 20, "Boards": []})"}});
  LogLines log;
  SelectLevel(9);
  Engine::SceneManager::LoadScene("MiniGame");
  runtime.RunFrames(2);
  MemoryGame* game = MemoryGame::instance.get();
  ASSERT_NE(game, nullptr);
  // Deal is not used here: it waits for isCanPlay, which stays false without a board row.
  game->StartCreateBoard();
  runtime.AdvanceTime(3.0);
  EXPECT_TRUE(game->currentBoard->activeCards.empty());
  EXPECT_FALSE(game->isCanPlay);
  EXPECT_EQ(log.Count("no boards"), 1);
}

TEST_F(MemoryGameTest, AGoalAboveThePairsIsPlayedAsTheBoardsPairs) {
  LoadTables({{"MiniGameTuning", R"({"Boards": [{"BoardType": "Board_12", "DefaultMoves": 14, "BronzeChest": 20,
                                                  "SilverChest": 14, "GoldChest": 13, "Goal": 9}]})"}});
  MemoryGame* game = Deal(10);
  ASSERT_NE(game, nullptr);
  // Board_12 holds 12 cards and so 6 pairs; a goal of 9 could never be played down to 0.
  EXPECT_EQ(game->goal, 6);
}

TEST_F(MemoryGameTest, AFaceWithoutAPictureShowsItsBack) {
  MemoryGame* game = Deal(10);
  ASSERT_NE(game, nullptr);
  MemoryGameCard* card = game->currentBoard->activeCards[0].get();
  card->cardSprites.clear();
  LogLines log;
  card->OnTap();
  runtime.AdvanceTime(1.0);
  EXPECT_EQ(card->cardSprite->sprite ? card->cardSprite->sprite->name : std::string(), MiniGameTemplates::kCardBack);
  EXPECT_EQ(log.Count("no picture for the face"), 1);
}

}  // namespace
}  // namespace Harrowind::TQV::Testing
