// Log cars collecting cleared tiles of their colour, the chocolate pie's first layer, and the
// safety net for a view whose destroy animation never started.
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "matchthree/board/MatchThreeBoard.h"
#include "matchthree/board/blocks/MatchThreeBlock.h"
#include "matchthree/board/board/BoardMessages.h"
#include "matchthree/board/views/TileController.h"
#include "matchthree/mechanics/tilestate/CheckTileState.h"
#include "matchthree/mechanics/tilestate/ChocolatePie.h"
#include "matchthree/mechanics/tilestate/Logcar.h"
#include "matchthree/mechanics/tilestate/TileStateViews.h"
#include "platform/engine/GameObject.h"
#include "platform/rx/MessageBroker.h"
#include "testing/board/BoardDamageTestSupport.h"
#include "testing/board/BoardLogCapture.h"

namespace Harrowind::TQV::MatchThree {
namespace {

using T = EBlockType;

// Tiles sent to a car arrive only when the test says so.
class FlightGame : public FakeGame {
 public:
  std::vector<std::function<void()>> inFlight;
  // Stores the arrival callback instead of running it, which separates sending from landing; the
  // tile, the car and the delay are ignored.
  void SpawnRegularTileMove(MatchThreeBlock&, MatchThreeBlock&, float, std::function<void()> arrived) override {
    inFlight.push_back(std::move(arrived));
  }
  void Land() {
    // The callbacks are moved out before they run, so one that sent another tile would add it to
    // inFlight for the next Land and not to the vector being walked.
    auto landing = std::move(inFlight);
    inFlight.clear();
    for (auto& arrive : landing) arrive();
  }
};

class LogcarTest : public ::testing::Test {
 protected:
  // The body runs after the members below are initialised, so the rig's board exists when the game
  // is hung on it.
  LogcarTest() {
    flights = Engine::GameObject::Create("FlightGame")->AddComponent<FlightGame>();
    rig.board->matchGame = flights;
  }
  // The Logcar sits on an object of its own under the block, because Bind looks for the block
  // among the parents. Start does the binding, so tests run a frame before they use the car.
  Logcar* PutCar(int32_t x, EBlockType type, int32_t number) {
    rig.At(x, 0)->SetPuzzlePiece(PuzzlePiece(type, number, EColorType::None, ETagType::None, 0, 0));
    auto* car = Engine::GameObject::Create("Car", rig.At(x, 0)->transform())->AddComponent<Logcar>();
    return car;
  }
  // Overwrites whatever the cell held, so one cell can serve for several offers in a test.
  MatchThreeBlock* Tile(int32_t x, EColorType colour) {
    rig.At(x, 0)->SetPuzzlePiece(PuzzlePiece(T::RegularTile, 0, colour, ETagType::None, 0, 0));
    return rig.At(x, 0);
  }

