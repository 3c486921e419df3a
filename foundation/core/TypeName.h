#pragma once
// The full name of a class as the game prints it: namespaces joined by dots
// ("Harrowind.Utilities.Timer"). The singletons name the objects they create after it.
#include <string>
#include <typeinfo>

namespace Harrowind::Utilities {

std::string FullTypeName(const std::type_info& type);

template <typename T>
const std::string& FullTypeName() {
  static const std::string name = FullTypeName(typeid(T));
  return name;
}

}  // namespace Harrowind::Utilities
