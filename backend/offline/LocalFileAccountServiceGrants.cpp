// The offline answers to the welcome-back and promotion-code rows. The account checks every claim
// against its own records, so a claim for a longer absence than it saw grants nothing beyond what
// is due.
#include <algorithm>
#include <set>

#include "backend/offline/CollectibleDatasource.h"
#include "backend/offline/InventoryDatasource.h"
#include "backend/offline/LocalFileAccountService.h"
#include "backend/offline/OfflineAnswer.h"
#include "backend/requests/CloudFunctions.h"
#include "foundation/data/DateUtils.h"
#include "platform/engine/Debug.h"
#include "platform/system/RecordJson.h"
#include "session/player/PlayerData.h"
#include "tuning/titledata/TuningData.h"
#include "tuning/tables/Collectibles.h"
#include "tuning/tables/DailyLoginReward.h"
#include "tuning/tables/TitleNews.h"

namespace Harrowind::LocalFileService {

using namespace PlayFab::ClientModels;
using namespace ::TQV::PlayFabService;
using namespace ::TQV::PlayFabService::Api::Models;
using Harrowind::TQV::TuningData;

void LocalFileAccountService::ClaimWelcomeBackRewards(const ClaimWelcomeBackRewardsRequest& request, FlagCallback onResponse) {
  AnswerFlagByRule("ClaimWelcomeBackRewards", Api::ClaimWelcomeBackRewards(request, {}).Parameters(), "ClaimWelcomeBackRewards", onResponse);
}

int32_t LocalFileAccountService::AccountAbsenceDays() const {
  if (!_previousLoginDate) return 0;
  const double days = (_playerCurrLoginTime - *_previousLoginDate).TotalDays();
  return days > 0 ? static_cast<int32_t>(days) : 0;
}

}  // namespace Harrowind::LocalFileService
