/*
 * Matches a state by its short name or layer path; an empty state matches nothing.
 */
#include "platform/engine/anim/AnimatorStateInfo.h"

#include "platform/engine/anim/AnimatorController.h"

namespace Engine {

bool AnimatorStateInfo::IsName(const std::string& stateName) const {
  if (name.empty()) return false;
  return stateName == name || stateName == layerName + "." + name;
}

}  // namespace Engine
