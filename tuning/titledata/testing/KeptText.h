#pragma once
// Test support: stand-in tables and text assets that keep the text they were built from and refuse
// one text, as a real reader refuses text it cannot read.
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>

namespace Harrowind::TQV::Testing {

// A `Kind` holding `text`, or the error `message` when the text is `refused`.
template <class Kind>
std::shared_ptr<Kind> KeptText(std::string_view text, std::string_view refused, const char* message) {
  if (text == refused) throw std::runtime_error(message);
  auto kept = std::make_shared<Kind>();
  kept->text = text;
  return kept;
}

}  // namespace Harrowind::TQV::Testing
