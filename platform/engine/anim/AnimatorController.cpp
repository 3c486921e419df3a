/*
 * Turns the JSON description of an animator controller into an immutable object that callers
 * share, and answers lookups by name in it. Load finds the file for a name, parses it, hands the
 * JSON to FromJson and caches the result until the runtime's reset handlers run. FromJson reads
 * parameters, then clips, then layers, and the order matters because later parts are checked
 * against earlier ones and refer to states and clips by index. The small readers raise bad input
 * through Fail, which Load turns into a logged error and a null result.
 */
#include "platform/engine/anim/AnimatorController.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <stdexcept>

#include "platform/engine/Application.h"
#include "platform/engine/Debug.h"
#include "platform/engine/Runtime.h"

namespace Engine {

// FNV-1a over the bytes of the text: xor first, then multiply. The work is done in uint32_t
// because unsigned overflow wraps by definition, and the bytes are taken as unsigned char so that
// those above 127 are not sign-extended. The final cast means that hashes are often negative, so a
// negative hash is no error mark.
int32_t AnimatorStringToHash(const std::string& text) {
  uint32_t hash = 2166136261u;
  for (const unsigned char c : text) {
    hash ^= c;
    hash *= 16777619u;
  }
  return static_cast<int32_t>(hash);
}

int32_t AnimatorControllerParameter::nameHash() const { return AnimatorStringToHash(name); }

// Exact, case-sensitive search. The result is a position in `states`, so it holds only while their
// order stays as it is; -1 means no such state, which the readers below test with `< 0`.
int32_t AnimatorControllerLayer::FindState(const std::string& stateName) const {
  for (size_t i = 0; i < states.size(); ++i) {
    if (states[i].name == stateName) return static_cast<int32_t>(i);
  }
  return -1;
}

// The pointer leads into `clips` itself, so it lives no longer than the controller and is null
// when no clip has the name.
const AnimationClipData* AnimatorController::FindClip(const std::string& clipName) const {
  for (const auto& clip : clips) {
    if (clip.name == clipName) return &clip;
  }
  return nullptr;
}

// None is the answer for an unknown name, and ReadClip rejects the clip on it, so a misspelt
// property stops the load instead of being dropped.
ClipProperty ClipPropertyNamed(const std::string& property) {
  static const std::pair<const char*, ClipProperty> known[] = {
      {"scale", ClipProperty::Scale},       {"scaleX", ClipProperty::ScaleX},   {"scaleY", ClipProperty::ScaleY},
      {"rotation", ClipProperty::Rotation}, {"offsetX", ClipProperty::OffsetX}, {"offsetY", ClipProperty::OffsetY},
      {"alpha", ClipProperty::Alpha},       {"active", ClipProperty::Active}};
  for (const auto& [name, kind] : known)
    if (property == name) return kind;
  return ClipProperty::None;
}

namespace {

using Json = nlohmann::json;

// The exception type matters: Load catches std::invalid_argument and nothing else, while direct
// callers of FromJson get the exception themselves. Being [[noreturn]], it can end functions such
// as ParameterType without a return after it.
[[noreturn]] void Fail(const std::string& reason) { throw std::invalid_argument(reason); }

// The fallback stands in for an absent key only; a key that is present with another type, null
// included, fails. On a value that is not an object, find gives end(), so the value reads as if
// the key were absent.
float NumberOr(const Json& object, const char* key, float fallback) {
  const auto it = object.find(key);
  if (it == object.end()) return fallback;
  if (!it->is_number()) Fail(std::string("\"") + key + "\" must be a number");
  return it->get<float>();
}

std::string TextOr(const Json& object, const char* key, const std::string& fallback = {}) {
  const auto it = object.find(key);
  if (it == object.end()) return fallback;
  if (!it->is_string()) Fail(std::string("\"") + key + "\" must be a text");
  return it->get<std::string>();
}

bool FlagOr(const Json& object, const char* key, bool fallback) {
  const auto it = object.find(key);
  if (it == object.end()) return fallback;
  if (!it->is_boolean()) Fail(std::string("\"") + key + "\" must be true or false");
  return it->get<bool>();
}

// Returns a reference, either into `object` or to the static empty list, so callers can loop over
// it without a copy. `object` must outlive the loop.
const Json& ArrayOrEmpty(const Json& object, const char* key) {
  static const Json empty = Json::array();
  const auto it = object.find(key);
  if (it == object.end()) return empty;
  if (!it->is_array()) Fail(std::string("\"") + key + "\" must be a list");
  return *it;
}

AnimatorControllerParameterType ParameterType(const std::string& text) {
  if (text == "Float") return AnimatorControllerParameterType::Float;
  if (text == "Int") return AnimatorControllerParameterType::Int;
  if (text == "Bool") return AnimatorControllerParameterType::Bool;
  if (text == "Trigger") return AnimatorControllerParameterType::Trigger;
  Fail("unknown parameter type \"" + text + "\"");
}

AnimatorConditionMode ConditionMode(const std::string& text) {
  if (text == "If") return AnimatorConditionMode::If;
  if (text == "IfNot") return AnimatorConditionMode::IfNot;
  if (text == "Greater") return AnimatorConditionMode::Greater;
  if (text == "Less") return AnimatorConditionMode::Less;
  if (text == "Equals") return AnimatorConditionMode::Equals;
  if (text == "NotEqual") return AnimatorConditionMode::NotEqual;
  Fail("unknown condition mode \"" + text + "\"");
}

// Straight lines between [time, value] keys unless tangents are given.
AnimationCurve ReadCurve(const Json& keys) {
  std::vector<Keyframe> frames;
  // One key with tangents turns off the straight-line slopes for the whole curve; its keys without
  // tangents then keep what the Keyframe constructor gave them.
  bool explicitTangents = false;
  for (const auto& key : keys) {
    if (!key.is_array() || key.size() < 2 || !key[0].is_number() || !key[1].is_number())
      Fail("a curve key must be [time, value]");
    Keyframe frame(key[0].get<float>(), key[1].get<float>());
    if (key.size() >= 4 && key[2].is_number() && key[3].is_number()) {
      frame.inTangent = key[2].get<float>();
      frame.outTangent = key[3].get<float>();
      explicitTangents = true;
    }
    frames.push_back(frame);
  }
  // Slopes are taken between neighbours, so the keys must be in time order first. The stable sort
  // keeps keys of equal time in file order, which allows a step in the curve.
  std::stable_sort(frames.begin(), frames.end(), [](const Keyframe& a, const Keyframe& b) { return a.time < b.time; });
  if (!explicitTangents) {
    for (size_t i = 0; i + 1 < frames.size(); ++i) {
      const float dt = frames[i + 1].time - frames[i].time;
      // Keys [0, 1] and [0.5, 2] give (2 - 1) / 0.5 = 2, stored as the out tangent of the first
      // and the in tangent of the second. Keys at the same time get slope 0, which avoids a
      // division by zero.
      const float slope = dt > 0.0f ? (frames[i + 1].value - frames[i].value) / dt : 0.0f;
      frames[i].outTangent = slope;
      frames[i + 1].inTangent = slope;
    }
  }
  return AnimationCurve(std::move(frames));
}

// Builds one clip, with its sprite keys and events sorted by time; a stable sort leaves entries of
// equal time in file order. A length of zero is accepted, a negative one is not.
AnimationClipData ReadClip(const std::string& clipName, const Json& json) {
  if (!json.is_object()) Fail("clip \"" + clipName + "\" must be an object");
  AnimationClipData clip;
  clip.name = clipName;
  clip.length = NumberOr(json, "length", 1.0f);
  if (clip.length < 0.0f) Fail("clip \"" + clipName + "\" has a negative length");
  clip.loop = FlagOr(json, "loop", false);
  for (const auto& entry : ArrayOrEmpty(json, "curves")) {
    AnimationClipCurve curve;
    curve.path = TextOr(entry, "path");
    curve.property = TextOr(entry, "property");
    // The property text is resolved to its kind once here and both are kept in the curve.
    curve.kind = ClipPropertyNamed(curve.property);
    if (curve.kind == ClipProperty::None) Fail("clip \"" + clipName + "\" animates unknown property \"" + curve.property + "\"");
    curve.curve = ReadCurve(ArrayOrEmpty(entry, "keys"));
    clip.curves.push_back(std::move(curve));
  }
  for (const auto& entry : ArrayOrEmpty(json, "sprites")) {
    AnimationClipSpriteTrack track;
    track.path = TextOr(entry, "path");
    for (const auto& key : ArrayOrEmpty(entry, "keys")) {
      if (!key.is_array() || key.size() < 2 || !key[0].is_number() || !key[1].is_string())
        Fail("a sprite key must be [time, \"sprite\"]");
      track.keys.push_back({key[0].get<float>(), key[1].get<std::string>()});
    }
    std::stable_sort(track.keys.begin(), track.keys.end(), [](const auto& a, const auto& b) { return a.time < b.time; });
    clip.sprites.push_back(std::move(track));
  }
  for (const auto& entry : ArrayOrEmpty(json, "events")) {
    AnimationEvent event;
    event.time = NumberOr(entry, "time", 0.0f);
    event.functionName = TextOr(entry, "function");
    if (event.functionName.empty()) Fail("an event of clip \"" + clipName + "\" has no function");
    event.stringParameter = TextOr(entry, "string");
    event.intParameter = static_cast<int>(NumberOr(entry, "int", 0.0f));
    event.floatParameter = NumberOr(entry, "float", 0.0f);
    clip.events.push_back(std::move(event));
  }
  std::stable_sort(clip.events.begin(), clip.events.end(), [](const auto& a, const auto& b) { return a.time < b.time; });
  return clip;
}

// The layer must already hold its full list of states and the controller its parameters, since the
// destination becomes an index and each condition's parameter must exist by name. A condition
// without a mode counts as "If".
AnimatorTransition ReadTransition(const Json& json, const AnimatorControllerLayer& layer, const AnimatorController& controller) {
  AnimatorTransition transition;
  const std::string to = TextOr(json, "to");
  transition.destination = layer.FindState(to);
  if (transition.destination < 0) Fail("transition to unknown state \"" + to + "\"");
  for (const auto& entry : ArrayOrEmpty(json, "conditions")) {
    AnimatorCondition condition;
    condition.parameter = TextOr(entry, "parameter");
    const bool known = std::any_of(controller.parameters.begin(), controller.parameters.end(),
                                   [&](const auto& p) { return p.name == condition.parameter; });
    if (!known) Fail("condition on unknown parameter \"" + condition.parameter + "\"");
    condition.mode = ConditionMode(TextOr(entry, "mode", "If"));
    condition.threshold = NumberOr(entry, "threshold", 0.0f);
    transition.conditions.push_back(std::move(condition));
  }
  transition.hasExitTime = FlagOr(json, "hasExitTime", false);
  transition.exitTime = NumberOr(json, "exitTime", 1.0f);
  transition.offset = NumberOr(json, "offset", 0.0f);
  transition.canTransitionToSelf = FlagOr(json, "canTransitionToSelf", true);
  return transition;
}

}  // namespace

// Builds the controller or throws; on a throw the half-built object is released with its
// shared_ptr, so no caller sees it.
std::shared_ptr<const AnimatorController> AnimatorController::FromJson(const nlohmann::json& json, const std::string& name) {
  if (!json.is_object()) Fail("the controller must be a JSON object");
  auto controller = std::make_shared<AnimatorController>();
  controller->name = name;

  for (const auto& entry : ArrayOrEmpty(json, "parameters")) {
    AnimatorControllerParameter parameter;
    parameter.name = TextOr(entry, "name");
    if (parameter.name.empty()) Fail("a parameter has no name");
    parameter.type = ParameterType(TextOr(entry, "type", "Float"));
    if (const auto it = entry.find("default"); it != entry.end()) {
      // A flag sets the bool default alone, while a number sets all three: 2.7 gives float 2.7,
      // int 2 and true. The int goes through double, which holds every int32_t exactly where float
      // does not.
      if (it->is_boolean()) {
        parameter.defaultBool = it->get<bool>();
      } else if (it->is_number()) {
        parameter.defaultFloat = it->get<float>();
        parameter.defaultInt = static_cast<int32_t>(it->get<double>());
        parameter.defaultBool = it->get<double>() != 0.0;
      } else {
        Fail("the default of \"" + parameter.name + "\" must be a number or a flag");
      }
    }
    controller->parameters.push_back(std::move(parameter));
  }

  // Clips come before layers because states store a position in this list. items() walks the
  // object in key order, so that position follows the clip names and not their order in the file.
  if (const auto it = json.find("clips"); it != json.end()) {
    if (!it->is_object()) Fail("\"clips\" must be an object of clips by name");
    for (const auto& [clipName, clipJson] : it->items()) controller->clips.push_back(ReadClip(clipName, clipJson));
  }

  for (const auto& layerJson : ArrayOrEmpty(json, "layers")) {
    AnimatorControllerLayer layer;
    // The first layer without a name becomes "Base Layer", later ones "Layer".
    layer.name = TextOr(layerJson, "name", controller->layers.empty() ? "Base Layer" : "Layer");
    for (const auto& stateJson : ArrayOrEmpty(layerJson, "states")) {
      AnimatorState state;
      state.name = TextOr(stateJson, "name");
      if (state.name.empty()) Fail("a state of layer \"" + layer.name + "\" has no name");
      // Names must be unique within a layer, because transitions and the default state refer to
      // states by name and FindState stops at the first match.
      if (layer.FindState(state.name) >= 0) Fail("state \"" + state.name + "\" appears twice");
      state.tag = TextOr(stateJson, "tag");
      state.speed = NumberOr(stateJson, "speed", 1.0f);
      state.speedParameter = TextOr(stateJson, "speedParameter");
      const std::string clip = TextOr(stateJson, "clip");
      if (!clip.empty()) {
        for (size_t i = 0; i < controller->clips.size(); ++i) {
          if (controller->clips[i].name == clip) state.clip = static_cast<int32_t>(i);
        }
        if (state.clip < 0) Fail("state \"" + state.name + "\" plays unknown clip \"" + clip + "\"");
      }
      for (const auto& behaviour : ArrayOrEmpty(stateJson, "behaviours")) state.behaviours.push_back(behaviour);
      layer.states.push_back(std::move(state));
    }
    // This check has to precede the next line, where front() on an empty list would be undefined.
    // It also gives every layer a default state to start in: the named one, or else the first.
    if (layer.states.empty()) Fail("layer \"" + layer.name + "\" has no state");
    const std::string defaultState = TextOr(layerJson, "default", layer.states.front().name);
    layer.defaultState = layer.FindState(defaultState);
    if (layer.defaultState < 0) Fail("unknown default state \"" + defaultState + "\"");

    // Transitions are read after the layer's states, so one may lead to a state listed further
    // down. Within each list they keep their file order.
    for (const auto& transitionJson : ArrayOrEmpty(layerJson, "transitions")) {
      const std::string from = TextOr(transitionJson, "from");
      AnimatorTransition transition = ReadTransition(transitionJson, layer, *controller);
      // "Any State" is a reserved source name: such a transition goes to the layer's own list and
      // is never looked up among the states.
      if (from == "Any State") {
        layer.anyStateTransitions.push_back(std::move(transition));
        continue;
      }
      const int32_t source = layer.FindState(from);
      if (source < 0) Fail("transition from unknown state \"" + from + "\"");
      layer.states[static_cast<size_t>(source)].transitions.push_back(std::move(transition));
    }
    controller->layers.push_back(std::move(layer));
  }
  if (controller->layers.empty()) Fail("the controller has no layer");
  return controller;
}

// Callers asking for the same name share one controller. Only successes are cached, so a name that
// failed is read, and its error logged, again on the next call.
std::shared_ptr<const AnimatorController> AnimatorController::Load(const std::string& name) {
  static std::map<std::string, std::shared_ptr<const AnimatorController>> cache;
  // The static initialiser registers the reset handler once, on the first call. Clearing the cache
  // drops just its own references; controllers still held elsewhere live on, and the next Load
  // reads the file anew.
  static const bool hooked = [] {
    Runtime::AddResetHandler([] { cache.clear(); });
    return true;
  }();
  (void)hooked;
  if (const auto it = cache.find(name); it != cache.end()) return it->second;

  // Joining an absolute path with `/` would discard the data folder on the left, so such names are
  // refused before the path is built. The test for ".." is a plain text search and also refuses a
  // name like "a..b"; subfolders such as "a/b" pass.
  if (name.empty() || name.find("..") != std::string::npos || std::filesystem::path(name).is_absolute()) {
    Debug::LogError("Animator controller name refused: " + name);
    return nullptr;
  }
  const std::filesystem::path path = std::filesystem::path(Application::dataPath()) / "Animators" / (name + ".json");
  std::ifstream in(path);
  if (!in) {
    Debug::LogError("Animator controller not found: " + path.string());
    return nullptr;
  }
  // With exceptions switched off by the last argument, a syntax error comes back as a discarded
  // value, which is tested next.
  const auto json = nlohmann::json::parse(in, nullptr, false);
  if (json.is_discarded()) {
    Debug::LogError("Animator controller is not valid JSON: " + path.string());
    return nullptr;
  }
  try {
    auto controller = FromJson(json, name);
    // Stored only once FromJson has returned, so the cache never holds a partly read controller.
    cache.emplace(name, controller);
    return controller;
  } catch (const std::invalid_argument& e) {
    Debug::LogError("Animator controller " + name + ": " + e.what());
    return nullptr;
  }
}

}  // namespace Engine
