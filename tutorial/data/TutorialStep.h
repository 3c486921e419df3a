#pragma once
// The step executor's hold on the current step: its record and what it lifted above the veil.
#include <map>
#include <string>
#include <vector>

#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"
#include "tutorial/data/TutorialData.h"

namespace Harrowind::TQV {

class TutorialStep {
 public:
  const TutorialData::Data* data = nullptr;
  std::vector<std::string> highLightsHidden;
  std::vector<Engine::Ref<Engine::GameObject>> highLights;
  std::map<Engine::GameObject*, Engine::Ref<Engine::GameObject>> clonedGameObjects;

  void Set(const TutorialData::Data* record) {
    Clear();
    data = record;
  }
  void Clear() {
    data = nullptr;
    highLightsHidden.clear();
    highLights.clear();
    clonedGameObjects.clear();
  }
  bool IsAlternative() const { return data != nullptr && data->filter == "alternative"; }
};

}  // namespace Harrowind::TQV
