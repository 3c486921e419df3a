#pragma once
// Streams on the frame clock. Timer sends 0 once after its time and ends; Interval sends 0, 1, 2 ...
// every period (a long frame sends each one it passed); EveryUpdate sends 0, 1, 2 ... once per
// frame. Time is counted from the frame after subscribing, on game time unless `ignoreTimeScale`.
// Each subscription runs its own clock and ends when disposed, when its owner (AddTo) is
// destroyed, or when a new engine runtime starts. Main thread only.
//
//   Rx::Observables::Timer(2.0f).Subscribe([this](int64_t) { HideToast(); }).AddTo(this);
//
// (A class of its own: the name Observable is the template of the streams themselves.)
#include <cstdint>

#include "platform/rx/Observable.h"
#include "platform/system/TimeSpan.h"

namespace Rx {

class Observables {
 public:
  static Observable<int64_t> Timer(float seconds, bool ignoreTimeScale = false);
  static Observable<int64_t> Timer(const System::TimeSpan& dueTime, bool ignoreTimeScale = false);
  static Observable<int64_t> Interval(float seconds, bool ignoreTimeScale = false);
  static Observable<int64_t> Interval(const System::TimeSpan& period, bool ignoreTimeScale = false);
  static Observable<int64_t> EveryUpdate();
};

}  // namespace Rx
