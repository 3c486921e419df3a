/*
 * Carries out tutorial commands on the match-three board. DispatchActionCommand finds a handler by
 * name in a static table and passes it the remaining strings; the handler reads them, asks the
 * level port for the board of the moment and acts once they are accepted. RegisterEventTriggers
 * must run before the first dispatch, or these names answer false. Handlers whose work ends later
 * finish in callbacks that fetch the board again or reach it through a Ref, since it may be gone
 * by then.
 */
#include "tutorial/data/TutorialEventDispatcher.h"

#include <memory>
#include <optional>

#include "matchthree/board/MatchThreeBoard.h"
#include "matchthree/board/level/MatchThreeGameSetting.h"
#include "matchthree/mechanics/power/PowerTileHandler.h"
#include "matchthree/mechanics/swap/BlockSwapController.h"
#include "matchthree/play/MatchThreeGame.h"
#include "platform/engine/Debug.h"
#include "platform/engine/Ref.h"
#include "platform/system/String.h"
#include "session/ports/LevelPlayPort.h"
#include "tutorial/data/TutorialBlocks.h"
#include "tutorial/data/TutorialCommandArgs.h"
#include "tutorial/data/TutorialManager.h"

namespace Harrowind::TQV {

namespace {

using Args = std::vector<std::string>;
using MatchThree::MatchThreeBoard;
using MatchThree::MatchThreeGame;
namespace A = TutorialCommandArgs;

MatchThreeBoard* Board() { return Ports::LevelPlay().Board(); }

// A cell of the board in play, read from the text.
bool ReadBoardCell(const MatchThreeBoard& board, const std::string& text, A::Cell& cell) {
  // The text must read first, because the range test needs its numbers: "3.4" gives x 3 and y 4,
  // while a well-formed "40.1" still fails on a board without a column 40.
  return A::ReadCell(text, cell) && board.isRangeGrid(cell.x, cell.y);
}

void AddCharge(MatchThreeBoard& board, int32_t points) {
  board.powrTileHandler->charge.AddPowerTileChargePoints(points, std::nullopt, 0.0f);
}

void SpawnTile(const Args& args) {
  if (args.size() < 3) return;
  MatchThreeBoard* board = Board();
  ::EBlockType type{};
  ::EColorType color{};
  A::Cell cell;
  // The null test has to come first, as ReadBoardCell dereferences the board. One unreadable
  // argument rejects the whole command before a tile is spawned.
  if (board == nullptr || !A::ReadName(args[0], type) || !A::ReadName(args[1], color) ||
      !ReadBoardCell(*board, args[2], cell))
    return TutorialEventDispatcher::LogBadCommand("cmd_spawn_tile", args);
  board->SpawnBlock(MatchThree::TileCoordinate(cell.x, cell.y), type, color, 0.0f);
}

void FullCharge(const Args& args) {
  MatchThreeBoard* board = Board();
  if (board == nullptr) return TutorialEventDispatcher::LogBadCommand("cmd_full_rainbow_chargepoints", args);
  // The added 1 takes the charge one past full: with a full value of 100 and 0 points, 101 are
  // added. HoldCharge stops at exactly full.
  AddCharge(*board, board->PowerTileChargeFullValue() - board->PowerTileChargePoints + 1);
}

void AddChargePoints(const Args& args) {
  MatchThreeBoard* board = Board();
  int32_t points = 0;
  // A missing argument is accepted and adds 0 points; one that is not a whole number is logged.
  if (board == nullptr || (!args.empty() && !A::ReadWhole(args[0], points)))
    return TutorialEventDispatcher::LogBadCommand("cmd_add_rainbow_chargepoints", args);
  AddCharge(*board, points);
}

void AddReservePos(const Args& args) {
  if (args.empty()) return;
  MatchThreeBoard* board = Board();
  std::vector<A::Cell> cells(args.size());
  // Every cell is read before the first is reserved, so a bad later entry leaves no partial
  // reservation. The args are not empty here, so the loop also proves the board non-null for the
  // line after it.
  for (size_t i = 0; i < args.size(); ++i)
    if (board == nullptr || !ReadBoardCell(*board, args[i], cells[i]))
      return TutorialEventDispatcher::LogBadCommand("cmd_add_reserve_pos", args);
  for (const A::Cell& cell : cells) board->turn.ReserveTarget(cell.x, cell.y);
}

void HoldCharge(const Args& args) {
  MatchThreeBoard* board = Board();
  int32_t number = 0;
  if (board == nullptr || args.empty() || !A::ReadWhole(args[0], number))
    return TutorialEventDispatcher::LogBadCommand("cmd_hold_userainbowcharge", args);
  board->turn.SetHoldUseSpellbookCharge(number > 0);
  // Zero or less releases the hold and plays the throw animation; the blocks fade only in its
  // callback, which does nothing if the board has gone.
  if (number < 1) {
    const Engine::Ref<MatchThreeBoard> target(board);
    board->powrTileHandler->charge.TriggerSpellBookThrowAnimation([target] {
      if (MatchThreeBoard* b = target.get()) b->ChangeState(::MatchThreeState::FadeBlocks, false);
    });
    return;
  }
  // Holding tops the charge up to full: 30 of 100 adds 70, and a charge already at or above full
  // is left alone.
  const int32_t missing = board->PowerTileChargeFullValue() - board->PowerTileChargePoints;
  if (missing > 0) AddCharge(*board, missing);
}

void ToggleTouchMode(const Args& args) {
  int32_t number = 0;
  if (args.empty() || !A::ReadWhole(args[0], number))
    return TutorialEventDispatcher::LogBadCommand("cmd_togggle_touch_trigger_mode", args);
  MatchThreeGame::SetIsDoubleTouchEnabled(number > 0);
}

void SwapBlocks(const Args& args) {
  A::Cell a, b;
  if (args.size() < 2 || !A::ReadCell(args[0], a) || !A::ReadCell(args[1], b)) return;
  MatchThreeBoard* board = Board();
  MatchThree::MatchThreeBlock* first = board != nullptr ? board->GetBlock(a.x, a.y) : nullptr;
  MatchThree::MatchThreeBlock* second = board != nullptr ? board->GetBlock(b.x, b.y) : nullptr;
  // Cells that do not read end the command silently above; readable cells without a block, or no
  // board, are logged here. Both exits come before a controller is taken, so none is left outside
  // the pool.
  if (first == nullptr || second == nullptr) return TutorialEventDispatcher::LogBadCommand("cmd_swap_blocks", args);
  std::shared_ptr<MatchThree::BlockSwapController> swap = board->swapPool.GetFreeItem();
  const Engine::Ref<MatchThreeBoard> target(board);
  const auto giveBack = [target](MatchThree::BlockSwapController& controller) {
    if (MatchThreeBoard* owner = target.get()) owner->FlagFreeSwap(controller);
  };
  const float moveTime = board->Setting ? board->Setting->moveTime : 0.25f;
  // A swap that does not start is handed back at once; one that starts gets giveBack to return its
  // controller.
  if (!swap->StartSwapMove(first, second, moveTime, giveBack)) board->FlagFreeSwap(*swap);
}

void LoadTutorialBlocks(const Args& args) {
  if (args.empty() || !TutorialManager::IsEnabled() || !Ports::LevelPlay().IsLevelRunning()) return;
  TutorialManager* manager = TutorialManager::Instance();
  // Copied because the callback uses the name after this call may have returned.
  const std::string name = args[0];
  TutorialBlocks::loadAsync(name, manager != nullptr ? manager->gameObject() : nullptr, [name](bool loaded) {
    MatchThreeBoard* board = Board();
    if (!loaded || board == nullptr) return;
    // Forced blocks from before are dropped only after a successful load, so a failed load leaves
    // them as they were.
    board->ClearForcedBlock();
    for (int32_t i = 0; const TutorialBlocks::Data* record = TutorialBlocks::getData(i); ++i) {
      MatchThree::PuzzlePiece piece;
      // A record that does not convert stops the loop, but the pieces added before it stay on the
      // board.
      if (!TutorialBlocks::ToPiece(*record, piece)) {
        Engine::Debug::LogError("No tutorial block data for " + name);
        return;
      }
      board->AddForcedBlock(piece, false);
    }
  });
}

}  // namespace

void TutorialEventDispatcher::RegisterEventTriggers() {
  // The flag guards the whole table: a command taken out with RemoveCommand is not put back by a
  // second call.
  if (registered_) return;
  registered_ = true;
  RegisterBoardCommands();
  RegisterScreenCommands();
}

// Each key must equal the name its handler passes to LogBadCommand, odd spellings included, and
// the lookup is case-sensitive. Changing a key alone breaks the rows that use it and makes the log
// name another command.
void TutorialEventDispatcher::RegisterBoardCommands() {
  AddCommand("cmd_spawn_tile", SpawnTile);
  AddCommand("cmd_full_rainbow_chargepoints", FullCharge);
  AddCommand("cmd_add_rainbow_chargepoints", AddChargePoints);
  AddCommand("cmd_add_reserve_pos", AddReservePos);
  AddCommand("cmd_hold_userainbowcharge", HoldCharge);
  AddCommand("cmd_togggle_touch_trigger_mode", ToggleTouchMode);
  AddCommand("cmd_swap_blocks", SwapBlocks);
  AddCommand("cmd_LoadTutorialBlocks", LoadTutorialBlocks);
}

bool TutorialEventDispatcher::DispatchActionCommand(const std::vector<std::string>& actions) {
  if (actions.empty()) return false;
  const auto it = mapActionDispatcher.find(actions.front());
  // True tells that a handler was found and run, not that it accepted its arguments. An entry
  // holding an empty function counts as unknown, since calling it would throw.
  if (it == mapActionDispatcher.end() || !it->second) return false;
  // A copy: a command may change the table.
  const Command command = it->second;
  // {"cmd_add_reserve_pos", "3.4", "1.2"} reaches the handler as {"3.4", "1.2"}; a name alone
  // gives an empty list.
  command(std::vector<std::string>(actions.begin() + 1, actions.end()));
  return true;
}

void TutorialEventDispatcher::LogBadCommand(const std::string& name, const std::vector<std::string>& args) {
  std::vector<std::string> parts{name};
  // Joining with "|" rebuilds the command as it was written, so the log line can be matched
  // against its row.
  parts.insert(parts.end(), args.begin(), args.end());
  Engine::Debug::LogError("[ Tutorial ] bad command " + System::String::Join("|", parts));
}

}  // namespace Harrowind::TQV
