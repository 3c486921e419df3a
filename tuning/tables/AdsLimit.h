#pragma once
// The cap on adverts shown since the app started, by days since install (title-data key
// "AdsLimit"): the first row whose Days is above the player's days gives the cap; 100 without one.
#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "platform/system/Record.h"

namespace Harrowind::TQV {

class AdsLimit {
 public:
  static constexpr int32_t DefaultLimit = 100;
  struct Data {
    int32_t Days = 0;
    int32_t AdLimit = 0;
    static constexpr auto Schema =
        System::Record<Data>(System::Field("Days", &Data::Days), System::Field("AdLimit", &Data::AdLimit));
  };

  std::vector<Data> dataList;

  // Reads the JSON array of rows. Bad JSON raises FormatException.
  static std::shared_ptr<AdsLimit> Create(std::string_view jsonPayload);
  int32_t GetLimit(int32_t daysSinceInstall) const;
  // The interstitial and rewarded adverts shown in this run are below the cap.
  bool CheckAdLimit(int32_t adsShown, int32_t daysSinceInstall) const { return adsShown < GetLimit(daysSinceInstall); }
};

}  // namespace Harrowind::TQV
