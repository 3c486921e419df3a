// The animator's parameters: typed reads and writes by name.
#include <bit>
#include <cstdint>
#include <string>

#include "platform/engine/Debug.h"
#include "platform/engine/anim/Animator.h"

namespace Engine {

namespace {
// Gives the type's text for the mismatch warning.
const char* TypeName(AnimatorControllerParameterType type) {
  switch (type) {
    case AnimatorControllerParameterType::Float: return "Float";
    case AnimatorControllerParameterType::Int: return "Int";
    case AnimatorControllerParameterType::Bool: return "Bool";
    case AnimatorControllerParameterType::Trigger: return "Trigger";
  }
  // Reached only by a value outside the four enumerators, such as one cast from an integer.
  return "?";
}
}  // namespace

// Turns the name into a slot of values_ and hands out a pointer only when the stored type is the
// one asked for, so a setter never writes the field of another type. An unknown name or a mismatch
// warns under the caller's operation name and gives null. The pointer leads into values_, so use
// it at once and don't keep it.
Animator::ParameterValue* Animator::FindParameter(const std::string& name, AnimatorControllerParameterType type,
                                                  const char* operation) {
  const auto it = index_->parameterIndex.find(name);
  if (it == index_->parameterIndex.end()) {
    Debug::LogWarning("Animator." + std::string(operation) + ": parameter '" + name + "' does not exist.");
    return nullptr;
  }
  ParameterValue& value = values_[static_cast<size_t>(it->second)];
  if (value.type != type) {
    WarnWrongType(name, value, operation);
    return nullptr;
  }
  return &value;
}

// The same typed lookup without the name search. A slot out of range, including the -1 that
// ParameterSlot gives for an unknown name, is ignored without a warning; a wrong type still warns.
Animator::ParameterValue* Animator::FindParameter(int32_t slot, AnimatorControllerParameterType type,
                                                  const char* operation) {
  if (slot < 0 || static_cast<size_t>(slot) >= values_.size()) return nullptr;
  ParameterValue& value = values_[static_cast<size_t>(slot)];
  if (value.type != type) {
    // A slot carries no name, so the index is searched backwards for one; only a mismatch pays for
    // this walk.
    for (const auto& [name, index] : index_->parameterIndex)
      if (index == slot) WarnWrongType(name, value, operation);
    return nullptr;
  }
  return &value;
}

void Animator::WarnWrongType(const std::string& name, const ParameterValue& value, const char* operation) const {
  Debug::LogWarning("Animator." + std::string(operation) + ": parameter '" + name + "' is a " + TypeName(value.type) +
                    ".");
}

// Lets a caller look a name up once and then use the slot setters. The slot is a position in
// values_, so it holds only for the index it was read from.
int32_t Animator::ParameterSlot(const std::string& name) const {
  const auto it = index_->parameterIndex.find(name);
  return it == index_->parameterIndex.end() ? -1 : it->second;
}

void Animator::SetTriggerSlot(int32_t slot) {
  if (auto* p = FindParameter(slot, AnimatorControllerParameterType::Trigger, "SetTrigger")) {
    Write(p->b, true);
  }
}
void Animator::ResetTriggerSlot(int32_t slot) {
  if (auto* p = FindParameter(slot, AnimatorControllerParameterType::Trigger, "ResetTrigger")) {
    Write(p->b, false);
  }
}
void Animator::SetIntegerSlot(int32_t slot, int32_t value) {
  if (auto* p = FindParameter(slot, AnimatorControllerParameterType::Int, "SetInteger")) {
    Write(p->i, value);
  }
}

// Lookup for the getters: no warning and no type check, so GetBool reads triggers as well as
// bools, and an unknown name reads as false or zero.
const Animator::ParameterValue* Animator::FindParameter(const std::string& name) const {
  const auto it = index_->parameterIndex.find(name);
  return it == index_->parameterIndex.end() ? nullptr : &values_[static_cast<size_t>(it->second)];
}

void Animator::SetTrigger(const std::string& name) {
  if (auto* p = FindParameter(name, AnimatorControllerParameterType::Trigger, "SetTrigger")) {
    Write(p->b, true);
  }
}
void Animator::ResetTrigger(const std::string& name) {
  if (auto* p = FindParameter(name, AnimatorControllerParameterType::Trigger, "ResetTrigger")) {
    Write(p->b, false);
  }
}
void Animator::SetBool(const std::string& name, bool value) {
  if (auto* p = FindParameter(name, AnimatorControllerParameterType::Bool, "SetBool")) {
    Write(p->b, value);
  }
}
void Animator::SetInteger(const std::string& name, int32_t value) {
  if (auto* p = FindParameter(name, AnimatorControllerParameterType::Int, "SetInteger")) {
    Write(p->i, value);
  }
}
void Animator::SetFloat(const std::string& name, float value) {
  if (auto* p = FindParameter(name, AnimatorControllerParameterType::Float, "SetFloat")) {
    // Comparing bits makes a repeated NaN count as unchanged, where == would report a change on
    // every write; going from 0.0 to -0.0 does count as one.
    if (std::bit_cast<uint32_t>(p->f) != std::bit_cast<uint32_t>(value)) {
      p->f = value;
      ++valuesVersion_;
    }
  }
}
bool Animator::GetBool(const std::string& name) const {
  const auto* p = FindParameter(name);
  return p != nullptr && p->b;
}
int32_t Animator::GetInteger(const std::string& name) const {
  const auto* p = FindParameter(name);
  return p != nullptr ? p->i : 0;
}
float Animator::GetFloat(const std::string& name) const {
  const auto* p = FindParameter(name);
  return p != nullptr ? p->f : 0.0f;
}
bool Animator::HasParameter(const std::string& name) const { return index_->parameterIndex.count(name) != 0; }

std::vector<AnimatorControllerParameter> Animator::parameters() const {
  // A copy of the declarations with their defaults, not the current values; empty without a
  // controller.
  return controller_ ? controller_->parameters : std::vector<AnimatorControllerParameter>{};
}

void Animator::RestoreDefaults() {
  // Pooled tiles rebind on every reuse: the names and slots stay, only the values go back.
  values_ = index_->defaults;
  // Raised without comparing, even when every value already stood at its default.
  ++valuesVersion_;
}

}  // namespace Engine
