/*
 * Holds the load order as one fixed array and answers questions about it by position: a key's
 * index is its turn, and an index of 54 or more puts it inside the guard.
 */
#include "tuning/titledata/TuningKeyOrder.h"

#include <algorithm>
#include <array>

namespace Harrowind::TQV::TuningKeyOrder {

namespace {

// The order is a dependency order, so a new key goes after the tables it reads.
constexpr std::array<std::string_view, 65> kKeys = {
    "TitleConstants", "AppInformation", "VirtualCurrency", "AutomationLevelSet", "AutomationLevelList",
    "LevelList", "LevelTypeData", "BoosterList", "TutorialList", "EventList", "BonusLevels", "EventLevels",
    "TrophyRoomLevelListSets", "TrophyRoomLevelTypeSets", "SpecialLevels", "DailyQuests",
    "WelcomeBackRewardList", "DailyLoginReward", "MiniGameReward", "GooglePlayIAPList", "SegmentShopDetails",
    "TitleVariable", "ExtraMoves", "ABVariables", "ABTestNames", "WatchVideoLimit", "AppDetails",
    "WatchRewards", "DwimbleWheelAppear", "MiniGameTuning", "InterstitialLimit", "AdsLimit",
    "DwimbleWheelAppearBuyers", "DwimbleWheelAppearTrophy", "DwimbleWheelAppearEGL", "SurveyData",
    "HabitatData", "TitleNews", "ScoreSystemTuning", "ScoreTuning", "LocalNotifications", "DwimblesData",
    "FreeLivesData", "Collectibles", "Leaderboards", "EGLVersions", "DynamicDifficulty", "ScoreSystem",
    "SaleEvents", "SmartHint", "SalesCalendar", "StarterPackList", "GoldCartList", "MagicPotData",
    // From here on, inside the guard.
    "TrophyRoomRewardList", "EndGameLoopRewardList", "HalloweenRewardList", "DecorationRewardList",
    "ChristmasRewardList", "CollectObjectivesRewardList", "TreasureHuntRewardList", "TreasureHuntEvent",
    "DailyQuestSchedule", "StoreAdWatchReward", "AdMediators"};

// Adding or removing a key above the guard moves this index; the assertion below then stops the
// build until it matches again.
constexpr size_t kFirstGuarded = 54;
static_assert(kKeys[kFirstGuarded] == "TrophyRoomRewardList" && kKeys[53] == "MagicPotData");

}  // namespace

std::span<const std::string_view> Keys() { return kKeys; }

// Compares whole names, case included: "LevelList" gives 5, "levellist" gives nothing.
std::optional<size_t> PositionOf(std::string_view key) {
  const auto it = std::find(kKeys.begin(), kKeys.end(), key);
  if (it == kKeys.end()) return std::nullopt;
  return static_cast<size_t>(it - kKeys.begin());
}

// An unknown key counts as unguarded. MagicPotData at 53 is outside, AdMediators at 64 inside.
bool IsGuarded(std::string_view key) {
  const auto position = PositionOf(key);
  return position && *position >= kFirstGuarded;
}

}  // namespace Harrowind::TQV::TuningKeyOrder
