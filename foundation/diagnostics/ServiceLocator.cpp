/*
 * Keeps components in a map from id to service and holds the one locator instance. BindUnder adds,
 * Lookup finds and ToString lists; all of them reach the map through serviceMap(), whose first use
 * also hooks the runtime's reset, which empties the map and the instance together.
 */
#include "foundation/diagnostics/ServiceLocator.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/Runtime.h"

namespace Harrowind::Core {

std::map<std::string, ServiceLocator::Entry>& ServiceLocator::serviceMap() {
  static std::map<std::string, Entry> map;
  // A static initializer runs once, so the handler is added a single time however often the map is
  // asked for.
  static const bool registered = [] {
    Engine::Runtime::AddResetHandler([] {
      map.clear();
      instance_.reset();
    });
    return true;
  }();
  (void)registered;
  return map;
}

void ServiceLocator::BindUnder(const std::string& id, Engine::Component* service, const std::string& className) {
  if (id.empty()) {
    Engine::Debug::LogError(className + " is not a valid Service object. Did you add the ServiceAttribute to it?");
    return;
  }
  auto& map = serviceMap();
  // The first binding wins; a second one under the same id is logged and dropped.
  if (map.contains(id)) {
    Engine::Debug::LogError("ServiceLocator already contains " + className);
    return;
  }
  map.emplace(id, Entry{service});
}

Engine::Component* ServiceLocator::Lookup(const std::string& id, const std::string& className) {
  const auto& map = serviceMap();
  const auto found = map.find(id);
  if (found == map.end()) {
    Engine::Debug::LogError("ServiceLocator does not contain a service with the type of: " + className);
    return nullptr;
  }
  // May be null without an error logged, when the id is bound but its reference is empty.
  return found->second.service.get();
}

std::string ServiceLocator::ToString() {
  const auto& map = serviceMap();
  std::string text = "ServiceLocator: " + std::to_string(map.size()) + " Services\n";
  for (const auto& [id, entry] : map) {
    const Engine::Component* service = entry.service.get();
    text += id + " - ";
    text += service != nullptr ? service->gameObject()->name + " (" + Utilities::FullTypeName(typeid(*service)) + ")"
                               : std::string("null");
    text += "\n";
  }
  return text;
}

void ServiceLocator::Awake() {
  serviceMap();  // the reset hook is in place before the first run ends
  // A duplicate destroys its game object and leaves before Initialize.
  if (instance_ && instance_.get() != this) {
    Engine::Object::Destroy(gameObject());
    return;
  }
  instance_ = this;
  Engine::Object::DontDestroyOnLoad(gameObject());
  Initialize();
}

}  // namespace Harrowind::Core
