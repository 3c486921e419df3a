#pragma once
// The advert cap of one player segment, from title data.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "platform/system/Record.h"

namespace Harrowind::TQV {

class TitleVariable {
 public:
  bool RemoveAdCap = false;
  std::string RemoveAdCapSegmentId;
  int32_t AdCapacity = 2;

  static std::shared_ptr<TitleVariable> Create(std::string_view jsonPayload);

  static constexpr auto Schema = System::Record<TitleVariable>(
      System::Field("RemoveAdCap", &TitleVariable::RemoveAdCap),
      System::Field("RemoveAdCapSegmentId", &TitleVariable::RemoveAdCapSegmentId),
      System::Field("AdCapacity", &TitleVariable::AdCapacity));
};

}  // namespace Harrowind::TQV
