/*
 * Moves a property between JSON objects; every check comes before the first change, so a refused
 * move leaves both as they were.
 */
#include "foundation/data/JsonExtensions.h"

namespace Harrowind::TQV {

void JsonExtensions::MoveTo(System::Json& owner, std::string_view name, System::Json* newParent) {
  if (!newParent || !newParent->is_object()) throw System::ArgumentException("newParent");
  if (!owner.is_object()) throw System::InvalidOperationException("Only a property can be moved.");
  const std::string key(name);
  const auto it = owner.find(key);
  if (it == owner.end()) return;
  // This also refuses the owner as its own new parent, since it already has the name.
  if (newParent->contains(key))
    throw System::ArgumentException("Can not add property " + key + ": a property with the same name already exists.");
  (*newParent)[key] = std::move(*it);
  owner.erase(key);
}

}  // namespace Harrowind::TQV
