// The villain tower played from the menu in the game's own window, on a day of its period: a tap
// on its widget opens its info popup, whose play opens the tower's start popup, whose play starts
// the level; the console's "win" wins it, the tower's start popup comes back and its climber
// climbs a level, checked by the view's state and by pixel; its close leads back to the menu. By
// mouse, and by touch in a second run.
#include <SDL.h>
#include <gtest/gtest.h>

#include <functional>
#include <nlohmann/json.hpp>
#include <string>

#include "app/testing/DataFolderOverlay.h"
#include "app/testing/GameStarts.h"
#include "app/testing/GameOnMenu.h"
#include "app/testing/WindowPixels.h"
#include "app/testing/WindowTaps.h"
#include "events/engine/TQVEventManager.h"
#include "events/popups/MordquillTowerLevelStartPopup.h"
#include "events/kinds/TQVMordquillTowerEvent.h"
#include "events/screens/EventInfoPopups.h"
#include "events/screens/MordquillTowerView.h"
#include "events/screens/WidgetManager.h"
#include "matchthree/play/MatchThreeGame.h"
#include "platform/engine/DebugConsole.h"
#include "platform/engine/SceneManager.h"
#include "session/hub/GameData.h"
#include "session/hub/LoadingScreen.h"
#include "ui/level/hud/CustomLevelResultPanel.h"
#include "ui/level/hud/GameHUDSF.h"
#include "ui/mainmenu/MainMenuPopup.h"

namespace Dwimbles {
namespace {

namespace TQV = Harrowind::TQV;
using Tap = std::function<void(Engine::Vector2)>;
using TQV::EventSystem::TQVEventType;

// A day of the tower's period in the shipped schedule (from 15 January 2026, three days of every
// fourteen).
constexpr const char* kTowerDay = "2027-01-15T10:00:00Z";

// The shipped schedule with the tower open from the first level.
std::string TowerFromTheFirstLevel(const std::string& shipped) {
  auto rows = nlohmann::ordered_json::parse(shipped);
  for (auto& row : rows)
    if (row.value("type", "") == "MordquillTower") row["startLevel"] = 0;
  return rows.dump();
}

class TowerRoadWindow : public Testing::GameOnMenu {
 protected:
  TowerRoadWindow() : real_(Engine::Application::dataPath()) {
    data_.Put("Tuning/json/EventList_Prod.json", TowerFromTheFirstLevel(data_.Real("Tuning/json/EventList_Prod.json")));
    Engine::Application::SetDataPath(data_.path().string());
  }
  ~TowerRoadWindow() override { Engine::Application::SetDataPath(real_); }
  void AdjustOptions(AppOptions& options) override { options.clock = kTowerDay; }

  static TQV::MordquillTowerLevelStartPopup* TowerStart() {
    auto* top = Popups()->getTopMostPopup(false);
    return top != nullptr ? dynamic_cast<TQV::MordquillTowerLevelStartPopup*>(top) : nullptr;
  }
  void Settle() {
    runtime.AdvanceTime(1.0);
    runtime.RunFrames(2);
  }

