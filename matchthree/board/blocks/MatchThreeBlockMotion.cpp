// The mid tile's timed look and motion: the reset of a cleared cell, the fade, the fall toward its
// target with the landing bounce, the spring squash and scale, and the reserved next tasks.
#include <algorithm>
#include <cmath>

#include "matchthree/board/MatchThreeBoard.h"
#include "matchthree/board/blocks/BlockObject.h"
#include "matchthree/board/blocks/IBlockEffects.h"
#include "matchthree/board/blocks/MatchThreeBlock.h"
#include "matchthree/board/catalogue/PuzzleBlockSettings.h"
#include "platform/engine/Debug.h"
#include "matchthree/board/level/MatchThreeGameSetting.h"
#include "matchthree/board/views/BlockAnimationController.h"
#include "matchthree/board/views/MatchThreeBlockConfig.h"
#include "matchthree/board/views/MatchThreeTile.h"
#include "matchthree/board/views/TileController.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "platform/engine/scene2d/SpriteRenderer.h"
#include "platform/tween/DOTween.h"
#include "platform/tween/Replay.h"
#include "platform/tween/Shortcuts.h"

namespace Harrowind::TQV::MatchThree {
namespace {
// How far to the side a fall may end without sliding to its goal column.
constexpr float kSideTolerance = 0.05f;

bool ViewDestroying(const Engine::Ref<BlockAnimationController>& view) {
  return view.get() != nullptr && view->IsDestroying();
}

float ViewTime(const Engine::Ref<BlockAnimationController>& view) { return view->CurrAniNormalizedTime(); }

void ScaleFrontTile(const Engine::Ref<BlockAnimationController>& front, float baseScale) {
  if (front.get() == nullptr || baseScale == 0.0f) return;
  if (TileController* tile = front->Owner()) {
    const float inverse = 1.0f / baseScale;
    tile->transform()->SetLocalScale({inverse, inverse, inverse});
  }
}
}  // namespace

bool MatchThreeBlock::IsViewDestroying() const { return ViewDestroying(blockController); }

void MatchThreeBlock::AddTaskReserved(NextTask task) {
  if (task) ReservedNext.push_back(std::move(task));
}

void MatchThreeBlock::ExecuteTaskReserved() {
  // Most calls find nothing: an empty deque is not free to make.
  if (ReservedNext.empty()) return;
  std::deque<NextTask> tasks;
  tasks.swap(ReservedNext);
  for (const NextTask& task : tasks)
    if (!task(*this)) break;
}

int32_t MatchThreeBlock::GetCountTimedTasks(TaskInfo::Type kind) const {
  const auto unfinished = [kind](const TaskInfo& t) { return t.type == kind && !t.isTerminated; };
  int32_t count = timedTasks.empty() ? 0 : GetCountTimedTask(unfinished);
  const MatchThreeBoard* owner = board.get();
  if (owner != nullptr && tilePos() != nullptr)
    if (const MatchBaseBlock* back = owner->GetBackBlock(*tilePos()); back && back->TimedTasksCount() > 0)
      count += back->GetCountTimedTask(unfinished);
  return count;
}

void MatchThreeBlock::ResetDelayedClearAnim(bool) {
  if (!delayedClearBlockAnim) return;
  RemoveTimedTask([](const TaskInfo& t) { return t.type == TaskInfo::Type::Terminate; });
  delayedClearBlockAnim = false;
}

void MatchThreeBlock::ClearBlockType(bool isForce) {
  if (blockType() == EBlockType::None && _nextBlockType == EBlockType::None && !isForce) return;
  if (const MatchThreeTile* look = tileSetting()) currentDefaultMat = look->DefaultMat;
  EffectType = _nextEffectType;
  if (_nextBlockType != EBlockType::None) {
    ChangePiece(PuzzlePiece(_nextBlockType, _nextBlockLevel, _nextColorType, ETagType::None, 0, 0));
    _nextBlockType = EBlockType::None;
    _nextColorType = EColorType::None;
    _nextBlockLevel = 0;
    _nextEffectType = EPowerTileEffectType::Normal;
  }
  targetColor = EColorType::None;
  targetBlock = EBlockType::None;
  if (PieceFore) SetForePiece(PuzzlePiece::BlankPiece());
  if (isReservedAlter || isForce) ResetScale();
  RemoveDestroyingEffect(destroyingFx.get(), true);
  isReservedAlter = false;
  isTinkerbyTarget = false;
  waitFadeTime = 0.0f;
  std::vector<std::function<void()>> actions;
  actions.swap(_nextAction);
  for (const auto& action : actions)
    if (action) action();
  if (isForce) {
    ReservedNext.clear();
    timedTasks.Clear();
  }
  ResetDelayedDamage(true);
}

void MatchThreeBlock::Fade(bool isMoveEffect) {
  if (waitFadeTime == 0.0f) {
    if (isMoveEffect && IsFxEffect()) {
      const Engine::Component* effect = destroyingFx.get();
      const auto* fx = dynamic_cast<const IFxObject*>(effect);
      const float finished = fx ? fx->FinishedFraction() : 0.0f;
      if (!effect->gameObject()->activeInHierarchy()) {
        if (finished < 1.0f) Engine::Debug::LogWarning("Warning : destroying Effect is inactive : " + effect->name());
        RemoveDestroyingEffect(effect, true);
        return;
      }
      FadeTo(1.0f - finished);
      if (const MatchThreeBoard* owner = board.get(); owner && owner->Setting)
        ScaleTo(owner->Setting->GetDestroyEffectRatio(finished));
      return;
    }
    // A fifth off every 1/60 s, however long the frame: counted per frame, long frames stretched
    // the fade (and each cascade) over several of them.
    if (!IsViewDestroying() && !IsDelayedClear())
      SetFadeLevel(fadeLevel * std::pow(0.8f, Engine::Time::deltaTime() * 60.0f));
  } else if (waitFadeTime > 0.0f) {
    waitFadeTime -= Engine::Time::deltaTime();
    if (waitFadeTime <= 0.0f) waitFadeTime = -1.0f;
  }
}

void MatchThreeBlock::FadeTo(float alpha) {
  if (!IsViewDestroying() && !IsDelayedClear()) SetFadeLevel(alpha);
}

void MatchThreeBlock::SetFadeLevel(float alpha) {
  fadeLevel = alpha;
  if (Engine::SpriteRenderer* sprite = blockController.get() ? blockController->tile() : nullptr)
    sprite->color.a = alpha;
}

bool MatchThreeBlock::SetFadeValue(float alpha) {
  if (IsViewDestroying() || ViewDestroying(topController) || IsDelayedClear()) return false;
  SetFadeLevel(alpha);
  return true;
}

float MatchThreeBlock::GetFadeValue() const {
  if (IsViewDestroying()) return std::max(1.0f - ViewTime(blockController), 0.0f);
  if (ViewDestroying(topController)) return std::max(1.0f - ViewTime(topController), 0.0f);
  if (IsDelayedClear()) return 0.0f;
  if (ColorType() == EColorType::None || blockType() == EBlockType::TNT) return fadeLevel;
  const Engine::SpriteRenderer* sprite = blockController.get() ? blockController->tile() : nullptr;
  return sprite ? sprite->color.a : fadeLevel;
}

bool MatchThreeBlock::IsFadeOut() const { return IsFadedPast(1.0f, 0.3f); }

bool MatchThreeBlock::IsFadeOutToLevel(float fraction) const { return IsFadedPast(1.0f - fraction, fraction); }

// A destroying view counts by its animation's time; else by the tile's alpha (the fade level for
// tiles drawn without colour), and a delayed clear only once nothing at all is left.
bool MatchThreeBlock::IsFadedPast(float viewTime, float alpha) const {
  if (waitFadeTime != 0.0f) return waitFadeTime < 0.0f;
  const Engine::SpriteRenderer* sprite = blockController.get() ? blockController->tile() : nullptr;
  if (sprite == nullptr) return true;
  const bool mid = IsViewDestroying();
  const bool front = ViewDestroying(topController);
  if (mid || front) {
    float time = mid ? ViewTime(blockController) : ViewTime(topController);
    if (mid && front) time = std::min(time, ViewTime(topController));
    return time >= viewTime;
  }
  if (IsDelayedClear()) return alpha <= 0.0f;
  if (ColorType() == EColorType::None || blockType() == EBlockType::TNT) return fadeLevel < alpha;
  return sprite->color.a <= alpha;
}

bool MatchThreeBlock::SetFalling(bool flag, std::optional<Vector3> target) {
  falling = flag;
  if (target) moveTargetPos = *target;
  if (!flag) {
    acceleration = 0.0f;
    velocity = 0.0f;
    spawnerY = 10.0f;
  }
  return true;
}

bool MatchThreeBlock::UpdateFalling(float step) {
  if (!falling) return true;
  Vector3 at = transform()->position();
  if (at.y <= moveTargetPos.y) {
    // Already level with its cell or below it: no fall takes it there, so it lands at once.
    // Left falling, it would stand in the way of every tile falling past it for good.
    SetFalling(false);
    transform()->SetPosition(moveTargetPos);
    NewStartShake(shakeTime, shakeHooke, shakeDamper);
    return true;
  }
  if (shouldFreeze) return false;
  if (waitToFallTime > 0.0f) {
    waitToFallTime -= step;
    return false;
  }
  velocity += acceleration * step;
  // Never more than one cell a call, so a long frame cannot carry a block through its target.
  const float d = std::min(velocity * step, 1.0f);
  at.y -= d;
  const bool landed = at.y <= moveTargetPos.y;
  const float goalX = targetBlockPositions.empty() ? moveTargetPos.x : targetBlockPositions.front().x;
  if (goalX - at.x > kSideTolerance) at.x = std::min(at.x + d, goalX);
  else if (at.x - goalX > kSideTolerance) at.x = std::max(at.x - d, goalX);
  if (landed) {
    SetFalling(false);
    transform()->SetPosition(moveTargetPos);
    NewStartShake(shakeTime, shakeHooke, shakeDamper);
  } else {
    transform()->SetPosition(at);
  }
  return landed;
}

namespace {
// Out of line: every tile runs the check above it each frame, and a landing is rare.
[[gnu::noinline]] void StartLandingBounce(MatchThreeBlock& block) {
  if (Tweening::DOTween::IsTweening(block.transform())) {
    Tweening::DOTween::Kill(block.transform());
  } else if (BlockAnimationController* view = block.blockController.get()) {
    // From its rest place, where the punch also ends, so a bounce cut short leaves no offset.
    view->transform()->SetLocalPosition(Vector3{});
    if (!view->landingBounce.core())
      view->landingBounce = Tweening::DOPunchPosition(view->transform(), {0.0f, 0.1f, 0.0f}, 0.2f, 2, 1.0f).SetAutoKill(false);
    else
      Tweening::Replay(view->landingBounce);
  }
}
}  // namespace

inline void MatchThreeBlock::UpdateSpawnerLineAndBounce() {
  if (PieceBase == nullptr) return;
  // Every tile asks every frame: its view controller knows whether its sprite is shown.
  BlockAnimationController* view = blockController.get();
  // A tile's own object is always there while it updates: its transform is read directly.
  if (gameObject()->transform()->position().y > spawnerY) {
    if (view != nullptr) view->SetTileShown(false);
    return;
  }
  if (view != nullptr) view->SetTileShown(true);
  if (doShakeAnimation && !falling) {
    doShakeAnimation = false;
    StartLandingBounce(*this);
  }
  // Most tiles neither pulse nor shine: that is settled before the call.
  const EBlockType type = blockType();
  if (pulsing || isTinkerbyTarget || type == EBlockType::PowerTileGiftboxDelay ||
      type == EBlockType::PowerTileSpellbookDelay)
    UpdatePulseEffect(Engine::Time::deltaTime());
}

// Here, beside the check it runs for every tile each frame, so that the check is compiled into it.
void MatchThreeBlock::Update() {
  // UpdateBase does nothing without a timed task, which most tiles have most frames; the frame
  // time is read only by a tile that has one or is altering.
  if (!timedTasks.empty()) UpdateBase(Engine::Time::deltaTime());
  if (IsAlterBlock()) {
    alterTime -= Engine::Time::deltaTime();
    if (alterTime <= 0.0f) OnAltered();
  }
  UpdateSpawnerLineAndBounce();
}

void MatchThreeBlock::Pulse() {
  pulsing = true;
  pulseTimer = 0.0f;
  if (_selected || blockController.get() == nullptr) return;
  blockController->UpdateMaterial(currentShineMat, "", std::nullopt);
  if (Engine::SpriteRenderer* sprite = blockController->tile()) sprite->color = tileRecolor;
}

void MatchThreeBlock::UpdatePulseEffect(float deltaTime) {
  // Every tile asks every frame and most neither pulse nor shine: that is settled first.
  const EBlockType type = blockType();
  const bool shines =
      type == EBlockType::PowerTileGiftboxDelay || type == EBlockType::PowerTileSpellbookDelay || isTinkerbyTarget;
  if (!shines && !pulsing) return;
  const MatchThreeBlockConfig* config = Setting();
  BlockAnimationController* view = blockController.get();
  if (config == nullptr || view == nullptr || config->pulseDuration <= 0.0f) return;
  const float duration = config->pulseDuration;
  const float half = duration / 2.0f;
  const auto triangle = [&](float t) { return t < half ? t / half : (duration - t) / half; };
  if (shines) {
    pulseTimer += 2.0f * deltaTime;
    if (!_selected) view->SetMaterialValue("_ShineAmount", config->pulseIntensity * triangle(pulseTimer));
    if (pulseTimer > duration) pulseTimer = 0.0f;
    return;
  }
  pulseTimer += deltaTime;
  if (!_selected) {
    const float a = triangle(pulseTimer);
    ScaleTo(1.0f + a * (config->pulseScaleSize - 1.0f));
    view->SetMaterialValue("_ShineAmount", config->pulseIntensity * a);
  }
  if (pulseTimer > duration) {
    pulsing = false;
    pulseTimer = 0.0f;
    if (!_selected) {
      view->UpdateMaterial(currentDefaultMat, "", std::nullopt);
      if (Engine::SpriteRenderer* sprite = view->tile()) sprite->color = tileRecolor;
    }
    ScaleTo(1.0f);
  }
}

void MatchThreeBlock::NewStartShake(float, float, float) { doShakeAnimation = true; }

void MatchThreeBlock::StartShake(float time, float stiffness, float damping) {
  shakeTime = time;
  shakeHooke = stiffness;
  shakeDamper = damping;
  scaleV = 0.0f;
  scaleToPos = 0.0f;
  scaleA = 0.0f;
}

void MatchThreeBlock::Shake() {
  if (falling || shakeTime <= 0.0f) return;
  const float dt = Engine::Time::deltaTime();
  scaleA = std::clamp((scaleToPos - 1.0f) * shakeHooke - scaleV * shakeDamper, -1.0f, 1.0f);
  scaleV += scaleA;
  scaleToPos = std::clamp(scaleToPos + dt * scaleV, 0.9f, 1.1f);
  SquashYTo(scaleToPos);
  shakeTime -= dt;
  if (shakeTime - dt <= 0.0f) {
    transform()->SetLocalScale({1.0f, 1.0f, 1.0f});
    shakeTime = 0.0f;
  }
}

void MatchThreeBlock::SquashYTo(float factor) {
  transform()->SetLocalScale({(2.0f - factor) * baseScale, factor * baseScale, baseScale});
  ScaleFrontTile(topController, baseScale);
}

void MatchThreeBlock::ScaleTo(float factor) {
  if (IsViewDestroying() || IsDelayedClear()) return;
  const float target = baseScale * factor;
  const Vector3 now = transform()->localScale();
  const auto near = [target](float v) { return std::fabs(v - target) < 1e-5f; };
  if (near(now.x) && near(now.y) && near(now.z)) return;
  transform()->SetLocalScale({target, target, target});
  ScaleFrontTile(topController, baseScale);
}

void MatchThreeBlock::ResetScale() { transform()->SetLocalScale({baseScale, baseScale, baseScale}); }

void MatchThreeBlock::SpawnDropBlock(const PuzzlePiece& piece, const Vector3& start, const Vector3& end) {
  SetClearedValue(false);
  ClearBlockType(true);
  if (PieceBase) ChangePiece(piece);
  else SetPuzzlePiece(piece);
  isDisabled = false;
  ignorePowerCharge = false;
  SetFalling(true, end);
  transform()->SetPosition(start);
  justGenerated = true;
  spawnerY = end.y + 1.0f;
  ResetDelayedClearAnim(true);
}

void MatchThreeBlock::Respawn(const PuzzlePiece& piece, std::shared_ptr<BlockObject> cell) {
  if (BlockAnimationController* view = blockController.get()) view->CheckTerminatedObjects(true);
  if (BlockAnimationController* view = topController.get()) view->CheckTerminatedObjects(true);
  PuzzlePiece mid = piece;
  if (Levels::PuzzleBlockSettings::IsFrontType(piece.blockType)) {
    SetForePiece(piece);
    MatchThreeBoard* owner = board.get();
    const EColorType colour = owner != nullptr ? owner->DrawRegularColor() : EColorType::Blue;
    mid = PuzzlePiece(EBlockType::RegularTile, 0, colour, ETagType::None, 0, 0);
  }
  SetPuzzlePiece(mid);
  if (cell) SetBlockObject(std::make_shared<BlockObject>(*cell));
}

}  // namespace Harrowind::TQV::MatchThree
