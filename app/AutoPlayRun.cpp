/*
 * Runs the debug auto-player and turns its state changes into result rows. Step waits for a usable
 * world map, starts the auto-player and then polls its state once per call; Enter translates each
 * change into a new row, a finished row or a retry, and Finish prints what was gathered. Board
 * deals arrive separately through a message subscription, where OnBoardDealing can close one row
 * and open the next when a level restarts in place. The last row is the current play, and
 * levelIndex_ stays -1 unless a single level was asked for and found.
 */
#include "app/AutoPlayRun.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <iostream>
#include <utility>

#include "backend/offline/LocalFileAccountService.h"
#include "matchthree/play/LevelStartMessages.h"
#include "matchthree/play/MatchThreeGame.h"
#include "platform/engine/DebugConsole.h"
#include "platform/engine/HeadlessRuntime.h"
#include "platform/engine/Object.h"
#include "platform/engine/Random.h"
#include "platform/rx/MessageBroker.h"
#include "platform/engine/SceneManager.h"
#include "platform/system/AtomicFile.h"
#include "platform/system/FolderLock.h"
#include "platform/system/Format.h"
#include "session/hub/GameData.h"
#include "session/hub/GameManager.h"
#include "session/player/LevelInfo.h"
#include "session/player/PlayerData.h"
#include "tools/debug/AutoPlayStates.h"
#include "tools/debug/DebugAutoPlay.h"
#include "tools/debug/DebugCommands.h"
#include "tuning/titledata/TuningData.h"
#include "tuning/tables/LevelList.h"
#include "ui/framework/popups/UIBasePopup.h"
#include "ui/framework/popups/UIPopupManager.h"
#include "ui/level/loss/LevelTryagainPopup.h"
#include "ui/level/win/LevelCompletePopup.h"
#include "ui/mainmenu/MainMenuPopup.h"
#include "ui/mainmenu/gates/PrivacyGates.h"

