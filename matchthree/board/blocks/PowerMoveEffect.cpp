/*
 * Fills in an effect request and hands its stored callbacks out to be run. The UpdateBlockType
 * overloads copy the shown type and number from a block, and GetPosition turns the chosen source
 * into board coordinates. Listeners gather in three lists, one for each moment, and the Invoke
 * methods pass a list to System::RunTakenOnce. Cleanup then resets every field but carries the
 * emptied lists over.
 */
#include "matchthree/board/blocks/PowerMoveEffect.h"

#include <utility>
#include <vector>

#include "matchthree/board/blocks/MatchThreeBlock.h"
#include "matchthree/board/blocks/WrapPuzzlePiece.h"
#include "platform/system/RunTakenOnce.h"

namespace Harrowind::TQV::MatchThree {
namespace {

Vector2 ToVector(const std::optional<TileCoordinate>& cell) {
  return cell ? Vector2{static_cast<float>(cell->x()), static_cast<float>(cell->y())} : Vector2{};
}

}  // namespace

Vector2 PowerMoveEffect::GetPosition(EArgs source) const {
  if (source == EArgs::ValueWithCustom) return {fx, fy};
  if (source == EArgs::ValueWithSource) return ToVector(paramPos);
  return ToVector(tilePos);
}

PowerMoveEffect& PowerMoveEffect::UpdateBlockType(const MatchBaseBlock& block) {
  blockType = block.blockType();
  // The number is read only when the block has a base piece. Otherwise it is reset, so that a
  // number set earlier on this record does not stay with the new type.
  number = block.PieceBase ? std::optional<int32_t>(block.Number()) : std::nullopt;
  return *this;
}

PowerMoveEffect& PowerMoveEffect::UpdateBlockType(const MatchThreeBlock& block) {
  // The cast selects the base-block overload. Without it the call would resolve to this same
  // function and recurse without end.
  if (!block.PieceFore) return UpdateBlockType(static_cast<const MatchBaseBlock&>(block));
  blockType = block.PieceFore->piece().blockType;
  number = block.PieceFore->piece().number;
  return *this;
}

PowerMoveEffect& PowerMoveEffect::AddCreateListener(CreateCallback callback) {
  callbackCreate.push_back(std::move(callback));
  return *this;
}

PowerMoveEffect& PowerMoveEffect::AddStartListener(Callback callback) {
  callbackStart.push_back(std::move(callback));
  return *this;
}

PowerMoveEffect& PowerMoveEffect::AddEndListener(Callback callback) {
  callbackEnd.push_back(std::move(callback));
  return *this;
}

bool PowerMoveEffect::TakesCharge(const MatchThreeBlock* block) { return block != nullptr && !block->ignorePowerCharge; }

PowerMoveEffect& PowerMoveEffect::AddStartListener(const MatchThreeBlock* block, Callback callback) {
  // The block's flag is read now, not when the effect starts: a listener already stored stays even
  // if the block ignores charge later. A refused callback is dropped, and the call chain goes on.
  if (TakesCharge(block)) AddStartListener(std::move(callback));
  return *this;
}

PowerMoveEffect& PowerMoveEffect::AddEndListener(const MatchThreeBlock* block, Callback callback) {
  if (TakesCharge(block)) AddEndListener(std::move(callback));
  return *this;
}

void PowerMoveEffect::InvokeOnCreatedCallback(IFxObject* effect) { System::RunTakenOnce(callbackCreate, effect); }
void PowerMoveEffect::InvokeOnStartCallback() { System::RunTakenOnce(callbackStart, *this); }
void PowerMoveEffect::InvokeOnEndCallback() { System::RunTakenOnce(callbackEnd, *this); }

void PowerMoveEffect::Cleanup() {
  // The callback lists keep their storage for the record's next use.
  callbackCreate.clear();
  callbackStart.clear();
  callbackEnd.clear();
  // The lists are set aside because the assignment below replaces every member, which would
  // release their storage too.
  std::vector<CreateCallback> create = std::move(callbackCreate);
  std::vector<Callback> start = std::move(callbackStart);
  std::vector<Callback> end = std::move(callbackEnd);
  *this = PowerMoveEffect{};
  callbackCreate = std::move(create);
  callbackStart = std::move(start);
  callbackEnd = std::move(end);
}

}  // namespace Harrowind::TQV::MatchThree
