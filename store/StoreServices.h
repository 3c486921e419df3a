#pragma once
// Plugs the store into the parts below it: the session hub makes its store manager through
// SessionServices, and the offline account and the tuning store reach the catalogue through the
// backend's catalogue seam, and the purchase step of the start-up.
struct SessionServices;
struct StartupServices;

namespace StoreServices {

// Fills the store's entries of the session's seams (call before SessionServices::Set) and the
// backend's catalogue seam, and the purchase step of the start-up.
void Install(SessionServices& services);
// The purchase start-up step: the session's store manager starts the purchase wrapper with the
// tuning's products; one of the step's callbacks follows.
void Install(StartupServices& services);

}  // namespace StoreServices
