#pragma once
// The two world points of the level scene tied to the act stage: where a boss is hit and where
// its damage shows. Once a stage is loaded they ride its hit markers; without markers they stay
// where the scene placed them.
#include <cstdint>
#include <memory>

#include "foundation/core/SingletonMono.h"
#include "platform/engine/Cloneable.h"
#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Routine.h"
#include "platform/engine/Vector2.h"

namespace Harrowind::TQV::MatchThree {

class MatchThreeBoard;

// A marker placed in stage templates.
class TransformInfo : public Engine::Cloneable<TransformInfo, Engine::MonoBehaviour> {
 public:
  enum class TransformId : int32_t { None = 0, hitTargetPoint = 1, hitDamagePoint = 2 };
  TransformId id = TransformId::None;
  float range = 0.0f;
};

class MatchThreeHUD : public Engine::Cloneable<MatchThreeHUD, Utilities::SingletonMono<MatchThreeHUD>> {
 public:
  Engine::Ref<Engine::GameObject> TargetBossPos;
  Engine::Ref<Engine::GameObject> DamageBossPos;


  Engine::Vector2 TargetBossPosition() const;
  Engine::Vector2 DamagaBossPosition() const;
  void OnUpdatedRaningbowBombCharge(float /*rate*/) {}

 protected:
  void Start() override;
  void OnDestroy() override;

 private:
  Engine::Routine Anchor();
  void HearCharge(MatchThreeBoard* board);

  Engine::Ref<MatchThreeBoard> chargeBoard_;
  uint64_t chargeToken_ = 0;
};

}  // namespace Harrowind::TQV::MatchThree
