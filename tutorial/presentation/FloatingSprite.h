#pragma once
// The pointing finger of a tutorial step: the hand made from its picture template that loops along
// the step's points, turned, scaled and animated (tap, double tap, swipe) as the step says. The
// last travel time is the way back to the first point.
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/Cloneable.h"
#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Vector3.h"
#include "tutorial/data/TutorialData.h"

namespace Harrowind::TQV {

class FloatingSprite : public Engine::Cloneable<FloatingSprite, Engine::MonoBehaviour> {
 public:
  // Set in the scene: the template of the finger picture.
  std::string fingerTemplate;

  Engine::Ref<Engine::GameObject> finger;
  Engine::Vector3 originalFingerScale = Engine::Vector3::one();
  std::vector<Engine::Vector3> positions;
  std::vector<float> travelTimeToNextPosition;
  int32_t initPositionIndex = 0;
  float currentTime = 0.0f;

  void UpdateWithTutorialData(const TutorialData::Data* step);
  void Stop();


 protected:
  void Update() override;
  void OnDestroy() override { Stop(); }

 private:
  void Place(const Engine::Vector3& at);
};

}  // namespace Harrowind::TQV
