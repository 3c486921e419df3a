/*
 * Runs a cutscene scene from its sounds to the hand-over. Awake spawns the music and ambience,
 * Start clears the stored cinematic id and hides the HUD, and Update then polls until the dialog
 * has finished while the tutorial screen is up. At that point it clears the popups and asks the
 * hub for the match scene.
 */
#include "tutorial/story/CutsceneTutorialController.h"

#include <exception>

#include "platform/engine/Debug.h"
#include "platform/engine/Object.h"
#include "platform/engine/Templates.h"
#include "platform/engine/audio/AudioSource.h"
#include "session/hub/GameData.h"
#include "session/hub/IScaleformUI.h"
#include "session/player/Preferences.h"
#include "tutorial/data/TutorialHelper.h"
#include "tutorial/presentation/TutorialDialog.h"

namespace Harrowind::TQV {
namespace {

// An empty or unregistered name gives null, so a scene may go without a track. With the setting
// off the track is still spawned, only its audio source is disabled; the search includes inactive
// children.
Engine::GameObject* Track(const std::string& name, bool on) {
  if (name.empty() || !Engine::Templates::Has(name)) return nullptr;
  Engine::GameObject* track = Engine::Object::Instantiate(name);
  if (track != nullptr)
    if (auto* source = track->GetComponentInChildren<Engine::AudioSource>(true)) source->SetEnabled(on);
  return track;
}

}  // namespace

void CutsceneTutorialController::Awake() {
  GameData* hub = GameData::Instance();
  const auto prefs = hub != nullptr ? hub->Prefs() : nullptr;
  // Missing preferences count as switched on.
  music = Track(musicTrack, prefs == nullptr || prefs->IsMusicEnabled());
  ambience = Track(ambienceTrack, prefs == nullptr || prefs->IsSFXEnabled());
}

void CutsceneTutorialController::Start() {
  TutorialHelper::SaveValueString("cinematicId", "");
  GameData* hub = GameData::Instance();
  if (hub == nullptr) return;
  if (IScaleformUI* legacy = hub->sfUI()) legacy->HideUI(IScaleformUI::UIScreen::GameHUD);
  hub->lastLoadedCinematic = GameData::CinematicDetail{1, false};
}

void CutsceneTutorialController::Update() {
  GameData* hub = GameData::Instance();
  IScaleformUI* legacy = hub != nullptr ? hub->sfUI() : nullptr;
  // A missing dialog or UI keeps the cutscene waiting instead of ending it.
  if (!tutorialDialog || !tutorialDialog->IsFinished || legacy == nullptr || !legacy->IsUIActive(IScaleformUI::UIScreen::Tutorial))
    return;
  try {
    legacy->HideUI(IScaleformUI::UIScreen::PopUps);
    if (legacy->IsPopupActive()) legacy->HidePopup();
    hub->LoadSceneFromScaleform("MatchThree", false, false);
  } catch (const std::exception& failure) {
    Engine::Debug::LogError(std::string("Failed to load MatchThree scene: ") + failure.what());
  }
}

}  // namespace Harrowind::TQV
