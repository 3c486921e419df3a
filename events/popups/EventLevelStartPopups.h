#pragma once
// The level-start popups of the travel and trophy-room climbs, the treasure hunt, the seasonal
// habitat events (with a form per event, so each names its own design) and the end-game loop.
// Each is the regular level-start popup showing the event's level and step; its play button
// checks lives (digs for the hunt), refuses an ended period with the expired box and loads the
// event's level. Closing the climb or hunt popups asks the event to quit its level.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "events/engine/TQVTimeBaseEvent.h"
#include "events/engine/TQVTimeBaseRandomLevelEvent.h"
#include "events/popups/EventLevelStartShared.h"
#include "events/kinds/TQVEndGameLoop.h"
#include "events/kinds/TQVSeasonalEvent.h"
#include "events/kinds/TQVTravelEvent.h"
#include "events/kinds/TQVTreasureHuntEvent.h"
#include "foundation/assets/SpritesContainer.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"
#include "platform/engine/anim/Animator.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/Text.h"
#include "tuning/tables/CustomLevel.h"
#include "tuning/tables/LevelList.h"
#include "ui/framework/widgets/TimerPanel.h"
#include "events/popups/TrophyRoomResultPopup.h"
#include "ui/framework/popups/UIBasePopup.h"
#include "ui/level/hud/CustomLevelResultPanel.h"
#include "ui/level/start/LevelStartPopup.h"

namespace Harrowind::TQV {

namespace UI {
class WidgetEndGameLoop;
}

// The travel and trophy-room popups: one algorithm over the event of a climb.
class ClimbLevelStartPopup : public EventLevelStart::ClimbStartPopup<EventSystem::TQVTimeBaseRandomLevelEvent> {
 public:
  // Set in the template.
  Engine::Ref<Engine::Image> eventSplash;
  Engine::Ref<Engine::Text> eventStepText;
  std::shared_ptr<SpritesContainer> splashGroup;
  EventLevelStart::StepBanner trophyBanner5, trophyBanner10, trophyBanner15;
  Engine::Ref<UI::TimerPanel> timerPanel;
  const EventLevelStart::StepBanner* trophyBanner = nullptr;  // chosen at opening

  void InitializePopup() override;

  void ShowSmallWinAnimation();
  // "RowColumnHomingBombsBooster", "AreaBombsBooster", "ColorBombBooster": the three slots.
  BoosterButton* GetBoosterButton(const std::string& itemClass) const;

 protected:
  // The event under "TQVEventObject" when it is of this popup's kind.
  virtual Engine::Ref<EventSystem::TQVTimeBaseRandomLevelEvent> TakeEvent() const = 0;
  virtual void OnInitialized() {}
  bool KeepOrRefuse(const std::string& popupName);
};

class TravelEventLevelStartPopup : public ClimbLevelStartPopup {
 public:
  void OnShow() override;

 protected:
  Engine::Ref<EventSystem::TQVTimeBaseRandomLevelEvent> TakeEvent() const override;
};

// Once filled it publishes `OnTrophyRoomLevelStart`: the in-level result panel hides its small-win
// display.
class TrophyRoomLevelStartPopup : public ClimbLevelStartPopup {
 public:
  void OnShow() override;

 protected:
  // Level play opens this popup over the loaded level; the level's own event is the one it shows.
  Engine::Ref<EventSystem::TQVTimeBaseRandomLevelEvent> TakeEvent() const override;
  void OnInitialized() override;
};

class TreasureHuntLevelStartPopup : public LevelStartPopup {
 public:
  // Set in the template.
  Engine::Ref<EventSystem::TQVTreasureHuntEvent> tqvEvent;
  Engine::Ref<Engine::Image> eventSplash;
  Engine::Ref<Engine::Text> eventStepText;
  Engine::Ref<Engine::Text> attemptRemainsText;
  std::shared_ptr<SpritesContainer> splashGroup;
  Engine::Ref<UI::TimerPanel> timerPanel;
  float waitTime = 1.0f;
  EventLevelStart::StepBanner chestBoxBanner;
  Engine::Ref<Engine::Animator> digAniController;  // the state "Dig"

