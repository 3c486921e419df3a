#pragma once
// Variables of the action graph: small components that each hold one value that several nodes
// read and write (a number, a vector, a scene object, a text). BaseVar is their common base;
// NullableVar holds a reference-like value and StrcutVar a plain value.
#include <typeindex>
#include <typeinfo>
#include <utility>

#include "foundation/actions/BaseNode.h"
#include "platform/engine/Component.h"

namespace ActionBehaviour {

class BaseVar : public Engine::MonoBehaviour, public IBaseNode {
 public:
  IBaseNode* agent() override { return this; }
  std::type_index agentType() const override { return typeid(*this); }
};

template <typename T>
class NullableVar : public BaseVar {
 public:
  T Value{};
  std::type_index agentType() const override { return typeid(T); }
  void SetValue(T value) { Value = std::move(value); }
};

template <typename T>
class StrcutVar : public BaseVar {
 public:
  T Value{};
  std::type_index agentType() const override { return typeid(T); }
  void SetValue(T value) { Value = value; }
};

}  // namespace ActionBehaviour
