#pragma once
// The node model of the action graph: small scripted behaviours (show these objects, wait, play
// that animation, load a scene) placed as components and wired to each other in scenes and
// templates. A node runs by being executed; one that needs more frames answers Running and is
// driven on by the flow node above it.
//
// Execute(reset): a disabled node answers Fail and does nothing; with `reset` the OnReset hook
// runs first; then OnUpdate does the work, its answer becomes the state, Success calls the
// success callbacks (every time), OnPostUpdate runs, and the answer is returned.
// `Fail` and `Error` stick until the node is Reset or its state is set.
#include <functional>
#include <memory>
#include <typeindex>
#include <typeinfo>
#include <vector>

#include "foundation/actions/ActionState.h"
#include "foundation/actions/NodeCallback.h"
#include "platform/engine/CloneMap.h"
#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"

namespace ActionBehaviour {

// Points every reference of an array at its copy when a template tree is copied.
template <typename T>
void RemapAll(const Engine::CloneMap& map, std::vector<Engine::Ref<T>>& refs) {
  for (auto& ref : refs) map.Remap(ref);
}

// What nodes and variables answer to type queries.
class IBaseNode {
 public:
  virtual ~IBaseNode() = default;
  virtual IBaseNode* agent() = 0;
  virtual std::type_index agentType() const = 0;
};

class BaseNode : public Engine::MonoBehaviour, public IBaseNode {
 public:
  IBaseNode* agent() override { return this; }
  std::type_index agentType() const override { return typeid(*this); }

  // Runs the node once (see above). Not overridden by any node kind.
  virtual ActionState Execute(bool reset);

  ActionState state() const { return _curr_state; }
  ActionState previousState() const { return _prev_state; }
  // The state setter: on a real change the old state becomes the previous one and
  // onChangedState hears (new, previous); an equal value changes nothing.
  void SetState(ActionState value);

  // Executes with reset: how other code starts a graph.
  void ExecuteInvoke() { Execute(true); }
  // When the node is already Success and `isReset` is false, calls `callback` at once without
  // executing. Otherwise registers `callback` once (dropping an earlier registration of it) and
  // executes with reset; it stays registered and hears later completions too.
  void ExecuteThen(const NodeCallback& callback, bool isReset);

  void AddListener(const NodeCallback& callback);
  // Removes the last registration of this callback.
  void RemoveListener(const NodeCallback& callback);
  void SetListener(const NodeCallback& callback);
  void RemoveAllListener();
  // Calls the success callbacks with the node's current state.
  void OnSuccess();

  // State and previous state back to None without notice, then the OnReset hook.
  void Reset();

  // A disabled node answers Fail to every execution. Set on every node when the application quits.
  bool isDisabled = false;
  std::function<void(ActionState, ActionState)> onChangedState;

 protected:
  BaseNode() = default;
  BaseNode(const BaseNode& other);

  virtual void OnReset() {}
  virtual void OnPostUpdate() {}
  // The node's work; here the current state, or Success when it is None.
  virtual ActionState OnUpdate();

  void OnApplicationQuit() override { isDisabled = true; }

 private:
  std::vector<NodeCallback> onSuccessCallback;
  ActionState _curr_state = ActionState::None;
  ActionState _prev_state = ActionState::None;
};

}  // namespace ActionBehaviour
