#pragma once
// The row of step markers the climbs' popups show: a banner for an event of N steps holds N - 1
// markers. Passed steps are ticked, the step being played is marked next, later ones stay open;
// on the last step none is marked next.
#include <cstdint>
#include <memory>
#include <vector>

#include "platform/engine/Cloneable.h"
#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"

namespace Harrowind::TQV {

class TrophyRoomStep : public Engine::Cloneable<TrophyRoomStep, Engine::MonoBehaviour> {
 public:
  Engine::Ref<Engine::GameObject> checkedImg;
  Engine::Ref<Engine::GameObject> uncheckedImg;
  Engine::Ref<Engine::GameObject> chestImage;  // may be absent
  Engine::Ref<Engine::GameObject> NextImage;   // may be absent

  void RemapReferences(const Engine::CloneMap& map) override;

  void StepInComplete();
  void StepComplete();
  void NextStep();
};

class TrophyRoomStepsBanner : public Engine::Cloneable<TrophyRoomStepsBanner, Engine::MonoBehaviour> {
 public:
  std::vector<Engine::Ref<TrophyRoomStep>> stepItems;

  void RemapReferences(const Engine::CloneMap& map) override;

  // Marks the items for the shown step s of m: s to m - 2 open, 0 to s - 2 ticked, s - 1 next
  // while s < m. Items beyond m - 2 keep their design.
  void ShowSteps(int32_t stepDisplayNum, int32_t maxStep);

 private:
  TrophyRoomStep* Item(int32_t index) const;
};

}  // namespace Harrowind::TQV
