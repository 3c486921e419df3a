#include "tools/debug/AutoPlayStates.h"

#include <algorithm>
#include <utility>

#include "platform/engine/Debug.h"
#include "platform/engine/Random.h"
#include "platform/system/Format.h"
#include "tools/debug/DebugAutoPlay.h"

namespace Harrowind::TQV {

namespace {
constexpr const char* WorldMapScene = "WorldMap";
constexpr const char* MatchThreeScene = "MatchThree";
}  // namespace

// --- WorldMap

void WorldMapAutoState::OnEnter() {
  Engine::Debug::Log("[Autoplay] Enter - WorldMap");
  context.StartUpdate();
  if (context.screens().ActiveScene() != WorldMapScene) DebugAutoPlay::RunCommand("loadworldmap");
}

void WorldMapAutoState::OnUpdate() {
  AutoPlayScreens& screens = context.screens();
  if (screens.ActiveScene() != WorldMapScene || screens.LoadingScreenUp()) return;
  AutoPlayPopup popup = screens.TopPopup();
  if (popup != AutoPlayPopup::None) {
    if (screens.UILocked()) {
      context.OnChangeAutoPlayState(AutoPlayState::CloseUIRewardPanel);
    } else if (std::find(popupTypes.begin(), popupTypes.end(), popup) != popupTypes.end()) {
      context.OnChangeAutoPlayState(AutoPlayState::CloseUIBasePopup);
    } else if (popup == AutoPlayPopup::CollectionCompleted) {
      return;  // its reward panel locks the UI; once claimed it closes by itself
    } else if (popup == AutoPlayPopup::EpisodeComplete) {
      context.OnChangeAutoPlayState(AutoPlayState::EpisodeComplete);
    } else if (popup == AutoPlayPopup::DailyBonus) {
      screens.ClosePopupDirectly();
    } else if (popup == AutoPlayPopup::OneTimeOffer) {
      screens.DeclineOneTimeOffer();
      return;
    } else if (screens.ScheduledPopupCount() > 0) {
      screens.CloseTopPopup();
      return;
    }
  }
  if (!screens.MainMenuTakesInput() || context.autoPlayState() != AutoPlayState::WorldMap) return;
  popup = screens.TopPopup();
  if (popup != AutoPlayPopup::None) {
    if (popup == AutoPlayPopup::LevelStart) {
      context.After(1.0f, [&screens] { screens.PressLevelStart(); });
      context.OnChangeAutoPlayState(AutoPlayState::LoadScene);
    } else if (popup == AutoPlayPopup::ForceComplete) {
      context.OnChangeAutoPlayState(AutoPlayState::ForceCompleteHabitat);
    } else {
      screens.CloseTopPopup();
    }
    return;
  }
  if (screens.InEndGameLoopHabitat() && screens.EndGameLoopCompleted()) context.OnChangeAutoPlayState(AutoPlayState::Stop);
  // The loop plays on past the cap, but a spent budget ends the run there too.
  if (screens.InEndGameLoopHabitat() && context.total == 0) {
    context.OnChangeAutoPlayState(AutoPlayState::Stop);
    return;
  }
  if (!context.IsComplete() || screens.InEndGameLoopHabitat() || (context.total != 0 && screens.EndGameLoopAhead())) {
    screens.PressPlay();
    return;
  }
  context.OnChangeAutoPlayState(AutoPlayState::Stop);
}

// --- LoadScene

void LoadSceneAutoState::OnEnter() {
  Engine::Debug::Log(System::Format("[Autoplay] Enter - LoadScene : total {0}", context.total));
  if (context.total > 0) --context.total;
}

void LoadSceneAutoState::OnUpdate() {
  AutoPlayScreens& screens = context.screens();
  if (screens.ActiveScene() != MatchThreeScene || !screens.LevelHudReady() || screens.LoadingScreenUp()) return;
  context.StopUpdate();
  DebugAutoPlay& owner = context;
  context.After(0.1f, [&owner] { owner.OnChangeAutoPlayState(AutoPlayState::MoveNextLevel); });
}

void LoadSceneAutoState::OnRetryEnter() {
  if (std::exchange(replay, false)) {
    // A new play from the budget; the level has restarted already.
    OnEnter();
    return;
  }
  waitForReset = true;
  context.After(2.0f, [this] { waitForReset = false; });
}

void LoadSceneAutoState::OnRetryUpdate() {
  if (!waitForReset) OnUpdate();
}

// --- MoveNextLevel

void MoveNextLevelAutoState::OnEnter() {
  replaying = false;
  if (context.playOut) {
    context.StartUpdate();
    isReady = false;
    return;
  }
  DebugAutoPlay::RunCommand("setmoves 1");
  // A level not lost is won, also when Lose is the only option: left at one move with nobody to
  // make it, the level would stand unfinished for good.
  if (context.IsEnabled(AutoPlayOption::Lose, false) && Engine::Random::value() < 0.3f) {
    DebugAutoPlay::RunCommand("Lose");
  } else if (context.IsEnabled(AutoPlayOption::Win, true) || context.IsEnabled(AutoPlayOption::Lose, false)) {
    DebugAutoPlay::RunCommand("win");
  }
  context.StartUpdate();
  isReady = false;
}

void MoveNextLevelAutoState::OnUpdate() {
  AutoPlayScreens& screens = context.screens();
  if (screens.FinaleRunning()) screens.SkipFinale();
  if (screens.TopIsErrorPopup()) {
    // Online, a call failed during the level: closed as the map closes it, or the run would wait
    // behind it for good once the level is claimed.
    screens.CloseTopPopup();
    return;
  }
  const AutoPlayPopup popup = screens.TopPopup();
  if (popup == AutoPlayPopup::Story) {
    // A story inside the level waits for a tap (or a blue match): close it as the map does.
    screens.CloseTopPopup();
    return;
  }
  if (popup == AutoPlayPopup::OneTimeOffer) {
    // A given-up level's offer; its close opens the try-again popup.
    screens.DeclineOneTimeOffer();
    return;
  }
  if (popup != AutoPlayPopup::None) {
    if (isReady) return;
    const bool result = popup == AutoPlayPopup::LevelComplete || (popup == AutoPlayPopup::TryAgain && context.playOut);
    if (result && context.playOut && context.replayInPlace && context.total != 0)
      replaying = screens.ReplayLevelInPlace();
    if (popup == AutoPlayPopup::LevelComplete) {
      screens.ClaimLevelComplete();
      isReady = true;
    } else if (popup == AutoPlayPopup::OutOfMoves && context.playOut) {
      screens.CloseTopPopup();
    } else if (popup == AutoPlayPopup::TryAgain && context.playOut) {
      screens.CloseTopPopup();
      isReady = true;
    } else if (popup == AutoPlayPopup::TryAgain) {
      screens.PressTryAgain();
      context.OnChangeAutoPlayState(AutoPlayState::LoadScene);
    }
    return;
  }
  // A restart in place may wait for what the way out started (the tuning reload after a first win).
  if (isReady && replaying && screens.ReplayPending()) return;
  if (isReady && replaying && screens.ActiveScene() == MatchThreeScene && !screens.LoadingScreenUp()) {
    // Restarted in place: the next play begins at the level's own start.
    context.state<LoadSceneAutoState>(AutoPlayState::LoadScene).replay = true;
    context.OnChangeAutoPlayState(AutoPlayState::LoadScene);
  } else if (isReady) {
    context.OnChangeAutoPlayState(AutoPlayState::WorldMap);
  } else if (context.playOut) {
    DebugAutoPlay::RunCommand("playhint");
  }
}

// --- ForceCompleteHabitat

void ForceCompleteHabitatAutoState::OnEnter() {
  if (context.screens().AutoFinishEnabled()) context.screens().PressAutoFinish();
}

void ForceCompleteHabitatAutoState::OnUpdate() {
  if (context.screens().TopPopup() != AutoPlayPopup::ForceComplete)
    context.OnChangeAutoPlayState(AutoPlayState::WorldMap);
}

// --- EpisodeComplete

void EpisodeCompleteAutoState::OnUpdate() {
  AutoPlayScreens& screens = context.screens();
  if (screens.TopPopup() == AutoPlayPopup::EpisodeComplete) {
    if (!screens.TopCloseButtonInteractable()) return;
    screens.PressTopCloseButton();
  }
  context.StopUpdate();
  DebugAutoPlay& owner = context;
  context.After(0.1f, [&owner] { owner.OnChangeAutoPlayState(AutoPlayState::WorldMap); });
}

// --- CloseUIBasePopup

void CloseUIBasePopupAutoState::OnEnter() {
  currentPopup = context.screens().TopPopupId();
  isTriggered = false;
}

void CloseUIBasePopupAutoState::OnUpdate() {
  AutoPlayScreens& screens = context.screens();
  if (screens.TopPopup() == AutoPlayPopup::None || screens.TopPopupId() != currentPopup)
    context.OnChangeAutoPlayState(AutoPlayState::WorldMap);
  if (screens.TopPopup() != AutoPlayPopup::None && screens.TopCloseButtonInteractable() && !isTriggered) {
    screens.PressTopCloseButton();
    isTriggered = true;
  }
}

// --- CloseUIRewardPanel

void CloseUIRewardPanelAutoState::OnEnter() {
  lastPopup = 0;
  isTriggered = false;
}

void CloseUIRewardPanelAutoState::OnUpdate() {
  AutoPlayScreens& screens = context.screens();
  if (screens.ClearOneUILock(lastPopup)) return;
  if (!screens.UILocked()) context.OnChangeAutoPlayState(AutoPlayState::WorldMap);
}

}  // namespace Harrowind::TQV
