/*
 * Keeps the templates in the World's list with one entry per name: registering a known name
 * replaces its builder in place.
 */
#include "platform/engine/Templates.h"

#include "platform/engine/detail/World.h"

namespace Engine {

void Templates::Register(const std::string& name, std::function<GameObject*()> build) {
  auto& all = Detail::World::Get().templates;
  for (auto& t : all) {
    if (t.name == name) {
      t.build = std::move(build);
      return;
    }
  }
  all.push_back({name, std::move(build)});
}

bool Templates::Has(const std::string& name) { return Get(name) != nullptr; }

}  // namespace Engine
