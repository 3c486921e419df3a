#pragma once
// Test support: a test's own account as the facade's offline account. The facade makes it when the
// offline type is chosen (at once, here) and hands it to `slot`; should the facade make it again,
// `slot` hears of the new one.
#include <memory>

#include "session/account/AccountService.h"

template <class Account, class Slot>
void UseOfflineTestAccount(Slot*& slot) {
  AccountService::SetFactory(AccountService::AccountServiceType::Offline, [&slot] {
    auto created = std::make_unique<Account>();
    slot = created.get();
    return created;
  });
  AccountService::Instance().SetAccountServiceType(AccountService::AccountServiceType::Offline);
}

// The facade lets the account go and makes no more.
inline void ReleaseOfflineTestAccount() {
  AccountService::Destroy();
  AccountService::SetFactory(AccountService::AccountServiceType::Offline, nullptr);
}
