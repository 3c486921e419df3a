// The level controller's per-frame step: the board fitted to the screen, the legacy screens'
// requests (quit, continue after bought moves, booster buttons, popup results), the limit boost's
// moves one by one, the celebration's speed-up and the countdown of time-limit levels.
#include <algorithm>
#include <string>

#include "matchthree/board/MatchThreeBoard.h"
#include "matchthree/board/level/LevelData.h"
#include "matchthree/board/level/MatchThreeGameSetting.h"
#include "matchthree/play/MatchThreeFinale.h"
#include "matchthree/play/MatchThreeGame.h"
#include "matchthree/play/boosters/MatchBoosterHandler.h"
#include "matchthree/play/camera/MatchThreeCamera.h"
#include "matchthree/play/states/MatchThreeGameStateEnd.h"
#include "platform/engine/Debug.h"
#include "platform/engine/Time.h"
#include "platform/system/Format.h"
#include "session/hub/AudioData.h"
#include "session/hub/BoosterManager.h"
#include "session/hub/GameData.h"
#include "session/ports/TutorialPort.h"
#include "tuning/helpers/LevelHelper.h"
#include "tuning/titledata/TuningData.h"
#include "tuning/tables/BoosterList.h"
#include "session/ports/ScreensPort.h"
#include "session/ports/PopupsPort.h"

