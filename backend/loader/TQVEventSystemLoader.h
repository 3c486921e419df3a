#pragma once
// The start-up step of the live events: once the tuning tables are loaded it initialises the
// event manager, loads the events' and the leaderboard's save data (from the login's user data
// when the session still holds it, else by a user-data request), applies the schedule, and for a
// player far enough on fetches the spell-book leaderboard.
#include <exception>
#include <functional>
#include <optional>

#include "backend/loader/BaseSystemInitializer.h"
#include "platform/engine/Routine.h"

class TQVEventSystemLoader : public BaseSystemInitializer {
 public:
  bool Initalize() override;
  void Completed() override;

  void GetEventeData(std::function<void(bool)> onComplete);

 private:
  Engine::Routine LoadEventData();
  void OnEventData();
  void Fail(const std::exception& e);

  std::optional<bool> loaded_;
};
