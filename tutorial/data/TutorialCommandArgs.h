#pragma once
// How the game-action commands read their arguments: cells "x.y", enumeration names matched
// exactly, switches, and the "TriggerType.<name>" reference. Each reader answers false for a text
// it cannot read, and the command then logs itself as a bad command.
#include <cctype>
#include <cstdint>
#include <string>
#include <vector>

#include "foundation/data/ConvertHelper.h"
#include "platform/system/EnumNames.h"
#include "platform/system/String.h"
#include "session/hub/ITutorialManager.h"

namespace Harrowind::TQV::TutorialCommandArgs {

struct Cell {
  int32_t x = 0;
  int32_t y = 0;
};

inline bool WholeOrEmpty(const std::string& text) {
  if (text.empty()) return true;
  size_t i = text[0] == '-' || text[0] == '+' ? 1 : 0;
  if (i == text.size()) return false;
  for (; i < text.size(); ++i)
    if (!std::isdigit(static_cast<unsigned char>(text[i]))) return false;
  return true;
}

// Two whole-number parts around the full stop; an empty part reads 0.
inline bool ReadCell(const std::string& text, Cell& cell) {
  const std::vector<std::string> parts = System::String::Split(text, ".");
  if (parts.size() != 2 || !WholeOrEmpty(parts[0]) || !WholeOrEmpty(parts[1])) return false;
  cell = {ConvertHelper::ToInt32(parts[0]), ConvertHelper::ToInt32(parts[1])};
  return true;
}

// A value's name, exactly; numbers are not names.
template <typename E>
bool ReadName(const std::string& text, E& value) {
  if (text.empty() || std::isdigit(static_cast<unsigned char>(text[0])) || text[0] == '-') return false;
  return System::Enum::TryParse(text, value, false);
}

inline bool ReadWhole(const std::string& text, int32_t& value) {
  if (text.empty() || !WholeOrEmpty(text)) return false;
  value = ConvertHelper::ToInt32(text);
  return true;
}

inline bool IsOn(const std::string& text) { return text == "on" || text == "true"; }

// "TriggerType." (exactly) + a trigger name in any case.
inline bool ReadTriggerReference(const std::string& text, TutorialTriggerType& type) {
  static const std::string prefix = "TriggerType.";
  if (text.rfind(prefix, 0) != 0) return false;
  return System::Enum::TryParse(text.substr(prefix.size()), type, true);
}

}  // namespace Harrowind::TQV::TutorialCommandArgs
