#pragma once
// The tutorial manager as the game below the tutorials sees it: the board, level play, the screens
// and the session ask it whether a tutorial runs or holds input, fire its triggers and dismissals,
// load a level's tutorial and its forced tiles, and flip the player's auto-skip switch. The manager
// registers itself here while it exists; Current() is none without one, and every caller then goes
// on as if no tutorial ran.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "matchthree/board/cells/PuzzlePiece.h"
#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"
#include "platform/system/EnumNames.h"

namespace Harrowind::TQV {

// What starts a tutorial step (stored as one byte in the step tables).
DW_ENUM(TutorialTriggerType, int32_t, startLevel = 0, immediate = 1, levelComplete = 2, boardSettle = 3,
        enterLevelStart = 4, levelLoaded = 5, matchPowerMove = 6, spawnBlock = 7, chargeSpellbookPower = 8,
        fullRainbowPower = 9, gateRemoved = 10, unlockHabitat = 11, tinyDelay = 12, shortDelay = 13,
        quarterSecondDelay = 14, halfSecondDelay = 15, buildExpanded = 16, homingExplosion = 17,
        endStoryDialog = 18, None = 19, stickerReward = 20, _Count = 21)

// What ends a tutorial step.
DW_ENUM(TutorialDismissType, int32_t, button = 0, match = 1, immediate = 2, clickAreaBox = 3, tinyDelay = 4,
        boardSettle = 5, endWait = 6, gateTouched = 7, shortDelay = 8, animationFinished = 9,
        quarterSecondDelay = 10, halfSecondDelay = 11, gateRemoved = 12, _Count = 13)

class ITutorialManager {
 public:
  virtual ~ITutorialManager() = default;

  static ITutorialManager* Current() { return owner_ ? manager_ : nullptr; }
  static void Register(Engine::Component* owner, ITutorialManager* manager) {
    owner_ = owner;
    manager_ = manager;
  }

  // The player chose to skip tutorials (tutorial variable "autoskip").
  static inline bool IsAutoSkip = false;
  // Flips the player's "autoskip" variable, takes IsAutoSkip from it and logs "Tutorial_AutoSkip"
  // for the settings window that asked; false, doing nothing, without a player record.
  static bool ToggleAutoSkip(const std::string& window);

  // ---- queries, asked every frame or touch
  virtual bool IsRunning() const = 0;
  virtual bool IsFinished() const = 0;
  virtual bool IsBlockInput() const = 0;
  virtual bool IsLevelCompleteStep() const = 0;
  virtual bool IsTutorialShowing() const = 0;
  virtual bool IsTutorialComplete() const = 0;
  // Whether the player may use the cell while the current step runs.
  virtual bool CanUseTile(int32_t x, int32_t y) const = 0;
  // Whether the loaded tutorial keeps the cell for itself (its highlighted cells).
  virtual bool IsReservedPos(int32_t x, int32_t y) const = 0;

  // ---- commands
  virtual bool Trigger(TutorialTriggerType type, const std::string& key) = 0;
  virtual void Dismiss(TutorialDismissType type) = 0;
  // Ends the running tutorial, saving it as done.
  virtual void Skip() = 0;
  // Ends the running tutorial without saving.
  virtual void DismissAll() = 0;
  // Loads and starts the named tutorial; false when none is started.
  virtual bool LoadAsync(const std::string& name, std::function<void(bool)> callback, bool force) = 0;
  // Loads the named tutorial's forced tiles and hands them over as board pieces, in file order;
  // false when the table is not listed.
  virtual bool LoadBlocksAsync(const std::string& name,
                               std::function<void(const std::vector<MatchThree::PuzzlePiece>&)> loaded) = 0;

 private:
  inline static Engine::Ref<Engine::Component> owner_;
  inline static ITutorialManager* manager_ = nullptr;
};

}  // namespace Harrowind::TQV
