// The leaderboards offline: the end-game loop's and the weekly spell-book board, each a local
// board of the asked id that resets every Monday 00:00 UTC on the game clock, its version the
// count of those weeks, so that their periods run without a backend. The boards list nobody.
#include "backend/offline/LocalFileAccountService.h"

#include <cstdint>

#include "platform/system/DateTime.h"

namespace Harrowind::LocalFileService {

namespace {

constexpr int64_t kWeek = 7 * 86400;
constexpr int64_t kFirstMonday = 4 * 86400;  // 1970-01-05, the epoch being a Thursday

int64_t FloorDiv(int64_t a, int64_t b) { return a / b - ((a % b != 0) && ((a < 0) != (b < 0))); }

}  // namespace

void LocalFileAccountService::GetClashofLeaderboard(const std::string& statisticName,
                                                    std::function<void(const LeaderboardResponse&, const std::string&)> callback) {
  GetLeaderBoard_EGL(statisticName, std::nullopt, std::move(callback));
}

void LocalFileAccountService::GetLeaderBoard_EGL(const std::string& leaderboardId, std::optional<int32_t> version,
                                                 std::function<void(const LeaderboardResponse&, const std::string&)> onResponse) {
  if (!onResponse) return;
  const int64_t now = FloorDiv(System::DateTime::UtcNow().Ticks() - System::DateTime::UnixEpoch.Ticks(), System::TimeSpan::TicksPerSecond);
  const int64_t week = FloorDiv(now - kFirstMonday, kWeek);
  PlayFab::ClientModels::GetLeaderboardResult result;
  // An asked version is an earlier week's board; its reset is that week's end.
  result.Version = version.value_or(static_cast<int32_t>(week));
  result.NextReset = System::DateTime::FromUnixSeconds(kFirstMonday + (static_cast<int64_t>(result.Version) + 1) * kWeek);
  LeaderboardResponse response;
  response.Result = std::move(result);
  onResponse(response, leaderboardId);
}

}  // namespace Harrowind::LocalFileService
