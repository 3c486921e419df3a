/*
 * Builds state behaviours by name from a process-wide table of factories; a name registered again
 * replaces its earlier factory.
 */
#include "platform/engine/anim/StateMachineBehaviour.h"

#include <map>

namespace Engine {

namespace {
// Made on first use, so a static initialiser in another source file can register a type before
// this one's globals exist.
std::map<std::string, StateMachineBehaviour::Factory>& Factories() {
  static std::map<std::string, StateMachineBehaviour::Factory> factories;
  return factories;
}
}  // namespace

void StateMachineBehaviour::RegisterType(const std::string& typeName, Factory factory) {
  Factories()[typeName] = std::move(factory);
}

std::unique_ptr<StateMachineBehaviour> StateMachineBehaviour::Create(const std::string& typeName,
                                                                     const nlohmann::json& settings) {
  const auto& factories = Factories();
  const auto it = factories.find(typeName);
  if (it == factories.end() || !it->second) return nullptr;
  return it->second(settings);
}

}  // namespace Engine
