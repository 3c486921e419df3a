#pragma once
// Runs an effect's chain of steps on its effect object, once per frame from the object's
// activation: each step lasts its length, a run of steps of length 0 happens in one frame, and a
// step with a length starts in the frame after the step before it ended.
#include <cstdint>

#include "foundation/actions/BaseNode.h"
#include "matchthree/board/views/MatchThreeTile.h"
#include "matchthree/board/views/TileController.h"
#include "matchthree/play/effects/FxObject.h"
#include "platform/engine/Cloneable.h"
#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"
#include "tuning/sheets/ChainActionChunk.h"
#include "tuning/sheets/ParticleEffects.h"

namespace Harrowind::TQV::MatchThree {

class FxChainOperator : public Engine::Cloneable<FxChainOperator, Engine::MonoBehaviour> {
 public:
  using State = FxObject::State;

  // ---- set in the template
  // The tile look whose default material a spawned tile view takes; the level's look when none.
  std::shared_ptr<MatchThreeTile> tileSetting;
  // Run by an ExecuteAction step.
  Engine::Ref<ActionBehaviour::BaseNode> actionNode;
  // The view a SpawnTile step took from the tile pools; released with the effect.
  Engine::Ref<TileController> tile;


  // Waits for the effect object's activation, then runs the chain.
  void Execute();
  // Moves the chain on by the frame time; the component's update calls it.
  void Advance(float delta);

  State state() const { return State_; }
  int32_t currIdx() const { return currIdx_; }

 protected:
  void Awake() override;
  void Update() override;

 private:
  void Initialise();
  void SetupStep(int32_t index);
  // Runs the step's command; each command starts once per step.
  void Handle(const ChainActionChunk& step);
  // Marks the current step started; false when it already was.
  bool Starts();
  void SpawnTile();
  Engine::Vector3 ValueOf(const ChainActionChunk& step) const;

  Engine::Ref<FxObject> fxObject;
  std::shared_ptr<const ParticleEffects::Data> data;
  int32_t currIdx_ = 0;
  int32_t TotalIdx = 0;
  float timeElpased = 0.0f;
  float timeExpired = 0.0f;
  ChainActionChunk currChunk;
  State State_ = State::None;
  State SubState = State::None;
  bool running_ = false;
};

}  // namespace Harrowind::TQV::MatchThree
