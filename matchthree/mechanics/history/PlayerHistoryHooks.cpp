/*
 * Answers questions about the running session by forwarding them to functions in a single
 * process-wide table, with a fixed fallback while a function is empty. Set fills the table, and
 * the static readers look it up again on each call, so a later Set takes effect at once. LogEvent
 * is the exception: it goes straight to the analytics port and uses no entry.
 */
#include "matchthree/mechanics/history/PlayerHistoryHooks.h"

#include "session/ports/AnalyticsPort.h"

#include <algorithm>

namespace Harrowind::TQV {

PlayerHistoryHooks& PlayerHistoryHooks::Current() {
  static PlayerHistoryHooks hooks;
  return hooks;
}

// Replaces the whole table and merges nothing: an entry left empty in the argument returns to its
// default even if an earlier call had filled it.
void PlayerHistoryHooks::Set(PlayerHistoryHooks hooks) { Current() = std::move(hooks); }

std::optional<PlayerHistoryHooks::LiveEvent> PlayerHistoryHooks::Event(EventSystem::TQVEventType type) {
  const auto& f = Current().liveEvent;
  return f ? f(type) : std::nullopt;
}

System::DateTime PlayerHistoryHooks::ServerTime() {
  const auto& f = Current().serverTime;
  return f ? f() : System::DateTime::UtcNow();
}

std::optional<int32_t> PlayerHistoryHooks::LevelInfoIndex() {
  const auto& f = Current().selectedLevelIndex;
  return f ? f() : std::nullopt;
}

int32_t PlayerHistoryHooks::SelectedLevelIndex() { return LevelInfoIndex().value_or(-1); }

int32_t PlayerHistoryHooks::TotalSpendMoves() {
  const auto& f = Current().totalSpendMoves;
  return f ? f() : 0;
}

bool PlayerHistoryHooks::IsQuitRequested() {
  const auto& f = Current().isQuitRequested;
  return f && f();
}

bool PlayerHistoryHooks::IsLevelDesigner() {
  const auto& f = Current().isLevelDesigner;
  return f && f();
}

bool PlayerHistoryHooks::IsBoardSpawningSpellbook() {
  const auto& f = Current().isBoardSpawningSpellbook;
  return f && f();
}

bool PlayerHistoryHooks::HasRunningTimedItem(BoosterType type) {
  const auto& f = Current().hasRunningTimedItem;
  return f && f(type);
}

int32_t PlayerHistoryHooks::RemainingUses(const std::vector<BoosterType>& types) {
  const auto& f = Current().remainingUses;
  int32_t sum = 0;
  // Clamping before the sum keeps the -1 of a missing item from eating into the others: 3, -1 and
  // 2 give 5, not 4. A type listed twice counts twice.
  if (f)
    for (BoosterType t : types) sum += std::max(f(t), 0);
  return sum;
}

float PlayerHistoryHooks::LevelProgress() {
  const auto& f = Current().levelProgress;
  return f ? f() : 0.0f;
}

Rx::Disposable PlayerHistoryHooks::SubscribeLevelProgress(std::function<void()> onReport) {
  const auto& f = Current().subscribeLevelProgress;
  // Without an entry the callback is dropped, but the caller still gets a Disposable to hold.
  return f ? f(std::move(onReport)) : Rx::Disposable();
}

Rx::Disposable PlayerHistoryHooks::SubscribeRemainingLimit(std::function<void(int32_t)> onChange) {
  const auto& f = Current().subscribeRemainingLimit;
  return f ? f(std::move(onChange)) : Rx::Disposable();
}

bool PlayerHistoryHooks::IsPregameBoosterSelected(BoosterType type) {
  const auto& f = Current().isPregameBoosterSelected;
  return f && f(type);
}

int32_t PlayerHistoryHooks::ConsumedCount(BoosterType type) {
  const auto& f = Current().consumedCount;
  return f ? f(type) : 0;
}

void PlayerHistoryHooks::SetUserProperty(const std::string& name, int32_t value) {
  if (const auto& f = Current().setUserProperty) f(name, value);
}

void PlayerHistoryHooks::LogEvent(const std::string& name, std::map<std::string, std::string> properties) {
  Ports::Analytics().LogEventWithinSession(name, properties);
}

}  // namespace Harrowind::TQV
