#pragma once
// What the level history, the skill score and the smart hint read of the parts around them that
// sit higher up or elsewhere: the live event of a type, the backend clock, the level controller's
// spent moves and board state, the legacy layer's quit flag and the level designer. The
// application fills them; an empty entry answers with its default (noted beside it).
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/rx/Disposable.h"
#include "platform/system/DateTime.h"
#include "tuning/sheets/BoosterType.h"
#include "tuning/sheets/TQVEventType.h"

namespace Harrowind::TQV {

struct PlayerHistoryHooks {
  // The registered live event of a type, as these parts read it.
  struct LiveEvent {
    int32_t currStep = 0;  // 0-based
    int32_t UniqueId = 0;
    std::string nick;
  };

  std::function<std::optional<LiveEvent>(EventSystem::TQVEventType)> liveEvent;  // none
  std::function<System::DateTime()> serverTime;                                  // the device's UTC time
  std::function<std::optional<int32_t>()> selectedLevelIndex;  // the session's level info (nothing without)
  std::function<int32_t()> totalSpendMoves;       // 0
  std::function<bool()> isQuitRequested;          // false: the player is not leaving the level
  std::function<bool()> isLevelDesigner;          // false
  std::function<bool()> isBoardSpawningSpellbook;  // false
  // For the booster hints: a running timed item of the booster type (false), the level progress
  // 0 to 1 (0), the objectives' progress reports and the change of the remaining moves (no
  // reports), the chosen pre-level boosters (none) and the in-level uses counted (0).
  std::function<bool(BoosterType)> hasRunningTimedItem;
  std::function<int32_t(BoosterType)> remainingUses;  // the inventory's remaining uses, -1 for no item (-1)
  std::function<float()> levelProgress;
  std::function<Rx::Disposable(std::function<void()>)> subscribeLevelProgress;
  std::function<Rx::Disposable(std::function<void(int32_t)>)> subscribeRemainingLimit;
  std::function<bool(BoosterType)> isPregameBoosterSelected;
  std::function<int32_t(BoosterType)> consumedCount;
  // The product-analytics client's user property; nothing is sent without it.
  std::function<void(const std::string& name, int32_t value)> setUserProperty;

  static PlayerHistoryHooks& Current();
  static void Set(PlayerHistoryHooks hooks);

  // The entries read with their defaults.
  static std::optional<LiveEvent> Event(EventSystem::TQVEventType type);
  static System::DateTime ServerTime();
  static int32_t SelectedLevelIndex();  // -1 without level info
  static std::optional<int32_t> LevelInfoIndex();
  static int32_t TotalSpendMoves();
  static bool IsQuitRequested();
  static bool IsLevelDesigner();
  static bool IsBoardSpawningSpellbook();
  static bool HasRunningTimedItem(BoosterType type);
  // The summed remaining uses of the types; a type without items adds 0.
  static int32_t RemainingUses(const std::vector<BoosterType>& types);
  static float LevelProgress();
  static Rx::Disposable SubscribeLevelProgress(std::function<void()> onReport);
  static Rx::Disposable SubscribeRemainingLimit(std::function<void(int32_t)> onChange);
  static bool IsPregameBoosterSelected(BoosterType type);
  static int32_t ConsumedCount(BoosterType type);
  static void SetUserProperty(const std::string& name, int32_t value);
  // An analytics event within the session (the session's analytics seam), when there is one.
  static void LogEvent(const std::string& name, std::map<std::string, std::string> properties);
};

}  // namespace Harrowind::TQV
