#pragma once
// Test support for the window tests over the whole game: the game started at seed 7 in a data
// folder, without the first level's tutorial (a returning player's start has the consent given);
// whether a scene is in and done loading; and the level-start popup's road into a level.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>

#include "app/AppOptions.h"
#include "app/GameBoot.h"
#include "app/testing/ConsentGiven.h"
#include "platform/engine/SceneManager.h"
#include "session/hub/GameData.h"
#include "tuning/titledata/TuningData.h"
#include "tuning/tables/LevelList.h"
#include "tutorial/data/TutorialManager.h"

namespace Dwimbles::Testing {

// `adjust` sets a test's own options before the start.
inline void StartTheGame(const std::string& dataDir, bool consentGiven,
                         const std::function<void(AppOptions&)>& adjust = {}) {
  AppOptions options;
  options.dataDir = dataDir;
  options.seed = 7;
  if (adjust) adjust(options);
  if (consentGiven) GiveConsent(options.dataDir);
  Harrowind::TQV::TutorialManager::isEnabled = false;
  BootGame(options);
}

// The scene active and the session's scene load done.
inline bool SceneLoaded(const std::string& name) {
  const GameData* hub = GameData::Instance();
  return Engine::SceneManager::GetActiveScene().name() == name && hub != nullptr && hub->load() != nullptr &&
         !hub->load()->LoadingNewScene();
}

// The level's row (counted from 0) chosen and its scene loading, as the level-start popup does;
// false without a session or such a level.
inline bool LoadLevelAsFromTheMap(int32_t index) {
  GameData* hub = GameData::Instance();
  const auto levels = Harrowind::TQV::TuningData::Instance().Get<Harrowind::TQV::LevelList>();
  if (hub == nullptr || !levels || index < 0 || levels->episodes.size() <= static_cast<size_t>(index)) return false;
  hub->levelInfo->SetSelectedLevelIndex(index);
  hub->UpdateActiveLevelData(levels->episodes[static_cast<size_t>(index)]);
  hub->LoadSceneFromScaleform(hub->CurrentActiveLevel(), false, false);
  return true;
}

}  // namespace Dwimbles::Testing
