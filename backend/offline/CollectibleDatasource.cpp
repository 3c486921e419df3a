/*
 * Each call takes a ledger from the account, lets the shared grant rules work through that ledger,
 * and then saves the account, so a grant is on file before the caller sees its result.
 */
#include "backend/offline/CollectibleDatasource.h"

#include "backend/offline/LocalFileAccountService.h"
#include "backend/offline/OfflineGrantLedger.h"

namespace Harrowind::LocalFileService {

std::optional<CollectibleProgress::Result> CollectibleDatasource::CollectItem(const CollectibleSearch::CollectiblesQuery& query,
                                                                             LocalFileAccountService& service) const {
  auto ledger = service.GrantLedger();
  auto result = grants.CollectItem(query, ledger);
  // Saves even when the rules gave nothing and the result is empty. The save has to follow the
  // grant, since saving earlier would leave this pick out of the file.
  service.Save();
  return result;
}

void CollectibleDatasource::RewardCollectionReward(const std::string& collectionId, int32_t tier,
                                                   LocalFileAccountService& service) const {
  auto ledger = service.GrantLedger();
  grants.RewardCollectionReward(collectionId, tier, ledger);
  service.Save();
}

std::optional<CollectibleProgress::Result> CollectibleDatasource::CompleteCollection(const std::string& collectionId,
                                                                                    int32_t tier,
                                                                                    LocalFileAccountService& service) const {
  auto ledger = service.GrantLedger();
  // An unknown book or a tier out of range comes back as an empty result, which is passed on
  // unchanged.
  auto result = grants.CompleteCollection(collectionId, tier, ledger);
  service.Save();
  return result;
}

}  // namespace Harrowind::LocalFileService
