/*
 * Carries one board effect from request to return. Create copies what it needs from the request,
 * places the object and arms the delay timer; from then on Update drives Step, which activates the
 * effect, counts down its travel and scaling and sees it through to Release. The animator works
 * alongside: its state tags arrive as notices, and the "finished" tag runs the release listeners,
 * among them the one Activate adds to call Release. Cleanup must run between two uses, because
 * Create relies on the timers, flags and listeners it clears. The request is held by plain pointer
 * and has to live until then.
 */
#include "matchthree/play/effects/FxObject.h"

#include <algorithm>

#include "matchthree/board/MatchThreeBoard.h"
#include "matchthree/board/blocks/BlockObject.h"
#include "matchthree/board/blocks/MatchThreeBlock.h"
#include "matchthree/board/blocks/PowerMoveEffect.h"
#include "matchthree/play/MatchFXController.h"
#include "matchthree/play/effects/FxChainOperator.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "platform/tween/Shortcuts.h"
#include "platform/tween/Tween.h"
#include "platform/system/RunTakenOnce.h"

namespace Harrowind::TQV::MatchThree {

namespace {

Engine::Vector3 Flat(Vector2 v) { return {v.x, v.y, 0.0f}; }

// The size of the multi-cell group standing on the cell, 1 by 1 when none does.
Vector2Int GroupSizeAt(const TileCoordinate& cell) {
  const MatchFXController* fx = MatchFXController::Instance();
  const MatchThreeBoard* board = fx != nullptr ? fx->board.get() : nullptr;
  if (board == nullptr) return {1, 1};
  // The tile is asked first, then its cover, then its back. Pieces of one cell are passed over, so
  // a plain tile does not hide a larger group on another layer.
  const MatchBaseBlock* layers[] = {board->GetBlock(cell), board->GetCoverBlock(cell), board->GetBackBlock(cell)};
  for (const MatchBaseBlock* block : layers) {
    const BlockObject* at = block != nullptr ? block->tilePos() : nullptr;
    if (at == nullptr) continue;
    // The cell may hold a part of a group, whose size is kept by its owner; a block without an
    // owner is asked itself.
    const std::shared_ptr<BlockObject> owner = at->Owner();
    const auto* piece = dynamic_cast<const BlockObjectPiece*>(owner ? owner.get() : at);
    if (piece != nullptr && (piece->size().x > 1 || piece->size().y > 1)) return piece->size();
  }
  return {1, 1};
}

// Gives null when the request, its data or its setting is missing, so callers need only one check.
const PowerMoveEffectSetting* SettingOf(const PowerMoveEffect* request) {
  return request != nullptr && request->data ? request->data->setting.get() : nullptr;
}

// The request's own ease, else its setting's.
Tweening::Ease TravelEase(const PowerMoveEffect* request) {
  // Unset makes Step start no move tween; the travel time then only drives the scale.
  if (request == nullptr) return Tweening::Ease::Unset;
  if (request->_ease) return *request->_ease;
  const PowerMoveEffectSetting* setting = SettingOf(request);
  return setting != nullptr ? static_cast<Tweening::Ease>(setting->ease) : Tweening::Ease::Unset;
}

// The animator's names of FxObject::Param, made once.
const std::string& ParamName(size_t index) {
  // The order has to match FxObject::Param, since the enum value is the index. Count has no name
  // and must not be passed in.
  static const std::string names[] = {FxObject::sidEffectType, FxObject::sidBlockType, FxObject::sidColour,
                                      FxObject::sidNumber,     FxObject::sidResetEffect, FxObject::sidWait,
                                      FxObject::sidDone};
  return names[index];
}

}  // namespace

void FxObject::Awake() {
  if (animator.get() == nullptr) animator = gameObject()->GetComponent<Engine::Animator>();
  Engine::Animator* a = animator.get();
  // Without a controller declared_ stays 0, and each later parameter write is silently dropped.
  if (a != nullptr && a->runtimeAnimatorController() != nullptr) {
    slotsOf_ = a->runtimeAnimatorController();
    for (size_t i = 0; i < static_cast<size_t>(Param::Count); ++i) {
      slots_[i] = a->ParameterSlot(ParamName(i));
      // A negative slot means the controller lacks the parameter, so its bit stays clear. Number,
      // with index 3, would set bit value 8.
      if (slots_[i] >= 0) declared_ |= 1u << i;
    }
  }
  Subscribe();
}

bool FxObject::Declares(std::string_view name) const {
  // Only the names in Param are known here: another name gives false even if the animator has it.
  for (size_t i = 0; i < static_cast<size_t>(Param::Count); ++i)
    if (ParamName(i) == name) return Declares(static_cast<Param>(i));
  return false;
}

// Once per object: a pooled object is activated many times, and its notices must reach it once.
void FxObject::Subscribe() {
  Engine::Animator* a = animator.get();
  if (a == nullptr || subscribedTo_.get() == a) return;
  // The listeners hold a Ref, so a notice that comes after this object is gone finds null and does
  // nothing.
  Engine::Ref<FxObject> self(this);
  // Only the state's tag matters here: the tag notices build no state info.
  enterToken_ = a->stateTagEntered.Add([self](const std::string& tag, int32_t) {
    if (FxObject* fx = self.get()) fx->OnStateEntered(tag);
  });
  exitToken_ = a->stateTagExited.Add([self](const std::string& tag, int32_t) {
    if (FxObject* fx = self.get()) fx->OnStateExited(tag);
  });
  subscribedTo_ = a;
}

void FxObject::OnDestroy() {
  // The listeners are removed from the animator they were added to, which need not be the one in
  // the animator field by now.
  if (Engine::Animator* a = subscribedTo_.get()) {
    a->stateTagEntered.Remove(enterToken_);
    a->stateTagExited.Remove(exitToken_);
  }
}

void FxObject::OnStateEntered(const std::string& tag) {
  // The animator can enter states during the start delay or after release; those must not end an
  // effect that is not playing.
  if (state_ == State::None || state_ == State::Release) return;
  if (tag == sidEffectState) IsEffecting = true;
  if (tag == sidFinished) {
    IsFinished = true;
    System::RunTakenOnce(releaseListeners_);
  }
}

void FxObject::OnStateExited(const std::string& tag) {
  if (tag == sidEffectState) IsEffecting = false;
}

// By slot while the animator plays the controller the slots came from, by name after a swap.
void FxObject::SetParam(Param param, int32_t value) {
  Engine::Animator* a = animator.get();
  // The declared bits are worked out once in Awake, so after a controller swap they still describe
  // the first controller.
  if (a == nullptr || !Declares(param)) return;
  const size_t i = static_cast<size_t>(param);
  // A slot number means something only in the controller it came from; in another it could point
  // at a different parameter.
  if (a->runtimeAnimatorController() == slotsOf_) {
    a->SetIntegerSlot(slots_[i], value);
  } else {
    a->SetInteger(ParamName(i), value);
  }
}

void FxObject::SetTrigger(Param param) {
  Engine::Animator* a = animator.get();
  if (a == nullptr || !Declares(param)) return;
  const size_t i = static_cast<size_t>(param);
  if (a->runtimeAnimatorController() == slotsOf_) {
    a->SetTriggerSlot(slots_[i]);
  } else {
    a->SetTrigger(ParamName(i));
  }
}

void FxObject::ShowVisuals(bool shown) {
  if (Engine::GameObject* root = _context.get()) root->SetActive(shown);
  for (const auto& extra : activeObjects)
    if (Engine::GameObject* object = extra.get()) object->SetActive(shown);
}

void FxObject::AddReleaseListener(ReleaseListener listener) { releaseListeners_.push_back(std::move(listener)); }

Engine::Vector3 FxObject::CentreOffset(Vector2Int groupSize) {
  // The halves are integer divisions: a 3 by 2 group gives (1, -1), and a 1 by 3 group gives (0,
  // -1).
  if (groupSize.x <= 1 && groupSize.y <= 1) return {};
  return {static_cast<float>(groupSize.x / 2), -static_cast<float>(groupSize.y / 2), 0.0f};
}

void FxObject::Create(PowerMoveEffect& request, Engine::Vector3 gridOffset, Engine::Color colour) {
  param_ = &request;
  blockColor = colour;
  const PowerMoveEffectSetting* setting = SettingOf(&request);
  // The request's own end scale wins over the setting's, and with neither the effect keeps scale
  // 1. The z scale is 1 in each case.
  if (request.endScale) {
    endScale_ = {request.endScale->x, request.endScale->y, 1.0f};
  } else if (setting != nullptr) {
    endScale_ = {setting->endScaleX, setting->endScaleY, 1.0f};
  } else {
    endScale_ = Engine::Vector3::one();
  }
  startScale_ = Engine::Vector3::one();

  SetDelayTimer(request.delayTime);
  gameObject()->SetActive(true);
  postDelay_ = setting != nullptr ? setting->postDelay : 0.0f;

  const Engine::Vector3 startOffset = setting != nullptr ? setting->startOffSet.ToVector3() : Engine::Vector3{};
  const Engine::Vector3 endOffset = setting != nullptr ? setting->endOffSet.ToVector3() : Engine::Vector3{};
  // The centring is added to the start position only; the target below is worked out without it.
  const Engine::Vector3 centre = setting != nullptr && setting->autoCenter && request.tilePos
                                     ? CentreOffset(GroupSizeAt(*request.tilePos))
                                     : Engine::Vector3{};
  startPosition_ = gridOffset + Flat(request.GetPosition(request.eStartPos)) + startOffset + centre;
  startPosition_.z = 0.0f;
  targetPosition_ = gridOffset + Flat(request.GetPosition(request.eEndPos)) + endOffset;
  targetPosition_.z = 0.0f;
  transform()->SetLocalPosition(startPosition_);
  transform()->SetLocalScale(Engine::Vector3::one());
  timeElpased_ = 0.0f;

  const float during = setting != nullptr ? setting->duringTime : 0.0f;
  // The longer time wins: 0.3 in the setting and 0.5 in the request give 0.5. When both are zero
  // the totals are not written, so they must already be zero from Cleanup.
  if (during > 0.0f || request.travel > 0.0f) translationTimeTotal_ = translationTimeCurrent_ = std::max(during, request.travel);

  blockType = static_cast<int32_t>(request.blockType);
  // A request without a colour takes the base colour of its effect data, if it has data.
  const EColorType shown =
      request.colorType == EColorType::None && request.data ? request.data->BaseColorType : request.colorType;
  effectColor = static_cast<int32_t>(shown);
  effectType = request.data ? static_cast<int32_t>(request.data->id) : static_cast<int32_t>(request.type);
  // None holds the chain back until Activate; a state left from an earlier use would let it start
  // during the delay.
  state_ = State::None;

  // Kept between uses of the pooled object; a copy of the object finds its own.
  FxChainOperator* chain = chain_.get();
  if (chain == nullptr || chain->gameObject() != gameObject()) {
    chain = gameObject()->GetComponent<FxChainOperator>();
    if (chain == nullptr) chain = gameObject()->AddComponent<FxChainOperator>();
    chain_ = chain;
  }
  chain->Execute();

  startScale_ = transform()->localScale();
  // A step of zero time activates an effect without delay at once, so it does not wait for the
  // next update. Its start callback then runs before the created callback below.
  Step(0.0f);
  request.InvokeOnCreatedCallback(this);
}

void FxObject::SetDelayTimer(float time) {
  delayStartTime_ = std::max(time, 0.0f);
  // The timer is armed even for a delay of 0, because Step reaches Activate only through it.
  timerStarted_ = true;
}

void FxObject::AttachOn(Engine::Transform* target) {
  transform()->SetParent(target, false);
  transform()->SetLocalPosition({});
}

void FxObject::Update() {
  const float delta = Engine::Time::deltaTime();
  // The time is added before Step, so a Release made inside it compares against this frame's
  // total. It counts from Create, start delay included.
  timeElpased_ += delta;
  Step(delta);
}

void FxObject::Step(float delta) {
  // An object that no pool has claimed does not progress at all: it neither activates nor counts
  // down its delay.
  if (!objectPool) return;
  // Done means the travel is over, not that the effect is. After the post delay the animator gets
  // its Done trigger, and the object then waits in this state until Release is called.
  if (state_ == State::Done) {
    if (postDelay_ > 0.0f) postDelay_ -= delta;
    if (postDelay_ <= 0.0f) MarkDone();
    return;
  }
  if (timerStarted_) {
    delayStartTime_ -= delta;
    if (delayStartTime_ <= 0.0f) {
      // Activate sets the state to Active, so the change to Done for an effect without travel has
      // to come after it.
      Activate();
      timerStarted_ = false;
      // Nothing to travel or scale: the effect is done once shown, and its animator ends it.
      if (translationTimeTotal_ <= 0.0f) state_ = State::Done;
      const auto ease = TravelEase(param_);
      if (translationTimeTotal_ > 0.0f && ease != Tweening::Ease::Unset) {
        Engine::Ref<FxObject> self(this);
        Tweening::DOLocalMove(transform(), targetPosition_, translationTimeTotal_, travel_).SetEase(ease).OnComplete([self] {
          // Only an Active effect moves to Done; one that was finished or released during the
          // travel keeps its state.
          if (FxObject* fx = self.get(); fx != nullptr && fx->state_ == State::Active) fx->state_ = State::Done;
        });
      }
    }
  } else if (translationTimeCurrent_ > 0.0f) {
    translationTimeCurrent_ = std::max(0.0f, translationTimeCurrent_ - delta);
    // With a total of 0.5 and 0.2 left, t is 0.6, so a scale going from 1 to 2 stands at 1.6.
    const float t = std::clamp(1.0f - translationTimeCurrent_ / translationTimeTotal_, 0.0f, 1.0f);
    transform()->SetLocalScale(startScale_ + (endScale_ - startScale_) * t);
    // Without an ease there is no tween to report the end, so the countdown itself marks the
    // effect as done.
    const auto ease = TravelEase(param_);
    if (translationTimeCurrent_ <= 0.0f && ease == Tweening::Ease::Unset && state_ == State::Active)
      state_ = State::Done;
  }
  if (IsFinished && translationTimeCurrent_ <= 0.0f && state_ != State::Finish && state_ != State::Release) {
    state_ = State::Finish;
    translationTimeTotal_ = translationTimeCurrent_ = 0.0f;
    SetTrigger(Param::Wait);
  }
  // Tested apart from the block above, so an effect with no post delay is released in the same
  // step in which it became Finish.
  if (state_ == State::Finish) {
    if (postDelay_ <= 0.0f) {
      Release();
    } else {
      postDelay_ -= delta;
    }
  }
}

void FxObject::MarkDone() {
  // Step calls this on every frame spent in Done once the post delay is over; the flag keeps the
  // trigger to one per use.
  if (isDone_) return;
  isDone_ = true;
  translationTimeTotal_ = translationTimeCurrent_ = 0.0f;
  SetTrigger(Param::Done);
}

void FxObject::Activate() {
  ShowVisuals(true);
  Engine::Ref<FxObject> self(this);
  // The "finished" notice runs the release listeners, and this one turns that notice into the
  // effect's own release.
  AddReleaseListener([self] {
    if (FxObject* fx = self.get()) fx->Release();
  });
  SetParam(Param::EffectType, effectType);
  SetParam(Param::BlockType, blockType);
  SetParam(Param::Colour, effectColor);
  // Number is written only when the request has one; otherwise the 0 left by Cleanup stands.
  if (param_ != nullptr && param_->number) SetParam(Param::Number, *param_->number);
  // The trigger comes after the values, so a transition it starts already finds this effect's type
  // and colour.
  SetTrigger(Param::ResetEffect);
  if (const PowerMoveEffectSetting* setting = SettingOf(param_); setting && !setting->audioClipContainer.empty())
    if (MatchFXController* fx = MatchFXController::Instance()) fx->PlayAudio(setting->audioClipContainer.front(), 0.0f, setting->volume);
  // The state has to be Active before the start callback, since Release ignores an effect in None
  // and animator notices are dropped in it.
  state_ = State::Active;
  if (param_ != nullptr) param_->InvokeOnStartCallback();
}

void FxObject::Release() {
  const PowerMoveEffectSetting* setting = SettingOf(param_);
  const float actionTime = setting != nullptr ? setting->TotalActionTime() : 0.0f;
  if (timeElpased_ < actionTime) {
    // Hidden now; it goes back to its pool once its chain has had its time.
    if (state_ != State::Finish) {
      state_ = State::Finish;
      ShowVisuals(false);
    }
    // With 1.0 of action time and 0.4 elapsed, 0.6 is left. Step counts that down in Finish and
    // calls Release again, which then gets past this check.
    postDelay_ = actionTime - timeElpased_;
    return;
  }
  // A second call ends here, so the end callback runs once and the object is handed to its pool
  // once.
  if (state_ == State::Release || state_ == State::None) return;
  // Set before the end callback, so a callback that calls Release again returns at once.
  state_ = State::Release;
  if (param_ != nullptr) param_->InvokeOnEndCallback();
  if (objectPool) objectPool(*this);
}

float FxObject::GetPercentFinished() const {
  // During the start delay the answer is 0, whatever the animator is doing.
  if (timerStarted_ && delayStartTime_ > 0.0f) return 0.0f;
  if (translationTimeTotal_ > 0.0f && state_ == State::Active)
    return translationTimeCurrent_ / translationTimeTotal_;
  if (const Engine::Animator* a = animator.get(); a != nullptr && IsEffecting) {
    const float t = a->CurrentNormalizedTime(0);
    // Normalized time goes on past 1 when a state loops or is held, so 2.3 is reported as 1.
    return std::clamp(t, 0.0f, 1.0f);
  }
  if (IsFinished) return 1.0f;
  return state_ == State::Active ? 1.0f : 0.0f;
}

void FxObject::Cleanup() {
  ShowVisuals(false);
  // Activate shows only the root and the extra objects again, so a child hidden here stays hidden
  // until something else shows it.
  if (Engine::GameObject* root = _context.get())
    for (Engine::Transform* child : root->transform()->children()) child->gameObject()->SetActive(false);
  // Listeners that have not run are dropped without a call; kept, they would answer to the next
  // effect played on this object.
  releaseListeners_.clear();
  IsEffecting = IsFinished = isDone_ = false;
  // The travel total must go back to zero because Create writes only a positive one: an old 0.5
  // would give a next effect without travel a travel time.
  translationTimeTotal_ = translationTimeCurrent_ = postDelay_ = delayStartTime_ = 0.0f;
  timerStarted_ = false;
  // The integers go back to 0 so that a value such as Number does not show up in a next use that
  // sets none.
  for (Param param : {Param::EffectType, Param::BlockType, Param::Colour, Param::Number}) SetParam(param, 0);
  param_ = nullptr;
  state_ = State::None;
}

}  // namespace Harrowind::TQV::MatchThree
