/*
 * Runs the hub while the game is up: the per-frame step, the ends of a session, the way into a
 * scene, and the reset and dump of data. Once start-up is complete, Update applies sound toggles,
 * a skipped cinematic and the recharge of lives. Pausing and resuming lead to EndSession and
 * StartSession, with sessionStarted keeping one session from being counted twice.
 * LoadSceneFromScaleform first turns down loads that may not run, then settles the active level,
 * reports it and starts the loading routine. Save hands over to SaveEncryptedData except in level
 * design mode.
 */
#include <array>
#include <cmath>
#include <filesystem>
#include <map>

#include "platform/engine/Application.h"
#include "platform/engine/Debug.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/PlayerPrefs.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/Time.h"
#include "platform/engine/audio/AudioListener.h"
#include "platform/engine/audio/AudioSource.h"
#include "platform/system/AtomicFile.h"
#include "session/hub/GameData.h"
#include "session/player/AccountAnswer.h"
#include "session/ports/AnalyticsPort.h"
#include "session/ports/ApplicationPort.h"
#include "session/ports/TutorialPort.h"
#include "tuning/titledata/TuningData.h"
#include "session/ports/LevelPlayPort.h"

namespace {

// Without a start-up sequencer nothing counts as started up.
bool StartupCompleted() { return Ports::Application().IsSystemLoaderCompleted().value_or(false); }

// Null while the tuning store does not exist, so callers check the result before they index into
// episodes.
std::shared_ptr<const Harrowind::TQV::LevelList> Levels() {
  auto* store = Harrowind::TQV::TuningData::InstanceOrNull();
  return store ? store->Get<Harrowind::TQV::LevelList>() : nullptr;
}

}  // namespace

void GameData::Update() {
  if (IsLevelDesignMode()) return;
  if (!StartupCompleted()) return;

  if (preferences && preferences->sfxToggled) {
    // The toggle is a one-time signal: clearing it keeps the search for tagged objects from
    // running again in every frame.
    preferences->sfxToggled = false;
    ToggleSound("SoundFX", preferences->IsSFXEnabled());
  }
  if (preferences && preferences->musicToggled) {
    preferences->musicToggled = false;
    ToggleSound("Music", preferences->IsMusicEnabled());
  }

  if (IScaleformUI* facade = sfUI(); facade && facade->ShouldSkip()) {
    lastLoadedCinematic.skipped = true;
    // The request is withdrawn before the scene load, or the next frame would skip again. The load
    // also works when MatchThree is already active, since that scene is exempt from the same-scene
    // check.
    facade->SetShouldSkip(false);
    facade->ShowSkipButton(false, true);
    facade->HidePopup();
    LoadSceneFromScaleform("MatchThree", false, false, nullptr, {});
  }

  UpdateLives(false);
}

void GameData::ToggleSound(const std::string& tag, bool enabled) {
  for (Engine::GameObject* object : Engine::GameObject::FindGameObjectsWithTag(tag)) {
    if (auto* source = object->GetComponent<Engine::AudioSource>()) source->SetEnabled(enabled);
  }
}

// The recharge is applied first and without regard to the UI, so lives come back even when no
// facade exists and the timer shows the time after the recharge. With forceUI false, as in the
// per-frame call, only an open StarterPack popup gets the new time; with true, the map HUD and the
// two life popups count as well.
void GameData::UpdateLives(bool forceUI) {
  if (!playerData) return;
  ApplyAccountAnswer(*playerData, AccountAnswer().WithLife(AccountAnswer::Life::Recharged));
  IScaleformUI* facade = sfUI();
  if (!facade) return;
  using Popup = IScaleformUI::Popup;
  const bool lifeScreenShowing = facade->IsUIActive(IScaleformUI::UIScreen::MapHUD) ||
                                 facade->IsPopupActive(Popup::OutOfLivesTimer) || facade->IsPopupActive(Popup::LevelGate);
  if ((forceUI && lifeScreenShowing) || facade->IsPopupActive(Popup::StarterPack)) {
    facade->UpdateLifeTimer(playerData->SecondsToNextLifeRecharge());
  }
}

// The map-zone table is never loaded in this build, so no challenge is ever due.
double GameData::GetTimeToNextChallenge() const { return 0.0; }

