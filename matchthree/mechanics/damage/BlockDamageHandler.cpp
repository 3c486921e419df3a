/*
 * Queues clear requests and performs them pass by pass until none are left. A request takes a
 * pooled record, waits in pendingClearBlocks_, moves to pass_ when ExecuteClearBlocks swaps the
 * two, and goes back to the pool after its turn, whether or not it hit. PerformClearBlock hands
 * each hit to the board, and whatever that files lands in the queue again for the next pass. The
 * isRuningClearBlocks_ flag keeps a nested call from starting a second loop over the same pass.
 */
#include "matchthree/mechanics/damage/BlockDamageHandler.h"

#include <algorithm>
#include <limits>

#include "matchthree/board/MatchThreeBoard.h"
#include "matchthree/board/blocks/CustomNumberDamage.h"
#include "matchthree/board/blocks/MatchThreeBlock.h"
#include "platform/engine/Debug.h"

namespace Harrowind::TQV::MatchThree {

// The second function cleans a record for reuse, so flags set for one request do not carry over to
// the next.
BlockDamageHandler::BlockDamageHandler(MatchThreeBoard& owner)
    : board_(&owner),
      clearParamPool_([] { return std::make_shared<ClearBlockParam>(); }, [](ParamPtr& p) { p->Cleanup(); },
                      InitialPoolSize, std::numeric_limits<int32_t>::max()) {}

ClearBlockParam& BlockDamageHandler::PendingClearBlock(const TileCoordinate& pos, const std::shared_ptr<KeyId>& keyId,
                                                       float delayTime, EBlockType destroyerType,
                                                       bool suppressDefaultSound) {
  return PendingClearBlock(pos, keyId, delayTime, destroyerType, EColorType::None,
                           ParticleEffectType::ParticleEffect_Destroyed, suppressDefaultSound);
}

ClearBlockParam& BlockDamageHandler::PendingClearBlock(const TileCoordinate& pos, const std::shared_ptr<KeyId>& keyId,
                                                       float delayTime, EBlockType destroyerType,
                                                       ParticleEffectType effectType) {
  return PendingClearBlock(pos, keyId, delayTime, destroyerType, EColorType::None, effectType, false);
}

// The other overloads end here. The returned record can still be adjusted until its pass has run;
// after that it belongs to the pool, so the reference must not be kept.
ClearBlockParam& BlockDamageHandler::PendingClearBlock(const TileCoordinate& pos, const std::shared_ptr<KeyId>& keyId,
                                                       float delayTime, EBlockType destroyerType,
                                                       EColorType affectedColor, ParticleEffectType effectType,
                                                       bool suppressDefaultSound) {
  ClearBlockParam& param = RequestNewParam();
  param.SetParam(pos, keyId, delayTime, destroyerType, affectedColor, effectType, suppressDefaultSound);
  return _AddPendingClearBlock(param);
}

// The record counts as active until it is queued and performed, or handed back through
// ReturnParam.
ClearBlockParam& BlockDamageHandler::RequestNewParam() { return *clearParamPool_.RequestObject(); }

// Compares addresses, not contents, to get from a plain reference back to the shared pointer that
// the pool and the queue work with.
BlockDamageHandler::ParamPtr BlockDamageHandler::Find(const std::list<ParamPtr>& records,
                                                      const ClearBlockParam& param) const {
  const auto it = std::find_if(records.begin(), records.end(), [&](const ParamPtr& p) { return p.get() == &param; });
  return it == records.end() ? nullptr : *it;
}

void BlockDamageHandler::ReturnParam(ClearBlockParam& param) {
  const bool queued = std::any_of(pendingClearBlocks_.begin(), pendingClearBlocks_.end(),
                                  [&](const ParamPtr& p) { return p.get() == &param; });
  if (queued) return;
  if (ParamPtr record = Find(clearParamPool_.ActiveObjects(), param)) Release(record);
}

// The top-block check only logs; the request is queued all the same. Use the returned reference
// from here on, as it is a different object when the record passed in was not an active one of
// this pool.
ClearBlockParam& BlockDamageHandler::_AddPendingClearBlock(ClearBlockParam& param) {
  MatchThreeBoard* board = board_.get();
  if (const MatchThreeBlock* block = board ? board->GetBlock(param.pos) : nullptr) {
    if (block->ForeType() != EBlockType::None && !block->IsValidTopBlocker())
      Engine::Debug::LogError("tried invalid top block");
  }
  ParamPtr record = Find(clearParamPool_.ActiveObjects(), param);
  // A record from elsewhere is copied into one of ours, so the queue only ever holds pool records.
  if (!record) {
    record = clearParamPool_.RequestObject();
    *record = param;
  }
  pendingClearBlocks_.push_back(record);
  return *record;
}

void BlockDamageHandler::ExecuteClearBlocks() {
  if (isRuningClearBlocks_ || pendingClearBlocks_.empty()) return;
  MatchThreeBoard* board = board_.get();
  // With the board gone, the queue is left as it is.
  if (board == nullptr) return;
  isRuningClearBlocks_ = true;
  // Kept between calls, with the queue's own buffer, so that a warm chain allocates nothing.
  std::vector<ParamPtr>& pass = pass_;
  // Declared outside the try so that the catch block knows where the pass stopped.
  size_t next = 0;
  try {
    while (!pendingClearBlocks_.empty()) {
      // Hits are remembered for one pass only, so a request filed during a pass can reach a cell
      // that pass has already hit.
      board->grids.ClearHitRecord();
      pass.swap(pendingClearBlocks_);
      pendingClearBlocks_.clear();
      SortByDelay(pass);
      for (next = 0; next < pass.size(); ++next) {
        // Taken out first, so that a hit that throws has already given its record back.
        const ParamPtr param = pass[next];
        pass[next] = nullptr;
        const int32_t x = param->x();
        const int32_t y = param->y();
        // Of two requests for one cell with delays 0.3 and 0.1, the sort puts 0.1 first and it
        // hits; the other fails this test and is only released.
        if (board->grids.TryMarkHit(x, y)) {
          try {
            PerformClearBlock(*param);
          } catch (...) {
            Release(param);
            throw;
          }
        }
        Release(param);
      }
      pass.clear();
    }
  } catch (...) {
    // The rest of the failed pass is dropped; what the pass queued before the failure stays queued.
    for (; next < pass.size(); ++next)
      if (pass[next]) Release(pass[next]);
    pass.clear();
    // Without this reset, each later call would return at the first check and the queue would
    // never run again.
    isRuningClearBlocks_ = false;
    throw;
  }
  isRuningClearBlocks_ = false;
}

void BlockDamageHandler::SortByDelay(std::vector<ParamPtr>& pass) {
  // Stable, in place: std::stable_sort takes a scratch buffer from the heap on every pass, and a
  // pass holds a few dozen requests at most.
  for (size_t i = 1; i < pass.size(); ++i) {
    ParamPtr moving = std::move(pass[i]);
    size_t at = i;
    // The strict comparison keeps equal delays in filing order. For 0.3, 0.1, 0.2a, 0.2b the steps
    // give 0.1, 0.3, then 0.1, 0.2a, 0.3, and finally 0.1, 0.2a, 0.2b, 0.3.
    for (; at > 0 && moving->delayTime < pass[at - 1]->delayTime; --at) pass[at] = std::move(pass[at - 1]);
    pass[at] = std::move(moving);
  }
}

void BlockDamageHandler::PerformClearBlock(ClearBlockParam& param) {
  MatchThreeBoard* board = board_.get();
  if (board == nullptr) return;
  // A cover that takes the hit ends it here. As this comes before the falling test, a cover is
  // asked even when the block beneath is falling.
  if (board->OnDamageOnCoverGrid(param.x(), param.y(), param.keyId, param.delayTime)) return;
  MatchThreeBlock* block = board->GetBlock(param.pos);
  // The hit is used up, not postponed: the caller releases the record as usual.
  if (block != nullptr && block->falling) return;
  if (block != nullptr && block->isReservedAlter) {
    board->OnDamageOnReservedAlter(block, param);
    return;
  }
  // The fence's outcome is not consulted, so the block layer gets the same hit straight
  // afterwards.
  board->OnDamageOnFenceGrid(&param.pos, param);
  board->OnDamageOnBlockGrid(block, param);
}

// Searches only the queue for the next pass; requests of the pass being performed have been
// swapped out and are not found.
bool BlockDamageHandler::IsExist(const TileCoordinate& pos) const {
  return std::any_of(pendingClearBlocks_.begin(), pendingClearBlocks_.end(),
                     [&](const ParamPtr& p) { return p->pos == pos; });
}

// A request filed without a key matches no keyid, though the overload without a key still finds
// it.
bool BlockDamageHandler::IsExist(const TileCoordinate& pos, int32_t keyid) const {
  return std::any_of(pendingClearBlocks_.begin(), pendingClearBlocks_.end(),
                     [&](const ParamPtr& p) { return p->pos == pos && p->keyId && p->keyId->id == keyid; });
}

bool BlockDamageHandler::IsExist(int32_t x, int32_t y, int32_t keyid) const {
  return IsExist(TileCoordinate(x, y), keyid);
}

bool BlockDamageHandler::CustomTakeDamage(WrapPuzzlePiece& piece, EBlockType damageType,
                                          std::optional<DamageResult>& damageOption) {
  return CustomNumberDamage(piece, damageType, damageOption);
}

}  // namespace Harrowind::TQV::MatchThree
