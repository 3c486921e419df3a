#pragma once
// A bag of named values filed by type: each type has its own table from a text key to a
// `Variable`. Tables are made on first use; a key never set reads as the type's default.
#include <map>
#include <optional>
#include <string>
#include <typeindex>
#include <unordered_map>

#include "foundation/view/Variable.h"

namespace Harrowind::Utilities {

class BlackBoard {
 public:
  using Table = std::map<std::string, Variable>;

  Table& GetTable(std::type_index type) { return dicVariables[type]; }

  template <typename T>
  const Variable* GetVariable(const std::string& key) {
    const Table& table = GetTable(typeid(T));
    const auto it = table.find(key);
    return it == table.end() ? nullptr : &it->second;
  }

  template <typename T>
  T GetValue(const std::string& key) {
    const Variable* variable = GetVariable<T>(key);
    return variable == nullptr ? T{} : variable->GetValue<T>();
  }

  // An existing key takes the value through the variable's own set (and gives its answer); a new
  // key stores a new variable of the value's type.
  template <typename T>
  bool SetValue(const std::string& key, T value) {
    Table& table = GetTable(typeid(T));
    if (const auto it = table.find(key); it != table.end()) return it->second.SetValue<T>(std::move(value));
    table.emplace(key, Variable::Of<T>(std::move(value)));
    return true;
  }

  std::unordered_map<std::type_index, Table> dicVariables;
};

}  // namespace Harrowind::Utilities
