// A trophy-room level played in the game's own window: entered from the map, it opens the trophy
// room's start popup, whose play starts it; it is won, and the result panel shows over the won
// board with its step, checked by pixel. Its tap button, pressed by mouse (a finger in a second
// run), runs the panel's close; the climb moves on and its next start popup, closed, leads back to
// the map.
#include <SDL.h>
#include <gtest/gtest.h>

#include <ctime>
#include <functional>
#include <nlohmann/json.hpp>
#include <memory>
#include <string>

#include "app/testing/DataFolderOverlay.h"
#include "app/testing/GameStarts.h"
#include "app/testing/GameOnMenu.h"
#include "app/testing/WindowPixels.h"
#include "app/testing/WindowTaps.h"
#include "events/engine/TQVEventManager.h"
#include "events/popups/EventLevelStartPopups.h"
#include "foundation/data/TimestampHelper.h"
#include "events/kinds/TQVTrophyRoomEvents.h"
#include "matchthree/play/MatchThreeGame.h"
#include "platform/engine/Object.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/ui/Image.h"
#include "session/hub/GameData.h"
#include "session/hub/GameManager.h"
#include "session/hub/LoadingScreen.h"
#include "ui/framework/popups/PopupTemplates.h"
#include "ui/level/hud/CustomLevelResultPanel.h"
#include "ui/level/hud/GameHUDSF.h"
#include "ui/framework/actions/ActionNodeContainer.h"

namespace Dwimbles {
namespace {

namespace TQV = Harrowind::TQV;
namespace M3 = TQV::MatchThree;
using Tap = std::function<void(Engine::Vector2)>;
using TQV::EventSystem::TQVEventType;

// The shipped schedule with the river run open since yesterday for four weeks, from the first level.
std::string LiveRiverRun(const std::string& shipped) {
  auto rows = nlohmann::ordered_json::parse(shipped);
  // The game's clock, not the wall's.
  const std::time_t yesterday = static_cast<std::time_t>(::TimestampHelper::CurrentUTCTimestamp() - 86400);
  char start[32];
  std::strftime(start, sizeof start, "%Y-%m-%dT00:00:00Z", std::gmtime(&yesterday));
  for (auto& row : rows) {
    if (row.value("type", "") != "TrophyRoomClimb") continue;
    row["startLevel"] = 0;
    row["dateStart"] = start;
    row["timeLimits"] = 28;
    row["timePeriod"] = 56;
  }
  return rows.dump();
}

class ClimbResultWindow : public Testing::GameOnMenu {
 protected:
  ClimbResultWindow() : real_(Engine::Application::dataPath()) {
    data_.Put("Tuning/json/EventList_Prod.json", LiveRiverRun(data_.Real("Tuning/json/EventList_Prod.json")));
    Engine::Application::SetDataPath(data_.path().string());
  }
  ~ClimbResultWindow() override { Engine::Application::SetDataPath(real_); }

  static TQV::TrophyRoomLevelStartPopup* StartPopup() {
    auto* top = Popups()->getTopMostPopup(false);
    return top != nullptr ? dynamic_cast<TQV::TrophyRoomLevelStartPopup*>(top) : nullptr;
  }