  // Declared before queue, which is built from this rig's board.
  BoardTestRig rig{5, 1};
  FlightGame* flights = nullptr;
  QueueView queue{*rig.board};
};

TEST_F(LogcarTest, ATileGoesToTheEarlierCarOfItsColourWhileThatCarHasANumberLeft) {
  Logcar* first = PutCar(0, T::LogcarRed, 1);
  Logcar* second = PutCar(1, T::LogcarRed, 2);
  rig.runtime.RunFrames(1);
  ASSERT_EQ(rig.board->logcars.size(), 2u);
  // The piece was given no colour; red comes from its type, through Bind.
  EXPECT_EQ(first->block->ColorType(), EColorType::Red);

  EXPECT_TRUE(rig.board->logcars.Offer(*Tile(3, EColorType::Red)));
  EXPECT_EQ(rig.board->logcars.size(), 1u) << "sent its last tile, the first car left the list";
  EXPECT_TRUE(rig.board->logcars.Offer(*Tile(4, EColorType::Red)));
  // Both tiles are still in flight, so the numbers are 1 and 2 until Land makes them 0 and 1.
  ASSERT_EQ(flights->inFlight.size(), 2u);
  flights->Land();
  EXPECT_EQ(first->number(), 0);
  EXPECT_EQ(second->number(), 1);
  // A colour no car has: nothing flies.
  EXPECT_FALSE(rig.board->logcars.Offer(*Tile(3, EColorType::Blue)));
  EXPECT_TRUE(flights->inFlight.empty());
}

TEST_F(LogcarTest, TheViewShownForACarOrAPieGetsItsComponentAndAReusedViewBindsAnew) {
  rig.At(0, 0)->SetPuzzlePiece(PuzzlePiece(T::LogcarRed, 2, EColorType::None, ETagType::None, 0, 0));
  rig.At(2, 0)->SetPuzzlePiece(PuzzlePiece(T::ChocolatePie, 2, EColorType::None, ETagType::None, 0, 0));
  rig.runtime.RunFrames(1);
  EXPECT_TRUE(rig.board->logcars.Contains(rig.At(0, 0)));
  EXPECT_EQ(rig.board->logcars.size(), 1u);
  TileController* pieView = rig.At(2, 0)->blockController->Owner();
  ASSERT_NE(pieView, nullptr);
  auto* pie = pieView->gameObject()->GetComponent<ChocolatePie>();
  ASSERT_NE(pie, nullptr);
  // The pie's number when it was bound.
  EXPECT_EQ(pie->initialLevel, 2);
  // True means that the hit is refused.
  EXPECT_TRUE(pie->CheckDamage(T::RegularTile)) << "a match is refused at the first number";
  EXPECT_EQ(pieView->gameObject()->GetComponent<Logcar>(), nullptr);

  // A car's view shown again for its car registers once; moved under another car it binds to that one.
  auto* view = Engine::GameObject::Create("View", rig.At(0, 0)->transform())->AddComponent<TileController>();
  AttachTileState(*view, T::LogcarRed);
  rig.runtime.RunFrames(1);
  AttachTileState(*view, T::LogcarRed);
  // The cell's own view had registered this block already, so a size of 1 shows that the list
  // holds one entry per block, not one per view.
  EXPECT_EQ(rig.board->logcars.size(), 1u);
  view->transform()->SetParent(rig.At(1, 0)->transform(), false);
  // The type only picks the component; the block comes from the new parent. Cell 1 is therefore
  // bound although this test put no car piece there.
  AttachTileState(*view, T::LogcarBlue);
  EXPECT_EQ(view->gameObject()->GetComponent<Logcar>()->block.get(), rig.At(1, 0));
  EXPECT_TRUE(rig.board->logcars.Contains(rig.At(1, 0)));
}

// The car is still at 2 when the second offer comes, so it has not left the list. Landing then
// takes it from 2 to 1 and from 1 to 0, and the second step queues the clear.
TEST_F(LogcarTest, ACarAtTwoSentTwoTilesInOneFrameTakesBothAndClears) {
  Logcar* car = PutCar(0, T::LogcarBlue, 2);
  rig.runtime.RunFrames(1);
  EXPECT_TRUE(rig.board->logcars.Offer(*Tile(1, EColorType::Blue)));
  EXPECT_TRUE(rig.board->logcars.Offer(*Tile(2, EColorType::Blue)));
  flights->Land();
  EXPECT_EQ(car->number(), 0);
  EXPECT_TRUE(queue.IsExist(TileCoordinate(0, 0))) << "the emptied car is cleared";
}

class PieTest : public ::testing::Test {
 protected:
  BoardTestRig rig{1, 1};
  MatchThreeBlock* pie = rig.At(0, 0);

  // Hits differ in the destroyer alone, apart from a new key for each.
  bool Hit(EBlockType destroyer) { return pie->TakeDamage(DamageType::Cleared, KeyId::NewKey(), 0.0f, destroyer); }
};

TEST_F(PieTest, TheFirstLayerTakesOnlyPowerTilesAndThenEveryHit) {
  pie->SetPuzzlePiece(PuzzlePiece(T::ChocolatePie, 3, EColorType::None, ETagType::None, 0, 0));
  ASSERT_NE(pie->blockController->Owner(), nullptr);
  pie->blockController->Owner()->gameObject()->AddComponent<ChocolatePie>();
  rig.runtime.RunFrames(1);
  // Two of the power tiles are refused just like a regular tile, so being a power tile is not
  // enough to break the first layer.
  for (const EBlockType refused : {T::RegularTile, T::PowerTileGiftbox, T::PowerTileRainbowBomb}) {
    Hit(refused);
    EXPECT_EQ(pie->Number(), 3) << static_cast<int>(refused);
  }
  Hit(T::PowerTileVertical);
  EXPECT_EQ(pie->Number(), 2);
  // The number is now below its starting 3, so the same regular tile that was refused above
  // counts.
  Hit(T::RegularTile);
  EXPECT_EQ(pie->Number(), 1);
}

TEST(CheckTileState, AReplacedViewThatNeverStartedItsDestroyPlaysItWhenTheBoardIdles) {
  BoardTestRig rig{1, 1};
  BoardLogCapture log;
  TileController* view = rig.At(0, 0)->blockController->Owner();
  ASSERT_NE(view, nullptr);
  ASSERT_NE(view->gameObject()->GetComponent<CheckTileState>(), nullptr) << "every block's view carries the check";
  rig.runtime.RunFrames(1);
  // The log is read right after each publish with no frame between, so the reaction has to happen
  // inside the Publish call.
  Rx::MessageBroker::Default().Publish(BoardIdle{});
  EXPECT_FALSE(log.Contains("Destroyed missing tile")) << "not terminated: left alone";
  // The conditions change one at a time: terminated but already destroying logs nothing, and
  // lowering the flag lets the next idle message start the destroy.
  view->TerminatedTime = 1.0f;
  view->IsDestroying = true;
  Rx::MessageBroker::Default().Publish(BoardIdle{});
  EXPECT_FALSE(log.Contains("Destroyed missing tile")) << "already destroying";
  view->IsDestroying = false;
  Rx::MessageBroker::Default().Publish(BoardIdle{});
  EXPECT_TRUE(log.Contains("Destroyed missing tile"));
}

}  // namespace
}  // namespace Harrowind::TQV::MatchThree
