/*
 * Unlocks, describes, consumes and grants boosters for the current player. Changes to the
 * inventory are written as an AccountAnswer and applied to the hub's player data, the same way
 * whether they come from an account reply or are made up locally. Consuming normally waits for the
 * account's reply before the local inventory changes; level design mode skips the account. The
 * booster table and the inventory are looked up afresh on each call, and the methods do nothing or
 * return false when one they need is absent.
 */
#include "session/hub/BoosterManager.h"

#include "matchthree/gameevents/GameEventTrigger.h"
#include "platform/engine/Debug.h"
#include "platform/engine/Ref.h"
#include "platform/system/Guid.h"
#include "session/account/AccountService.h"
#include "session/hub/GameData.h"
#include "session/hub/GameManager.h"
#include "session/player/AccountAnswer.h"
#include "session/player/PlayerData.h"
#include "tuning/helpers/BoosterHelper.h"
#include "tuning/helpers/LevelHelper.h"
#include "tuning/titledata/TuningData.h"
#include "tuning/tables/BoosterList.h"

namespace Harrowind::TQV {

namespace {

BoosterManager::Hooks& CurrentHooks() {
  static BoosterManager::Hooks hooks;
  return hooks;
}

std::shared_ptr<const BoosterList> Boosters() {
  const TuningData* store = TuningData::InstanceOrNull();
  return store ? store->Get<BoosterList>() : nullptr;
}

// Takes one use off the item when the inventory still holds it; the subscribers of a live
// manager hear the uses left.
void ConsumeLocally(BoosterManager* manager, BoosterManager::BoosterType type, const std::string& instanceId) {
  GameData* hub = GameData::Instance();
  if (!hub || !hub->playerData) return;
  ApplyAccountAnswer(*hub->playerData, AccountAnswer().WithUse(instanceId, 1));
  const UserInventory* inventory = &hub->playerData->UserInventory;
  // The use is already taken off at this point, so a manager that is gone or has no subscribers
  // only skips the notice.
  if (!manager || manager->onUpdateBoosterItem.Empty()) return;
  // Read after the answer is applied, so subscribers get the new count; -1 tells them the type is
  // locked.
  const int32_t amount = inventory->ItemIsLocked(type) ? -1 : inventory->GetRemainingUses(type);
  manager->onUpdateBoosterItem.Invoke(type, amount);
}

}  // namespace

void BoosterManager::SetHooks(Hooks hooks) { CurrentHooks() = std::move(hooks); }

UserInventory* BoosterManager::pUserInventory() {
  GameData* hub = GameData::Instance();
  return hub && hub->playerData ? &hub->playerData->UserInventory : nullptr;
}

int32_t BoosterManager::GetCountConsumedByType(BoosterType type) const {
  // A lookup with find rather than the index operator, so asking about an unused type adds no
  // entry to the map.
  const auto it = ConsumedBoosters.find(type);
  return it == ConsumedBoosters.end() ? 0 : it->second;
}

void BoosterManager::UnlockBoosters(int32_t level) {
  const auto list = Boosters();
  GameData* hub = GameData::Instance();
  if (!list || !hub || !hub->playerData) return;
  // The account unlocks them by the same list at the same level.
  AccountAnswer answer;
  for (const auto& [type, entry] : list->Items) {
    // The unlock level itself counts: at level 10, boosters with levels 5 and 10 are unlocked and
    // one with 11 is not. Earlier unlocks are listed again on each call, so a skipped level is
    // caught up later.
    if (entry.UnlockLevel <= level) answer.WithUnlock(entry.ItemClass);
  }
  ApplyAccountAnswer(*hub->playerData, answer);
}

int32_t BoosterManager::BoosterUnlockLevel(const BoosterList::Data& row) { return row.UnlockLevel; }

std::string BoosterManager::LockedBoosterDescription(const BoosterList::Data& row) {
  std::string name = row.Name;
  std::string unlocks = "unlocks at level";
  if (GameManager* app = GameManager::Instance()) {
    // The raw name doubles as text key and fallback. Without a running application, a row named
    // "Rake" with unlock level 12 reads "Rake unlocks at level 12".
    name = app->GetlocalizeString(row.Name, row.Name).value_or(row.Name);
    unlocks = app->GetlocalizeString("id_string_1", unlocks).value_or(unlocks);
  }
  return name + " " + unlocks + " " + std::to_string(BoosterUnlockLevel(row));
}

bool BoosterManager::AnyBoostersUnlocked() {
  const auto list = Boosters();
  const UserInventory* inventory = pUserInventory();
  if (!list || !inventory) return false;
  for (const auto& [type, entry] : list->Items) {
    if (inventory->ItemIsUnlocked(entry.ItemClass)) return true;
  }
  return false;
}

void BoosterManager::ConsumeBooster(BoosterType type) {
  UserInventory* inventory = pUserInventory();
  const InventoryItem* item = inventory ? inventory->GetBoosterItemForConsuming(type) : nullptr;
  if (!item) return;
  // The item is found again by its instance id when the reply comes: the inventory may have been
  // reloaded in between.
  const std::string instanceId = item->InstanceId;

  // Here the use comes off at once, and the account call, the analytics hook, the consumed count
  // and the game event below are all skipped.
  if (GameData::IsLevelDesignMode()) {
    ConsumeLocally(this, type, instanceId);
    return;
  }

  TQV::PlayFabService::ConsumeItemRequestArgs args;
  args.PlayFabRequest.ItemInstanceId = instanceId;
  args.PlayFabRequest.ConsumeCount = 1;
  // The reply may come after this manager is destroyed. The Ref then reads as null, so the
  // player's inventory is still updated while the notice and the count are left out.
  const Engine::Ref<BoosterManager> self(this);
  AccountService::Instance().ConsumeItem(
      args, [self, type, instanceId](
                const TQV::PlayFabService::PlayFabServiceResponse<PlayFab::ClientModels::ConsumeItemResult>& response) {
        // A refused request changes nothing locally, so the booster stays in the inventory.
        if (!response.IsSuccess()) return;
        ConsumeLocally(self.get(), type, instanceId);
        Engine::Debug::Log("Booster Consume_" + System::Enum::ToString(type));
        if (const auto& analytics = CurrentHooks().boosterUseAmplitudeEvent) analytics(type);
        // The index operator starts a type at 0 on its first use, so the first success leaves 1.
        if (self) ++self->ConsumedBoosters[type];
      });
  // Sits outside the reply handler, so the event does not depend on the account accepting the use.
  GameEventTrigger::Trigger(BoosterHelper::IsPreBooster(type) ? eGameEvent::usedPrelevelBooster
                                                              : eGameEvent::usedInlevelBooster);
}

void BoosterManager::CheatBoosterItems(const std::vector<BoosterType>& types, ::ELevelType levelType) {
  const auto list = Boosters();
  UserInventory* inventory = pUserInventory();
  if (!list || !inventory) return;
  // Needs no null check of its own: pUserInventory gives an inventory only when both the hub and
  // its player data exist.
  PlayerData& player = *GameData::Instance()->playerData;
  const auto levelTypeData = LevelHelper::GetLevelTypeData(levelType);
  for (size_t i = 0; i < types.size() && i < levelTypeData->gameBoosterTypes.size(); ++i) {
    const BoosterType type = levelTypeData->gameBoosterTypes[i];
    const BoosterList::Data* entry = list->GetData(type);
    if (!entry) continue;
    if (const InventoryItem* held = inventory->GetInventoryItem(type, InventoryItem::UsageType::Count)) {
      if (held->RemainingUses) ApplyAccountAnswer(player, AccountAnswer().WithBoosterUses(type, 10));
      // Reached whether or not uses were added, so a type already held as a counted item never
      // gets a second one.
      continue;
    }
    InventoryItem granted;
    granted.ItemId = entry->ItemClass;
    granted.ItemClass = entry->ItemClass;
    // No account reply supplies an id for this item, so a new one is made; ConsumeBooster relies
    // on the instance id to name the item it uses up.
    granted.InstanceId = System::Guid::NewGuid().ToString();
    granted.RemainingUses = 100;
    ApplyAccountAnswer(player, AccountAnswer().WithGrant(granted));
  }
}

}  // namespace Harrowind::TQV
