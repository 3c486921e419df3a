#pragma once
// A component whose states are node objects (the board, the bees, the homing bombs). Advance
// switches nodes (leave, enter, then the change listener); a request made while a switch runs is
// queued and runs right after it, in the order made. The current node runs each frame in Update.
//
// An exception out of a leave or enter step or the change listener is logged and passed on to the
// caller of Advance; the machine then takes requests again at once (requests queued during the
// failed switch wait for the next switch that completes).
#include <deque>
#include <exception>
#include <functional>
#include <map>
#include <memory>
#include <typeinfo>
#include <utility>
#include <vector>

#include "foundation/core/FiniteStateNode.h"
#include "platform/engine/Component.h"
#include "platform/engine/Debug.h"
#include "platform/system/Format.h"

namespace Harrowind::Utilities {

template <typename T>
class FiniteStateMachineMono : public Engine::MonoBehaviour {
 public:
  using Node = FiniteStateNode<T>;

  T Current{};
  T Previous{};
  std::function<void(T)> ChangeListener;

  // The registered nodes in registration order.
  std::vector<Node*> StateAll() const {
    std::vector<Node*> all;
    all.reserve(order_.size());
    for (const auto& node : order_) all.push_back(node.get());
    return all;
  }
  size_t StateCount() const { return order_.size(); }

  // A second node for the same state is refused; the first stays.
  bool Register(std::shared_ptr<Node> stateNode) {
    if (!stateNode) return false;
    if (states.contains(stateNode->State)) {
      Engine::Debug::LogError(System::Format("Duplicated key !! : {0}", stateNode->State), this);
      return false;
    }
    states.emplace(stateNode->State, stateNode);
    order_.push_back(std::move(stateNode));
    return true;
  }

  // True when this call ran the switch; false when it was queued or the state has no node.
  bool Advance(T newState) {
    if (inTransaction) {
      queue.push_back(newState);
      return false;
    }
    const auto found = states.find(newState);
    if (found == states.end()) {
      Engine::Debug::LogWarning(System::Format("not found key !! : {0}", newState), this);
      return false;
    }
    inTransaction = true;
    try {
      if (currNode) currNode->OnLeave();
      currNode = nullptr;
      Previous = Current;
      Current = newState;
      currNode = found->second;
      currNode->OnEnter();
      if (ChangeListener) ChangeListener(Current);
    } catch (const std::exception& e) {
      inTransaction = false;
      Engine::Debug::LogException(e, this);
      throw;
    } catch (...) {
      inTransaction = false;
      throw;
    }
    inTransaction = false;
    if (!queue.empty()) {
      const T next = queue.front();
      queue.pop_front();
      Advance(next);
    }
    return true;
  }

  // Starts as if coming from `prev`: its node becomes current without its enter step.
  void Initial(T curr, T prev) {
    const auto found = states.find(prev);
    if (found != states.end()) {
      Previous = prev;
      currNode = found->second;
    }
    Advance(curr);
  }

  Node* GetState(T state) const {
    const auto found = states.find(state);
    return found == states.end() ? nullptr : found->second.get();
  }

  // The first node whose run-time class is exactly N.
  template <typename N>
  N* Find() const {
    for (const auto& node : order_) {
      if (typeid(*node) == typeid(N)) return static_cast<N*>(node.get());
    }
    return nullptr;
  }

  void ResetAll() {
    for (const auto& node : order_) node->OnReset();
  }

  Node* CurrentNode() const { return currNode.get(); }
  bool InTransaction() const { return inTransaction; }

 protected:
  // Runs the current node; a derived Update calls this when the node should run.
  void Update() override {
    if (currNode) currNode->OnUpdate();
  }

 private:
  std::map<T, std::shared_ptr<Node>> states;
  std::vector<std::shared_ptr<Node>> order_;
  std::shared_ptr<Node> currNode;
  std::deque<T> queue;
  bool inTransaction = false;
};

}  // namespace Harrowind::Utilities
