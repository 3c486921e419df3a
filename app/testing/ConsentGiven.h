#pragma once
// Test support: a data folder whose player has accepted the terms and privacy policy and seen the
// opening scene, for runs that test what comes after the first start's consent popup.
#include <string>

#include "platform/engine/Application.h"
#include "platform/engine/PlayerPrefs.h"

namespace Dwimbles::Testing {

inline void GiveConsent(const std::string& dataDir) {
  Engine::Application::SetPersistentDataPath(dataDir);
  Engine::PlayerPrefs::SetInt("policy", 1);
  Engine::PlayerPrefs::SetInt("PlayIntroStory", 1);
  Engine::PlayerPrefs::Save();
}

}  // namespace Dwimbles::Testing
