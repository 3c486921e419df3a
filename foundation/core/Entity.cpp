/*
 * Stores the transition table and carries out the switch between states. An unknown event is
 * recorded but leaves the current state in place.
 */
#include "foundation/core/Entity.h"

#include "platform/engine/Debug.h"
#include "platform/system/Exceptions.h"

namespace Harrowind::Utilities {

void StateTransitionTable::SetState(const std::string& evt, std::shared_ptr<IState> state) {
  // A failed emplace leaves the table as it was, so the first state is kept when this throws.
  if (!table.emplace(evt, std::move(state)).second)
    throw System::ArgumentException("An item with the same key has already been added. Key: " + evt);
}

std::shared_ptr<IState> StateTransitionTable::GetState(const std::string& evt) const {
  const auto it = table.find(evt);
  return it == table.end() ? nullptr : it->second;
}

void Entity::SetEvent(std::optional<std::string> value) {
  if (value) {
    Engine::Debug::Log("FSM Event:" + *value);
    currentEvent = value;
    auto found = transitionTable.GetState(*value);
    if (!found) return;
    // During Exit the entity still reports the old state, during Enter already the new one.
    // Repeating an event exits and re-enters its state.
    if (currentState_) currentState_->Exit(*this);
    currentState_ = std::move(found);
    currentState_->Enter(*this);
    return;
  }
  // Cleared first, so Exit sees no event.
  currentEvent.reset();
  // Leaving without a state has nothing to leave.
  if (currentState_) currentState_->Exit(*this);
  currentState_.reset();
}

void Entity::UpdateState() {
  if (currentState_) currentState_->Execute(*this);
}

}  // namespace Harrowind::Utilities