// Until the title data is loaded, pausing and resuming neither end nor start a session.
void GameData::OnApplicationPause(bool paused) {
  SingletonMono<GameData>::OnApplicationPause(paused);
  auto* store = Harrowind::TQV::TuningData::InstanceOrNull();
  if (!store || !store->IsTitleDataLoaded()) return;
  if (paused) {
    EnteredBackground("Pause");
  } else {
    EnteredForeground("Not Paused");
  }
}

// Takes the same path as a pause but without the title data check; with no live hub it does
// nothing.
void GameData::EndSessionFromIosNative() {
  if (GameData* hub = Instance()) hub->EnteredBackground("Pause");
}

void GameData::EnteredBackground(const std::string& message) {
  if (!StartupCompleted()) return;
  Engine::Debug::Log("Entered Background : " + message);
  // Without this flag the session is neither ended nor saved on the way to the background.
  if (!iapWarningDisplayed) {
    Engine::Debug::Log("EULA not shown kill app");
    return;
  }
  EndSession();
}

void GameData::EnteredForeground(const std::string& /*message*/) {
  if (StartupCompleted()) StartSession();
}

// A second call without a new start only logs. So when a pause is followed by a quit, the length
// is added to totalPlayTime once and there is one save.
void GameData::EndSession() {
  if (!sessionStarted) {
    Engine::Debug::Log("--- Session Ended Without Begin---");
    return;
  }
  Engine::Debug::Log("--- Session Ended ---");
  sessionStarted = false;
  // Whole seconds, cut and not rounded: 12.9 seconds count as 12.
  const auto length = static_cast<int32_t>(std::trunc(Engine::Time::time() - _sessionStartTime));
  if (playerData) {
    playerData->lastSessionLength = length;
    playerData->totalPlayTime += length;
  }
  Save();
}

void GameData::AndroidEndSession() {
  gameIsExiting = true;
  Engine::Debug::LogWarning("AndroidEndSession - EndSession()");
  // Has to come before Quit, since it stores the play time and the save. Quit may return, so the
  // code after it can still run.
  EndSession();
  Engine::Debug::LogWarning("AndroidEndSession - Application.Quit()");
  Engine::Application::Quit();
  Engine::Debug::LogWarning("AndroidEndSession - Application.Quit() Returned?");
}

// The three arguments are ignored: a save is local and complete however it is asked for.
void GameData::Save(bool /*uploadSave*/, bool /*serverSync*/, bool /*async*/) {
  if (!IsLevelDesignMode()) SaveEncryptedData();
}

void GameData::LoadSceneFromScaleform(const std::string& scene, bool gameReload, bool force,
                                      Harrowind::TQV::LevelList::Record level, std::function<bool()> waitCondition) {
  const std::string active = Engine::SceneManager::GetActiveScene().name();
  // A load of the scene already showing is dropped, except for MatchThree, which may follow itself
  // when one level leads to the next or is replayed.
  if (!force && scene == active && scene != "MatchThree") return;
  Engine::AudioListener::SetPause(false);

  LoadingScreen* screen = load();
  if (!screen) {
    Engine::Debug::LogError("Couldn't load " + scene + ": LoadingScreen not found.");
    return;
  }
  if (screen->LoadingNewScene() && !force) {
    Engine::Debug::LogWarning("Couldn't load " + scene + ": Loading already in progress.");
    return;
  }
  // Input is blocked only after the refusals above, so a refused load does not leave the player
  // with a dead UI.
  if (IScaleformUI* facade = sfUI()) {
    facade->EnableUIInput(false, IScaleformUI::UIScreen::None);
    facade->BlockUITimer(1.0f);
  }
  // Must come before the lookup below, which finds no record for a negative index.
  if (scene == "MatchThree" && levelInfo && levelInfo->SelectedLevelIndex() < 0) levelInfo->SetSelectedLevelIndex(0);

  // A record handed in by the caller wins. Otherwise the zero-based selection picks it, so index 2
  // takes the third episode. Without a table, or with an index past its end, level stays null and
  // no Load_Level event is logged.
  if (!level) {
    const auto levels = Levels();
    const int32_t index = levelInfo ? levelInfo->SelectedLevelIndex() : -1;
    if (levels && index >= 0 && index < static_cast<int32_t>(levels->episodes.size())) {
      level = levels->episodes[static_cast<size_t>(index)];
    }
  }
  UpdateActiveLevelData(level);

  if (scene == "MatchThree" && level) {
    // The level_id counts from one: index 4 is reported as "5". It follows the selected index even
    // when the caller handed in its own record.
    std::map<std::string, std::string> properties = {
        {"LevelType", level->lvType.value_or("")},
        {"LevelName", level->lvName},
        {"LevelDifficulty", level->lvDiff.value_or("")},
        {"Category", std::to_string(level->category)},
        {"level_id", std::to_string((levelInfo ? levelInfo->SelectedLevelIndex() : 0) + 1)},
    };
    Ports::Analytics().AppendDifficultyLog(properties);
    Ports::Analytics().LogEventWithinSession("Load_Level", properties);
  }
  // Here active still names the scene being left, since the loading routine has not started. Hints
  // and tutorials of a match are cleared on the way out, also when the next scene is another
  // match.
  if (active == "MatchThree") {
    if (Ports::LevelPlay().IsHintResetPending()) {
      Ports::LevelPlay().ResetHintFlag();
    }
    Ports::Tutorial().DismissAllTutorials();
  }
  StartRoutine(screen->loadScene(scene, true, gameReload, std::move(waitCondition)));
}

