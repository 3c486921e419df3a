/*
 * Checks the debug-run flag before touching the player preferences, then writes three ids and
 * saves them with one call, logging only that the account was stored.
 */
#include "tools/debug/DebugSaveAccount.h"

#include "platform/engine/Debug.h"
#include "platform/engine/PlayerPrefs.h"

bool DebugSaveAccount::OnUseThis() const {
  if (!debugRun) {
    Engine::Debug::LogWarning("[DebugSaveAccount] only in a debug run");
    return false;
  }
  Engine::PlayerPrefs::SetString("AccountId", CustomId);
  Engine::PlayerPrefs::SetString("PlayFabMasterAccount", PlayFabMasterAccount);
  Engine::PlayerPrefs::SetString("PlayFabTitleAccount", PlayFabTitleAccount);
  Engine::PlayerPrefs::Save();
  Engine::Debug::Log("[DebugSaveAccount] account stored");
  return true;
}
