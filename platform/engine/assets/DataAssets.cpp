/*
 * Maps class names to a kind and a reader, so that Create can turn JSON into an asset of a class
 * known only by name.
 */
#include "platform/engine/assets/DataAssets.h"

#include <map>

#include "platform/system/Exceptions.h"

namespace Engine {

namespace {
struct Registration {
  std::type_index kind;
  DataAssets::Reader reader;
};
std::map<std::string, Registration>& Registry() {
  // Built on the first call, so it is ready even for registrations made during static
  // initialisation.
  static std::map<std::string, Registration> registry;
  return registry;
}
}  // namespace

void DataAssets::Add(const std::string& className, std::type_index kind, Reader reader) {
  // Registering a name again replaces its kind and reader. Assets already created are not touched.
  Registry().insert_or_assign(className, Registration{kind, std::move(reader)});
}

bool DataAssets::IsRegistered(const std::string& className) { return Registry().contains(className); }

std::optional<std::type_index> DataAssets::KindOf(const std::string& className) {
  const auto it = Registry().find(className);
  if (it == Registry().end()) return std::nullopt;
  return it->second.kind;
}

AssetObject DataAssets::Create(const std::string& className, const System::Json& json, const std::string& name) {
  const auto it = Registry().find(className);
  if (it == Registry().end()) throw System::ArgumentException("no data-asset class is registered as '" + className + "'");
  return it->second.reader(json, name);
}

}  // namespace Engine
