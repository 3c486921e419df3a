#pragma once
// One entry of the popup manager's schedule: a popup class waiting for an idle world map, with
// its priority (lower shows first), arguments, client callback and show condition.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "session/hub/ArgBundle.h"

namespace UISystem {

class UIBasePopup;

class ScheduledPopUp {
 public:
  // The pause before each scheduled popup opens, in seconds of game time.
  static constexpr float DEFAULT_DELAY_IN_MSEC = 0.2f;

  std::string panel;  // full class name
  int32_t priority = 0;
  std::shared_ptr<ArgBundle> argBundle;
  std::function<void(UIBasePopup*)> clientCallback;
  std::function<bool()> canShow;  // empty: always

  // Creates an empty bundle on first use and keeps it.
  std::shared_ptr<ArgBundle> GetArgBundle() {
    if (!argBundle) argBundle = std::make_shared<ArgBundle>();
    return argBundle;
  }
};

}  // namespace UISystem
