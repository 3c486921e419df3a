#pragma once
// The tutorial sheet: one row per tutorial step, with the event that starts it, its completion,
// what it spawns, its actions and the step that follows.
#include <cstdint>
#include <string>
#include <vector>

#include "platform/system/Record.h"

namespace Harrowind::TQV {

struct Tutorials {
  // Shared rows: readers get the store's own objects.
  struct Data {
    std::string uid;
    std::string _event;
    std::string event_target;
    std::string completion;
    std::vector<std::string> spawn;
    std::vector<std::string> actions;
    std::string next;
    int32_t delay = 0;
    std::vector<std::string> exculded_platforms;

    static constexpr auto Schema = System::Record<Data>(
        System::Field("uid", &Data::uid), System::Field("_event", &Data::_event),
        System::Field("event_target", &Data::event_target), System::Field("completion", &Data::completion),
        System::Field("spawn", &Data::spawn), System::Field("actions", &Data::actions),
        System::Field("next", &Data::next), System::Field("delay", &Data::delay),
        System::Field("exculded_platforms", &Data::exculded_platforms));
  };
};

}  // namespace Harrowind::TQV
