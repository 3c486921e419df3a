#pragma once
// An event-driven state holder: setting an event looks its state up in the transition table and
// switches to it (exit of the old state, enter of the new). Events are named by text.
#include <map>
#include <memory>
#include <optional>
#include <string>

namespace Harrowind::Utilities {

class Entity;

class IState {
 public:
  virtual ~IState() = default;
  virtual void Enter(Entity& entity) = 0;
  virtual void Execute(Entity& entity) = 0;
  virtual void Exit(Entity& entity) = 0;
};

class StateTransitionTable {
 public:
  // Adding an event that is in the table already is refused with an argument error.
  void SetState(const std::string& evt, std::shared_ptr<IState> state);
  // The state for the event, or nothing.
  std::shared_ptr<IState> GetState(const std::string& evt) const;

 private:
  std::map<std::string, std::shared_ptr<IState>> table;
};

class Entity {
 public:
  virtual ~Entity() = default;

  const std::shared_ptr<IState>& currentState() const { return currentState_; }
  void SetCurrentState(std::shared_ptr<IState> state) { currentState_ = std::move(state); }

  const std::optional<std::string>& Event() const { return currentEvent; }
  // Records the event and switches to its state, when the table has one; nothing clears the
  // event and leaves the current state.
  void SetEvent(std::optional<std::string> value);

  void UpdateState();

 protected:
  StateTransitionTable transitionTable;

 private:
  std::shared_ptr<IState> currentState_;
  std::optional<std::string> currentEvent;
};

}  // namespace Harrowind::Utilities