  void PlayThrough(const Tap& tap, const std::string& shot) {
    ASSERT_NE(StartToMenu(), nullptr);
    auto* room = TQV::EventSystem::TQVEventManager::Get<TQV::EventSystem::TQVTrophyRoomClimbEvent>(TQVEventType::TrophyRoomClimb);
    ASSERT_NE(room, nullptr);
    ASSERT_TRUE(room->IsValid()) << "the river run is not live: row " << (room->Info() ? room->Info()->Id : -1) << " dates "
                                 << room->IsDateTimeValid() << " level " << room->IsLevelValid() << " steps " << room->maxStep()
                                 << " done " << room->IsCompleted();
    ASSERT_NE(room->CurrLevelData, nullptr);
    // The first-win reward is behind the player: the panel's close goes straight on.
    (*room->SaveData())["first"].SetasString("1");
    const int32_t step = room->currStep();
    ASSERT_TRUE(room->StartActivateEventLevel());
    // Entered from the map, the level waits for its start popup's play.
    ASSERT_TRUE(runtime.RunUntil([] { return Testing::SceneLoaded("MatchThree") && StartPopup() != nullptr; }, 4000))
        << "no trophy-room start popup in the level";
    TQV::TrophyRoomLevelStartPopup* start = StartPopup();
    ASSERT_TRUE(start->argBundle && start->argBundle->GetBool("StartLevelCustom", false));
    Engine::Ref<TQV::EventSystem::TQVBaseEvent> named;
    ASSERT_TRUE(start->argBundle->GetObject("TQVEventObject").TryGet(named));
    EXPECT_EQ(named.get(), room);
    runtime.AdvanceTime(1.0);
    runtime.RunFrames(2);
    tap(CentreOf(start->playButton.get()));
    ASSERT_TRUE(runtime.RunUntil(
        [] {
          const M3::MatchThreeGame* game = M3::MatchThreeGame::Instance();
          return game != nullptr && game->IsStartGame && Popups()->getTopMostPopup(false) == nullptr;
        },
        3000))
        << "the goals toast never closed";
    // The level's own skip: the next goal check counts every goal as met.
    GameData::Instance()->SetLevelSkipped(true);
    GameHUDSF* hud = GameHUDSF::Instance();
    ASSERT_NE(hud, nullptr);
    CustomLevelResultPanel* panel = hud->customLevelResultPanel.get();
    ASSERT_NE(panel, nullptr);
    ASSERT_TRUE(runtime.RunUntil([panel] { return panel->gameObject()->activeInHierarchy() && panel->buttonTap->IsInteractable(); },
                                 4000))
        << "the result panel never opened";
    // The end-of-round banner of the win goes first.
    ASSERT_TRUE(runtime.RunUntil([] { return Popups()->getTopMostPopup(false) == nullptr; }, 900)) << "the banner never went";
    runtime.RunFrames(3);
    KeepShot(canvas, shot + ".png");
    EXPECT_EQ(panel->eventStepText->text, "Step " + std::to_string(step + 1) + "/" + std::to_string(room->maxStep()));
    // The panel is drawn over the board: its cream face at the centre, the trophy badge above the
    // step, and the board still dimmed around it.
    const Engine::Color32 face = canvas.PixelAt(CentreOf(panel->eventStepText.get()) + Engine::Vector2{0.0f, 60.0f});
    EXPECT_GT(face.r, 200);
    EXPECT_GT(face.g, 190);
    Engine::GameObject* badge = panel->nodeContainer->transform()->Find("Content/Badges/Trophy")->gameObject();
    ASSERT_TRUE(badge->activeInHierarchy());
    const Engine::Color32 trophy = canvas.PixelAt(CentreOf(badge->GetComponent<Engine::Image>()));
    EXPECT_FALSE(Near(trophy, (uint32_t(face.r) << 16) | (uint32_t(face.g) << 8) | face.b)) << "the badge is not drawn";
    const Engine::Color32 dimmed = canvas.PixelAt({30.0f, 900.0f});
    EXPECT_LT(int(dimmed.r) + dimmed.g + dimmed.b, 3 * 120);

    tap(CentreOf(panel->buttonTap.get()));
    EXPECT_FALSE(panel->buttonTap->IsInteractable()) << "the tap did not reach the button";
    // "close", then the step text's "step over", then the climb's next start popup.
    ASSERT_TRUE(runtime.RunUntil([] { return StartPopup() != nullptr; }, 3000)) << "the win never reached the climb";
    EXPECT_EQ(room->currStep(), step + 1);
    KeepShot(canvas, shot + "_next.png");
    // Its close leaves the level for the map.
    runtime.AdvanceTime(1.0);
    runtime.RunFrames(2);
    tap(CentreOf(StartPopup()->closeButton.get()));
    ASSERT_TRUE(runtime.RunUntil([] { return Testing::SceneLoaded("WorldMap"); }, 3000)) << "never back on the map";
  }

  std::string real_;
  Testing::DataFolderOverlay data_{Engine::Application::dataPath()};
};

TEST_F(ClimbResultWindow, AMouseTapOnTheResultPanelGoesOnToTheMap) {
  PlayThrough(MouseTaps(canvas, runtime), "climb_result_mouse");
}

TEST_F(ClimbResultWindow, AFingerTapOnTheResultPanelGoesOnToTheMap) {
  PlayThrough(FingerTaps(canvas, runtime), "climb_result_touch");
}

}  // namespace
}  // namespace Dwimbles
