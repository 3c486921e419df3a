#pragma once
// The request record of one board particle effect: which effect, where it starts and ends, when,
// for which block, and the callbacks run when its effect object is created, starts and ends. The
// effects controller pools these records; Cleanup readies one for reuse. Each kind of callback
// runs at most once per use of the record.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "matchthree/board/cells/BoardEnums.h"
#include "matchthree/board/cells/CellVectors.h"
#include "matchthree/board/cells/TileCoordinate.h"
#include "platform/tween/Ease.h"
#include "tuning/sheets/ParticleEffectType.h"
#include "tuning/sheets/ParticleEffects.h"

namespace Harrowind::TQV::MatchThree {

class IFxObject;
class MatchBaseBlock;
class MatchThreeBlock;

class PowerMoveEffect {
 public:
  using EArgs = ::Harrowind::TQV::PowerMoveEffect::EArgs;
  using Callback = std::function<void(PowerMoveEffect&)>;
  using CreateCallback = std::function<void(IFxObject*)>;
  enum class TargetType : int32_t { None = 0, Block = 1 };

  ParticleEffectType type = ParticleEffectType::ParticleEffect_None;
  EBlockType blockType = EBlockType::None;
  EColorType colorType = EColorType::None;
  std::optional<int32_t> number;
  std::optional<TileCoordinate> tilePos;
  // The source of a flying effect.
  std::optional<TileCoordinate> paramPos;
  float fx = 0.0f;
  float fy = 0.0f;
  float delayTime = 0.0f;
  float travel = 0.0f;
  EArgs eBlock = EArgs::None;
  EArgs eColor = EArgs::ValueFromBlock;
  EArgs eStartPos = EArgs::ValueWithTile;
  EArgs eEndPos = EArgs::None;
  bool isAttachEffect = false;
  std::optional<Vector2> endScale;
  std::optional<Tweening::Ease> _ease;
  std::shared_ptr<const ParticleEffects::Data> data;
  TargetType attach = TargetType::None;
  bool isNoExtraChargePoint = false;
  EColorType colorSplash = EColorType::None;

  int32_t x() const { return tilePos ? tilePos->x() : 0; }
  int32_t y() const { return tilePos ? tilePos->y() : 0; }
  // The explicit ease, else Unset: the effect settings carry no ease of their own.
  Tweening::Ease ease() const { return _ease.value_or(Tweening::Ease::Unset); }
  void SetEase(Tweening::Ease value) { _ease = value; }
  // ValueWithCustom: (fx, fy); ValueWithSource: paramPos; otherwise tilePos; (0, 0) when unset.
  Vector2 GetPosition(EArgs source) const;
  void SetFxPos(float x, float y) {
    fx = x;
    fy = y;
  }
  // The shown type and number: the block's, or a mid-layer block's front piece when it has one.
  PowerMoveEffect& UpdateBlockType(const MatchBaseBlock& block);
  PowerMoveEffect& UpdateBlockType(const MatchThreeBlock& block);

  PowerMoveEffect& AddCreateListener(CreateCallback callback);
  PowerMoveEffect& AddStartListener(Callback callback);
  PowerMoveEffect& AddEndListener(Callback callback);
  // Stored only for a present block that does not ignore spell-book charge.
  PowerMoveEffect& AddStartListener(const MatchThreeBlock* block, Callback callback);
  PowerMoveEffect& AddEndListener(const MatchThreeBlock* block, Callback callback);
  int32_t StartListenerCount() const { return static_cast<int32_t>(callbackStart.size()); }
  int32_t EndListenerCount() const { return static_cast<int32_t>(callbackEnd.size()); }

  void InvokeOnCreatedCallback(IFxObject* effect);
  void InvokeOnStartCallback();
  void InvokeOnEndCallback();

  // Back to the state of a new record, for the pool.
  void Cleanup();

 private:
  static bool TakesCharge(const MatchThreeBlock* block);

  std::vector<CreateCallback> callbackCreate;
  std::vector<Callback> callbackStart;
  std::vector<Callback> callbackEnd;
};

}  // namespace Harrowind::TQV::MatchThree
