#pragma once
// A plain state machine whose behaviour hangs on its transitions: for each allowed pair (from, to)
// the owner registers enter, execute and exit callbacks and optionally a routine; every transition
// that was not registered is refused. The end-of-level finale and the auto-player derive from it.
// A transition's exit callback runs when the machine leaves the state that transition entered.
#include <functional>
#include <unordered_map>
#include <optional>

#include "foundation/core/StateTransition.h"
#include "platform/engine/Component.h"
#include "platform/engine/Debug.h"
#include "platform/engine/Routine.h"
#include "platform/system/Format.h"

namespace Harrowind::Utilities {

using Callback = std::function<void()>;

template <typename T>
class FiniteStateMachine {
 public:
  // Makes a fresh run of a transition's routine each time it is called.
  using Enumerable = std::function<Engine::Routine()>;

  virtual ~FiniteStateMachine() = default;

  void Initialize(T state) {
    mState = state;
    mPrevState = state;
  }

  // Registers init -> end; a pair that is registered already keeps its first callbacks and gives
  // nothing back.
  std::optional<StateTransition<T>> AddTransition(T init, T end, Callback _callback_excute,
                                                  Callback _callback_enter = {}, Callback _callback_exit = {},
                                                  Enumerable _routine = {}) {
    const StateTransition<T> key(init, end);
    if (mTransExcute.contains(key)) {
      Engine::Debug::LogError(System::Format("[FSM] Transition: {0} - {1} exists already.", init, end));
      return std::nullopt;
    }
    mTransExit.emplace(key, std::move(_callback_exit));
    mTransExcute.emplace(key, std::move(_callback_excute));
    mTransEnter.emplace(key, std::move(_callback_enter));
    mTransEnumerator.emplace(key, std::move(_routine));
    return key;
  }

  bool hasTransition(T init, T end) const { return mTransExcute.contains(StateTransition<T>(init, end)); }

  bool IsNextConfirm(T nextState) const { return !mbLocked && hasTransition(mState, nextState); }

  // Follows the registered edge from the current state; a request from inside a callback runs at
  // once, nested in the transition that made it.
  bool Advance(T nextState) {
    if (mbLocked) return false;
    const StateTransition<T> next(mState, nextState);
    if (!mTransExcute.contains(next)) {
      Engine::Debug::LogError(System::Format("[FSM] Cannot advance from {0}  to {1} state", mState, nextState));
      return false;
    }
    _DoCallback(mTransExit, StateTransition<T>(mPrevState, mState));
    currTransExcute_ = next;
    mPrevState = mState;
    mState = nextState;
    const auto routine = mTransEnumerator.find(next);
    currTransEnumerator = routine == mTransEnumerator.end() ? Enumerable{} : routine->second;
    _DoCallback(mTransEnter, next);
    return true;
  }

  // Runs the execute callback of the transition by which the current state was entered.
  void Update() {
    if (currTransExcute_) _DoCallback(mTransExcute, *currTransExcute_);
  }

  // Starts the current transition's routine on `owner`, when it has one.
  void DoCororutine(Engine::Component& owner) {
    if (currTransEnumerator) owner.StartRoutine(currTransEnumerator());
  }
  // A fresh run of the current transition's routine; there must be one.
  Engine::Routine routine() const { return currTransEnumerator(); }
  bool HasRoutine() const { return static_cast<bool>(currTransEnumerator); }

  void Lock() { mbLocked = true; }
  // Unfreezes the machine and goes back to the state it came from, when that edge is registered.
  void Unlock() {
    mbLocked = false;
    Advance(mPrevState);
  }

  T GetState() const { return mState; }
  T GetPrevState() const { return mPrevState; }
  const std::optional<StateTransition<T>>& currTransExcute() const { return currTransExcute_; }
  void SetCurrTransExcute(std::optional<StateTransition<T>> value) { currTransExcute_ = value; }

  using CallbackMap = std::unordered_map<StateTransition<T>, Callback>;
  static void _DoCallback(const CallbackMap& map, const StateTransition<T>& transition) {
    const auto it = map.find(transition);
    if (it != map.end() && it->second) it->second();
  }

 protected:
  T mState{};
  T mPrevState{};
  Enumerable currTransEnumerator;
  bool mbLocked = false;
  CallbackMap mTransExit;
  CallbackMap mTransExcute;
  CallbackMap mTransEnter;
  std::unordered_map<StateTransition<T>, Enumerable> mTransEnumerator;

 private:
  std::optional<StateTransition<T>> currTransExcute_;
};

}  // namespace Harrowind::Utilities
