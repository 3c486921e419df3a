/*
 * Wires the in-level settings buttons and mirrors the stored preferences on their toggles. A
 * toggle click flips the stored value first and then draws whatever the store reports, so display
 * and preference stay together. Leaving takes one of two routes: a mini game loads the world map
 * directly, while a level goes through a warning from level play or the quit confirmation popup.
 */
#include "ui/level/settings/LevelSettingsPopup.h"

#include <map>
#include <string>

#include "platform/system/Number.h"
#include "session/account/AccountService.h"
#include "session/hub/ArgBundle.h"
#include "session/hub/GameData.h"
#include "session/hub/GameManager.h"
#include "session/hub/ITutorialManager.h"
#include "session/player/Preferences.h"
#include "tuning/build/BuildInfo.h"
#include "ui/framework/popups/UIPopupManager.h"
#include "session/ports/AudioPort.h"
#include "ui/level/loss/QuitConfirmationPopups.h"
#include "ui/framework/popups/CloseThroughAnimator.h"
#include "session/ports/LevelPlayPort.h"
#include "session/ports/PopupsPort.h"

namespace Harrowind::TQV {

namespace {

// Null without a hub. The click handlers then do nothing, while the initial toggles show as on.
Preferences* Prefs() {
  GameData* hub = GameData::Instance();
  return hub != nullptr ? hub->Prefs().get() : nullptr;
}

void SetToggle(const Engine::Ref<Engine::Button>& button, bool on) {
  if (!button) return;
  if (auto* animator = button->GetComponent<Engine::Animator>()) animator->SetBool("ToggleEnabled", on);
}

// Switches the button's parent object, so whatever else sits under that parent appears or
// disappears with it.
void ShowParent(const Engine::Ref<Engine::Button>& button, bool show) {
  if (button && button->transform()->parent() != nullptr) button->transform()->parent()->gameObject()->SetActive(show);
}

}  // namespace

void LevelSettingsPopup::OnShow() {
  InitializePopup();
  if (baseAnimator) baseAnimator->SetTrigger("Open");
}

void LevelSettingsPopup::InitializePopup() {
  if (musicButton) musicButton->onClick.AddListener([this] { OnMusicClick(); });
  if (soundButton) soundButton->onClick.AddListener([this] { OnSoundClick(); });
  if (hintButton) hintButton->onClick.AddListener([this] { OnHintClick(); });
  if (tutorialButton) tutorialButton->onClick.AddListener([this] { OnTutorialClick(); });
  if (exitButton) exitButton->onClick.AddListener([this] { OnExitClick(); });
  if (exitMiniGameButton) exitMiniGameButton->onClick.AddListener([this] { OnExitMiniGameClick(); });
  if (getSupporButton) {
    getSupporButton->onClick.AddListener([] {
      if (GameManager* app = GameManager::Instance()) app->OpenSupport();
    });
    getSupporButton->onClick.AddListener([] { Ports::Audio().PlayButtonSound(); });
  }
  // A mini game passes MiniGame = 1, which swaps the level exit for the mini-game exit; a missing
  // bundle or key keeps the objects as they are.
  if (argBundle && argBundle->GetInt("MiniGame", 0) == 1) {
    ShowParent(exitButton, false);
    ShowParent(exitMiniGameButton, true);
  }
  if (accountInfo) {
    accountInfo->gameObject()->SetActive(true);
    accountInfo->text = AccountService::Instance().AccountSettingsDisplay().value_or("") + " " + BuildInfo::DisplayVersion();
  }
  Preferences* prefs = Prefs();
  SetMusicToggle(prefs == nullptr || prefs->IsMusicEnabled());
  SetSoundToggle(prefs == nullptr || prefs->IsSFXEnabled());
  SetHintToggle(prefs == nullptr || prefs->HintEnabled());
  // Inverted, because the flag says that tutorials are skipped: IsAutoSkip true shows the tutorial
  // toggle as off.
  SetTutorialToggle(!ITutorialManager::IsAutoSkip);
}

void LevelSettingsPopup::SetMusicToggle(bool on) { SetToggle(musicButton, on); }
void LevelSettingsPopup::SetSoundToggle(bool on) { SetToggle(soundButton, on); }
void LevelSettingsPopup::SetHintToggle(bool on) { SetToggle(hintButton, on); }
void LevelSettingsPopup::SetTutorialToggle(bool on) { SetToggle(tutorialButton, on); }

void LevelSettingsPopup::OnMusicClick() {
  Preferences* prefs = Prefs();
  if (prefs == nullptr) return;
  prefs->SetIsMusicEnabled(!prefs->IsMusicEnabled());
  Ports::Audio().PlayButtonSound();
  // Reads the preference back instead of reusing the negated value, so the toggle shows what was
  // actually stored.
  SetMusicToggle(prefs->IsMusicEnabled());
}

void LevelSettingsPopup::OnSoundClick() {
  Preferences* prefs = Prefs();
  if (prefs == nullptr) return;
  prefs->SetIsSFXEnabled(!prefs->IsSFXEnabled());
  // After the flip, so that switching the sound on is heard and switching it off is not.
  if (prefs->IsSFXEnabled()) Ports::Audio().PlayButtonSound();
  SetSoundToggle(prefs->IsSFXEnabled());
}

void LevelSettingsPopup::OnHintClick() {
  Preferences* prefs = Prefs();
  if (prefs == nullptr) return;
  prefs->SetHintEnabled(!prefs->HintEnabled());
  SetHintToggle(prefs->HintEnabled());
}

void LevelSettingsPopup::OnTutorialClick() {
  // A refused toggle returns false and leaves the button as it was.
  if (!ITutorialManager::ToggleAutoSkip("LevelSetting")) return;
  SetTutorialToggle(!ITutorialManager::IsAutoSkip);
}

// This popup starts closing before anything else opens. Level play gets the first say: if it
// warns, the quit is left to the callback, and opening the confirmation popup too would ask the
// player twice.
void LevelSettingsPopup::OnExitClick() {
  Ports::Audio().PlayButtonSound();
  CloseAnimation();
  // The callback captures nothing and looks up GameManager when it runs, so it does not depend on
  // this popup still existing.
  const bool warned = Ports::LevelPlay().WarnBeforeLeaving([] {
    if (GameManager* app = GameManager::Instance()) app->levelForceQuit = true;
    RequestLevelQuit();
  });
  if (warned) return;
  Ports::Popups().ShowPopup("LevelQuitConfirmationPopup", ArgBundle());
}

void LevelSettingsPopup::OnExitMiniGameClick() {
  Ports::Audio().PlayButtonSound();
  CloseAnimation();
  // No confirmation and no quit flag on this route; without a hub the popup just closes.
  if (GameData* hub = GameData::Instance()) hub->LoadSceneFromScaleform("WorldMap");
}

// A call with add false attaches nothing, so it cannot add a second close handler.
void LevelSettingsPopup::CloseButtonListner(Engine::Button* button, bool add) {
  if (button != nullptr && add) button->onClick.AddListener([this] { CloseAnimation(); });
}

}  // namespace Harrowind::TQV
