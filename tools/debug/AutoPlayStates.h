#pragma once
// The auto-player's state objects: what each state does when it is entered and on every tick.
#include <cstdint>
#include <vector>

#include "tools/debug/AutoPlayScreens.h"

namespace Harrowind::TQV {

class DebugAutoPlay;

class BaseAutoState {
 public:
  explicit BaseAutoState(DebugAutoPlay& owner) : context(owner) {}
  virtual ~BaseAutoState() = default;
  virtual void OnEnter() {}
  virtual void OnUpdate() {}

 protected:
  DebugAutoPlay& context;
};

class WorldMapAutoState : public BaseAutoState {
 public:
  using BaseAutoState::BaseAutoState;
  std::vector<AutoPlayPopup> popupTypes{AutoPlayPopup::HabitatRewards, AutoPlayPopup::Story};
  void OnEnter() override;
  void OnUpdate() override;
};

class LoadSceneAutoState : public BaseAutoState {
 public:
  using BaseAutoState::BaseAutoState;
  bool waitForReset = false;
  // The next entry from MoveNextLevel is a new play of the level restarted in place, not a retry.
  bool replay = false;
  void OnEnter() override;
  void OnUpdate() override;
  // Entered again from MoveNextLevel after a loss: the budget is not touched.
  void OnRetryEnter();
  void OnRetryUpdate();
};

class MoveNextLevelAutoState : public BaseAutoState {
 public:
  using BaseAutoState::BaseAutoState;
  bool isReady = false;
  // The level was asked to restart in place once its result is claimed.
  bool replaying = false;
  void OnEnter() override;
  void OnUpdate() override;
};

class ForceCompleteHabitatAutoState : public BaseAutoState {
 public:
  using BaseAutoState::BaseAutoState;
  void OnEnter() override;
  void OnUpdate() override;
};

class EpisodeCompleteAutoState : public BaseAutoState {
 public:
  using BaseAutoState::BaseAutoState;
  void OnUpdate() override;
};

class CloseUIBasePopupAutoState : public BaseAutoState {
 public:
  using BaseAutoState::BaseAutoState;
  uintptr_t currentPopup = 0;
  bool isTriggered = false;
  void OnEnter() override;
  void OnUpdate() override;
};

class CloseUIRewardPanelAutoState : public BaseAutoState {
 public:
  using BaseAutoState::BaseAutoState;
  bool isTriggered = false;
  uintptr_t lastPopup = 0;
  void OnEnter() override;
  void OnUpdate() override;
};

}  // namespace Harrowind::TQV
