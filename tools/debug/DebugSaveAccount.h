#pragma once
// A tester's account: OnUseThis stores its ids where the account service's login reads them, so
// the next start signs in as that account. It only works in a debug run (--debug) and never logs
// the ids.
#include <string>

class DebugSaveAccount {
 public:
  std::string CustomId;
  std::string PlayFabTitleAccount;
  std::string PlayFabMasterAccount;
  std::string TitleId;
  std::string BuildEnvironment;
  // Set for a run started with --debug only.
  static inline bool debugRun = false;

  // False, storing nothing, outside a debug run.
  bool OnUseThis() const;
};
