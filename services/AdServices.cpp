#include "services/AdServices.h"

#include <utility>

#include "services/RewardAds.h"
#include "session/hub/SessionServices.h"
#include "tuning/store/TuningData.h"
#include "tuning/tables/AdsLimit.h"

namespace AdServices {

void Install(SessionServices& services) {
  services.isAdPlacementAvailable = [](const std::string& placement) {
    return RewardAds::IsAdPlacementAvailable(placement);
  };
  services.showAdPlacement = [](const std::string& placement, const std::string& caller,
                                SessionServices::AdResult success, SessionServices::AdResult failure) {
    RewardAds::ShowAdPlacement(placement, caller, std::move(success), std::move(failure));
  };
  services.checkAdLimit = [] {
    // No interstitials and no install date are kept yet: only this run's rewarded adverts count.
    const auto table = Harrowind::TQV::TuningData::Instance().Get<Harrowind::TQV::AdsLimit>();
    const int32_t limit = table ? table->GetLimit(0) : Harrowind::TQV::AdsLimit::DefaultLimit;
    return RewardAds::ShownThisRun() < limit;
  };
}

}  // namespace AdServices
