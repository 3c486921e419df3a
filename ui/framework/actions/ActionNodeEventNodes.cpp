/*
 * Links nodes through the shared bus: a publisher's update sends a message, and each started
 * dispatcher compares it with its list and invokes the matching nodes. Delivery happens inside
 * Publish, so those nodes are invoked before the publisher's OnUpdate returns.
 */
#include "ui/framework/actions/ActionNodeEventNodes.h"

#include "platform/engine/GameObject.h"

namespace Harrowind::TQV {

using ActionBehaviour::ActionState;

ActionState ActionNodeEventPublisher::OnUpdate() {
  const ActionState result = ActionNode::OnUpdate();
  // Running passes as well as Success, so an update that finds the node Running sends its message
  // again.
  if (result != ActionState::Success && result != ActionState::Running) return result;
  if (action == ActionNodeEvent::eType::Execute) {
    ActionNodeEvent::Broker().Publish(ActionNodeEvent::Execute{key, this});
  } else if (action == ActionNodeEvent::eType::Completed) {
    ActionNodeEvent::Broker().Publish(ActionNodeEvent::Completed{this});
  }
  return result;
}

void ActionNodeEventDispatcher::RemapReferences(const Engine::CloneMap& map) {
  for (Chunk& chunk : list) map.Remap(chunk.node);
}

void ActionNodeEventDispatcher::Start() {
  ActionNodeEvent& bus = ActionNodeEvent::Broker();
  // Receive throws on a disposed bus, so a dispatcher that starts after disposal stays without
  // subscriptions.
  if (bus.isDisposed()) return;
  // The lambdas hold a bare this. AddTo ends the subscriptions together with the game object, so
  // they are not called after it has gone.
  bus.Receive<ActionNodeEvent::Execute>()
      .Subscribe([this](const ActionNodeEvent::Execute& m) { OnExecute(m); })
      .AddTo(gameObject());
  bus.Receive<ActionNodeEvent::Completed>()
      .Subscribe([this](const ActionNodeEvent::Completed& m) { OnCompleted(m); })
      .AddTo(gameObject());
}

void ActionNodeEventDispatcher::OnExecute(const ActionNodeEvent::Execute& message) {
  if (onExecute) onExecute(message);
  const auto chunks = list;  // a node may change the list
  for (const Chunk& chunk : chunks) {
    if (chunk.type == ActionNodeEvent::eType::Execute && chunk.key == message.key && chunk.node) {
      chunk.node->ExecuteInvoke();
    }
  }
}

void ActionNodeEventDispatcher::OnCompleted(const ActionNodeEvent::Completed& message) {
  if (onCompleted) onCompleted(message);
  // A null or non-publisher sender casts to null: onCompleted has heard the message, but no node
  // runs.
  const auto* sender = dynamic_cast<const ActionNodeEventPublisher*>(message.param);
  if (sender == nullptr) return;
  // Copied because an invoked node may change or destroy the sender during the loop.
  const std::string senderKey = sender->key;
  const auto chunks = list;
  for (const Chunk& chunk : chunks) {
    if (chunk.type == ActionNodeEvent::eType::Completed && chunk.key == senderKey && chunk.node) {
      chunk.node->ExecuteInvoke();
    }
  }
}

}  // namespace Harrowind::TQV
