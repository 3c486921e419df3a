#pragma once
// The switches of running A/B tests (title-data key "ABVariables"). A missing key leaves the
// default, the behaviour of the control group.
#include <memory>
#include <string_view>

#include "platform/system/Record.h"

namespace Harrowind::TQV {

class ABVariables {
 public:
  // On: the out-of-moves popup shows the missing goals at once instead of at the first close.
  bool ShowEldermossDwimbleOnLevelFail = true;
  // The weekend-sale event may offer its sale.
  bool WeekendSaleOffer = true;
  // The store takes the starter-pack variant of the test.
  bool StarterPackA_BTest = false;

  static constexpr auto Schema = System::Record<ABVariables>(
      System::Field("ShowEldermossDwimbleOnLevelFail", &ABVariables::ShowEldermossDwimbleOnLevelFail),
      System::Field("WeekendSaleOffer", &ABVariables::WeekendSaleOffer),
      System::Field("StarterPackA_BTest", &ABVariables::StarterPackA_BTest));

  // Reads the JSON object. Bad JSON, or a JSON null, raises FormatException.
  static std::shared_ptr<ABVariables> Create(std::string_view jsonPayload);
};

}  // namespace Harrowind::TQV
