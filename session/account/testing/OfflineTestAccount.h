#pragma once
// Test support: a test's own account as the facade's offline account. The facade makes it when the
// offline type is chosen (at once, here) and hands it to each slot (the test's typed pointer and
// the fixture's plain one, say); should the facade make it again, the slots hear of the new one.
#include <memory>

#include "session/account/AccountService.h"

template <class Account, class... Slots>
void UseOfflineTestAccount(Slots*&... slots) {
  AccountService::SetFactory(AccountService::AccountServiceType::Offline, [&slots...] {
    auto created = std::make_unique<Account>();
    ((slots = created.get()), ...);
    return created;
  });
  AccountService::Instance().SetAccountServiceType(AccountService::AccountServiceType::Offline);
}

// The facade lets the account go and makes no more.
inline void ReleaseOfflineTestAccount() {
  AccountService::Destroy();
  AccountService::SetFactory(AccountService::AccountServiceType::Offline, nullptr);
}
