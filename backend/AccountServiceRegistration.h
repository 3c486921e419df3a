#pragma once
// What the application registers for the account at start-up: the factories of the offline and
// the online account, the facade's hooks into the session's inventory and the spend analytics,
// and the tuning store's hooks into the account.
namespace TQV::PlayFabService {

void RegisterAccountServices();

}  // namespace TQV::PlayFabService
