#pragma once
// The concrete variables: a decimal number, 2D and 3D vectors, a scene object, and a text with
// typed views (asInt, asLong, asFloat, asBool) read through the tolerant conversions of Convert.
#include <cstdint>
#include <memory>
#include <string>

#include "foundation/actions/BaseVar.h"
#include "platform/engine/Cloneable.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Vector2.h"
#include "platform/engine/Vector3.h"

namespace ActionBehaviour {

class FloatVar : public Engine::Cloneable<FloatVar, StrcutVar<float>> {
 public:
};

class Vector2Var : public Engine::Cloneable<Vector2Var, StrcutVar<Engine::Vector2>> {
 public:
};

class Vector3Var : public Engine::Cloneable<Vector3Var, StrcutVar<Engine::Vector3>> {
 public:
};

class GameObjectVar : public Engine::Cloneable<GameObjectVar, NullableVar<Engine::Ref<Engine::GameObject>>> {
 public:

  void RemapReferences(const Engine::CloneMap& map) override { map.Remap(Value); }
};

class StringVar : public Engine::Cloneable<StringVar, NullableVar<std::string>> {
 public:

  const std::string& asString() const { return Value; }
  void SetAsString(const std::string& value) { Value = value; }
  int32_t asInt() const;
  void SetAsInt(int32_t value);
  int64_t asLong() const;
  void SetAsLong(int64_t value);
  float asFloat() const;
  void SetAsFloat(float value);
  // A truth word (any letter case) gives its value; any other text whether its whole number is
  // above 0. Written as "1" or "0".
  bool asBool() const;
  void SetAsBool(bool value) { Value = value ? "1" : "0"; }
};

}  // namespace ActionBehaviour
