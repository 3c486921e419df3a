#pragma once
// The words a player name may not hold (text asset "TextFiles/FilterWords"). The rename popup
// reads the first row's filterWord as a comma-separated list.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/system/Record.h"

namespace Harrowind::TQV {

class FilterListData {
 public:
  struct Data {
    std::string filterWord;
    static constexpr auto Schema = System::Record<Data>(System::Field("filterWord", &Data::filterWord));
  };

  std::vector<Data> filterWordList;

  // Reads a JSON array of rows. Bad JSON raises FormatException.
  static std::shared_ptr<FilterListData> Create(std::string_view jsonPayload);
};

}  // namespace Harrowind::TQV
