/*
 * Plays the timed steps of an effect's setting on the object that carries it. Execute only arms a
 * run; Update holds it back until the FxObject beside it leaves State::None, then Initialise loads
 * the steps and Advance walks through them. Two running times decide the current step: the time
 * elapsed since the chain began and the summed length of the steps set up so far. SubState belongs
 * to the current step and keeps Handle, which is called again on later frames of the same step,
 * from repeating its command.
 */
#include "matchthree/play/effects/FxChainOperator.h"

#include "matchthree/board/blocks/PowerMoveEffect.h"
#include "matchthree/board/blocks/MatchBlockHelper.h"
#include "matchthree/board/views/TilePoolManager.h"
#include "matchthree/play/MatchFXController.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "platform/tween/Shortcuts.h"
#include "platform/tween/Tween.h"

namespace Harrowind::TQV::MatchThree {

void FxChainOperator::Awake() { fxObject = gameObject()->GetComponent<FxObject>(); }

bool FxChainOperator::Starts() {
  if (SubState != State::None) return false;
  SubState = State::Active;
  return true;
}

void FxChainOperator::Handle(const ChainActionChunk& step) {
  switch (step.cmd) {
    case EChainCommands::Move:
    case EChainCommands::MoveTo:
      if (!Starts()) return;
      Tweening::DOLocalMove(transform(), ValueOf(step), step.duringTime)
          .SetEase(static_cast<Tweening::Ease>(step.ease))
          .OnComplete([self = Engine::Ref<FxChainOperator>(this)] {
            // The tween may complete after this component is gone, so it goes through a Ref and
            // not through a raw this.
            if (FxChainOperator* chain = self.get()) chain->SubState = State::Done;
          });
      return;
    case EChainCommands::ScaleTo:
      if (!Starts()) return;
      Tweening::DOScale(transform(), ValueOf(step), step.duringTime).SetEase(static_cast<Tweening::Ease>(step.ease));
      return;
    case EChainCommands::SpawnEffect: {
      if (!Starts()) return;
      MatchFXController* fx = MatchFXController::Instance();
      const FxObject* object = fxObject.get();
      const PowerMoveEffect* request = object != nullptr ? object->param() : nullptr;
      // The step already counts as started, so with no controller or request it is passed over,
      // not tried again next frame.
      if (fx == nullptr || request == nullptr) return;
      const TileCoordinate cell = request->paramPos.value_or(request->tilePos.value_or(TileCoordinate(0, 0)));
      fx->AddParticleEffect(step.valueEffectId, cell, 0.0f);
      return;
    }
    case EChainCommands::SFX:
      if (!Starts()) return;
      if (MatchFXController* fx = MatchFXController::Instance()) fx->PlayAudio(step.Id, 0.0f, 1.0f);
      return;
    case EChainCommands::SpawnTile:
      if (Starts()) SpawnTile();
      return;
    case EChainCommands::Dissolve:
      // Nothing is run here; the step is marked as started and takes up its time.
      Starts();
      return;
    case EChainCommands::ExecuteAction:
      if (!Starts()) return;
      if (ActionBehaviour::BaseNode* node = actionNode.get()) node->ExecuteInvoke();
      return;
    case EChainCommands::Info:
    case EChainCommands::Sleep:
      return;
  }
}

void FxChainOperator::SpawnTile() {
  const FxObject* object = fxObject.get();
  const PowerMoveEffect* request = object != nullptr ? object->param() : nullptr;
  TilePoolManager* pools = TilePoolManager::Instance();
  if (request == nullptr || pools == nullptr) return;
  // A request can only have come from a non-null object, so object needs no check of its own here.
  const EBlockType type = static_cast<EBlockType>(object->blockType);
  TileController* view = pools->Request(type);
  if (view == nullptr) return;
  Engine::GameObject* context = object->_context.get();
  view->Initilize(context != nullptr ? context->transform() : transform(), type);
  view->SetPiece(type, request->colorType, request->number.value_or(0));
  // A trigger stays set until a transition uses it, so leftovers from the view's last use are
  // dropped before ResetBlock is set.
  view->ResetTrigger("Destroy");
  view->ResetTrigger("Idle");
  view->SetTrigger("ResetBlock");
  view->UpdateLayerSortOrder(gameObject()->layer, MatchBlockHelper::GetSortOrder(MatchBlockHelper::FindSortOrder(type)));
  const std::string material = tileSetting ? tileSetting->DefaultMat : MatchThreeTile().DefaultMat;
  view->UpdateMaterial(material, "", std::nullopt);
  tile = view;
  // The view goes back to its pool with the effect.
  view->AddReleaseListener([self = Engine::Ref<FxChainOperator>(this)](TileController* released) {
    // Only the view still held is forgotten; a notice from an earlier view must not clear a newer
    // one.
    if (FxChainOperator* chain = self.get(); chain != nullptr && chain->tile.get() == released) chain->tile = nullptr;
  });
}

void FxChainOperator::Execute() {
  // The last run's tile view goes back to its pool before this run starts.
  if (TileController* view = tile.get()) view->ReleaseForce();
  tile = nullptr;
  State_ = State::None;
  running_ = true;
}

void FxChainOperator::Update() {
  if (!running_) return;
  const FxObject* object = fxObject.get();
  // FxObject stays in None through its start delay, so the delay uses up none of the chain's time.
  if (object == nullptr || object->CurrState() == State::None) return;
  if (State_ == State::None) Initialise();
  if (running_) Advance(Engine::Time::deltaTime());
}

void FxChainOperator::Initialise() {
  State_ = State::Active;
  const PowerMoveEffect* request = fxObject.get() != nullptr ? fxObject->param() : nullptr;
  // The shared pointer keeps the steps alive for the whole run, even after the effect object has
  // let go of its request.
  data = request != nullptr ? request->data : nullptr;
  currIdx_ = 0;
  TotalIdx = 0;
  timeElpased = timeExpired = 0.0f;
  // Without steps the run ends here, and Update's second look at running_ then skips Advance.
  if (!data || !data->setting || data->setting->actions.empty()) {
    running_ = false;
    return;
  }
  TotalIdx = static_cast<int32_t>(data->setting->actions.size());
  SetupStep(0);
  if (currChunk.duringTime == 0.0f) Handle(currChunk);
}

void FxChainOperator::SetupStep(int32_t index) {
  if (index >= TotalIdx) return;
  currIdx_ = index;
  currChunk = data->setting->actions[static_cast<size_t>(index)];
  SubState = State::None;
  // The end time adds up over the chain: steps of 0.5 and 0.3 end at 0.5 and 0.8, both measured
  // from the chain's start.
  timeExpired += currChunk.duringTime;
}

void FxChainOperator::Advance(float delta) {
  if (TotalIdx == 0) return;
  timeElpased += delta;
  // With lengths 0, 0.5, 0 and frames of 0.1, Initialise runs the first step and this loop sets up
  // the second in the same frame. The second starts on the next frame, at 0.2, and once the time
  // reaches 0.5 the loop runs the third and ends the chain.
  while (true) {
    if (timeElpased < timeExpired) {
      Handle(currChunk);
      return;
    }
    if (currIdx_ + 1 >= TotalIdx) {
      running_ = false;
      return;
    }
    SetupStep(currIdx_ + 1);
    if (currChunk.duringTime != 0.0f) return;
    Handle(currChunk);
  }
}

// Handle asks for this once, as the step starts, so a relative value is taken from where the
// object stands then: at (1, 2) with a given (0, 1), ValueWithLocal yields (1, 3).
Engine::Vector3 FxChainOperator::ValueOf(const ChainActionChunk& step) const {
  switch (step.eValue) {
    case EParams::ValueGiven: return step.valuePos.ToVector3();
    case EParams::ValueObject: return transform()->localPosition();
    case EParams::ValueTarget: return fxObject.get() != nullptr ? fxObject->targetPosition() : Engine::Vector3{};
    case EParams::ValueWithLocal: return transform()->localPosition() + step.valuePos.ToVector3();
  }
  return {};
}

}  // namespace Harrowind::TQV::MatchThree
