#pragma once
// The switches of running A/B tests (title-data key "ABVariables"). A missing table or key leaves
// the default, the behaviour of the control group.
#include <memory>
#include <string_view>

#include "platform/system/Record.h"

namespace Harrowind::TQV {

class ABVariables {
 public:
  // On: the out-of-moves popup shows the missing goals at once instead of at the first close.
  bool ShowEldermossDwimbleOnLevelFail = false;

  static constexpr auto Schema = System::Record<ABVariables>(
      System::Field("ShowEldermossDwimbleOnLevelFail", &ABVariables::ShowEldermossDwimbleOnLevelFail));

  // Reads the JSON object. Bad JSON raises FormatException.
  static std::shared_ptr<ABVariables> Create(std::string_view jsonPayload);
};

}  // namespace Harrowind::TQV
