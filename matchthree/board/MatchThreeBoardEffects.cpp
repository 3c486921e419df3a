// What the board does once a block of any layer has broken: objectives fly from the cell and the
// obstacle's after-effect runs.
#include <algorithm>
#include <array>

#include "matchthree/board/IMatchThreeGame.h"
#include "matchthree/board/MatchThreeBoard.h"
#include "matchthree/board/blocks/BlockObject.h"
#include "matchthree/board/blocks/MatchBlockHelper.h"
#include "matchthree/board/blocks/MatchThreeBlock.h"
#include "matchthree/board/blocks/WrapPuzzlePiece.h"
#include "matchthree/board/level/LevelData.h"
#include "matchthree/mechanics/power/PowerTileHandler.h"
#include "matchthree/mechanics/spawn/BoardSpawner.h"
#include "matchthree/mechanics/targets/BoardTargets.h"
#include "platform/engine/Debug.h"
#include "platform/engine/Random.h"
#include "platform/system/Format.h"
#include "tuning/sheets/DataTable.h"
#include "tuning/sheets/TileData.h"

namespace Harrowind::TQV::MatchThree {
namespace {

// Takes a reference, so callers must rule out a null block first, as the three board methods that
// use it do.
TileCoordinate CellOf(const BlockObject& cell) { return TileCoordinate(cell.x(), cell.y()); }

// Covers the six colour variants, which the default branch of OnPostDestroyEffect treats alike.
bool IsLogcar(EBlockType t) {
  using T = EBlockType;
  return t == T::LogcarRed || t == T::LogcarBlue || t == T::LogcarGreen || t == T::LogcarWhite ||
         t == T::LogcarYellow || t == T::LogcarPurple;
}

}  // namespace

// Returns whether an objective flew. A null block or an invisible piece leaves early, before
// anything is counted or a cover is removed.
bool MatchThreeBoard::OnDetonatAnimation(const PuzzlePiece& piece, const BlockObject* blockObject, float delayTime) {
  if (blockObject == nullptr) return false;
  if (piece.blockType == EBlockType::Invisible) {
    Engine::Debug::Log(System::Format(
        "[ BlockDetonate ] <Color=red>invisible type has no FlyingEffect. </color> {0} :: {1}", piece.blockType,
        blockObject->ToString()));
    return false;
  }
  const bool flew = CheckFlyingObjective(piece, blockObject, delayTime);
  if (flew) {
    const auto row = DataTable::Get<TileData::Data>(piece.blockType);
    // Only these two number types are counted here, and only when the piece flew; a type without a
    // data row is skipped.
    if (row && (row->numberType() == ENumberType::Unchangeable || row->numberType() == ENumberType::Custom)) {
      if (row->company == EBlockType::RedRubble)
        BoardSpawner(*this).SpawnBackBlockRandom(
            CellOf(*blockObject), PuzzlePiece(EBlockType::RedRubble, 1, EColorType::None, ETagType::None, 0, 0),
            nullptr, ParticleEffectType::ParticleEffect_FlyingCupcake, 0.0f);
      IncClearBlockCount(piece, blockObject, true);
    }
  }
  // Runs whether or not anything flew, so a broken cover leaves its cell even when it is no
  // objective. It comes after the flight has been requested.
  if (MatchBlockHelper::IsCoverType(piece.blockType)) RemoveCoverBlock(CellOf(*blockObject));
  return flew;
}

// The type tests are not exclusive: a piece that passes several is offered to the game once for
// each matching layer.
bool MatchThreeBoard::CheckFlyingObjective(const PuzzlePiece& piece, const BlockObject* blockObject, float delayTime) {
  IMatchThreeGame* game = Game();
  if (game == nullptr || blockObject == nullptr) return false;
  const TileCoordinate cell = CellOf(*blockObject);
  const EBlockType t = piece.blockType;
  const auto fly = [&](EBlockLayer layer) { return game->TryFlyingObjectives(piece, cell, layer, delayTime); };
  bool result = false;
  if (MatchBlockHelper::IsCoverType(t)) result = fly(EBlockLayer::Cover);
  if (MatchBlockHelper::IsChildType(t)) result = fly(EBlockLayer::Child);
  // The call stands before the "or" on purpose: with the operands swapped, a flight already made
  // on an earlier layer would short-circuit this one and the game would never be asked. The middle
  // layer below follows the same order.
  if (MatchBlockHelper::IsFrontType(t)) result = fly(EBlockLayer::Top) || result;
  // A tile reserved to turn into a power tile sent its piece off when the hit reached it
  // (OnDamageOnReservedAlter); its destroy animation must not count it a second time.
  const MatchThreeBlock* mid = GetBlock(cell);
  // An empty cell counts as not reserved, so its piece is still sent.
  const bool sentOnAlter = mid != nullptr && mid->isReservedAlter;
  if (MatchBlockHelper::IsMidType(t) && !sentOnAlter) result = fly(EBlockLayer::Mid) || result;
  if (MatchBlockHelper::IsBackType(t)) result = fly(EBlockLayer::Back);
  if (MatchBlockHelper::IsHiddenType(t)) result = fly(EBlockLayer::Hidden);
  return result;
}

// Runs the after-effect that belongs to the broken piece's type; types without a case, other than
// log cars, do nothing. The game may be null, so each case that uses it checks first.
void MatchThreeBoard::OnPostDestroyEffect(const PuzzlePiece& piece, const BlockObject* blockObject, float delayTime) {
  if (blockObject == nullptr) return;
  using T = EBlockType;
  const TileCoordinate cell = CellOf(*blockObject);
  IMatchThreeGame* game = Game();
  BoardSpawner spawner(*this);
  switch (piece.blockType) {
    case T::RegularTile:
      if (!logcars.empty())
        if (MatchThreeBlock* tile = GetBlock(cell)) logcars.Offer(*tile);
      break;
    case T::HourGlass:
      // Only while the finale state is 0 does the piece's number go to the boost limit and to the
      // time kept for the cell.
      if (game != nullptr && game->finaleState() == 0) {
        game->AwardBoostLimit(piece.number);
        grids.AddTime(cell.x(), cell.y(), piece.number);
      }
      break;
    case T::Flood:
      if (game != nullptr) game->SethasARootClearedThisRound();
      break;
    case T::HoneyComb:
      spawner.SpawnHoneyTile(cell, 0.0f);
      break;
    case T::Beehive:
      // The count is raised once per bee, so one broken hive adds to it three times here.
      for (int i = 0; i < 3; ++i) {
        spawner.SpawnBeesBlock(cell, delayTime);
        IncClearBlockCount(piece, blockObject, true);
      }
      break;
    // Needs an active level with a victory condition for this block type; otherwise no notes are
    // spawned.
    case T::Trumpet: {
      if (!activeLevel) break;
      const auto& conditions = activeLevel->victoryConditions;
      const auto it = std::find_if(conditions.begin(), conditions.end(),
                                   [&](const VictoryCondition& c) { return c.piece.blockType == piece.blockType; });
      if (it == conditions.end()) break;
      const int32_t goal = it->numValue;
      for (int i = 0; i < 3; ++i) {
        // Checked before each note, so a goal of 0 or one already met spawns nothing. With a goal
        // of 10, 8 counted and each note adding one, two notes are spawned and the third is not.
        if (goal == 0 || statistics.GetClearedBlockCount(it->piece.blockType, it->piece.colorType) >= goal) break;
        spawner.SpawnMusicalNoteBlock(cell, delayTime);
        IncClearBlockCount(piece, blockObject, true);
        // Both totals must reach the goal before the remaining blocks of this type are disabled.
        // If only the cleared count has, the check at the top of the loop stops the spawning and
        // they stay enabled.
        if (statistics.GetClearedBlockCount(it->piece.blockType, it->piece.colorType) >= goal &&
            statistics.GetSpawnCount(T::MusicalNote, EColorType::Blue) >= goal) {
          DisableAllBlock(piece.blockType);
          break;
        }
      }
      break;
    }
    case T::MysteryFlower: {
      constexpr std::array<T, 3> kDraw = {T::PowerTileHorizontal, T::PowerTileVertical, T::PowerTileHomingBomb};
      // Drawn even when the piece's extras replace it below, so the random sequence advances
      // either way. The index must stay within 0 to 2.
      T next = kDraw[static_cast<size_t>(Engine::Random::Range(0, 3))];
      int32_t level = 0;
      // A sub-block marker in the first extra, with a type other than None in the second,
      // overrides the draw; the third then gives the level, which is otherwise 0.
      if (piece.GetExtra(0) == static_cast<uint8_t>(EExtraType::SubBlock) &&
          static_cast<T>(piece.GetExtra(1)) != T::None) {
        next = static_cast<T>(piece.GetExtra(1));
        level = piece.GetExtra(2);
      }
      DestroyMysteryFlower(cell.x(), cell.y(), next, level);
      break;
    }
    case T::TeslaCoil:
      if (MatchThreeBlock* coil = GetBlock(cell))
        powrTileHandler->TriggerTeslaCoilEffect(*coil, PowerTileHandler::Create(coil, 0.0f, false),
                                                BoardTargets(*this).FindMostCommonColor(), true);
      break;
    case T::MagicalPalette:
      // No tiles are spawned when the game gives no final colour for the cell.
      if (game != nullptr)
        if (const auto color = game->PaletteFinalColor(cell))
          for (int i = 0; i < 7; ++i) spawner.SpawnColorTiles(cell, *color, 0.0f);
      break;
    case T::ChocolatePie: {
      MatchThreeBlock* block = GetBlock(cell);
      if (block == nullptr) break;
      // The type changes first, so the piece read back from the block on the next line flies as a
      // pie.
      block->UpdateBlockType(T::Pie);
      if (block->PieceBase) CheckFlyingObjective(block->PieceBase->piece(), blockObject, delayTime);
      // The piece passed in still has the old type, so a retyped copy is used for the count.
      PuzzlePiece pie = piece;
      pie.blockType = T::Pie;
      IncClearBlockCount(pie, blockObject, true);
      break;
    }
    default:
      if (IsLogcar(piece.blockType)) DestroyLogCar(cell.x(), cell.y(), blockObject);
      break;
  }
}

// Affects only blocks on the board at this moment; one placed later is not disabled by this call.
void MatchThreeBoard::DisableAllBlock(EBlockType blockType) {
  for (MatchThreeBlock* block : BlockGridAll())
    if (block->blockType() == blockType) block->SetDisabled(true);
}

// Clears nothing itself: it records on the block what to turn into next, and does nothing if the
// cell is empty.
void MatchThreeBoard::DestroyMysteryFlower(int32_t x, int32_t y, EBlockType eblockType, int32_t level) {
  if (MatchThreeBlock* block = GetBlock(x, y)) block->SetNextBlockType(eblockType, level, EPowerTileEffectType::Normal);
}

bool MatchThreeBoard::SpawnBlock(const TileCoordinate& cell, EBlockType btype, EColorType ctype, float delayTime) {
  return BoardSpawner(*this).SpawnBlock(cell, btype, ctype, delayTime);
}

void MatchThreeBoard::OnSpawnedBlock(const PuzzlePiece& piece, const TileCoordinate& tilePos, float delayTime) {
  const auto effect = MatchBlockHelper::FindBlockEffect(TileEffectTriggerType::Spawn, piece.colorType != EColorType::None,
                                                        piece.blockType, piece.number, piece.colorType);
  // A piece with no matching spawn effect, or one whose effect type is 0, appears without any
  // particles.
  if (!effect || static_cast<int32_t>(effect->effectType) == 0) return;
  if (IMatchThreeGame* game = Game()) game->PlayParticleEffect(effect->effectType, tilePos, delayTime, false);
}

}  // namespace Harrowind::TQV::MatchThree
