#pragma once
// The price ladder of extra moves bought when a level runs out of moves (title-data key
// "ExtraMoves"): row i prices the (i+1)-th purchase in one level; purchases past the list take the
// last row.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/system/Record.h"

namespace Harrowind::TQV {

class ExtraMoves {
 public:
  struct Data {
    int32_t Cost = 0;
    std::optional<std::string> RewardItem;
    static constexpr auto Schema =
        System::Record<Data>(System::Field("Cost", &Data::Cost), System::Field("RewardItem", &Data::RewardItem));
  };

  std::vector<Data> Moves;

  // Reads the JSON array of rows. Bad JSON raises FormatException.
  static std::shared_ptr<ExtraMoves> Create(std::string_view jsonPayload);
};

}  // namespace Harrowind::TQV
