#pragma once
// The board's queue of clear requests. Every effect that damages cells files a request here; the
// handler performs the queue in passes, each sorted by delay and hitting a cell at most once, and
// the requests a pass itself files (neighbour damage, spreading) form the next pass, so one call
// settles a whole chain. Requests are pooled records owned by the queue until their pass ends.
#include <cstdint>
#include <list>
#include <memory>
#include <optional>
#include <vector>

#include "foundation/core/CoreObjectPool.h"
#include "matchthree/board/blocks/DamageResult.h"
#include "matchthree/mechanics/damage/ClearBlockParam.h"
#include "platform/engine/Ref.h"

namespace Harrowind::TQV::MatchThree {

class MatchThreeBoard;
class WrapPuzzlePiece;

class BlockDamageHandler {
 public:
  static constexpr int32_t InitialPoolSize = 10;

  explicit BlockDamageHandler(MatchThreeBoard& owner);

  // Colour None and the plain destroy effect.
  ClearBlockParam& PendingClearBlock(const TileCoordinate& pos, const std::shared_ptr<KeyId>& keyId, float delayTime,
                                     EBlockType destroyerType, bool suppressDefaultSound);
  // Colour None and the default sound.
  ClearBlockParam& PendingClearBlock(const TileCoordinate& pos, const std::shared_ptr<KeyId>& keyId, float delayTime,
                                     EBlockType destroyerType, ParticleEffectType effectType);
  ClearBlockParam& PendingClearBlock(const TileCoordinate& pos, const std::shared_ptr<KeyId>& keyId, float delayTime,
                                     EBlockType destroyerType, EColorType affectedColor, ParticleEffectType effectType,
                                     bool suppressDefaultSound);
  ClearBlockParam& RequestNewParam();
  // Gives back a record taken with RequestNewParam; a queued record stays the queue's.
  void ReturnParam(ClearBlockParam& param);
  // Queues a filled record taken from this handler's pool.
  ClearBlockParam& _AddPendingClearBlock(ClearBlockParam& param);

  // Does nothing while it runs already: requests filed from inside a pass join its next pass.
  // A failure thrown by a hit leaves the handler ready for the next call and reaches the caller.
  void ExecuteClearBlocks();
  // The order in which one hit passes through the layers of its cell.
  void PerformClearBlock(ClearBlockParam& param);
  void ResetRuningClearBlocks() { isRuningClearBlocks_ = false; }

  bool IsExist(const TileCoordinate& pos) const;
  bool IsExist(const TileCoordinate& pos, int32_t keyid) const;
  bool IsExist(int32_t x, int32_t y, int32_t keyid) const;
  int32_t PendingCount() const { return static_cast<int32_t>(pendingClearBlocks_.size()); }
  // The queued requests of the next pass, in the order they were filed.
  const std::vector<std::shared_ptr<ClearBlockParam>>& PendingClearBlocks() const { return pendingClearBlocks_; }
  bool isRuningClearBlocks() const { return isRuningClearBlocks_; }
  // Records made by the pool so far, queued, handed out or free.
  int32_t PoolObjectCount() const { return clearParamPool_.ObjectCount(); }
  int32_t PoolActiveCount() const { return static_cast<int32_t>(clearParamPool_.ActiveObjects().size()); }

  // The hit rule of numbered pieces whose kind counts down its own way.
  static bool CustomTakeDamage(WrapPuzzlePiece& piece, EBlockType damageType,
                               std::optional<DamageResult>& damageOption);

 private:
  using ParamPtr = std::shared_ptr<ClearBlockParam>;

  ParamPtr Find(const std::list<ParamPtr>& records, const ClearBlockParam& param) const;
  void Release(const ParamPtr& param) { clearParamPool_.Release(param); }
  static void SortByDelay(std::vector<ParamPtr>& pass);

  Engine::Ref<MatchThreeBoard> board_;
  std::vector<ParamPtr> pendingClearBlocks_;
  // The pass being performed; swapped with the queue, so both keep their storage.
  std::vector<ParamPtr> pass_;
  Core::ObjectPool<ParamPtr> clearParamPool_;
  bool isRuningClearBlocks_ = false;
};

}  // namespace Harrowind::TQV::MatchThree
