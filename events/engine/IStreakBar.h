#pragma once
// What the streak event fills in a streak bar: its fill bar and its icon with the slots. The bars
// are built with the event screens above; a frame offers this face through StreakBar().
#include <cstdint>
#include <string>

#include "ui/framework/widgets/ImageProgressBar.h"

namespace Harrowind::TQV::UI {

class IStreakBar {
 public:
  virtual ~IStreakBar() = default;
  virtual FillBar* StreakProgressBar() const = 0;
  virtual void UpdateIcon(const std::string& label, int32_t streakCount, int32_t totalCount) = 0;
};

}  // namespace Harrowind::TQV::UI