namespace Harrowind::TQV::MatchThree {
namespace {
using Screen = IScaleformUI::UIScreen;
using Result = IScaleformUI::PopupResultType;

// Advances a loaded level by one frame: it serves the legacy screens, pays out a limit boost,
// speeds up the celebration, runs the time limit and then the board's tasks. The screens leave
// their requests as flags on the facade, which HandleUI polls and takes down as it serves them, so
// that one click does not act again in the next frame. Without a facade HandleUI does nothing,
// while the boost and the clock go on. The clock shares boostLimit with the boost and stands still
// until the boost is paid out.
IScaleformUI* Facade() {
  GameData* data = GameData::Instance();
  return data != nullptr ? data->sfUI() : nullptr;
}

// The locked booster's notice, with the level the booster unlocks at.
void LockedBoosterPopup(BoosterType type) {
  GameData* data = GameData::Instance();
  if (data != nullptr && data->AudioClips) data->AudioClips->PlaySound(EAudioClips::Audio_Error, 0);
  const auto list = TuningData::Instance().Get<BoosterList>();
  const BoosterList::Data* row = list ? list->GetData(type) : nullptr;
  // Without a table row there is no unlock level to tell, so the error sound is the only answer.
  if (row == nullptr) return;
  Ports::Popups().ShowPopup("LockedItemPopup", ArgBundle("Description", BoosterManager::LockedBoosterDescription(*row)));
}
}  // namespace

void MatchThreeGame::Update() {
  if (!IsLoadCompleted) return;
  const float dt = Engine::Time::deltaTime();
  FitBoardToScreen();
  HandleUI();

  // boostLimit has three meanings: one or more is the moves still to add, zero means the last one
  // has just been added, and -1 means no boost is running.
  if (boostLimit >= 1) {
    boostTimer += dt;
    if (boostTimer > boostDelay) {
      // Taking off one delay instead of resetting to zero keeps the remainder. A frame longer than
      // the delay still adds one move, and the surplus time counts towards the next.
      boostTimer -= boostDelay;
      AddMovesRemain(1, ADD_MOVES::Booster);
      --boostLimit;
    }
  } else if (boostLimit == 0) {
    // Starting the timer at -0.5 gives the next boost half a second of wind-up: with a delay of
    // 0.1 its first move comes just after 0.6 seconds. The -1 keeps this branch from running again
    // every frame.
    boostTimer = -0.5f;
    boostLimit = -1;
    if (IScaleformUI* facade = Facade()) facade->SetLimitBoost(false);
  }

  // celebrationTime is the clock time the celebration is measured from, not a duration.
  if (celebrationTime > 1.0f) {
    const float seconds = Setting ? Setting->CelebrationSpeedUpSeconds : 30.0f;
    const float amount = Setting ? Setting->CelebrationSpeedUpAmount : 4.0f;
    const float t = seconds > 0.0f ? std::clamp((Engine::Time::time() - celebrationTime) / seconds, 0.0f, 1.0f) : 1.0f;
    // With the fallbacks of 30 seconds and amount 4, five seconds give t = 1/6 and a speed of 1.5.
    // Ten seconds reach 2.0, where the cap holds it although the ramp itself would go on to 4.
    endLevelSpeedMultiplier = std::min(2.0f, 1.0f + (amount - 1.0f) * t);
  }

  // Once the finale has an end-game mode, the time limit no longer runs.
  if (!FinaleStateFSM || FinaleStateFSM->endGameMode() == EndGameMode::None) TickVictoryTimer();
  if (MatchThreeBoard* owner = board.get()) owner->UpdateTasks(dt);
}

void MatchThreeGame::FitBoardToScreen() {
  // The flag goes up before the camera and board are looked up, so the fitting is tried once and
  // not in every frame.
  if (boardFitted) return;
  boardFitted = true;
  MatchThreeCamera* camera = matchCamera.get();
  if (camera == nullptr) camera = MatchThreeCamera::Instance();
  MatchThreeBoard* owner = board.get();
  if (camera != nullptr && owner != nullptr && owner->puzzleWellParent)
    camera->FitBoardToScreen(owner->puzzleWellParent->transform(), false);
}

void MatchThreeGame::HandleUI() {
  IScaleformUI* facade = Facade();
  if (facade == nullptr) return;
  MatchThreeBoard* owner = board.get();
  // The state is read once, before any request is served. A ChangeState further down does not
  // alter what the later checks of this frame see.
  const MatchThreeState state = moveState();
  GameData* data = GameData::Instance();

  facade->EnableUIInput(false, Screen::GameQuickNav);
  // Waiting for Idle gathers the changes of a whole cascade into one redraw.
  if (IsDirtyObjectiveUI && state == MatchThreeState::Idle) UpdateObjectiveUI();

  if (isPartyTime && IsChainBannerFinished() && state == MatchThreeState::Victory &&
      !facade->IsUIActive(Screen::PopUps)) {
    // Taken down before the victory screen opens, so the screen opens once although the board
    // stays in Victory.
    isPartyTime = false;
    if (data != nullptr) {
      // The count stops at 10. Reaching exactly 2 clears the shown mark of the rating prompt, and
      // later wins leave the mark alone.
      if (data->ratingWinNumber <= 9) ++data->ratingWinNumber;
      if (data->ratingWinNumber == 2) data->hasShownRatingPrompt = false;
    }
    ShowVictoryUI();
  }

  if (facade->IsPopupActive(IScaleformUI::Popup::IntroMessage)) {
    // The intro message closes itself after two seconds. The timer goes back to zero for the next
    // message.
    elapsedTime += Engine::Time::deltaTime();
    if (elapsedTime > 2.0f) {
      elapsedTime = 0.0f;
      facade->HidePopup();
    }
  }

  // From here on at most one branch runs per frame, in order of weight: giving up, backing out of
  // a quit, continuing, a confirmed message window, and last the booster buttons.
  if (facade->GetShouldQuit()) {
    Engine::Debug::Log("Showing Level Failed");
    if (data != nullptr && data->GetLevelInfo()) data->GetLevelInfo()->SetMostRecentScore(pointsTotal);
    // The give-up road enters Fail again, also from the out-of-moves offer's Fail.
    if (owner != nullptr) {
      if (state == MatchThreeState::Fail) owner->ChangeState(MatchThreeState::None, true);
      owner->ChangeState(MatchThreeState::Fail, false);
    }
    facade->SetShouldQuit(false);
    if (!IsTypeOfBonusLevel()) showLevelFail = true;
  } else if (facade->IsQuitRequested() && facade->GetShouldContinue() && state != MatchThreeState::Fail) {
    // Continue together with a pending quit, outside Fail, means the player stays in a level that
    // is still running. The popup closes, no moves are added and the board keeps its state.
    facade->SetIsQuitRequested(false);
    facade->SetShouldContinue(false);
    facade->HidePopup();
    playerTriggeredQuitScreen = false;
  } else if (facade->GetShouldContinue()) {
    facade->SetIsQuitRequested(false);
    facade->SetShouldContinue(false);
    // Without an active level the limit counts as NoLimit, so continuing adds nothing but still
    // returns the board to Idle.
    const ELimitType limit = activeLevel ? activeLevel->setting.limitType : ELimitType::NoLimit;
    if (limit == ELimitType::TimeLimit) {
      AddMovesRemain(ExtraMoveAmount, ADD_MOVES::Purchased);
    } else if (limit == ELimitType::MoveLimit) {
      // With RequestedExtraMovesVideo up, this continue only takes the flag down: it adds no moves
      // and leaves the purchase total alone.
      if (RequestedExtraMovesVideo) {
        RequestedExtraMovesVideo = false;
      } else {
        AddMovesRemain(ExtraMoveAmount, ADD_MOVES::Purchased);
        movesAddedOnExtramovesPurchase += ExtraMoveAmount;
      }
    }
    Engine::Debug::Log(System::Format("[MatchThreeGame] Continue with {0} left", remainingLimit()));
    if (owner != nullptr) owner->ChangeState(MatchThreeState::Idle, true);
    showLevelFail = false;
  } else if (facade->IsPopupActive(IScaleformUI::Popup::MessageWindow) && facade->GetPopupResult() == Result::Ok &&
             facade->IsPopupOwner(this)) {
    facade->HidePopup();
    facade->ResetPopupResult();
  } else {
    const int32_t slot = facade->BoosterIndexClicked();
    MatchBoosterHandler* handler = boosterHandler.get();
    // True when a booster is already selected and the click is on a slot holding a different one.
    // The range check on slot has to come before the index into boosts.
    const bool otherSelected = handler != nullptr && handler->IsBoosterClicked() && slot >= 0 && slot <= 3 &&
                               handler->BoosterClickType() != handler->boosts[static_cast<size_t>(slot)];
    if (slot < 0 || slot > 3 || otherSelected) {
      if (handler != nullptr && handler->IsBoosterClicked()) {
        // While a booster is selected, a click on another slot is dropped; it does not switch the
        // selection.
        facade->SetBoosterIndexClicked(-1);
      } else if (facade->IsUIActive(Screen::PopUps) && facade->GetPopupResult() == Result::Ok && data != nullptr &&
                 data->LevelSkipped()) {
        facade->ResetPopupResult();
        if (owner != nullptr) owner->ChangeState(MatchThreeState::PlayingWinAnimation);
      }
    } else if (handler != nullptr) {
      const BoosterType type = handler->boosts[static_cast<size_t>(slot)];
      // During popups, level windows, the win sequence or a booster animation the click has no
      // effect. It is still consumed below, so it cannot fire late when the screen clears.
      const bool dropped = facade->IsUIActive(Screen::PopUps) || facade->IsUIActive(Screen::LevelWindows) ||
                           state == MatchThreeState::PlayingWinAnimation || state == MatchThreeState::Victory ||
                           state == MatchThreeState::BoosterAnim || isPartyTime;
      const PlayerData* player = data != nullptr ? data->GetPlayerData().get() : nullptr;
      if (!dropped && type != BoosterType::_Count) {
        // Without player data the lock cannot be checked, and the click goes to the handler as if
        // unlocked.
        if (player != nullptr && player->UserInventory.ItemIsLocked(type)) {
          LockedBoosterPopup(type);
        } else {
          handler->OnUpdate(type, true);
        }
      }
      facade->SetBoosterIndexClicked(-1);
    } else {
      facade->SetBoosterIndexClicked(-1);
    }
  }

  // A quit asked for during a level window, the finale or the win stays pending, because its flag
  // is taken down only inside this branch.
  if (facade->IsQuitRequested() && !facade->IsUIActive(Screen::LevelWindows) &&
      (!FinaleStateFSM || FinaleStateFSM->finaleState() == FinaleState::None) &&
      state != MatchThreeState::PlayingWinAnimation && state != MatchThreeState::Victory) {
    facade->SetIsQuitRequested(false);
    Ports::Screens().CloseBoosterTip();
    // The confirmation may come many frames later, so the callback goes through a Ref and checks
    // it instead of using a bare this.
    const Engine::Ref<MatchThreeGame> self(this);
    const bool warned = CheckAndOpenWarningMessageBox(
        [self] {
          if (MatchThreeGame* game = self.get()) game->SetShouldQuit(true);
        },
        ArgBundle(), false);
    // When the warning took the decision over, its own callback does the quitting, and a second
    // question on top would ask twice.
    if (!warned) {
      Ports::Popups().ShowPopup("LevelQuitConfirmationPopup", ArgBundle());
    }
    return;
  }

  if (facade->GetPopupResult() == Result::Ok && !facade->IsPopupActive() && state == MatchThreeState::Fail &&
      data != nullptr && data->lastPurchaseUI == LastPurchaseUI::Nag && !facade->GetShouldReturnToPurchaseWindow()) {
    facade->ResetPopupResult();
    showFailUI();
  }
  if (facade->IsPopupActive(IScaleformUI::Popup::OutOfLivesTimer) && facade->GetPopupResult() == Result::Cancel) {
    facade->DisplayLevelMenu(IScaleformUI::LevelMenu::LevelSelect, 0);
    facade->ResetPopupResult();
  }
  // The resume request stays up until the last popup has closed; only then does the clock run
  // again.
  if (!facade->IsUIActive(Screen::PopUps) && facade->GetResumeTimer()) {
    blockTimer = false;
    facade->SetResumeTimer(false);
  }
}

void MatchThreeGame::TickVictoryTimer() {
  if (blockTimer || !activeLevel || activeLevel->setting.limitType != ELimitType::TimeLimit || boostLimit >= 1) return;
  MatchThreeBoard* owner = board.get();
  if (owner == nullptr) return;
  const MatchThreeState state = moveState();
  if (remainingLimit() < 1) {
    const bool swapActive = boosterHandler && boosterHandler->IsActivated(BoosterType::Brawnick);
    // At zero the level is not judged at once. A running cascade, an object still in flight or an
    // active Brawnick may yet change the goals, so the check is repeated every frame until the
    // board is at rest.
    if (state != MatchThreeState::Idle || owner->DynamicObjects() != 0 || swapActive) return;
    if (MatchThreeGameStateVictory::checkVictoryConditions(*owner, *activeLevel)) {
      if (boosterHandler) boosterHandler->EnableBoosters(false);
      owner->ChangeState(MatchThreeState::PlayingWinAnimation);
    } else {
      // Time running out with goals unmet takes the same road as a confirmed quit.
      SetShouldQuit(true);
    }
    return;
  }
  const IScaleformUI* facade = Facade();
  const bool paused = state == MatchThreeState::Stalemate || state == MatchThreeState::BoosterAnim ||
                      state == MatchThreeState::Victory || state == MatchThreeState::Fail ||
                      Ports::Tutorial().IsTutorialOverlayActive() ||
                      (facade != nullptr && (facade->IsUIActive(Screen::PopUps) || facade->IsPopupActive() ||
                                             facade->IsUIActive(Screen::LevelWindows)));
  if (paused) return;
  remainingTimer += Engine::Time::deltaTime();
  if (remainingTimer >= 1.0f) {
    // Each full second costs one unit of the limit. The fraction carries over, so 1.01 seconds
    // leave 0.01 and the clock does not drift with the frame rate.
    SpendMoves();
    remainingTimer -= 1.0f;
  }
}

}  // namespace Harrowind::TQV::MatchThree
