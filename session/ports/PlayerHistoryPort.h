#pragma once
// What the level history, the skill score and the smart hint read of the parts around them that
// sit higher up or elsewhere: the live event of a type, the backend clock, the session's level,
// the level controller's spent moves and board state, the legacy layer's quit flag, the level
// designer, the player's boosters and the product-analytics user property. The application
// answers; a run without those parts binds NullPlayerHistory, whose answers are noted below.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/rx/Disposable.h"
#include "platform/system/DateTime.h"
#include "session/ports/Port.h"
#include "tuning/sheets/BoosterType.h"
#include "tuning/sheets/TQVEventType.h"

class IPlayerHistory {
 public:
  static constexpr const char* kPortName = "PlayerHistory";
  using BoosterType = Harrowind::TQV::BoosterType;
  using EventType = Harrowind::TQV::EventSystem::TQVEventType;

  // The registered live event of a type, as the history reads it.
  struct LiveEvent {
    int32_t currStep = 0;  // 0-based
    int32_t UniqueId = 0;
    std::string nick;
  };

  virtual ~IPlayerHistory() = default;

  virtual std::optional<LiveEvent> Event(EventType type) = 0;   // none
  virtual System::DateTime ServerTime() = 0;                    // the device's UTC time
  virtual std::optional<int32_t> LevelInfoIndex() = 0;          // nothing without level info
  int32_t SelectedLevelIndex() { return LevelInfoIndex().value_or(-1); }
  virtual int32_t TotalSpendMoves() = 0;                        // 0
  virtual bool IsQuitRequested() = 0;                           // false: the player stays
  virtual bool IsLevelDesigner() = 0;                           // false
  virtual bool IsBoardSpawningSpellbook() = 0;                  // false
  // For the booster hints: a running timed item of the type (false), the summed remaining uses of
  // the types, a type without items adding 0 (0), the level progress 0 to 1 (0), the objectives'
  // progress reports and the change of the remaining moves (no reports), the chosen pre-level
  // boosters (none) and the in-level uses counted (0).
  virtual bool HasRunningTimedItem(BoosterType type) = 0;
  virtual int32_t RemainingUses(const std::vector<BoosterType>& types) = 0;
  virtual float LevelProgress() = 0;
  virtual Rx::Disposable SubscribeLevelProgress(std::function<void()> onReport) = 0;
  virtual Rx::Disposable SubscribeRemainingLimit(std::function<void(int32_t)> onChange) = 0;
  virtual bool IsPregameBoosterSelected(BoosterType type) = 0;
  virtual int32_t ConsumedCount(BoosterType type) = 0;
  // The product-analytics client's user property; nothing is sent without it.
  virtual void SetUserProperty(const std::string& name, int32_t value) = 0;
};

class NullPlayerHistory : public IPlayerHistory {
 public:
  std::optional<LiveEvent> Event(EventType) override { return std::nullopt; }
  System::DateTime ServerTime() override { return System::DateTime::UtcNow(); }
  std::optional<int32_t> LevelInfoIndex() override { return std::nullopt; }
  int32_t TotalSpendMoves() override { return 0; }
  bool IsQuitRequested() override { return false; }
  bool IsLevelDesigner() override { return false; }
  bool IsBoardSpawningSpellbook() override { return false; }
  bool HasRunningTimedItem(BoosterType) override { return false; }
  int32_t RemainingUses(const std::vector<BoosterType>&) override { return 0; }
  float LevelProgress() override { return 0.0f; }
  Rx::Disposable SubscribeLevelProgress(std::function<void()>) override { return {}; }
  Rx::Disposable SubscribeRemainingLimit(std::function<void(int32_t)>) override { return {}; }
  bool IsPregameBoosterSelected(BoosterType) override { return false; }
  int32_t ConsumedCount(BoosterType) override { return 0; }
  void SetUserProperty(const std::string&, int32_t) override {}
};

namespace Ports {
inline IPlayerHistory& PlayerHistory() { return Port<IPlayerHistory>::Get(); }
}  // namespace Ports
