#include "matchthree/play/ActStageManager.h"

#include <algorithm>

#include "platform/engine/Debug.h"
#include "platform/system/Format.h"

namespace Harrowind::TQV::MatchThree {

void ActStageManager::StartAct(int32_t index, ActStageType type, const Loaded& callback) {
  const std::vector<std::string>& stages = type == ActStageType::Event ? eventContainer : stageContainer;
  currentStage_.clear();
  if (stages.empty() || index < 0) {
    // A stage that cannot be found must not keep the level waiting.
    Engine::Debug::LogWarning(System::Format("[ActStage] no stage {0} of type {1}: the level goes on without one", index,
                                             static_cast<int32_t>(type)));
    if (callback) callback(false, nullptr);
    return;
  }
  const auto at = static_cast<size_t>(std::min<int32_t>(index, static_cast<int32_t>(stages.size()) - 1));
  currentStage_ = stages[at];
  Engine::Debug::Log(System::Format("[ActStage] StartAct {0}", currentStage_));
  // The stage content itself is not built yet: there is nothing to place.
  if (callback) callback(false, nullptr);
}

void ActStageManager::SetStage(int32_t stageNumber, int32_t maximum, const std::vector<int32_t>& steps) {
  Engine::Debug::Log(System::Format("[ActStage] SetStage {0}/{1} ({2} small wins)", stageNumber, maximum,
                                    static_cast<int32_t>(steps.size())));
}

void ActStageManager::TriggerActive(TriggerAction action) {
  Engine::Debug::Log(System::Format("[ActStage] TriggerActive {0}", static_cast<int32_t>(action)));
}

int32_t ActStageManager::GetIndex(ActStageType type, const std::string& label) const {
  const std::vector<std::string>& stages = type == ActStageType::Event ? eventContainer : stageContainer;
  const auto it = std::find(stages.begin(), stages.end(), label);
  return it == stages.end() ? -1 : static_cast<int32_t>(it - stages.begin());
}

}  // namespace Harrowind::TQV::MatchThree
