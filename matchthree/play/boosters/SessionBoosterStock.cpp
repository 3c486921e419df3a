/*
 * Answers booster stock queries from the session's shared objects, fetched anew on each call, so
 * it keeps no state of its own. When one is absent, queries return a negative answer and updates
 * are dropped.
 */
#include "matchthree/play/boosters/SessionBoosterStock.h"

#include "session/hub/BoosterManager.h"
#include "session/player/UserInventory.h"
#include "tuning/titledata/TuningData.h"
#include "tuning/tables/BoosterList.h"

namespace Harrowind::TQV::MatchThree {

bool SessionBoosterStock::IsListed(BoosterType type) const {
  const TuningData* store = TuningData::InstanceOrNull();
  const auto list = store != nullptr ? store->Get<BoosterList>() : nullptr;
  return list != nullptr && list->GetData(type) != nullptr;
}

bool SessionBoosterStock::IsUnlocked(BoosterType type) const {
  const UserInventory* inventory = BoosterManager::pUserInventory();
  return inventory != nullptr && inventory->ItemIsUnlocked(type);
}

// Without an inventory the answer is -1, which a caller can tell apart from a count of 0.
int32_t SessionBoosterStock::RemainingUses(BoosterType type) const {
  const UserInventory* inventory = BoosterManager::pUserInventory();
  return inventory != nullptr ? inventory->GetRemainingUses(type) : -1;
}

void SessionBoosterStock::Consume(BoosterType type) {
  if (BoosterManager* manager = BoosterManager::Instance()) manager->ConsumeBooster(type);
}

void SessionBoosterStock::ReportSlot(BoosterType type, int32_t amount) {
  if (BoosterManager* manager = BoosterManager::Instance()) manager->onUpdateBoosterItem(type, amount);
}

}  // namespace Harrowind::TQV::MatchThree
