#pragma once
// Test support: the session's habitat tuning read from a test's own text, with the content of the
// named habitats counted as shipped.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "tuning/build/SupportedContent.h"
#include "tuning/habitats/HabitatTuning.h"

namespace Harrowind::TQV::Testing {

inline void UseSessionHabitats(std::string_view tuningJson, std::vector<std::string> supported) {
  auto tuning = HabitatTuning::Create(tuningJson);
  HabitatTuning::SetSessionAsset([tuning] { return tuning; });
  auto content = std::make_shared<SupportedContent>();
  content->SupportedHabitats = std::move(supported);
  SupportedContent::SetSessionAsset([content] { return content; });
}

}  // namespace Harrowind::TQV::Testing
