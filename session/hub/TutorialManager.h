#pragma once
// The tutorials' switch that the in-level settings flip: skip tutorials automatically. The
// tutorial runner comes later and reads it from here.
namespace Harrowind::TQV {

class TutorialManager {
 public:
  static inline bool IsAutoSkip = false;
};

}  // namespace Harrowind::TQV
