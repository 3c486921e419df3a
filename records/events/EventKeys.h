#pragma once
// The keys of the live events' saved records. Every record keeps "id", "rev", "No" and "endDate"
// through each clear; the rest belong to the kinds that use them.
namespace Harrowind::TQV::EventSystem {

struct EventKeys {
  static constexpr const char* Id = "id";              // the schedule row the record belongs to
  static constexpr const char* No = "No";              // the period number
  static constexpr const char* Ver = "ver";            // game version code: major x 1000 + minor
  static constexpr const char* Rev = "rev";            // the schedule row's revision
  static constexpr const char* Done = "done";          // the period is over for the player
  static constexpr const char* EndDate = "endDate";    // Unix seconds at which the period ends
  static constexpr const char* Mark = "mark";          // the player has seen or confirmed the event
  static constexpr const char* MarkDate = "markDate";  // Unix seconds of the activation, 0 for none
  static constexpr const char* Sticker = "sticker";
  static constexpr const char* Moons = "moons";
  static constexpr const char* SpellBooks = "books";
  static constexpr const char* Rewarded = "rwded";     // the period's reward was claimed
  static constexpr const char* Progress = "prg";
  static constexpr const char* FailCounter = "failcnt";
  static constexpr const char* StreakCount = "StreakCount";
  static constexpr const char* TotalStreakCount = "TotalStreakCount";
  static constexpr const char* InCustomMap = "cmap";   // the player is inside the event's habitat
  static constexpr const char* CurrStep = "currStep";
  static constexpr const char* CurrCounter = "currCounter";
  static constexpr const char* PrevCounter = "prvCnt";
  static constexpr const char* Confirmed = "cfm";
  static constexpr const char* AdWatch = "adw";        // adverts watched for extra digs
  static constexpr const char* Enter = "ent";
  static constexpr const char* Debt = "dbt";
  static constexpr const char* ShowSmallWin = "ssw";
  static constexpr const char* loop = "loop";
  static constexpr const char* StatisticdId = "sid";
  static constexpr const char* LeaderBoardVer = "lId";
  static constexpr const char* LevelCap = "cap";
  static constexpr const char* IdSerum = "Serum";      // the end-game loop's leaderboard statistic
  static constexpr const char* Group = "group";
  static constexpr const char* ItemsPurchased = "iap";
};

}  // namespace Harrowind::TQV::EventSystem
