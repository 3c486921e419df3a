#pragma once
// The rewarded-advert network's stand-in: an advert is a full-screen "test advert" that shows for
// three seconds and then reports that it was watched. The mode comes from the command line
// (--ads none: no advert is ever ready; --ads fail: adverts are ready but fail when shown). It
// reaches no network.
#include <cstdint>
#include <functional>

namespace Vendors {

class TestAdverts {
 public:
  enum class Mode : int32_t { Normal = 0, None = 1, Fail = 2 };
  static constexpr float ShowSeconds = 3.0f;

  static void SetMode(Mode mode);
  static Mode CurrentMode();
  static bool IsReady();
  // Shows the advert; `done` gets true when it was watched to the end, false when it failed.
  static void Show(std::function<void(bool watched)> done);
  // An advert is on the screen.
  static bool IsShowing();
};

}  // namespace Vendors