  void Road(const Tap& tap, const std::string& shot) {
    ASSERT_TRUE(canvas.ok());
    ASSERT_NE(StartToMenu(), nullptr);
    auto* tower = TQV::EventSystem::TQVEventManager::Get<TQV::EventSystem::TQVMordquillTowerEvent>(TQVEventType::MordquillTower);
    ASSERT_NE(tower, nullptr);
    ASSERT_TRUE(tower->IsValid()) << "the tower is not live: dates " << tower->IsDateTimeValid() << " level "
                                  << tower->IsLevelValid() << " steps " << tower->maxStep();
    TQV::UI::IEventUIFrame* widget = TQV::UI::WidgetManager::Instance()->Get(TQVEventType::MordquillTower);
    ASSERT_NE(widget, nullptr);
    ASSERT_TRUE(runtime.RunUntil([widget] { return widget->isActiveAndEnabled(); }, 600)) << "the tower's widget never showed";
    Settle();

    tap(CentreOf(widget->button.get()));
    auto* info = WaitForTop<TQV::MordquillTowerEventInfoPopup>();
    ASSERT_NE(info, nullptr) << "the widget's tap opened no info popup";
    EXPECT_EQ(info->tqvEvent.get(), tower);
    tap(CentreOf(info->playButton.get()));
    TQV::MordquillTowerLevelStartPopup* start = WaitForTop<TQV::MordquillTowerLevelStartPopup>();
    ASSERT_NE(start, nullptr) << "the info's play opened no start popup";
    EXPECT_EQ(start->tqvEvent.get(), tower);
    const int32_t step = tower->currStep();
    tap(CentreOf(start->playButton.get()));

    // The level runs once its goals toast has gone; a start popup the level opens is played too.
    ASSERT_TRUE(runtime.RunUntil(
        [&] {
          if (!Testing::SceneLoaded("MatchThree")) return false;
          if (TQV::MordquillTowerLevelStartPopup* again = TowerStart(); again != nullptr && again != start) {
            start = again;
            runtime.AdvanceTime(1.0);
            tap(CentreOf(again->playButton.get()));
          }
          const auto* game = TQV::MatchThree::MatchThreeGame::Instance();
          return game != nullptr && game->IsStartGame && Popups()->getTopMostPopup(false) == nullptr;
        },
        4000))
        << "the tower's level never started";
    ASSERT_TRUE(Engine::DebugConsole::RunCommandLine("win"));

    // The win: the level's result panel, tapped on, then the tower's start popup again.
    TQV::MordquillTowerLevelStartPopup* after = nullptr;
    ASSERT_TRUE(runtime.RunUntil(
        [&] {
          after = TowerStart();
          if (after != nullptr && after->argBundle && after->argBundle->GetBool("nextStep", false)) return true;
          GameHUDSF* hud = GameHUDSF::Instance();
          CustomLevelResultPanel* panel = hud != nullptr ? hud->customLevelResultPanel.get() : nullptr;
          if (panel != nullptr && panel->gameObject()->activeInHierarchy() && panel->buttonTap->IsInteractable() &&
              Popups()->getTopMostPopup(false) == nullptr)
            tap(CentreOf(panel->buttonTap.get()));
          return false;
        },
        6000))
        << "the win never brought the tower back";
    ASSERT_NE(after->towerView, nullptr);
    const Engine::Rect before = ScreenRectOf(after->towerView->dwimbleIcon.get());
    // A second after it opened the climber climbs to the level won.
    ASSERT_TRUE(runtime.RunUntil([&] { return tower->currStep() == step + 1; }, 300)) << "the climber never moved on";
    runtime.AdvanceTime(2.0);
    runtime.RunFrames(3);
    KeepShot(canvas, shot + ".png");
    const Engine::Rect climbed = ScreenRectOf(after->towerView->dwimbleIcon.get());
    EXPECT_NE(climbed.center().y, before.center().y) << "the climber stands where it stood";
    const Engine::Color32 fur = canvas.PixelAt(climbed.center());
    EXPECT_GT(fur.r, fur.b + 40) << "the climber is drawn where it stands";

    tap(CentreOf(after->closeButton.get()));
    ASSERT_TRUE(runtime.RunUntil(
        [] {
          const auto* menu = TQV::MainMenuPopup::Instance();
          return Testing::SceneLoaded("WorldMap") && menu != nullptr && menu->IsInitialized;
        },
        4000))
        << "never back on the menu";
  }

  std::string real_;
  Testing::DataFolderOverlay data_{Engine::Application::dataPath()};
};

TEST_F(TowerRoadWindow, ByMouseTheTowerIsEnteredWonAndClimbed) {
  Road(MouseTaps(canvas, runtime), "tower_road_mouse");
}

TEST_F(TowerRoadWindow, ByTouchTheTowerIsEnteredWonAndClimbed) {
  Road(FingerTaps(canvas, runtime), "tower_road_touch");
}

}  // namespace
}  // namespace Dwimbles
