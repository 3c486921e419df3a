/*
 * Turns a confirmed quit into a signal for level play. The first popup may need two taps, because
 * its lose-event panel can take the first one for a warning, and it sends bonus levels straight to
 * the map. The plain popup only remembers the choice and raises the quit flag when its panel is
 * destroyed.
 */
#include "ui/level/loss/QuitConfirmationPopups.h"

#include "session/hub/GameData.h"
#include "session/hub/GameManager.h"
#include "session/hub/IScaleformUI.h"
#include "tuning/helpers/LevelHelper.h"
#include "ui/framework/actions/ActionNodeContainer.h"
#include "session/ports/LevelPlayPort.h"
#include "session/ports/AudioPort.h"
#include "ui/framework/popups/CloseThroughAnimator.h"

namespace Harrowind::TQV {

// Does nothing when the hub or its legacy UI is absent.
void RequestLevelQuit() {
  GameData* hub = GameData::Instance();
  if (IScaleformUI* ui = hub != nullptr ? hub->sfUI() : nullptr) ui->SetShouldQuit(true);
}

// ---- LevelQuitConfirmationPopup

void LevelQuitConfirmationPopup::OnShow() {
  if (baseAnimator) baseAnimator->SetTrigger("Open");
  if (loseEventPanel) loseEventPanel->Initialize();
  if (quitButton) quitButton->onClick.AddListener([this] { OnQuitClick(); });
  if (auto* nodes = GetComponent<ActionNodeContainer>()) {
    if (LevelHelper::IsCurrentBonusLevelData()) nodes->ExecuteInvoke("Toggle BonusLevel");
    else if (LevelHelper::IsTypeOfTreasureHuntEvent()) nodes->ExecuteInvoke("Toggle TreasureHunt");
  }
}

void LevelQuitConfirmationPopup::OnQuitClick() {
  if (!Ports::LevelPlay().IsLevelRunning()) return;
  // True means the panel has just shown what is at risk, so the popup stays open for a second tap,
  // which gets past this line.
  if (loseEventPanel && loseEventPanel->ShowLoseEventConfirm()) return;
  CloseAnimation();
  // A bonus level leaves here, with neither levelForceQuit nor the quit flag set.
  if (LevelHelper::IsCurrentBonusLevelData()) {
    Ports::LevelPlay().ReturnToMap(ExitGame::Quit);
    return;
  }
  if (GameManager* app = GameManager::Instance()) app->levelForceQuit = true;
  RequestLevelQuit();
}

void LevelQuitConfirmationPopup::CloseButtonListner(Engine::Button* button, bool add) {
  if (button != nullptr && add) button->onClick.AddListener([this] { CloseAnimation(); });
}

// ---- QuitConformationPopup

void QuitConformationPopup::OnShow() {
  if (baseAnimator) baseAnimator->SetTrigger("Open");
  if (quitButton) quitButton->onClick.AddListener([this] { OnLevelQuit(); });
}

void QuitConformationPopup::OnLevelQuit() {
  Ports::Audio().PlayButtonSound();
  quitRequested = true;
  CloseAnimation();
}

void QuitConformationPopup::CloseButtonListner(Engine::Button* button, bool /*add*/) {
  if (button != nullptr) button->onClick.AddListener([this] { CloseAnimation(); });
}

void QuitConformationPopup::DestroyPanel() {
  // Closing by the close button also ends here, but with quitRequested still false, so the level
  // goes on.
  if (quitRequested) RequestLevelQuit();
  UIBasePopup::ClosePopupClicked();
}

}  // namespace Harrowind::TQV
