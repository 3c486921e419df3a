#include "foundation/actions/BehaviourActions.h"

namespace ActionBehaviour {
namespace {

template <typename T>
void SetAllEnabled(const std::vector<Engine::Ref<T>>& targets, bool enabled) {
  for (const auto& entry : targets) {
    if (T* component = entry.get()) component->SetEnabled(enabled);
  }
}

}  // namespace

void EnableBehaviour::Work() { SetAllEnabled(targets, true); }
void DisableBehaviour::Work() { SetAllEnabled(targets, false); }
void EnableActionBehaviour::Work() { SetAllEnabled(targets, true); }
void DisableActionBehaviour::Work() { SetAllEnabled(targets, false); }

void ToggleInteractable::Toggle() {
  for (const auto& entry : Selectables) {
    Engine::Selectable* control = entry.get();
    if (control == nullptr) continue;
    control->SetInteractable(force ? value : !control->interactable());
  }
}

}  // namespace ActionBehaviour
