/*
 * Calls are forwarded to optional std::function members, and the results are not cached, so a test
 * can change an answer between two calls. Each override checks its member before calling it,
 * because an empty std::function throws when called.
 */
#pragma once
// Test support: the player-history port answered by the test; an answer left empty answers as
// NullPlayerHistory.
#include <algorithm>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "session/ports/PlayerHistoryPort.h"
#include "session/ports/testing/ScopedFake.h"

namespace Ports::Testing {

class FakePlayerHistory : public NullPlayerHistory {
 public:
  std::function<std::optional<LiveEvent>(EventType)> liveEvent;
  std::function<System::DateTime()> serverTime;
  std::function<std::optional<int32_t>()> selectedLevelIndex;
  std::function<int32_t()> totalSpendMoves;
  std::function<bool()> isQuitRequested;
  std::function<bool()> isLevelDesigner;
  std::function<bool()> isBoardSpawningSpellbook;
  std::function<bool(BoosterType)> hasRunningTimedItem;
  std::function<int32_t(BoosterType)> remainingUses;  // one type's uses, -1 for no item
  std::function<float()> levelProgress;
  std::function<Rx::Disposable(std::function<void(int32_t)>)> subscribeRemainingLimit;
  std::function<void(const std::string& name, int32_t value)> setUserProperty;

  std::optional<LiveEvent> Event(EventType type) override { return liveEvent ? liveEvent(type) : std::nullopt; }
  // The one fallback that calls the base class; the others are written out here as constants or
  // empty values.
  System::DateTime ServerTime() override { return serverTime ? serverTime() : NullPlayerHistory::ServerTime(); }
  std::optional<int32_t> LevelInfoIndex() override { return selectedLevelIndex ? selectedLevelIndex() : std::nullopt; }
  int32_t TotalSpendMoves() override { return totalSpendMoves ? totalSpendMoves() : 0; }
  bool IsQuitRequested() override { return isQuitRequested && isQuitRequested(); }
  bool IsLevelDesigner() override { return isLevelDesigner && isLevelDesigner(); }
  bool IsBoardSpawningSpellbook() override { return isBoardSpawningSpellbook && isBoardSpawningSpellbook(); }
  bool HasRunningTimedItem(BoosterType type) override { return hasRunningTimedItem && hasRunningTimedItem(type); }
  // Asks the handler once per listed type and counts a negative answer as zero, so that a missing
  // item takes nothing off the sum: answers of 3, -1 and 2 give 5, not 4. A type listed twice
  // counts twice; an empty list gives 0.
  int32_t RemainingUses(const std::vector<BoosterType>& types) override {
    int32_t sum = 0;
    if (remainingUses)
      for (BoosterType type : types) sum += std::max(remainingUses(type), 0);
    return sum;
  }
  float LevelProgress() override { return levelProgress ? levelProgress() : 0.0f; }
  // The handler takes over onChange, so a test can keep it and call it later to play a change.
  // With no handler, onChange is dropped uncalled.
  Rx::Disposable SubscribeRemainingLimit(std::function<void(int32_t)> onChange) override {
    return subscribeRemainingLimit ? subscribeRemainingLimit(std::move(onChange)) : Rx::Disposable();
  }
  void SetUserProperty(const std::string& name, int32_t value) override {
    if (setUserProperty) setUserProperty(name, value);
  }
};

using ScopedFakePlayerHistory = ScopedFake<FakePlayerHistory, IPlayerHistory>;

}  // namespace Ports::Testing
