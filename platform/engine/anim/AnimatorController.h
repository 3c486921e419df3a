#pragma once
// Animator controller data: parameters, clips (length, loop, keyed properties, events) and layers
// of states with transitions. Read from data/Animators/<name>.json:
//
//   { "parameters": [ {"name": "Open", "type": "Trigger"}, {"name": "Index", "type": "Int", "default": 0} ],
//     "clips": { "PopupOpen": { "length": 0.3, "loop": false,
//         "curves": [ {"path": "Content", "property": "scale", "keys": [[0, 0.5], [0.3, 1]]} ],
//         "sprites": [ {"path": "Icon", "keys": [[0, "star_off"], [0.2, "star_on"]]} ],
//         "events": [ {"time": 0.3, "function": "OnOpened", "string": "", "int": 0, "float": 0} ] } },
//     "layers": [ { "name": "Base Layer", "default": "Idle",
//         "states": [ {"name": "Idle"}, {"name": "Open", "clip": "PopupOpen", "speed": 1, "tag": "Open",
//                      "behaviours": [ {"type": "SomeRegisteredType"} ]} ],
//         "transitions": [
//           {"from": "Idle", "to": "Open", "conditions": [ {"parameter": "Open", "mode": "If"} ]},
//           {"from": "Open", "to": "Idle", "hasExitTime": true, "exitTime": 1},
//           {"from": "Any State", "to": "Idle", "conditions": [ {"parameter": "Index", "mode": "Equals", "threshold": 3} ]} ] } ] }
//
// Parameter types: Float, Int, Bool, Trigger. Condition modes: If, IfNot (bool or trigger),
// Greater, Less (float or int), Equals, NotEqual (int). Curve properties: "scale" (x and y),
// "scaleX", "scaleY", "rotation" (degrees), "offsetX", "offsetY" (added to the object's position
// when the animator first touched it), "alpha", "active" (shown when the value is 0.5 or more).
// Paths are "/"-separated child names below the animator's object ("" is the object itself).
// Keys are [time, value] (straight lines between them) or [time, value, inTangent, outTangent].
// A state without a clip lasts one second.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/engine/AnimationCurve.h"
#include "platform/engine/anim/AnimationEvent.h"

namespace Engine {

enum class AnimatorControllerParameterType { Float = 1, Int = 3, Bool = 4, Trigger = 9 };

struct AnimatorControllerParameter {
  std::string name;
  AnimatorControllerParameterType type = AnimatorControllerParameterType::Float;
  float defaultFloat = 0.0f;
  int32_t defaultInt = 0;
  bool defaultBool = false;
  int32_t nameHash() const;
};

enum class AnimatorConditionMode { If = 1, IfNot = 2, Greater = 3, Less = 4, Equals = 6, NotEqual = 7 };

struct AnimatorCondition {
  std::string parameter;
  AnimatorConditionMode mode = AnimatorConditionMode::If;
  float threshold = 0.0f;
};

// What a curve's keys write. Clips read from a file carry it; a curve built in code may leave it
// ByName, and then its property text is read at every sample.
enum class ClipProperty : uint8_t { ByName, None, Scale, ScaleX, ScaleY, Rotation, OffsetX, OffsetY, Alpha, Active };
ClipProperty ClipPropertyNamed(const std::string& property);  // None for an unknown name

struct AnimationClipCurve {
  std::string path;
  std::string property;
  AnimationCurve curve;
  ClipProperty kind = ClipProperty::ByName;
};

struct AnimationClipSpriteKey {
  float time = 0.0f;
  std::string sprite;
};

struct AnimationClipSpriteTrack {
  std::string path;
  std::vector<AnimationClipSpriteKey> keys;  // sorted by time
};

struct AnimationClipData {
  std::string name;
  float length = 1.0f;
  bool loop = false;
  std::vector<AnimationClipCurve> curves;
  std::vector<AnimationClipSpriteTrack> sprites;
  std::vector<AnimationEvent> events;  // sorted by time
};

struct AnimatorTransition {
  int32_t destination = -1;  // state index in the layer
  std::vector<AnimatorCondition> conditions;
  bool hasExitTime = false;
  float exitTime = 1.0f;  // normalised
  float offset = 0.0f;    // normalised start in the destination
  bool canTransitionToSelf = true;  // any-state transitions only
};

struct AnimatorState {
  std::string name;
  std::string tag;
  int32_t clip = -1;  // index in the controller's clips, -1 for none
  float speed = 1.0f;
  std::string speedParameter;  // a float parameter multiplying the speed, when set
  std::vector<AnimatorTransition> transitions;
  std::vector<nlohmann::json> behaviours;
};

struct AnimatorControllerLayer {
  std::string name = "Base Layer";
  int32_t defaultState = 0;
  std::vector<AnimatorState> states;
  std::vector<AnimatorTransition> anyStateTransitions;
  int32_t FindState(const std::string& stateName) const;  // -1 when none
};

class AnimatorController {
 public:
  std::string name;
  std::vector<AnimatorControllerParameter> parameters;
  std::vector<AnimationClipData> clips;
  std::vector<AnimatorControllerLayer> layers;

  const AnimationClipData* FindClip(const std::string& clipName) const;

  // Throws std::invalid_argument with a readable reason for malformed data.
  static std::shared_ptr<const AnimatorController> FromJson(const nlohmann::json& json, const std::string& name);
  // data/Animators/<name>.json, cached per run; null (with a logged error) when missing or malformed.
  static std::shared_ptr<const AnimatorController> Load(const std::string& name);
};

// The animator's name hash (FNV-1a of the UTF-8 text, as a signed 32-bit number).
int32_t AnimatorStringToHash(const std::string& text);

}  // namespace Engine
