#include "app/AppScene.h"

#include <iostream>
#include <memory>

#include "foundation/core/SingletonType.h"
#include "matchthree/board/level/MatchThreeGameSetting.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Templates.h"
#include "session/hub/AppMain.h"
#include "session/hub/AudioData.h"
#include "session/hub/GameData.h"
#include "session/hub/GameManager.h"
#include "tuning/store/TuningData.h"
#include "tuning/tables/LevelList.h"
#include "ui/framework/popups/PopupTemplates.h"

namespace Dwimbles {

namespace {

using Harrowind::TQV::AppMain;
using Harrowind::TQV::TuningData;
using Harrowind::TQV::MatchThree::MatchThreeGameSetting;
using Harrowind::Utilities::SingletonType;

Engine::GameObject* BuildAudioClips() {
  Engine::GameObject* clips = Engine::GameObject::Create("AudioClips");
  clips->AddComponent<AudioData>();
  return clips;
}

// The game plays on the local account, so its tables come from the built-in files. The session
// hub reads them (the level list) from its start on; a reloaded application scene keeps them.
void LoadBuiltInTuning() {
  TuningData& store = TuningData::Instance();
  if (store.Get<Harrowind::TQV::LevelList>()) return;
  const auto result = store.LoadLocalFile(true);
  // Straight to stderr: the engine's log is off from AppMain on.
  if (!result) std::cerr << "dwimbles: built-in tuning: " << result.key << ": " << result.error << "\n";
}

}  // namespace

void RegisterAppTemplates() { Engine::Templates::Register("Prefabs/AudioClips", BuildAudioClips); }

void BuildAppMainScene(Engine::Scene&) {
  // The board's timings and charge tables as the game ships them.
  const auto setting = std::make_shared<const MatchThreeGameSetting>();
  auto* app = Engine::GameObject::Create("AppMain")->AddComponent<AppMain>();
  app->m_SingletonType = SingletonType::DontDestroyOnLoad;
  app->Setting = [setting] { MatchThreeGameSetting::Publish(setting); };

  UISystem::UIPopupManager* popups = UISystem::PopupTemplates::CreatePopupManager();
  auto* manager = Engine::GameObject::Create("GameManager")->AddComponent<GameManager>();
  manager->popupManager = popups;

  LoadBuiltInTuning();
  auto* hub = Engine::GameObject::Create("GameData")->AddComponent<GameData>();
  hub->m_SingletonType = SingletonType::DontDestroyOnLoad;
}

}  // namespace Dwimbles
