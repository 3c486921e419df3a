// The local save as far as the session's start-up needs it: the version mark of the current form.
// The full set of keys with their check values joins this file with the local-save work.
#include "platform/engine/PlayerPrefs.h"
#include "session/hub/CorvaneSaveManager.h"
#include "session/hub/GameData.h"

int32_t GameData::Load() {
  if (Engine::PlayerPrefs::GetInt(ID_VER, -1) != -1) {
    LoadEncryptedData();
    return FileVersion;
  }
  CorvaneSaveManager::StartCorvaneLoad(true, true);
  if (!CorvaneSaveManager::ReadJSONObject("gd")) NewSaveFile();
  if (!IsLevelDesignMode()) {
    UpdateLives(false);
    CorvaneSaveManager::FinishCorvaneLoad();
  }
  return -1;
}

void GameData::NewSaveFile() {
  NewSaveFileCreated = true;
  lastLifeRewaredDateTime = CurrentTime();
  Save();
  _showWhatsNewPopUp = true;
  _showWhatsNewButton = true;
}

void GameData::SaveEncryptedData() {
  Engine::PlayerPrefs::SetInt(ID_VER, FileVersion);
  Engine::PlayerPrefs::Save();
}

int32_t GameData::LoadEncryptedData() {
  const int32_t version = Engine::PlayerPrefs::GetInt(ID_VER, -1);
  if (version < 0) NewSaveFile();
  if (!IsLevelDesignMode()) UpdateLives(false);
  return version;
}
