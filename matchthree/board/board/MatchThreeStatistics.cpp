/*
 * Counts clears and spawns in tables indexed by type and colour; a pair outside them is ignored on
 * writing and reads as zero. A counted clear first updates the tables, then goes to the broker,
 * the log, the game's objectives and last the onClearBlock listeners, so each of them finds the
 * counts already changed.
 */
#include "matchthree/board/board/MatchThreeStatistics.h"

#include <string>

#include "matchthree/board/IMatchThreeGame.h"
#include "matchthree/board/blocks/BlockObject.h"
#include "matchthree/board/board/BoardMessages.h"
#include "platform/engine/Debug.h"
#include "platform/rx/MessageBroker.h"
#include "platform/system/EnumNames.h"
#include "platform/system/Format.h"

namespace Harrowind::TQV::MatchThree {
namespace {

// The casts check nothing: a negative value would become a huge index, so callers test
// InTypeColorTable first.
size_t T(EBlockType type) { return static_cast<size_t>(type); }
size_t C(EColorType color) { return static_cast<size_t>(color); }

std::string CellText(const BlockObject* pos) {
  if (pos == nullptr) return "null";
  return "(" + std::to_string(pos->x()) + ", " + std::to_string(pos->y()) + ")";
}

}  // namespace

void MatchThreeStatistics::IncClearBlockCount(const PuzzlePiece& piece, const BlockObject* pos, bool notifyClear,
                                              IMatchThreeGame* game) {
  // A piece outside the tables is not announced either: no message, no objective and no listener
  // hears of it.
  if (!InTypeColorTable(piece.blockType, piece.colorType)) return;
  const int32_t cleared = ++ClearedBlocks[T(piece.blockType)][C(piece.colorType)];
  --blockTypeColorCount[T(piece.blockType)][C(piece.colorType)];
  --blockTypeCount[T(piece.blockType)];
  Rx::MessageBroker::Default().Publish(TileDestroy{piece, pos});
  // Built only when heard: a cleared tile is counted many times a second.
  if (Engine::Debug::IsHeard(Engine::LogType::Log))
    Engine::Debug::Log(System::Format("[ BlockDetonate ] <color=magenta>IncClearBlockCount </color> : [ {0}, {1}], {2} {3}",
                                      System::Enum::ToString(piece.blockType), System::Enum::ToString(piece.colorType),
                                      cleared, CellText(pos)));
  if (game != nullptr) {
    using EventSystem::TQVEventType;
    // The moon depends on AddObjectiveItem returning true, and the && keeps that call from running
    // in a level without the event. The daily quest is asked separately, so one piece may be
    // offered to both.
    if (game->IsValidEventInLevel(TQVEventType::CollectObjective) &&
        game->AddObjectiveItem(TQVEventType::CollectObjective, piece))
      game->AddCollectedMoon();
    if (game->IsValidEventInLevel(TQVEventType::DailyQuest)) game->AddObjectiveItem(TQVEventType::DailyQuest, piece);
  }
  // The flag gates this event alone; the counts, the TileDestroy and the objectives do not depend
  // on it.
  if (notifyClear) onClearBlock.Invoke(piece, pos);
}

int32_t MatchThreeStatistics::GetClearedBlockCount(EBlockType type, EColorType color) const {
  return InTypeColorTable(type, color) ? ClearedBlocks[T(type)][C(color)] : 0;
}

void MatchThreeStatistics::IncSpawnCount(EBlockType type, EColorType color) {
  if (!InTypeColorTable(type, color)) return;
  ++SpawnCount[T(type)][C(color)];
  ++SpawnRequests[T(type)][C(color)];
}

// Lowers the open requests and leaves SpawnCount as the running total. There is no floor, so a
// call with no spawn before it leaves -1.
void MatchThreeStatistics::DecSpawnCount(EBlockType type, EColorType color) {
  if (InTypeColorTable(type, color)) --SpawnRequests[T(type)][C(color)];
}

int16_t MatchThreeStatistics::GetSpawnCount(EBlockType type, EColorType color) const {
  return InTypeColorTable(type, color) ? SpawnCount[T(type)][C(color)] : int16_t{0};
}

int16_t MatchThreeStatistics::GetSpawnRequests(EBlockType type, EColorType color) const {
  return InTypeColorTable(type, color) ? SpawnRequests[T(type)][C(color)] : int16_t{0};
}

}  // namespace Harrowind::TQV::MatchThree
