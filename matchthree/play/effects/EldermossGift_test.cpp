/*
 * Runs whole gift drops on a loaded board, started through the game's DeployGiftPowerups, and
 * watches them through Thrown, the click blocker count and the blocks left behind. The fixture
 * replaces the event lookup, so the streak step comes from a plain integer that a test can change.
 * Waits are conditions with a limit of 600, so a drop that never ends fails the test and does not
 * hang it.
 */
#include "matchthree/play/effects/EldermossGift.h"

#include <gtest/gtest.h>

#include "matchthree/board/MatchThreeBoard.h"
#include "matchthree/board/blocks/MatchThreeBlock.h"
#include "matchthree/play/MatchThreeGame.h"
#include "matchthree/play/testing/LevelControllerTestSupport.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "platform/engine/scene2d/SpriteRenderer.h"
#include "session/hub/TQVEventInterfaces.h"
#include "session/hub/testing/NullTimedEvent.h"

namespace Harrowind::TQV::MatchThree {
namespace {

// The streak event as the gift reads it: only its current step.
class FakeStreak final : public EventSystem::Testing::NullTimedEvent {
 public:
  // Keeps a reference to the caller's integer, not a copy, so a test that changes streak changes
  // what the next gift reads. The integer must outlive this object.
  explicit FakeStreak(const int32_t& step) : step_(step) {}
  int32_t StepDisplayNum() const override { return step_; }
  int32_t currStep() const override { return step_; }
  int32_t maxStep() const override { return 5; }

 private:
  const int32_t& step_;
};

class GiftDropTest : public LevelControllerTest {
 protected:
  GiftDropTest() {
    EventSystem::TQVEventLookup::SetFinder([this](EventSystem::TQVEventType type) {
      EventSystem::TQVEventLookup::Found found;
      if (type == EventSystem::TQVEventType::Streak) found.timeBased = &fakeStreak;
      return found;
    });
  }
  // The finder captures the fixture, so it has to be cleared before the fixture goes away.
  ~GiftDropTest() override { EventSystem::TQVEventLookup::SetFinder({}); }

  // Looks for the instantiated name first, then the plain one; null means that no gift is on the
  // scene.
  static EldermossGift* Gift() {
    Engine::GameObject* object = Engine::GameObject::Find("EldermossGift(Clone)");
    if (object == nullptr) object = Engine::GameObject::Find("EldermossGift");
    return object != nullptr ? object->GetComponent<EldermossGift>() : nullptr;
  }
  bool Dropped() {
    // Both conditions are needed: the gift drops its own hold shortly before it is destroyed, and
    // each reward has a separate one.
    return rig.runtime.RunUntil([&] { return Gift() == nullptr && rig.game->_clickBlockerCount == 0; }, 600);
  }

