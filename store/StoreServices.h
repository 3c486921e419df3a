#pragma once
// Plugs the store into the parts below it: the session hub makes its store manager through
// SessionServices, and the offline account and the tuning store reach the catalogue through the
// backend's catalogue seam.
struct SessionServices;

namespace StoreServices {

// Fills the store's entries of the session's seams (call before SessionServices::Set) and the
// backend's catalogue seam.
void Install(SessionServices& services);

}  // namespace StoreServices
