#pragma once
// The auto-player in a headless or window run: once the world map takes input it starts the auto-player
// with the command line's level budget and options, follows its states to keep one row per level
// played (level, seed, result, retries, moves used, virtual seconds, coins and stars after), and
// prints the results table with a totals line when the run is over. With --autoplay-level every
// play is of that one level, the first seeded with --seed and each next one with the seed after,
// on a copy of the data folder, so that the player's stored progress is never changed by it. A
// play is seeded as it leaves the map; in a play-out it is seeded as its board is dealt instead,
// and each next play restarts the level in place, without the map and the scene loads.
// A run whose next play needs a life the player lacks stops and says so. A play of a level that
// runs past --autoplay-limit virtual seconds is given up: its row says "gave up" and the run ends.
#include <cstdint>
#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "app/AppOptions.h"
#include "platform/engine/Ref.h"
#include "platform/rx/Disposable.h"
#include "tools/debug/AutoPlayState.h"

class LevelInfo;
namespace Engine {
class HeadlessRuntime;
}
namespace Harrowind::TQV {
class LevelList;
}
namespace Harrowind::TQV::MatchThree {
class MatchThreeGame;
}

namespace Dwimbles {

class AutoPlayRun {
 public:
  struct Row {
    std::string level;
    int32_t seed = 0;
    std::string result = "unfinished";
    int32_t retries = 0;
    int32_t movesUsed = 0;
    double seconds = 0.0;
    int32_t coins = 0;
    int32_t stars = 0;
  };

  // With --unlimited-lives the offline account grants unlimited lives from the login on, so it
  // is made before the game boots.
  AutoPlayRun(const AppOptions& options, Engine::HeadlessRuntime& runtime);
  ~AutoPlayRun();
  AutoPlayRun(const AutoPlayRun&) = delete;
  AutoPlayRun& operator=(const AutoPlayRun&) = delete;

  // The folder the game is to boot on: the data folder, or with --autoplay-level a copy of it in
  // the run's temporary folder, which goes with the run. Nothing, with one line on `err`, when the
  // copy cannot be made.
  std::optional<std::string> DataFolder(std::ostream& err) const;

  // One frame's look at the game; false once the auto-player has ended its run.
  bool Step();
  // Prints the table; the exit code: 0 when the run ended with "End of AutoPlay" after playing a
  // level, without running out of lives, giving up or failing to save, else 1.
  int Finish(std::ostream& out) const;

  const std::vector<Row>& rows() const { return rows_; }

 private:
  void Enter(Harrowind::TQV::AutoPlayState from, Harrowind::TQV::AutoPlayState to);
  // A row for the play that begins now, and the end of the current one.
  void BeginRow();
  void EndRow();
  // The board of a new attempt is dealt. A restart in place ends the last row and begins the
  // next; in a play-out of one level the first deal of each play seeds the random draws with the
  // play's seed, whether the level was loaded or restarted in place.
  void OnBoardDealing();
  // The first start's consent popup is answered as a player would: by its accept button.
  static void AcceptConsent();
  static int32_t Stars();
  // The player has no life left and no unlimited lives.
  static bool OutOfLives();
  // The next play of the auto-player needs a life the player does not have.
  bool MeetsOutOfLives() const;
  // With --autoplay-level: the level's index, found once the tables are in; false when none is.
  bool FindLevel();
  // The progress (of the copy) set back to just before the level, so that the menu's play button
  // selects it.
  void SelectLevel() const;

  const AppOptions& options_;
  Engine::HeadlessRuntime& runtime_;
  bool started_ = false;
  bool ended_ = false;
  bool outOfLives_ = false;
  // The level-complete popup came up in the current row's level.
  bool won_ = false;
  bool unknownLevel_ = false;
  bool gaveUp_ = false;
  // Saves that had failed before the run began, so that only the run's own are counted.
  int64_t failedWritesBefore_ = 0;
  int32_t levelIndex_ = -1;
  Harrowind::TQV::AutoPlayState last_ = Harrowind::TQV::AutoPlayState::None;
  double rowStart_ = 0.0;
  // When the current play, or the wait for the next one, began.
  double clockStart_ = 0.0;
  // The level being played, while it is.
  Engine::Ref<Harrowind::TQV::MatchThree::MatchThreeGame> game_;
  std::vector<Row> rows_;
  // Rows whose play has been seeded.
  size_t seededRows_ = 0;
  // The current row's play was restarted in place, not loaded from the map.
  bool replayed_ = false;
  Rx::Disposable dealing_;
  // SelectLevel's records, found on its first frame and kept while the same progress and list
  // stand and the progress has not rebuilt its map (the addresses stay good until then): per
  // level its completed count and whether it lies before the selected level.
  struct SelectedRecord {
    int32_t* numTimesComplete = nullptr;
    bool before = false;
  };
  mutable std::weak_ptr<LevelInfo> selectedFor_;
  mutable std::weak_ptr<const Harrowind::TQV::LevelList> selectedList_;
  mutable uint64_t selectedVersion_ = 0;
  mutable std::vector<SelectedRecord> selectedRecords_;
};

}  // namespace Dwimbles
