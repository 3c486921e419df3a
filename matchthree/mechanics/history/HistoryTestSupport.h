/*
 * Wires the fake history port and the LevelHelper hooks to plain members of the fixture, so a test
 * changes the clock, level or event by assigning a field and the next query sees it. SetUp and
 * TearDown clear the process-wide singletons around each test. A derived fixture has to run this
 * SetUp before it loads tables, because it empties the tuning store.
 */
#pragma once
// Test support for the player-history parts: fresh stored settings, a clock and a level that the
// test sets, the live event of the level (if any), and a tuning store holding only the tables the
// test loads.
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>

#include "matchthree/gameevents/GameEventTrigger.h"
#include "platform/engine/HeadlessRuntime.h"
#include "session/ports/testing/FakePlayerHistory.h"
#include "tuning/helpers/LevelHelper.h"
#include "tuning/titledata/TuningData.h"
#include "tuning/tables/BonusLevels.h"
#include "tuning/tables/EventLevels.h"

namespace Harrowind::TQV {

class HistoryTestBase : public ::testing::Test {
 protected:
  using TQVEventType = EventSystem::TQVEventType;

  void SetUp() override {
    GameEventTrigger::Destroy();
    TuningData::Destroy();
    history->serverTime = [this] { return now; };
    history->selectedLevelIndex = [this]() -> std::optional<int32_t> { return levelIndex; };
    history->totalSpendMoves = [this] { return spentMoves; };
    history->isQuitRequested = [this] { return quitting; };
    history->isLevelDesigner = [this] { return designer; };
    history->liveEvent = [this](TQVEventType type) -> std::optional<IPlayerHistory::LiveEvent> {
      // Only the event set in eventType is live, so a main-map history (type None) gets no owner
      // and falls back to the selected level.
      if (type == TQVEventType::None || type != eventType) return std::nullopt;
      return IPlayerHistory::LiveEvent{eventStep, eventUid, "nick_" + System::Enum::ToString(type)};
    };
    LevelHelper::Hooks levelHooks;
    levelHooks.currentActiveLevel = [this]() -> std::shared_ptr<const LevelList::Data> {
      // Bonus is tested first, so it hides a running event.
      if (bonus) return std::make_shared<BonusLevels::Data>();
      if (eventType == TQVEventType::None) return nullptr;
      auto level = std::make_shared<EventLevels::Data>();
      level->SetEventType(eventType);
      return level;
    };
    LevelHelper::SetHooks(std::move(levelHooks));
  }

  void TearDown() override {
    *history = Ports::Testing::FakePlayerHistory();
    // The hooks capture this fixture, so they are removed before it is destroyed.
    LevelHelper::SetHooks({});
    GameEventTrigger::Destroy();
    TuningData::Destroy();
  }

  void LoadTable(const std::string& key, const std::string& json) {
    // A failed ASSERT leaves just this helper; the test body goes on.
    ASSERT_TRUE(TuningData::Instance().Load(TitleDataMap{{key, json}}, false));
  }

  static System::DateTime Day(int32_t day, int32_t hour = 12) {
    return System::DateTime(2026, 3, day, hour, 0, 0, System::DateTimeKind::Utc);
  }

  // Declared first, so the runtime is built before the fake history and outlives it.
  Engine::HeadlessRuntime runtime;
  Ports::Testing::ScopedFakePlayerHistory history;
  System::DateTime now = Day(10);
  int32_t levelIndex = 0;
  int32_t spentMoves = 0;
  bool quitting = false;
  bool designer = false;
  bool bonus = false;
  TQVEventType eventType = TQVEventType::None;
  int32_t eventStep = 0;
  int32_t eventUid = 0;
};

}  // namespace Harrowind::TQV