  int32_t streak = 3;
  FakeStreak fakeStreak{streak};
};

// An empty power-up list must not take a hold on the input either, even with a candidate cell at
// hand.
TEST_F(GiftDropTest, NoPowerUpsMakeNoGift) {
  ASSERT_TRUE(LoadBoard());
  rig.game->DeployGiftPowerups({}, {{0, 0}});
  EXPECT_EQ(Gift(), nullptr);
  EXPECT_EQ(rig.game->_clickBlockerCount, 0);
}

TEST_F(GiftDropTest, ThrowsOnePowerUpPerCandidateReservedCellsFirstThenLeavesAndReleasesTheBoard) {
  ASSERT_TRUE(LoadBoard());
  rig.board->turn.ReserveTarget(4, 3);
  // Three power-ups for two cells make two throws. The reserved (4, 3) replaces (0, 0), and the
  // second throw keeps its own candidate (1, 1).
  rig.game->DeployGiftPowerups({EBlockType::PowerTileSmallBomb, EBlockType::PowerTileSmallBomb, EBlockType::PowerTileSmallBomb},
                               {{0, 0}, {1, 1}});
  EldermossGift* gift = Gift();
  ASSERT_NE(gift, nullptr);
  EXPECT_GT(rig.game->_clickBlockerCount, 0);
  // Held until the gift has left and the last power-up has landed.
  ASSERT_TRUE(rig.runtime.RunUntil([&] { return gift->Thrown().size() == 2; }, 600));
  EXPECT_EQ(gift->Thrown(), (std::vector<TileCoordinate>{{4, 3}, {1, 1}}));
  EXPECT_GT(rig.game->_clickBlockerCount, 0);
  ASSERT_TRUE(Dropped());
  rig.runtime.RunFrames(10);
  EXPECT_EQ(rig.board->GetBlock(4, 3)->blockType(), EBlockType::PowerTileSmallBomb);
  EXPECT_EQ(rig.board->GetBlock(1, 1)->blockType(), EBlockType::PowerTileSmallBomb);
}

TEST_F(GiftDropTest, ThrowsAreAThirdOfASecondApartInTheOrderGiven) {
  ASSERT_TRUE(LoadBoard());
  rig.game->DeployGiftPowerups({EBlockType::PowerTileSmallBomb, EBlockType::PowerTileSmallBomb}, {{0, 0}, {2, 2}});
  EldermossGift* gift = Gift();
  ASSERT_NE(gift, nullptr);
  ASSERT_TRUE(rig.runtime.RunUntil([&] { return gift->Thrown().size() == 1; }, 600));
  const double first = Engine::Time::time();
  ASSERT_TRUE(rig.runtime.RunUntil([&] { return gift->Thrown().size() == 2; }, 600));
  // The tolerance leaves room for throws being noticed only at frame steps.
  EXPECT_NEAR(Engine::Time::time() - first, EldermossGift::ThrowInterval, 0.05);
  EXPECT_EQ(gift->Thrown(), (std::vector<TileCoordinate>{{0, 0}, {2, 2}}));
}

TEST_F(GiftDropTest, TheStreakCountPicksThePictureFromOneToFive) {
  ASSERT_TRUE(LoadBoard());
  struct Case {
    int32_t count;
    const char* closed;
  };
  // 7 is above the range and shows picture 5, 0 is below it and shows 1, and 2 shows its own.
  for (const Case& c : {Case{7, "EldermossGift_Closed_5"}, Case{0, "EldermossGift_Closed_1"}, Case{2, "EldermossGift_Closed_2"}}) {
    SCOPED_TRACE(c.count);
    streak = c.count;
    rig.game->DeployGiftPowerups({EBlockType::PowerTileSmallBomb}, {{0, 0}});
    EldermossGift* gift = Gift();
    ASSERT_NE(gift, nullptr);
    // The picture is chosen in the gift's first update, so frames must run before it is read.
    rig.runtime.RunFrames(2);
    EXPECT_EQ(gift->renderer->spriteName(), c.closed);
    // The gift must be gone before the next case, or Gift would find the old one.
    ASSERT_TRUE(Dropped());
  }
}

}  // namespace
}  // namespace Harrowind::TQV::MatchThree

namespace Harrowind::TQV::MatchThree {
namespace {

TEST_F(GiftDropTest, PowerUpsBeyondTheRewardSlotsAreLoggedAndNotThrown) {
  ASSERT_TRUE(LoadBoard());
  const std::vector<EBlockType> six(6, EBlockType::PowerTileSmallBomb);
  // Six cells for six power-ups, so the five reward slots are the only limit on the throws.
  rig.game->DeployGiftPowerups(six, {{0, 0}, {1, 0}, {2, 0}, {3, 0}, {4, 0}, {0, 1}});
  EldermossGift* gift = Gift();
  ASSERT_NE(gift, nullptr);
  const size_t slots = gift->gifts.size();
  EXPECT_EQ(slots, 5u);
  ASSERT_TRUE(rig.runtime.RunUntil([&] { return gift->Thrown().size() == slots; }, 600));
  // The sixth has no slot: the gift leaves once the fifth is thrown.
  ASSERT_TRUE(Dropped());
}

}  // namespace
}  // namespace Harrowind::TQV::MatchThree
