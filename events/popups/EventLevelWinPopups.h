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
#include "events/popups/TrophyRoomResultPopup.h"

namespace Harrowind::TQV {

class TrophyRoomLevelWinPopup : public TrophyRoomResultPopup {
 public:
  // Set in the template.
  Engine::Ref<Engine::Text> rewardObjectiveText;
  Engine::Ref<Engine::Text> spellbookCountText;
  int32_t startCoins = 0;
  int32_t endCoins = 0;
  int32_t coinsEarned = 0;
  int32_t startStars = 0;
  int32_t endStars = 0;

  void InitializePopup() override;
  virtual void OpenPanel();

 protected:
  // The treasure hunt's popup plays only its "open" node and stays in the level.
  bool ReturnsToMap() const override { return true; }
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
