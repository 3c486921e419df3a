/*
 * Wires the account layer to the rest of the game in one call: it registers a factory for each of
 * two account types, then hands one set of hooks to the account facade and another to the tuning
 * store. The hooks look up the game data, the account and the store when they run, so none of
 * these has to exist at registration.
 */
#include "backend/AccountServiceRegistration.h"

#include <memory>
#include <vector>

#include "backend/offline/LocalFileAccountService.h"
#include "backend/online/PlayFabService.h"
#include "platform/engine/Debug.h"
#include "platform/vendors/CrashReporter.h"
#include "session/account/AccountService.h"
#include "session/hub/GameData.h"
#include "session/player/AccountAnswer.h"
#include "tuning/titledata/TuningData.h"
#include "session/ports/StorePort.h"

namespace TQV::PlayFabService {

void RegisterAccountServices() {
  AccountService::SetFactory(AccountService::AccountServiceType::Offline,
                             [] { return std::make_unique<Harrowind::LocalFileService::LocalFileAccountService>(); });
  AccountService::SetFactory(AccountService::AccountServiceType::PlayFab, [] { return std::make_unique<PlayFabService>(); });

  AccountService::Hooks hooks;
  // Takes the item out of the session's inventory at once and returns the undo for it. Without a
  // player the returned function is empty, so a caller must test it before calling.
  hooks.removeInventoryItem = [](const std::string& instanceId) -> std::function<void()> {
    GameData* game = GameData::Instance();
    std::shared_ptr<PlayerData> player = game ? game->GetPlayerData() : nullptr;
    if (!player) return {};
    std::vector<InventoryItem> removed;
    // Copied before the removal, since afterwards the inventory no longer has the data the undo
    // needs.
    for (const auto& item : player->UserInventory.Items)
      if (item.InstanceId == instanceId) removed.push_back(item);
    ApplyAccountAnswer(*player, AccountAnswer().WithRemoval(instanceId));
    // The weak pointer lets the undo wait without keeping the player alive; if the player is gone
    // by then, it does nothing.
    return [weak = std::weak_ptr<PlayerData>(player), removed] {
      if (auto alive = weak.lock()) {
        AccountAnswer putBack;
        for (const auto& item : removed) putBack.WithItem(item);
        ApplyAccountAnswer(*alive, putBack);
      }
    };
  };
  AccountService::SetHooks(std::move(hooks));

  // The store's other hooks belong to parts not built yet; they join this set when they land.
  Harrowind::TQV::TuningData::Hooks tuningHooks;
  tuningHooks.isOfflineAccount = [] {
    // No account yet counts as not offline.
    const AccountService* account = AccountService::InstanceOrNull();
    return account && account->ServiceType == AccountService::AccountServiceType::Offline;
  };
  tuningHooks.setDefaultRequestParameter = [](const std::string& key, const std::string& value) {
    // Without a live implementation the parameter is dropped, not kept for later.
    AccountService* account = AccountService::InstanceOrNull();
    if (account && account->Implementation()) account->SetDefaultRequestParameter(key, value);
  };
  tuningHooks.isLevelEditorEnabled = [] { return GameData::IsLevelDesignMode(); };
  tuningHooks.reportException = [](const std::exception& e) { Vendors::CrashReporter::LogException(e.what()); };
  // The store stands above this floor; it answers through its port.
  tuningHooks.loadLocalCatalog = [](const std::string& catalogVersion, bool isForce) {
    Ports::Store().LoadLocalCatalogs(catalogVersion, isForce);
  };
  Harrowind::TQV::TuningData::SetHooks(std::move(tuningHooks));
}

}  // namespace TQV::PlayFabService
