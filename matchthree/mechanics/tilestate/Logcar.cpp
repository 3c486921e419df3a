/*
 * Makes a log car's view collect tiles of the car's colour. Binding finds the block above the
 * view, hands the board's list a handler that calls CheckTile, and sets colour, number and sprite.
 * An accepted tile starts a flight whose landing calls TakeDamage, which lowers the number and,
 * once it is below 1, queues the car's cell for clearing. The number is read in one place, from
 * the view if there is one and otherwise from the block, and Update polls it so that the label
 * follows.
 */
#include "matchthree/mechanics/tilestate/Logcar.h"

#include "matchthree/board/IMatchThreeGame.h"
#include "matchthree/board/MatchThreeBoard.h"
#include "matchthree/board/blocks/BlockObject.h"
#include "matchthree/board/blocks/KeyId.h"
#include "matchthree/board/blocks/MatchThreeBlock.h"
#include "matchthree/board/blocks/WrapPuzzlePiece.h"
#include "matchthree/board/views/TileController.h"
#include "matchthree/mechanics/damage/BlockDamageHandler.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/engine/scene2d/SpriteRenderer.h"
#include "platform/engine/ui/Text.h"

namespace Harrowind::TQV::MatchThree {
namespace {
using T = EBlockType;

// A type with no colour of its own gives back the fallback. Bind passes the block's present
// colour, so for such a type it sees no difference and triggers no redraw.
EColorType CarColour(EBlockType type, EColorType fallback) {
  switch (type) {
    case T::LogcarRed:
      return EColorType::Red;
    case T::LogcarBlue:
      return EColorType::Blue;
    case T::LogcarGreen:
      return EColorType::Green;
    case T::LogcarWhite:
      return EColorType::White;
    case T::LogcarYellow:
      return EColorType::Yellow;
    case T::LogcarPurple:
      return EColorType::Purple;
    default:
      return fallback;
  }
}
}  // namespace

int32_t Logcar::number() const {
  if (const TileController* view = tileController.get()) return view->Number();
  return block ? block->Number() : 0;
}

void Logcar::Start() { Bind(); }

void Logcar::Bind() {
  MatchThreeBlock* shown = GetComponentInParent<MatchThreeBlock>();
  // The same block again changes nothing, so Start after an earlier Bind is harmless. Storing the
  // block before the colour is set also stops a nested Bind on this component here.
  if (shown == nullptr || (block && block.get() == shown)) return;
  block = shown;
  if (!tileController) tileController = GetComponent<TileController>();
  MatchThreeBlock* car = block.get();
  if (car == nullptr) return;
  if (MatchThreeBoard* board = car->board.get()) {
    Engine::Ref<Logcar> self(this);
    board->logcars.Add(car, [self](MatchThreeBlock& tile) { return self && self->CheckTile(tile); });
  }
  if (!car->PieceBase) return;
  const PuzzlePiece piece = car->PieceBase->piece();
  // A new colour redraws the car, which binds the new view again: set it only when it differs.
  if (const EColorType colour = CarColour(piece.blockType, car->ColorType()); colour != car->ColorType())
    car->SetColorTypeValue(colour);
  // The range test needs ETagType to keep its direction tags together, from Leftward to Downward.
  const auto tag = static_cast<int32_t>(piece.tagType);
  // The number stays upright on a turned car.
  if (tag >= static_cast<int32_t>(ETagType::Leftward) && tag <= static_cast<int32_t>(ETagType::Downward) && numberDisplay)
    numberDisplay->transform()->SetRotation(0.0f);
  ShowNumber();
  // The first entry of the car's colour wins, so the colour has to be settled before this search.
  for (const chunk& entry : logcarSprites) {
    if (entry.color != car->ColorType()) continue;
    if (logcarBody) logcarBody->SetSprite(entry.sprite);
    if (entry.particles) entry.particles->SetActive(true);
    break;
  }
}

void Logcar::Update() {
  // shown_ starts at -1, so a number of 0 is written to the label too.
  if (number() != shown_) ShowNumber();
}

void Logcar::ShowNumber() {
  shown_ = number();
  if (numberDisplay) numberDisplay->text = std::to_string(shown_);
}

bool Logcar::CheckTile(MatchThreeBlock& tile) {
  MatchThreeBlock* car = block.get();
  // The number drops on landing, not on sending: a car at 2 offered two tiles before either lands
  // takes both.
  if (car == nullptr || tile.ColorType() != car->ColorType() || number() < 1) return false;
  MatchThreeBoard* board = car->board.get();
  IMatchThreeGame* game = board ? board->Game() : nullptr;
  // Sent while at its last number, the car takes no further tile.
  if (number() == 1 && board != nullptr) board->logcars.Remove(car);
  Engine::Ref<Logcar> self(this);
  if (game != nullptr) {
    game->SpawnRegularTileMove(tile, *car, 0.0f, [self] {
      if (Logcar* arrived = self.get()) arrived->TakeDamage();
    });
  } else {
    // With no game to fly the tile, the hit lands at once and the tile still counts as taken.
    TakeDamage();
  }
  return true;
}

void Logcar::TakeDamage() {
  MatchThreeBlock* car = block.get();
  if (car == nullptr || car->tilePos() == nullptr) return;
  // Kept to tell whether the hit itself lowered the number: 2 before and 2 after is set to 1,
  // while 2 before and 1 after is left alone.
  const int32_t before = car->Number();
  // A car standing alone takes the hit itself; on a group its group passes it on.
  if (IBlockTakeDamage* group = car->tilePos()->GetInterfaceTakeDamage())
    group->TakeDamage(DamageType::Cleared, KeyId::NewKey(), 0.1f, EBlockType::RegularTile);
  else
    car->TakeDamage(DamageType::Cleared, KeyId::NewKey(), 0.1f, EBlockType::RegularTile);
  // The car kinds count down on their own: each arrived tile is one number off.
  if (car->Number() == before && before > 0) car->SetNumber(before - 1);
  if (number() >= 1) return;
  MatchThreeBoard* board = car->board.get();
  if (board == nullptr) return;
  const TileCoordinate cell(car->tilePos()->x(), car->tilePos()->y());
  // Queued before the state change below, so the pending clear is in place when CheckMatches is
  // requested.
  board->clearHandler->PendingClearBlock(cell, KeyId::NewKey(), 0.1f, car->blockType(), EColorType::None,
                                         ParticleEffectType::ParticleEffect_Destroyed, false);
  if (IMatchThreeGame* game = board->Game()) game->PlayBlockSound(car->blockType(), 0.2f);
  board->ChangeState(MatchThreeState::CheckMatches);
}

}  // namespace Harrowind::TQV::MatchThree
