#pragma once
// A leaderboard tab of the main menu (the weekly one and the end-game loop's), which the menu
// shows from its leaderboard and rank buttons. The leaderboards, above the menu, implement it.
namespace Harrowind::TQV {

class ILeaderboardTab {
 public:
  virtual ~ILeaderboardTab() = default;
  virtual void ShowLeaderboard() = 0;
};

}  // namespace Harrowind::TQV
