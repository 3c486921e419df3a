#pragma once
// The states of an action-graph node, as every node kind reports them.
#include <cstdint>

namespace ActionBehaviour {

enum class ActionState : int32_t {
  None = 0,     // not run since the last reset
  Success = 1,  // finished well
  Fail = 2,     // finished badly; also the answer of a disabled node
  Running = 3,  // under way; finishes in a later frame
  Error = -1,   // set up wrongly (a missing or self-referring node, a missing name or target)
};

}  // namespace ActionBehaviour
