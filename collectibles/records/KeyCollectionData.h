#pragma once
// The player's mini-game key-collection window: when the next window starts and when the
// current one ends, in Unix seconds. Kept in the player data and saved as user data
// "KeyCollection".
#include <cstdint>

#include "platform/system/Record.h"

class KeyCollectionData {
 public:
  int64_t NextTime = 0;
  int64_t EndTime = 0;

  static constexpr auto Schema = System::Record<KeyCollectionData>(System::Field("NextTime", &KeyCollectionData::NextTime),
                                                                   System::Field("EndTime", &KeyCollectionData::EndTime));

  void Initialize() {}
};
