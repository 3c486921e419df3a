#pragma once
// The player's mini-game counters: plays, skips and replays bought with coins or adverts. Kept in
// the player data and saved as user data "MiniGameProgress".
#include <cstdint>

#include "platform/system/Record.h"

struct MiniGameTuning {
  struct MiniGameProgress {
    int32_t TotalPlays = 0;
    int32_t TotalSkps = 0;
    int32_t ReplayCoins = 0;
    int32_t ReplayAds = 0;
    static constexpr auto Schema = System::Record<MiniGameProgress>(
        System::Field("TotalPlays", &MiniGameProgress::TotalPlays), System::Field("TotalSkps", &MiniGameProgress::TotalSkps),
        System::Field("ReplayCoins", &MiniGameProgress::ReplayCoins), System::Field("ReplayAds", &MiniGameProgress::ReplayAds));
  };
};
