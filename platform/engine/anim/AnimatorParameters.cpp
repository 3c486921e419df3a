// The animator's parameters: typed reads and writes by name.
#include <string>

#include "platform/engine/Debug.h"
#include "platform/engine/anim/Animator.h"

namespace Engine {

namespace {
const char* TypeName(AnimatorControllerParameterType type) {
  switch (type) {
    case AnimatorControllerParameterType::Float: return "Float";
    case AnimatorControllerParameterType::Int: return "Int";
    case AnimatorControllerParameterType::Bool: return "Bool";
    case AnimatorControllerParameterType::Trigger: return "Trigger";
  }
  return "?";
}
}  // namespace

Animator::ParameterValue* Animator::FindParameter(const std::string& name, AnimatorControllerParameterType type,
                                                  const char* operation) {
  const auto it = parameters_.find(name);
  if (it == parameters_.end()) {
    Debug::LogWarning("Animator." + std::string(operation) + ": parameter '" + name + "' does not exist.");
    return nullptr;
  }
  if (it->second.type != type) {
    Debug::LogWarning("Animator." + std::string(operation) + ": parameter '" + name + "' is a " +
                      TypeName(it->second.type) + ".");
    return nullptr;
  }
  return &it->second;
}

const Animator::ParameterValue* Animator::FindParameter(const std::string& name) const {
  const auto it = parameters_.find(name);
  return it == parameters_.end() ? nullptr : &it->second;
}

void Animator::SetTrigger(const std::string& name) {
  if (auto* p = FindParameter(name, AnimatorControllerParameterType::Trigger, "SetTrigger")) p->b = true;
}
void Animator::ResetTrigger(const std::string& name) {
  if (auto* p = FindParameter(name, AnimatorControllerParameterType::Trigger, "ResetTrigger")) p->b = false;
}
void Animator::SetBool(const std::string& name, bool value) {
  if (auto* p = FindParameter(name, AnimatorControllerParameterType::Bool, "SetBool")) p->b = value;
}
void Animator::SetInteger(const std::string& name, int32_t value) {
  if (auto* p = FindParameter(name, AnimatorControllerParameterType::Int, "SetInteger")) p->i = value;
}
void Animator::SetFloat(const std::string& name, float value) {
  if (auto* p = FindParameter(name, AnimatorControllerParameterType::Float, "SetFloat")) p->f = value;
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
bool Animator::HasParameter(const std::string& name) const { return parameters_.count(name) != 0; }

std::vector<AnimatorControllerParameter> Animator::parameters() const {
  return controller_ ? controller_->parameters : std::vector<AnimatorControllerParameter>{};
}

void Animator::ResetParameters() {
  parameters_.clear();
  if (!controller_) return;
  for (const auto& p : controller_->parameters) {
    ParameterValue value{p.type};
    value.f = p.defaultFloat;
    value.i = p.defaultInt;
    value.b = p.type == AnimatorControllerParameterType::Trigger ? false : p.defaultBool;
    parameters_[p.name] = value;
  }
}

}  // namespace Engine
