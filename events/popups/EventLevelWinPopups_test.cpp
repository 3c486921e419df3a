/*
 * Opens the win popups from their registered templates and checks the coin balance, the logged
 * event, the hidden counters and the close callback. The fixture registers the templates before a
 * test body runs, and Coins supplies the arguments the tests start from. Frames are run after each
 * opening so that the popup has been filled before anything is checked.
 */
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "events/popups/EventLevelStartTemplates.h"
#include "events/popups/EventLevelWinPopups.h"
#include "matchthree/play/analytics/LevelAnalytics.h"
#include "platform/engine/Object.h"
#include "session/ports/testing/FakeAnalytics.h"
#include "ui/level/start/testing/LevelStartTestSupport.h"

namespace Harrowind::TQV {
namespace {

using Properties = MatchThree::LevelAnalytics::Properties;

class EventLevelWinPopups : public Testing::LevelStartTest {
 protected:
  EventLevelWinPopups() {
    EventLevelStartTemplates::Register(*manager->popupPrefabGroup);
  }

  static std::shared_ptr<ArgBundle> Coins() {
    auto args = std::make_shared<ArgBundle>();
    args->PutInt("StartCoins", 800);
    args->PutInt("CoinsSpent", 300);
    args->PutInt("CoinsEarned", 50);
    args->PutInt("MovesLeft", 4);
    return args;
  }
  // Reads a property as text whichever of the two types it holds. "(none)" means the key is
  // missing and "(other)" that it is neither a number nor a string, so a failed check tells the
  // two apart.
  static std::string Text(const Properties& properties, const std::string& key) {
    const auto it = properties.find(key);
    std::string text;
    int32_t number = 0;
    if (it == properties.end()) return "(none)";
    if (it->second.TryGet(number)) return std::to_string(number);
    if (it->second.TryGet(text)) return text;
    return "(other)";
  }

  // A reference, not a copy, so events logged after the fixture is built show up here.
  std::vector<std::pair<std::string, Properties>>& logged = analyticsPort->levelEvents;
};

TEST_F(EventLevelWinPopups, TheLevelCompleteEventCarriesTheCoinBalanceAndKeepsItsOwnKeys) {
  auto args = Coins();
  // A difficulty key named like one of the event's own does not replace it.
  args->PutObject("DynamicDifficulty", std::map<std::string, std::string>{{"coins_balance", "1"}, {"dd_level", "2"}});
  auto* popup = Open<TrophyRoomLevelWinPopup>(args);
  ASSERT_NE(popup, nullptr);
  runtime.RunFrames(2);
  EXPECT_EQ(popup->startCoins, 500);
  EXPECT_EQ(popup->endCoins, 550);
  ASSERT_EQ(logged.size(), 1u);
  // No running event: no nick.
  EXPECT_EQ(logged[0].first, "_levelComplete");
  EXPECT_EQ(Text(logged[0].second, "coins_balance"), "550");
  EXPECT_EQ(Text(logged[0].second, "moves_left"), "4");
  EXPECT_EQ(Text(logged[0].second, "dd_level"), "2");

  // Without the difficulty map only the event's own keys and the booster counts go out.
  Engine::Object::Destroy(popup->gameObject());
  // Lets the first popup's destruction take effect before the next one opens.
  runtime.RunFrames(2);
  ASSERT_NE(Open<TreasureHuntLevelWinPopup>(Coins()), nullptr);
  runtime.RunFrames(2);
  ASSERT_EQ(logged.size(), 2u);
  EXPECT_EQ(Text(logged[1].second, "dd_level"), "(none)");
}

TEST_F(EventLevelWinPopups, ALevelWithNothingCollectedHidesBothCounters) {
  auto* popup = Open<TrophyClimb15LevelWinPopup>(Coins());
  ASSERT_NE(popup, nullptr);
  runtime.RunFrames(2);
  // The label's parent is the counter's frame, which is the object the popup switches off.
  EXPECT_FALSE(popup->rewardObjectiveText->transform()->parent()->gameObject()->activeSelf());
  EXPECT_FALSE(popup->spellbookCountText->transform()->parent()->gameObject()->activeSelf());
}

TEST_F(EventLevelWinPopups, ClosingCallsOnCloseOnce) {
  auto args = Coins();
  int closes = 0;
  args->AddListner("OnClose", [&](const ArgBundle&) { ++closes; });
  auto* popup = Open<TreasureHuntLevelWinPopup>(args);
  ASSERT_NE(popup, nullptr);
  runtime.RunFrames(2);
  // The popup is destroyed by closing, so the raw pointer must not be used after the tap. The Ref
  // turns false instead.
  const Engine::Ref<TreasureHuntLevelWinPopup> ref(popup);
  TapOn(popup->closeButton.get());
  // Gives the closing animation time to end before the result is checked.
  runtime.AdvanceTime(2.0);
  runtime.RunFrames(5);
  EXPECT_FALSE(ref);
  EXPECT_EQ(closes, 1);
}

}  // namespace
}  // namespace Harrowind::TQV
