#include "foundation/core/TypeName.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>
#include <string_view>
#include <unordered_map>

namespace Harrowind::Utilities {

namespace {

std::string Demangled(const std::type_info& type) {
  int status = 0;
  const std::unique_ptr<char, void (*)(void*)> demangled(
      abi::__cxa_demangle(type.name(), nullptr, nullptr, &status), std::free);
  const std::string_view cpp = status == 0 && demangled ? demangled.get() : type.name();

  // "A::(anonymous namespace)::B" reads "A.B": unnamed namespaces have no name in the game's terms.
  constexpr std::string_view unnamed = "(anonymous namespace)::";
  std::string name;
  name.reserve(cpp.size());
  for (size_t i = 0; i < cpp.size();) {
    if (cpp.substr(i, unnamed.size()) == unnamed) {
      i += unnamed.size();
    } else if (cpp.substr(i, 2) == "::") {
      name.push_back('.');
      i += 2;
    } else {
      name.push_back(cpp[i++]);
    }
  }
  return name;
}

}  // namespace

std::string FullTypeName(const std::type_info& type) {
  // Popups are named by their class each time the auto-player or a log looks at them: the name
  // is worked out once a thread per type (a type's name text stays where it is for the run).
  thread_local std::unordered_map<const char*, std::string> known;
  if (const auto it = known.find(type.name()); it != known.end()) return it->second;
  return known.emplace(type.name(), Demangled(type)).first->second;
}

}  // namespace Harrowind::Utilities
