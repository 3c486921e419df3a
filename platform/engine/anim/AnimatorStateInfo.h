#pragma once
// What an animator layer is playing: the state's names and hashes, its play position and length.
#include <cstdint>
#include <string>

namespace Engine {

struct AnimatorStateInfo {
  std::string name;       // the state's short name; empty when the layer plays nothing
  std::string layerName;  // "Base Layer" for the first layer unless the controller names it
  std::string tag;
  int32_t shortNameHash = 0;
  int32_t fullPathHash = 0;  // hash of "<layer>.<state>"
  int32_t tagHash = 0;
  // Whole loops plus the fraction of the current one; keeps growing past 1 on a clip that does
  // not loop.
  float normalizedTime = 0.0f;
  float length = 0.0f;  // seconds of the state's clip at speed 1
  float speed = 1.0f;
  float speedMultiplier = 1.0f;
  bool loop = false;

  // The short name, the "<layer>.<state>" path, or their hashes.
  bool IsName(const std::string& stateName) const;
  bool IsTag(const std::string& stateTag) const { return !tag.empty() && tag == stateTag; }
  int32_t nameHash() const { return fullPathHash; }
};

}  // namespace Engine
