#pragma once
// The table of named operations a legacy screen panel offers. The screens are driven by name: a
// call arrives as a method name and a list of boxed arguments, and the panel's table finds the
// operation and unboxes the arguments for it. An argument list that does not fit the operation's
// parameters throws System::ArgumentException, as a reflective invoke would.
#include <cstddef>
#include <functional>
#include <map>
#include <string>
#include <tuple>
#include <type_traits>
#include <utility>
#include <vector>

#include "platform/system/Exceptions.h"
#include "platform/system/Object.h"

using ScaleformArgs = std::vector<System::Object>;

class ScaleformOperations {
 public:
  // Null args: the call had no argument list.
  using Operation = std::function<void(const ScaleformArgs* args)>;

  // An operation of the given parameter types; arguments must match exactly (whole numbers as
  // int32_t, flags as bool, texts as std::string, numbers as float where the parameter is float).
  template <typename... Params>
  void Add(const std::string& name, std::function<void(Params...)> operation) {
    table_[name] = [name, operation = std::move(operation)](const ScaleformArgs* args) {
      const size_t given = args ? args->size() : 0;
      if (given != sizeof...(Params)) {
        throw System::ArgumentException("Parameter count mismatch for " + name);
      }
      Call(operation, args, std::index_sequence_for<Params...>{});
    };
  }
  template <typename F>
  void Add(const std::string& name, F operation) {
    Add(name, std::function(std::move(operation)));
  }

  // Null when the panel has no operation of that exact name.
  const Operation* Find(const std::string& name) const {
    auto it = table_.find(name);
    return it == table_.end() ? nullptr : &it->second;
  }

 private:
  template <typename T>
  static T Unbox(const System::Object& value) {
    using D = std::decay_t<T>;
    // An operation that takes any value (a callback or none) gets the box itself.
    if constexpr (std::is_same_v<D, System::Object>) return value;
    if constexpr (std::is_same_v<D, float>) {
      // A whole number passes where the operation takes a decimal, as the percentage does.
      if (const int32_t* whole = value.As<int32_t>()) return static_cast<float>(*whole);
    }
    if (!value.Is<D>()) throw System::ArgumentException("Object of this type cannot be converted to the parameter type");
    return value.Get<D>();
  }
  template <typename... Params, size_t... I>
  static void Call(const std::function<void(Params...)>& operation, const ScaleformArgs* args, std::index_sequence<I...>) {
    if constexpr (sizeof...(Params) == 0) {
      operation();
    } else {
      operation(Unbox<Params>((*args)[I])...);
    }
  }

  std::map<std::string, Operation> table_;
};

// What a legacy panel shows the screen components: its class name for the logs and its table.
class IScaleformPanel {
 public:
  virtual ~IScaleformPanel() = default;
  virtual std::string PanelClassName() const = 0;
  virtual const ScaleformOperations& Operations() const = 0;
};

// A panel that fills its own table, as each of the game's panels does on waking.
class ScaleformPanel : public IScaleformPanel {
 public:
  const ScaleformOperations& Operations() const final { return operations_; }

 protected:
  ScaleformOperations operations_;
};
