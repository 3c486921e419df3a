#pragma once
// The popups that close an event once its last level is won: what the level collected (moons,
// spell books), the victory animation and the event's "_levelComplete" analytics event. The
// trophy-room forms (climbs, resets and the travel climb) go back to the map as a win when they
// close; the treasure hunt's leaves that to its event ("OnClose").
#include <cstdint>
#include <string>

#include "platform/engine/Ref.h"
#include "platform/engine/anim/Animator.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/Text.h"
#include "ui/framework/popups/UIBasePopup.h"

namespace Harrowind::TQV {

class TrophyRoomLevelWinPopup : public UISystem::UIBasePopup {
 public:
  // Set in the template.
  Engine::Ref<Engine::Animator> baseAnimator;
  Engine::Ref<Engine::Text> rewardObjectiveText;
  Engine::Ref<Engine::Text> spellbookCountText;
  int32_t startCoins = 0;
  int32_t endCoins = 0;
  int32_t coinsEarned = 0;
  int32_t startStars = 0;
  int32_t endStars = 0;

  void OnShow() override { InitializePopup(); }
  void CloseButtonListner(Engine::Button* button, bool add) override;
  void ClosePopupClicked() override { CloseAnimation(); }
  void ClosePopup() override;
  std::function<void()> MethodByName(const std::string& name) override;

  void InitializePopup();
  virtual void OpenPanel();
  void CloseAnimation();

 protected:
  // The treasure hunt's popup plays only its "open" node and stays in the level.
  virtual bool ReturnsToMap() const { return true; }

 private:
  bool closed_ = false;
};

// The 15-step climb's form: it opens with "Victory".
class TrophyClimb15LevelWinPopup : public TrophyRoomLevelWinPopup {
 public:
  void OpenPanel() override;
};

class TreasureHuntLevelWinPopup : public TrophyRoomLevelWinPopup {
 protected:
  bool ReturnsToMap() const override { return false; }
};

}  // namespace Harrowind::TQV
