#pragma once
// Leaf actions that switch components: enable or disable components (node components too: that
// starts and stops their starters and callbacks, but a disabled node still executes when a graph
// reaches it; it is not isDisabled), and set or flip the interactable flag of UI controls.
#include <memory>
#include <vector>

#include "foundation/actions/InstantAction.h"
#include "platform/engine/Cloneable.h"
#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"
#include "platform/engine/ui/Selectable.h"

namespace ActionBehaviour {

class EnableBehaviour : public Engine::Cloneable<EnableBehaviour, InstantAction> {
 public:

  std::vector<Engine::Ref<Engine::Component>> targets;
  void RemapReferences(const Engine::CloneMap& map) override { RemapAll(map, targets); }

 protected:
  void Work() override;
};

class DisableBehaviour : public Engine::Cloneable<DisableBehaviour, InstantAction> {
 public:

  std::vector<Engine::Ref<Engine::Component>> targets;
  void RemapReferences(const Engine::CloneMap& map) override { RemapAll(map, targets); }

 protected:
  void Work() override;
};

class EnableActionBehaviour : public Engine::Cloneable<EnableActionBehaviour, InstantAction> {
 public:

  std::vector<Engine::Ref<ActionNode>> targets;
  void RemapReferences(const Engine::CloneMap& map) override { RemapAll(map, targets); }

 protected:
  void Work() override;
};

class DisableActionBehaviour : public Engine::Cloneable<DisableActionBehaviour, InstantAction> {
 public:

  std::vector<Engine::Ref<ActionNode>> targets;
  void RemapReferences(const Engine::CloneMap& map) override { RemapAll(map, targets); }

 protected:
  void Work() override;
};

class ToggleInteractable : public Engine::Cloneable<ToggleInteractable, InstantAction> {
 public:

  std::vector<Engine::Ref<Engine::Selectable>> Selectables;
  void RemapReferences(const Engine::CloneMap& map) override { RemapAll(map, Selectables); }
  bool force = false;
  bool value = false;

  // Each control's flag becomes `value` when `force` is set, else the opposite of its own.
  void Toggle();

 protected:
  void Work() override { Toggle(); }
};

}  // namespace ActionBehaviour
