#pragma once
// Lists written into log lines: "[count] first ,second ,third ". An empty list gives no text at
// all (not an empty text).
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/system/Format.h"

namespace Harrowind::TQV {

class ListHelper {
 public:
  static std::optional<std::string> ToString(const std::vector<int32_t>& list, int32_t baseValue = 0) {
    if (list.empty()) return std::nullopt;
    std::string out = System::Format("[{0}] {1} ", list.size(), list[0] + baseValue);
    for (size_t i = 1; i < list.size(); ++i) out += System::Format(",{0} ", list[i] + baseValue);
    return out;
  }
  template <typename T>
  static std::optional<std::string> ToString(const std::vector<T>& list) {
    if (list.empty()) return std::nullopt;
    std::string out = System::Format("[{0}] {1} ", list.size(), list[0]);
    for (size_t i = 1; i < list.size(); ++i) out += System::Format(",{0} ", list[i]);
    return out;
  }
};

}  // namespace Harrowind::TQV
