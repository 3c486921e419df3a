#pragma once
// The tutorials' switch that the settings panels flip: skip tutorials automatically. The tutorial
// runner comes later and reads it from here.
#include <string>

namespace Harrowind::TQV {

class TutorialManager {
 public:
  static inline bool IsAutoSkip = false;

  // Flips the player's stored "autoskip" tutorial variable, takes IsAutoSkip from it and logs
  // "Tutorial_AutoSkip" for the settings window that asked; false, doing nothing, without a
  // player record.
  static bool ToggleAutoSkip(const std::string& window);
};

}  // namespace Harrowind::TQV