  void OnShow() override;
  void CloseButtonListner(Engine::Button* button, bool add) override;
  void InitializePopup() override;
  void PopulateEvents() override {}  // no streak bar, no tutorial trigger
  void OnPlayClick() override;
  void OnLoadLevelComplete(bool success, MatchThree::LevelData& level) override;

  std::string Title() const;
  void QuitEventLevel();
  void Refreash(bool isAnimation);
  void OnArrived() { Refreash(true); }
  void FireLoadGame();

 private:
  Engine::Routine WaitDigThenLoad();
};

class SeasonalEventLevelStartPopup : public LevelStartPopup {
 public:
  // Set in the template.
  Engine::Ref<EventSystem::TQVSeasonalEvent> tqvEvent;
  Engine::Ref<Engine::Image> eventSplash;
  std::shared_ptr<SpritesContainer> splashGroup;
  Engine::Ref<Engine::Text> eventStepText;
  Engine::Ref<Engine::GameObject> smallWinRewardObject;
  Engine::Ref<Engine::GameObject> banner;

  void OnShow() override;
  void InitializePopup() override;
  void OnPlayClick() override;
  void OnLoadLevelComplete(bool success, MatchThree::LevelData& level) override;
  void CheckSmallReward();
};

class ChristmasLevelStartPopup : public SeasonalEventLevelStartPopup {};
class HalloweenLevelStartPopup : public SeasonalEventLevelStartPopup {};
class ZelvadorDudavOrurLevelStartPopup : public SeasonalEventLevelStartPopup {};
class DwimbleLagoonLevelStartPopup : public SeasonalEventLevelStartPopup {};

class EndGameLoopLevelStartPopup : public LevelStartPopup {
 public:
  // Set in the template.
  Engine::Ref<EventSystem::TQVEndGameLoop> tqvEvent;
  Engine::Ref<Engine::Image> eventSplash;
  Engine::Ref<Engine::Text> eventStepText;
  Engine::Ref<UI::WidgetEndGameLoop> progressBar;
  Engine::Ref<Engine::GameObject> rankButtonFrame;
  Engine::Ref<Engine::Button> rankButton;

  void OnCreate() override;
  void OnShow() override;
  void InitializePopup() override;
  void OnPlayClick() override;
  void OnLoadLevelComplete(bool success, MatchThree::LevelData& level) override;
  void OnClickRankButton();
};

// The main menu's bonus level: its record comes under "LevelInfo". The info button swaps this
// popup for the bonus info popup, which reopens it with the same record when it closes. Bonus
// levels take no life and the menu opens this popup only with lives left: play checks none.
class BonusLevelStartPopup : public LevelStartPopup {
 public:
  static constexpr const char* PopupClass = "Harrowind.TQV.BonusLevelStartPopup";
  static constexpr const char* InfoPopupClass = "Harrowind.TQV.BonusLevelInfoPopup";

  // Set in the template.
  Engine::Ref<Engine::Button> infoBtn;
  std::optional<CustomLevel::Info> bonusLevelInfo;

  void OnShow() override;
  void CloseButtonListner(Engine::Button* button, bool add) override;
  void InitializePopup() override;
  void OnPlayClick() override;
  void OnLoadLevelComplete(bool success, MatchThree::LevelData& level) override;
  void OnInfoClick();
  void PlayLevel();
};

// After a lost trophy-room reset level: the step number counts down from the lost level to the
// one the player falls back to; closing it reopens the level-start popup ("OnClose").
class TrophyRoomLevelFailPopup : public TrophyRoomResultPopup {
 public:
  static constexpr float Interval = 0.9f;

  // Set in the template.
  Engine::Ref<Engine::Text> eventStepText;

  void InitializePopup() override;
  void UpdateStepNum(int32_t curr, int32_t max);

 private:
  Engine::Routine CountDown(int32_t curr, int32_t end, int32_t max);
};

}  // namespace Harrowind::TQV
