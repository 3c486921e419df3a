#pragma once
// The level window's component: the level-start and level-end choices of the level window panel
// (play, replay, next level, back to the map, the pre-level booster toggles).
#include <cstdint>

#include "session/hub/BoosterInfo.h"
#include "ui/legacy/ScreenComponents.h"

class LevelWindows : public ScreenComponent {
 public:
  // The component on the session hub's object, or none.
  static LevelWindows* Instance();

  enum class LevelMenu : int32_t { LevelSelect = 0, LevelComplete = 1, FailedObjective = 2, FailedQuit = 3, KeepPlaying = 4 };

  bool shouldQuit = false;
  bool shouldContinue = false;
  bool replayLevel = false;

  IScaleformUI::UIScreen UIType() const override { return IScaleformUI::UIScreen::LevelWindows; }

  void CloseLevelMenu(int32_t param);
  void ReturnToMap(int32_t param);
  void PlayLevel(int32_t param);
  void PlayNextLevel(int32_t param);
  void ReplayLevel(int32_t param);
  void AddBooster(int32_t boosterIndex, int32_t bType);
  static BoosterInfo::BoosterType ConvertToBoosterType(int32_t bType);
  // Opens the purchase window for the booster type, when the store sells it in counted uses.
  void BuyBooster(int32_t boosterIndex);
  void LockedBooster(int32_t boosterIndex);
  void GetBoosterInfo(int32_t boosterIndex);
  void OneButton(int32_t param);
  void MeButton(int32_t param);
  void OnContinueGameBtnClicked(int32_t placeholder);
  void OnEndGameBtnClicked(int32_t placeholder);
  void OnMenuEnterScene(int32_t) { PlayClip(EAudioClips::Audio_ViewChange); }
  void OnShowStars(int32_t) {}
  // The social client's invite-friends dialog.
  void InviteFriends(int32_t param);

 protected:
  IScaleformPanel* Panel() const override;
};
