// The game states on small boards of preset colours: a swap without a match is swapped back
// without spending a move, and a board without a move is reshuffled, or marked as having no
// valid moves when no dealing can give one.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "foundation/diagnostics/ErrorHandler.h"
#include "session/ports/testing/FakeAnalytics.h"
#include "testing/board/BoardLogCapture.h"
#include "matchthree/board/levelgen/LevelSource.h"
#include "testing/board/LevelPlayRig.h"
#include "testing/board/PresetBoards.h"
#include "matchthree/play/states/MatchThreeGameStateStalemate.h"
#include "platform/engine/Templates.h"
#include "session/hub/GameData.h"
#include "session/hub/SessionTestSupport.h"
#include "session/ports/testing/FakePopups.h"
#include "session/ports/testing/FakeScreens.h"

namespace Harrowind::TQV::MatchThree {
namespace {

constexpr int Budget = 600;

LevelData Board(const std::string& picture) {
  return LevelSource::Parse("limit 20\ncolors Red Green Blue Yellow\ngoal Red 10\nboard\n" + picture, "test.txt");
}

// Settles without a match; swapping (3, 3) with (4, 3) makes none either.
const char* const kQuietPicture =
    "Y B G R Y\n"
    "G R Y B G\n"
    "R G B Y R\n"
    "R B R G B\n";

TEST(MatchThreeGameStates, ASwapWithoutAMatchIsSwappedBackAndSpendsNoMove) {
  BoardLogCapture log;
  LevelPlayRig rig(5);
  rig.Load(Board(kQuietPicture));
  ASSERT_TRUE(rig.Settle(Budget));
  ASSERT_TRUE(rig.board->worstHint.has_value());
  const auto states = RecordStates(*rig.board);
  MatchThreeBlock* red = rig.board->GetBlock(3, 3);
  MatchThreeBlock* yellow = rig.board->GetBlock(4, 3);
  ASSERT_EQ(red->ColorType(), EColorType::Red);
  ASSERT_EQ(yellow->ColorType(), EColorType::Yellow);

  ASSERT_TRUE(rig.Swap(red, yellow));
  ASSERT_TRUE(rig.Settle(Budget)) << System::Enum::ToString(rig.board->Current());
  std::string trail;
  for (MatchThreeState s : *states) trail += System::Enum::ToString(s) + " ";
  EXPECT_TRUE(Entered(*states, MatchThreeState::RevertMoves)) << trail;
  EXPECT_FALSE(Entered(*states, MatchThreeState::FadeBlocks));
  EXPECT_EQ(rig.board->GetBlock(3, 3), red);
  EXPECT_EQ(rig.board->GetBlock(4, 3), yellow);
  EXPECT_EQ(rig.game->remainingLimit(), 20);
  EXPECT_EQ(rig.game->movesUsed, 0);
  EXPECT_EQ(rig.game->chainNumber, -1);
  // Both tiles are back on their cells.
  const Vector3 start = rig.board->gridStartPoint();
  EXPECT_FLOAT_EQ(red->transform()->position().x, start.x + 3.0f);
  EXPECT_FLOAT_EQ(yellow->transform()->position().x, start.x + 4.0f);
}

TEST(MatchThreeGameStates, AfterASettledMoveTheBeesHopAndTheBoardChecksMatchesAgain) {
  LevelPlayRig rig(5);
  rig.Load(Board(kQuietPicture));
  ASSERT_TRUE(rig.Settle(Budget));
  MatchThreeBlock* bees = rig.board->GetBlock(0, 0);
  bees->SetPuzzlePiece(PuzzlePiece(EBlockType::Bees, 0, EColorType::None, ETagType::None, 0, 0));
  const auto states = RecordStates(*rig.board);
  rig.game->IsPlayerPuzzleMoved = true;
  ASSERT_TRUE(rig.runtime.RunUntil([&] { return rig.board->DynamicObjects() > 0; }, 10));
  EXPECT_EQ(rig.board->GetBlock(0, 0)->blockType(), EBlockType::RegularTile);  // left at take-off
  ASSERT_TRUE(rig.runtime.RunUntil([&] { return rig.board->DynamicObjects() == 0; }, Budget));
  // Landed: the target is the bees block now, and the board looks for matches again.
  int32_t beesBlocks = 0;
  for (const MatchThreeBlock* block : rig.board->BlockGridAll())
    beesBlocks += (block->IsAlterBlock() ? block->alterBlockType : block->blockType()) == EBlockType::Bees ? 1 : 0;
  EXPECT_EQ(beesBlocks, 1);
  EXPECT_TRUE(Entered(*states, MatchThreeState::CheckMatches));
  EXPECT_TRUE(rig.Settle(Budget));
}

TEST(MatchThreeGameStates, ABoardWithoutAMoveIsReshuffledIntoOneWithAMove) {
  BoardLogCapture log;
  LevelPlayRig rig(11);
  rig.Load(Board("B Y R G\n"
                 "R G B Y\n"
                 "B Y R G\n"
                 "R G B Y\n"));
  // A board built without a move is in the stalemate before the first frame of play.
  EXPECT_EQ(rig.board->Current(), MatchThreeState::Stalemate);
  const auto states = RecordStates(*rig.board);
  ASSERT_TRUE(rig.Settle(Budget)) << System::Enum::ToString(rig.board->Current());
  EXPECT_FALSE(rig.game->noValidMoves);
  EXPECT_TRUE(rig.board->worstHint.has_value()) << rig.Picture();
  EXPECT_EQ(rig.ReadyMadeGroup(), "");
  EXPECT_EQ(rig.EmptyPlayableCell(), "");
  // The dealing keeps the tiles: four of each colour still.
  for (const EColorType color : {EColorType::Red, EColorType::Green, EColorType::Blue, EColorType::Yellow}) {
    int count = 0;
    for (MatchThreeBlock* block : rig.board->BlockGridAll()) count += block->ColorType() == color ? 1 : 0;
    EXPECT_EQ(count, 4) << System::Enum::ToString(color);
  }
}

// The session's hub with a recording legacy facade, and the popup and analytics seams recorded.
struct SessionSeams {
  Ports::Testing::BoundFakeAnalytics analyticsPort;
  Ports::Testing::ScopedFakePopups popupsPort;
  Ports::Testing::ScopedFakeScreens screensPort;
  struct Box {
    std::string title, message, button, icon;
    std::function<void()> onClose;
  };
  std::vector<Box> boxes;
  std::vector<std::pair<std::string, std::map<std::string, std::string>>> events;
  FakeScaleformUI* facade = nullptr;

