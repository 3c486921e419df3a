#pragma once
// The number of interstitial adverts allowed, by level (title-data key "InterstitialLimit"): the
// last row whose range holds the level wins, 3 without one; a player rich in coins and boosters
// sees one fewer.
#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "platform/system/Record.h"

namespace Harrowind::TQV {

class InterstitialLimit {
 public:
  static constexpr int32_t DefaultLimit = 3;
  struct Data {
    int32_t MinLevel = 0;
    int32_t MaxLevel = 0;
    int32_t Limit = 0;
    static constexpr auto Schema = System::Record<Data>(System::Field("MinLevel", &Data::MinLevel),
                                                        System::Field("MaxLevel", &Data::MaxLevel),
                                                        System::Field("Limit", &Data::Limit));
  };

  std::vector<Data> dataList;

  // Reads the JSON array of rows. Bad JSON raises FormatException.
  static std::shared_ptr<InterstitialLimit> Create(std::string_view jsonPayload);
  // The player's coins and boosters decide whether the limit is lowered by one.
  int32_t GetLimit(int32_t currentLevel, int32_t totalCoins, int32_t totalBoosters) const;
  // Coins above the title constant intAdsCoinsLimit and boosters above intAdsBoosterLimit.
  static bool CheckIntAdsLimit(int32_t totalCoins, int32_t totalBoosters);
};

}  // namespace Harrowind::TQV
