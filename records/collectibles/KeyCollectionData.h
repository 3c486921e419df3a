#pragma once
// The player's mini-game key-collection window: when the next window may start (a pause) and
// when the current one ends, in Unix seconds on the backend clock. Kept in the player data and
// saved as user data "KeyCollection". The reads take the current time so that they stay plain.
#include <cstdint>

#include "platform/system/Record.h"

class KeyCollectionData {
 public:
  int64_t NextTime = 0;  // 0: no pause runs
  int64_t EndTime = 0;   // 0: no window

  static constexpr auto Schema = System::Record<KeyCollectionData>(System::Field("NextTime", &KeyCollectionData::NextTime),
                                                                   System::Field("EndTime", &KeyCollectionData::EndTime));

  void Initialize() {}
  void isActive() {}

  // The window has time left.
  bool CheckEventTime(int64_t now) const { return EndTime - now > 0; }
  // A window is open and no pause runs.
  bool isEventActive(int64_t now) const { return CheckEventTime(now) && NextTime == 0; }
  int32_t GetRemainTime(int64_t now) const { return static_cast<int32_t>(EndTime - now); }
  // The pause before the next window still runs.
  bool NextEventTime(int64_t now) const { return NextTime >= 1 && NextTime - now > 0; }
};