  SessionSeams() {
    screensPort->onAddScaleformUI = [](Engine::GameObject& hub) -> IScaleformUI* { return hub.AddComponent<FakeScaleformUI>(); };
    popupsPort->onMessageBox = [this](const std::string& title, const std::string& message, const std::string& button,
                                     std::function<void()> onClose, std::shared_ptr<ArgBundle> arg) {
      boxes.push_back({title, message, button, arg ? arg->GetString("Icon", "") : "", std::move(onClose)});
      return true;
    };
    analyticsPort->onEvent = [this](const std::string& name, const std::map<std::string, std::string>& properties) {
      events.emplace_back(name, properties);
    };
    Engine::Templates::Register("Prefabs/AudioClips", [] { return Engine::GameObject::Create("AudioClips"); });
    GameData* hub = Engine::GameObject::Create("GameData")->AddComponent<GameData>();
    facade = dynamic_cast<FakeScaleformUI*>(hub->sfUI());
  }
};

// As dealt, before the first move, the level cannot be played at all: it is left without being
// given up. Met later in play, the failure box tells the player and its close gives the level up.
TEST(MatchThreeGameStates, ABoardThatNoDealingCanHelpLeavesTheLevelOrShowsTheFailureBoxInPlay) {
  BoardLogCapture log;
  LevelPlayRig rig(3);
  SessionSeams seams;
  ASSERT_NE(seams.facade, nullptr);
  rig.game->LevelName = "Level0042";
  rig.Load(Board("R G\n"
                 "G R\n"));
  EXPECT_FALSE(rig.Settle(120));
  EXPECT_TRUE(seams.boxes.empty());
  EXPECT_FALSE(rig.game->noValidMoves);
  // Handed to the error handler, whose dialog leads back to the map.
  const auto pending = Debugger::ErrorHandler::TakePendingErrors();
  ASSERT_EQ(pending.size(), 1u);
  EXPECT_EQ(pending.front().label, "Levels/Level0042");
  EXPECT_EQ(pending.front().res, Debugger::ErrorHandler::Response::ReturnToMainMenu);

  rig.game->movesUsed = 1;
  rig.board->ChangeState(MatchThreeState::Idle, true);
  rig.board->ChangeState(MatchThreeState::Stalemate, true);
  EXPECT_FALSE(rig.Settle(120));
  EXPECT_EQ(rig.board->Current(), MatchThreeState::Stalemate);
  auto* stalemate = dynamic_cast<MatchThreeGameStateStalemate*>(rig.board->CurrentNode());
  ASSERT_NE(stalemate, nullptr);
  EXPECT_EQ(stalemate->stalemateStage(), MatchThreeGameStateStalemate::StageFailed);
  EXPECT_TRUE(rig.game->noValidMoves);
  // No kind and colour has three tiles: the failure is known on entry, before any dealing.
  ASSERT_EQ(seams.boxes.size(), 1u);
  const SessionSeams::Box& box = seams.boxes.front();
  EXPECT_EQ(box.title, "Failure to Re-shuffle");
  EXPECT_EQ(box.message, "Unable to find possible matches.");
  EXPECT_EQ(box.button, "Quit");
  EXPECT_EQ(box.icon, "Icon_X_Large");
  ASSERT_FALSE(seams.events.empty());
  EXPECT_EQ(seams.events.back().first, "Failure_Reshuffle");
  EXPECT_EQ(seams.events.back().second.at("MatchThreeState"), "11");
  EXPECT_FALSE(seams.facade->shouldQuit);
  box.onClose();
  EXPECT_TRUE(seams.facade->shouldQuit);
  EXPECT_EQ(rig.board->Current(), MatchThreeState::Stalemate);
  EXPECT_TRUE(Debugger::ErrorHandler::pendingErrors().empty());
}

}  // namespace
}  // namespace Harrowind::TQV::MatchThree