// A null record falls back to the selected level. Note that the argument order differs from the
// overload above.
void GameData::LoadSceneFromScaleform(Harrowind::TQV::LevelList::Record level, bool gameReload, bool force) {
  LoadSceneFromScaleform("MatchThree", gameReload, force, std::move(level), {});
}

void GameData::AddPregameBoostersToSFUI() {
  IScaleformUI* facade = sfUI();
  if (!facade) return;
  using Harrowind::TQV::BoosterType;
  std::array<IScaleformUI::BoosterView, 3> views;
  // Paired with views by position, so both arrays need the same length, and the order here is the
  // order handed to the UI.
  const std::array<BoosterType, 3> types = {BoosterType::Fizzlit, BoosterType::Eldermoss, BoosterType::Delvick};
  // The booster list and the inventory items join these views with the inventory work; until then
  // each view shows its type with no uses.
  for (size_t i = 0; i < views.size(); ++i) views[i].BoosterType = types[i];
  facade->SetAvailableBoosters(views);
}

void GameData::SetMessageCenterNumMessages(int32_t count) {
  if (IScaleformUI* facade = sfUI()) facade->SetNumberMessages(count);
}

// The new records come first, so that UpdateLives works on the fresh player and Save overwrites
// the stored values with the reset ones. Whoever still holds the old shared pointers keeps the old
// objects.
void GameData::DeletePlayerData() {
  levelInfo = std::make_shared<LevelInfo>();
  playerData = std::make_shared<PlayerData>();
  Engine::PlayerPrefs::DeleteKey("policy");
  Engine::PlayerPrefs::DeleteKey("KidsSafeEnabled");
  Engine::PlayerPrefs::DeleteKey("language");
  Ports::LevelPlay().ClearAllHints();
  Ports::LevelPlay().ResetScoreSystem(0);
  UpdateLives(false);
  hasShownRatingPrompt = false;
  hasShownFinalLevelPrompt = false;
  lastLevelShown = -1;
  lastLoadedCinematic.cinematicId = 0;
  Save();
  Ports::Tutorial().ResetTutorialSave();
}

std::string GameData::GetJsonDataSavePath() { return Engine::Application::persistentDataPath() + "/savedata/json/"; }

void GameData::SaveJsonData(const nlohmann::ordered_json& data, const std::string& name) const {
  // Replaced whole, never deleted first, so that a crash leaves the old dump or the new one.
  const std::string file = (std::filesystem::path(GetJsonDataSavePath()) / (name + ".json")).string();
  // Both forming the text and writing it may throw; dump, for one, throws on text that is not
  // valid UTF-8. A failed dump is logged and does not stop the game.
  try {
    System::AtomicFile::Write(file, data.dump(4) + "\n");
  } catch (const std::exception& e) {
    Engine::Debug::LogError(std::string("Json data could not be saved: ") + e.what());
  }
}
