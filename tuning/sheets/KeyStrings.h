#pragma once
// The key-string sheet: named texts, loaded with the other sheets.
#include <string>

#include "platform/system/Record.h"

namespace Harrowind::TQV {

struct KeyStrings {
  // Shared rows: readers get the store's own objects.
  struct Data {
    std::string uid;
    std::string value;
    std::string etc;

    static constexpr auto Schema = System::Record<Data>(
        System::Field("uid", &Data::uid), System::Field("value", &Data::value), System::Field("etc", &Data::etc));
  };
};

}  // namespace Harrowind::TQV