namespace Dwimbles {

using Harrowind::TQV::AutoPlayOption;
using Harrowind::TQV::AutoPlayState;
using Harrowind::TQV::DebugAutoPlay;

AutoPlayRun::AutoPlayRun(const AppOptions& options, Engine::HeadlessRuntime& runtime)
    : options_(options), runtime_(runtime), failedWritesBefore_(System::AtomicFile::FailedWrites()) {
  Harrowind::TQV::DebugCommands::Register();
  // The auto-player starts on the world map, not in a new player's first level.
  Engine::DebugConsole::RunCommandLine("tutorial off");
  // A week: longer than any run.
  if (options_.unlimitedLives) Harrowind::LocalFileService::LocalFileAccountService::debugUnlimitedLivesSeconds = 7 * 24 * 3600;
  dealing_ = Rx::MessageBroker::Default().Receive<Harrowind::TQV::MatchThree::LevelBoardDealing>().Subscribe(
      [this](const Harrowind::TQV::MatchThree::LevelBoardDealing&) { OnBoardDealing(); });
}

// The subscription's lambda holds this object's address, so it has to end here; a later deal would
// otherwise call into a destroyed run.
AutoPlayRun::~AutoPlayRun() { dealing_.Dispose(); }

std::optional<std::string> AutoPlayRun::DataFolder(std::ostream& err) const {
  if (options_.autoplayLevel.empty()) return options_.dataDir;
  const std::filesystem::path copy = std::filesystem::path(runtime_.tempFolder()) / "data";
  std::error_code error;
  std::filesystem::remove_all(copy, error);
  // The copy sets the error code afresh, so a problem in the clean-up above does not count by
  // itself; only a failed copy is reported.
  std::filesystem::copy(options_.dataDir, copy, std::filesystem::copy_options::recursive, error);
  if (error) {
    err << "dwimbles: --autoplay-level: cannot copy the data folder " << options_.dataDir << ": " << error.message() << "\n";
    return std::nullopt;
  }
  // The copy is this run's alone, and goes with it: its saves need not reach the disk.
  std::filesystem::remove(copy / System::FolderLock::FileName, error);
  System::AtomicFile::SkipFlushesIn(copy.string());
  return copy.string();
}

bool AutoPlayRun::OutOfLives() {
  GameData* data = GameData::Instance();
  const auto player = data != nullptr ? data->GetPlayerData() : nullptr;
  // A player who is not loaded yet does not count as out of lives, so the start of a run is not
  // mistaken for its end.
  return player && player->Lives() <= 0 && !player->UnlimitedLives();
}

bool AutoPlayRun::MeetsOutOfLives() const {
  if (!OutOfLives()) return false;
  const DebugAutoPlay& autoPlay = DebugAutoPlay::Instance();
  UISystem::UIPopupManager* popups = UISystem::UIPopupManager::Current();
  UISystem::UIBasePopup* top = popups != nullptr ? popups->getTopMostPopup(false) : nullptr;
  // Having no lives in the middle of a level is no reason to stop. Only the two states from which
  // a next play is started are examined, and only once the screen is the one it starts from.
  switch (autoPlay.autoPlayState()) {
    case AutoPlayState::WorldMap:
      // About to press play.
      return top == nullptr && Engine::SceneManager::GetActiveScene().name() == "WorldMap";
    case AutoPlayState::MoveNextLevel:
      // About to try again; a play-out gives up instead.
      return !autoPlay.playOut && dynamic_cast<Harrowind::TQV::LevelTryagainPopup*>(top) != nullptr;
    default:
      return false;
  }
}

bool AutoPlayRun::FindLevel() {
  const auto list = Harrowind::TQV::TuningData::Instance().Get<Harrowind::TQV::LevelList>();
  if (!list) return false;
  // Empty entries are skipped but still counted, so the index stays the position in the full list
  // that SelectLevel compares with. On false, levelIndex_ is left as it was.
  for (size_t i = 0; i < list->episodes.size(); ++i) {
    if (list->episodes[i] && list->episodes[i]->lvName == options_.autoplayLevel) {
      levelIndex_ = static_cast<int32_t>(i);
      return true;
    }
  }
  return false;
}

void AutoPlayRun::SelectLevel() const {
  GameData* data = GameData::Instance();
  const std::shared_ptr<LevelInfo> levels = data != nullptr ? data->GetLevelInfo() : nullptr;
  const auto list = Harrowind::TQV::TuningData::Instance().Get<Harrowind::TQV::LevelList>();
  if (!levels || !list) return;
  // Runs every frame on the map: the records are found once, and only written after that. The
  // weak pointers keep their objects' memory, so an equal address is the same object.
  if (selectedFor_.lock() != levels || selectedList_.lock() != list || selectedVersion_ != levels->RecordsVersion()) {
    selectedRecords_.clear();
    for (int32_t i = 0; i < static_cast<int32_t>(list->episodes.size()); ++i) {
      const std::optional<std::string> name = list->GetSelectedLevelName(i);
      if (!name) continue;
      // Stores the address of the count itself, which is why the list must be rebuilt as soon as
      // the progress object, the level list or the record version changes.
      selectedRecords_.push_back({&levels->levels[*name].NumTimesComplete, i < levelIndex_});
    }
    selectedFor_ = levels;
    selectedList_ = list;
    // Read after the loop, so that any change of version caused by the lookups above is included
    // and does not force another rebuild on the next frame.
    selectedVersion_ = levels->RecordsVersion();
  }
  for (const SelectedRecord& record : selectedRecords_) {
    // With levelIndex_ 5, levels 0 to 4 count as completed and level 5 and those after it as not
    // completed. The maximum keeps a higher count: 3 stays 3, 0 becomes 1.
    if (record.before) *record.numTimesComplete = std::max(*record.numTimesComplete, 1);
    else *record.numTimesComplete = 0;
  }
}

void AutoPlayRun::AcceptConsent() {
  const GameManager* app = GameManager::Instance();
  // Called on each frame until the run has started, so a popup that is absent, hidden or not yet
  // clickable simply means another try on the next frame.
  if (app == nullptr || !app->GDPRPopup || !app->GDPRPopup->activeInHierarchy()) return;
  const auto* popup = app->GDPRPopup->GetComponent<Harrowind::TQV::GDPRPopup>();
  if (popup == nullptr || !popup->acceptButton || !popup->acceptButton->IsInteractable()) return;
  std::cout << "consent accepted" << std::endl;
  popup->acceptButton->onClick.Invoke();
}

int32_t AutoPlayRun::Stars() {
  const GameData* data = GameData::Instance();
  const auto player = data != nullptr ? data->GetPlayerData() : nullptr;
  const auto* stars = player ? player->StarsProperty() : nullptr;
  return stars != nullptr ? stars->Value() : 0;
}

bool AutoPlayRun::Step() {
  DebugAutoPlay& autoPlay = DebugAutoPlay::Instance();
  if (!started_) {
    AcceptConsent();
    const auto* menu = Harrowind::TQV::MainMenuPopup::Instance();
    if (Engine::SceneManager::GetActiveScene().name() != "WorldMap" || menu == nullptr ||
        !menu->IsMainMenuInputEnabled())
      return true;
    if (!options_.autoplayOptions.empty()) {
      std::vector<AutoPlayOption> list;
      // Any name other than "lose" is taken as a win.
      for (const std::string& name : options_.autoplayOptions)
        list.push_back(name == "lose" ? AutoPlayOption::Lose : AutoPlayOption::Win);
      autoPlay.SetOptions(std::move(list));
    }
    autoPlay.playOut = options_.autoplayMode == "playout";
    started_ = true;
    if (!options_.autoplayLevel.empty() && !FindLevel()) {
      unknownLevel_ = true;
      return false;
    }
    // Depends on FindLevel having run above: a play-out without a single chosen level still goes
    // through the map.
    autoPlay.replayInPlace = autoPlay.playOut && levelIndex_ >= 0;
    // The level budget is read without a test, so options.autoplay must hold a value before a run
    // is stepped.
    autoPlay.Start(*options_.autoplay);
    last_ = AutoPlayState::Start;
  }
  // Checked before the state is read below, so that this same call already sees the effect of
  // stopping. The flag keeps Stop to a single call.
  if (!outOfLives_ && MeetsOutOfLives()) {
    outOfLives_ = true;
    autoPlay.Stop();
  }
  const AutoPlayState now = autoPlay.autoPlayState();
  if (now != last_) {
    Enter(last_, now);
    last_ = now;
  }
  // The clock restarts with each play, retry and finished row. With a limit of 300 and a start at
  // 1000, the run gives up on the first call past 1300. Until the first row begins the start is 0,
  // so the boot time counts too.
  if (runtime_.virtualRealtime() - clockStart_ > options_.autoplayLimit) {
    // A level, or the way to the next one, that never ends: the run stops here and says so.
    gaveUp_ = true;
    // A last row that already has its result keeps it: the time then ran out on the way to the
    // next level, which Finish words differently.
    if (!rows_.empty() && rows_.back().result == "unfinished") {
      rows_.back().result = "gave up";
      rows_.back().seconds = runtime_.virtualRealtime() - rowStart_;
      if (game_) rows_.back().movesUsed = game_->movesUsed;
    }
    return false;
  }
  if (levelIndex_ >= 0 && now == AutoPlayState::WorldMap) SelectLevel();
  // Won when the level-complete popup came up; a loss ends in the try-again popup.
  if (!rows_.empty() && now == AutoPlayState::MoveNextLevel) {
    UISystem::UIPopupManager* popups = UISystem::UIPopupManager::Current();
    // Collected with |= because the popup may be on top in one frame and gone in the next; once
    // seen, the win stands until BeginRow clears it.
    won_ |= popups != nullptr && dynamic_cast<Harrowind::TQV::LevelCompletePopup*>(popups->getTopMostPopup(false)) != nullptr;
  }
  if (!rows_.empty()) {
    // Looked up once per level: a search of every component each frame is a cost of its own.
    if (!game_ && Engine::SceneManager::GetActiveScene().name() == "MatchThree")
      game_ = Engine::Object::FindObjectOfType<Harrowind::TQV::MatchThree::MatchThreeGame>();
    if (game_) {
      rows_.back().movesUsed = game_->movesUsed;
      // The level the board loaded names the row: the map's choice, read when play was pressed,
      // may still be the one it showed before the level-start popup took over.
      if (!game_->LevelName.empty() && rows_.back().level != game_->LevelName) rows_.back().level = game_->LevelName;
    }
  }
  ended_ = now == AutoPlayState::End;
  return !ended_;
}

void AutoPlayRun::BeginRow() {
  Row row;
  // Without an active level the name stays empty until Step fills it in from the loaded game.
  if (const GameData* data = GameData::Instance(); data != nullptr && data->CurrentActiveLevel())
    row.level = data->CurrentActiveLevel()->lvName;
  row.seed = options_.seed.value_or(0);
  // The row is not in the list yet, so the size is the number of earlier plays: seed 7 gives 7, 8,
  // 9 for the first three.
  if (levelIndex_ >= 0) row.seed += static_cast<int32_t>(rows_.size());
  row.stars = Stars();
  rows_.push_back(row);
  won_ = false;
  rowStart_ = runtime_.virtualRealtime();
  // Both times start equal, but a retry moves only clockStart_: the row's seconds cover all its
  // attempts, while the limit applies to each attempt alone.
  clockStart_ = rowStart_;
}

void AutoPlayRun::EndRow() {
  // Needs an existing row; both callers test for one first.
  Row& row = rows_.back();
  clockStart_ = runtime_.virtualRealtime();
  row.seconds = runtime_.virtualRealtime() - rowStart_;
  row.stars = Stars();
  row.result = won_ ? "won" : "lost";
  if (const GameData* data = GameData::Instance(); data != nullptr && data->GetPlayerData())
    row.coins = data->GetPlayerData()->TotalCoins();
}

void AutoPlayRun::OnBoardDealing() {
  if (levelIndex_ < 0 || rows_.empty()) return;
  DebugAutoPlay& autoPlay = DebugAutoPlay::Instance();
  // The level restarted in place as its result was claimed: the next play begins here.
  if (autoPlay.autoPlayState() == AutoPlayState::MoveNextLevel &&
      autoPlay.state<Harrowind::TQV::MoveNextLevelAutoState>(AutoPlayState::MoveNextLevel).replaying) {
    // The order matters: the old row must be closed while it is still the last one. The progress
    // is set back here because Step does so only on the map, which a restart in place does not
    // visit.
    EndRow();
    SelectLevel();
    BeginRow();
    replayed_ = true;
  }
  // A play-out seeds each play at its deal, loaded or restarted in place alike; a retry of the
  // same play deals again, unseeded.
  if (autoPlay.replayInPlace && seededRows_ < rows_.size()) {
    Engine::Random::InitState(rows_.back().seed);
    seededRows_ = rows_.size();
  }
}

void AutoPlayRun::Enter(AutoPlayState from, AutoPlayState to) {
  if (to == AutoPlayState::LoadScene && from == AutoPlayState::WorldMap) {
    BeginRow();
    if (levelIndex_ >= 0) Engine::Random::InitState(rows_.back().seed);
  } else if (to == AutoPlayState::LoadScene && from == AutoPlayState::MoveNextLevel && !rows_.empty()) {
    // A new play restarted in place began its row as its board was dealt; else this is a retry.
    if (!std::exchange(replayed_, false)) ++rows_.back().retries;
    clockStart_ = runtime_.virtualRealtime();
  } else if (to == AutoPlayState::WorldMap && from == AutoPlayState::MoveNextLevel && !rows_.empty()) {
    EndRow();
  }
}

int AutoPlayRun::Finish(std::ostream& out) const {
  if (unknownLevel_) {
    out << "AutoPlay did not start: no level " << options_.autoplayLevel << " in the level list\n";
    return 1;
  }
  out << System::Format("{0,-12} {1,6} {2,-10} {3,7} {4,5} {5,8} {6,7} {7,5}\n", "level", "seed", "result",
                        "retries", "moves", "seconds", "coins", "stars");
  int32_t won = 0;
  int32_t lost = 0;
  int32_t retries = 0;
  int32_t moves = 0;
  double seconds = 0.0;
  for (const Row& row : rows_) {
    char time[32];
    std::snprintf(time, sizeof time, "%.1f", row.seconds);
    out << System::Format("{0,-12} {1,6} {2,-10} {3,7} {4,5} {5,8} {6,7} {7,5}\n", row.level, row.seed, row.result,
                          row.retries, row.movesUsed, std::string(time), row.coins, row.stars);
    // Unfinished and given-up rows count as neither won nor lost, so the two totals can add up to
    // less than the number of levels; their moves and seconds are still included.
    won += row.result == "won" ? 1 : 0;
    lost += row.result == "lost" ? 1 : 0;
    retries += row.retries;
    moves += row.movesUsed;
    seconds += row.seconds;
  }
  char time[32];
  std::snprintf(time, sizeof time, "%.1f", seconds);
  out << System::Format("total: {0} levels, {1} won, {2} lost, {3} retries, {4} moves, {5} s\n",
                        static_cast<int32_t>(rows_.size()), won, lost, retries, moves, std::string(time));
  if (outOfLives_) out << "AutoPlay stopped: out of lives\n";
  if (gaveUp_) {
    char limit[32];
    std::snprintf(limit, sizeof limit, "%.1f", options_.autoplayLimit);
    // Tells a level that ran too long from a run that was waiting for one: only the first has a
    // row marked "gave up".
    if (!rows_.empty() && rows_.back().result == "gave up")
      out << "AutoPlay gave up on " << rows_.back().level << ": still playing after " << limit << " s\n";
    else
      out << "AutoPlay gave up: no level started in " << limit << " s\n";
  }
  // Running out of lives or time already has its own message, so this covers only a run that has
  // no rows for another reason.
  const bool playedNone = rows_.empty() && !outOfLives_ && !gaveUp_;
  if (playedNone) out << "AutoPlay played no level of the " << options_.autoplay.value_or(0) << " asked\n";
  const int64_t failedSaves = System::AtomicFile::FailedWrites() - failedWritesBefore_;
  if (failedSaves > 0) out << "AutoPlay: " << failedSaves << (failedSaves == 1 ? " save" : " saves") << " failed\n";
  out << (ended_ ? "End of AutoPlay" : "AutoPlay did not end") << "\n";
  // Lost levels do not affect the exit code; what counts is that the run reached its end, played
  // something and saved without failures.
  return ended_ && !outOfLives_ && !gaveUp_ && !playedNone && failedSaves == 0 ? 0 : 1;
}

}  // namespace Dwimbles
