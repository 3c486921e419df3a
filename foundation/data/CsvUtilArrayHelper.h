#pragma once
// The registry of array-cell converters of the CSV sheets: an array field can be read only when a
// converter for its array type is registered. Texts, 32-bit whole numbers and decimals split at a
// line feed or "|" (a bad or empty number element becomes 0); enumerations split at a space, a
// line feed or "|" and refuse empty or unknown elements (the load then fails).
#include <cctype>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <typeindex>
#include <vector>

#include "platform/system/EnumNames.h"
#include "platform/system/Exceptions.h"
#include "platform/system/String.h"

namespace Harrowind::Utilities {

class CsvUtilArrayHelper {
 public:
  template <typename V>
  using Converter = std::function<V(const std::string&)>;

  template <typename V>
  static void Register(Converter<V> converter) {
    Registry()[std::type_index(typeid(V))] = std::make_shared<Converter<V>>(std::move(converter));
  }
  template <typename V>
  static const Converter<V>* Find() {
    const auto it = Registry().find(std::type_index(typeid(V)));
    return it == Registry().end() ? nullptr : static_cast<const Converter<V>*>(it->second.get());
  }
  static void Clear() { Registry().clear(); }

  // Registers the text, whole-number and decimal array converters.
  static void AddCustumTypeDescriptorProvider();

  static std::vector<std::string> StringArrayDescriptor(const std::string& cell);
  static std::vector<int32_t> IntArrayDescriptor(const std::string& cell);
  static std::vector<float> FloatArrayDescriptor(const std::string& cell);

  // Exact member names or numbers; raises FormatException for an empty cell or a bad element.
  template <typename E>
  static std::vector<E> EnumTypeArrayDescriptor(const std::string& cell) {
    if (cell.empty()) throw System::FormatException("CsvUtil: empty enumeration array cell");
    std::vector<E> out;
    for (const std::string& piece : System::String::Split(cell, " \n|")) {
      E value{};
      const bool numeric = !piece.empty() && (std::isdigit(static_cast<unsigned char>(piece[0])) || piece[0] == '-');
      if (piece.empty() || (!numeric && !IsExactName<E>(piece)) || !System::Enum::TryParse(piece, value, false))
        throw System::FormatException("CsvUtil: '" + piece + "' is no member in enumeration array cell '" + cell + "'");
      out.push_back(value);
    }
    return out;
  }

 private:
  template <typename E>
  static bool IsExactName(const std::string& name) {
    if constexpr (System::NamedEnum<E>) {
      for (const auto& e : DwEnumTable(E{}).Entries())
        if (e.name == name) return true;
    }
    return false;
  }
  static std::map<std::type_index, std::shared_ptr<void>>& Registry();
};

}  // namespace Harrowind::Utilities

namespace Harrowind::TQV {

class CustomArrayTypeDescriptorProviderHelper {
 public:
  // Registers the base array converters and the enumeration-array converter for each of the given
  // enumerations (the data-sheet store passes the booster type and the block type).
  template <typename... Enums>
  static void AddProviders() {
    Utilities::CsvUtilArrayHelper::AddCustumTypeDescriptorProvider();
    (Utilities::CsvUtilArrayHelper::Register<std::vector<Enums>>(&Utilities::CsvUtilArrayHelper::EnumTypeArrayDescriptor<Enums>), ...);
  }
};

}  // namespace Harrowind::TQV
