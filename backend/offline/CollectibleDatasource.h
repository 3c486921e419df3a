/*
 * Holds only the grant rules with their tuning and is handed the account on each call, so it can
 * be built on the spot for a single grant and needs no care when the account is replaced.
 */
#pragma once
// The offline account's sticker grants: the grant rules' sticker grants over the account, each
// call written to the account file once it is done.
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "backend/grants/CollectibleGrants.h"

namespace Harrowind::LocalFileService {

// A forward declaration is enough because the account is only passed by reference here; the source
// file includes the full class.
class LocalFileAccountService;
using Grants::CollectibleSearch;

class CollectibleDatasource {
 public:
  // Shares ownership of the tuning, so the tables live at least as long as this object.
  explicit CollectibleDatasource(std::shared_ptr<const Harrowind::TQV::Collectibles> tuning) : grants(std::move(tuning)) {}

  std::optional<CollectibleProgress::Result> CollectItem(const CollectibleSearch::CollectiblesQuery& query,
                                                         LocalFileAccountService& service) const;
  void RewardCollectionReward(const std::string& collectionId, int32_t tier, LocalFileAccountService& service) const;
  std::optional<CollectibleProgress::Result> CompleteCollection(const std::string& collectionId, int32_t tier,
                                                                LocalFileAccountService& service) const;
  // Static, since the progress and tuning come from the caller and no account is touched or saved.
  static std::map<std::string, std::string> GetModifiedUserData(CollectibleProgress& progress,
                                                                const Harrowind::TQV::Collectibles& tuning,
                                                                const std::optional<CollectibleProgress::ItemResult>& item) {
    return Grants::CollectibleGrants::GetModifiedUserData(progress, tuning, item);
  }

 private:
  Grants::CollectibleGrants grants;
};

}  // namespace Harrowind::LocalFileService
