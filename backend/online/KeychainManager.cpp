/*
 * Passes both calls straight to PlayerPrefs and keeps no copy, so keys share one namespace with
 * the other settings.
 */
#include "backend/online/KeychainManager.h"

#include "platform/engine/PlayerPrefs.h"

std::string KeychainManager::GetValue(const std::string& key) { return Engine::PlayerPrefs::GetString(key, ""); }

void KeychainManager::SetValue(const std::string& key, const std::string& value) {
  Engine::PlayerPrefs::SetString(key, value);
  Engine::PlayerPrefs::Save();
}
