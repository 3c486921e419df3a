#pragma once
// The nodes and scene component on the action-node bus: a publisher node sends an Execute or
// Completed message when it runs; a dispatcher listens from its start until its object goes and
// runs its chunks whose type and key match.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "foundation/actions/VarTargetNodes.h"
#include "platform/engine/Cloneable.h"
#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"
#include "ui/framework/actions/ActionNodeEvent.h"

namespace Harrowind::TQV {

class ActionNodeEventPublisher : public ActionBehaviour::ActionNodeVarTarget {
 public:
  ActionNodeEvent::eType action = ActionNodeEvent::eType::None;
  std::string key;

  std::unique_ptr<Engine::Component> Clone() const override {
    return std::make_unique<ActionNodeEventPublisher>(*this);
  }

 protected:
  ActionBehaviour::ActionState OnUpdate() override;
};

// The publisher under the name the templates use for it.
class MessageBrokerAction : public Engine::Cloneable<MessageBrokerAction, ActionNodeEventPublisher> {
 public:
};

class ActionNodeEventDispatcher : public Engine::MonoBehaviour {
 public:
  struct Chunk {
    ActionNodeEvent::eType type = ActionNodeEvent::eType::None;
    std::string key;
    Engine::Ref<ActionBehaviour::BaseNode> node;
  };

  std::vector<Chunk> list;
  std::function<void(const ActionNodeEvent::Execute&)> onExecute;
  std::function<void(const ActionNodeEvent::Completed&)> onCompleted;

  std::unique_ptr<Engine::Component> Clone() const override {
    return std::make_unique<ActionNodeEventDispatcher>(*this);
  }
  void RemapReferences(const Engine::CloneMap& map) override;

  void OnExecute(const ActionNodeEvent::Execute& message);
  void OnCompleted(const ActionNodeEvent::Completed& message);

 protected:
  void Start() override;
};

}  // namespace Harrowind::TQV
