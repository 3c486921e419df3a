// The end-game loop in the game's own window, on a data folder where an auto-player run reached
// the level cap: the start-up menu's Play offers the loop (the thank-you popup, then the loop's
// info popup, whose play enters it; a loop the run entered is left through its exit first) and
// the "EGL" menu shows the loop widget's tier bar; a loop
// whose tiers are all confirmed plays its celebration; the EGL menu's Play clicked by mouse (a
// finger in a second run) loads the loop's current level. Checked by pixel.
#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>

#include "app/testing/GameOnMenu.h"
#include "app/testing/WindowPixels.h"
#include "app/testing/WindowTaps.h"
#include "events/engine/EndGameLoopMessages.h"
#include "events/engine/TQVEventManager.h"
#include "events/kinds/EventLevelStartPopups.h"
#include "events/kinds/TQVEndGameLoop.h"
#include "events/screens/EndGameLoopScreens.h"
#include "events/screens/WidgetEndGameLoop.h"
#include "events/screens/WidgetManager.h"
#include "habitats/manager/HabitatManager.h"
#include "platform/engine/SceneManager.h"
#include "platform/rx/MessageBroker.h"
#include "platform/engine/ui/Image.h"
#include "session/hub/GameData.h"
#include "session/hub/LoadingScreen.h"
#include "session/player/LevelInfo.h"
#include "tuning/store/TuningData.h"
#include "tuning/tables/EventRewardTables.h"
#include "ui/mainmenu/MainMenuPopup.h"
#include "ui/mainmenu/popups/NoticePopups.h"

namespace Dwimbles {
namespace {

namespace TQV = Harrowind::TQV;
using Tap = std::function<void(Engine::Vector2)>;
using TQV::EventSystem::TQVEndGameLoop;
using TQV::EventSystem::TQVEventType;

class EndGameLoopWindow : public Testing::GameOnMenu {
 protected:
  // One auto-player run of the program up to the level cap, shared by the cases.
  static void SetUpTestSuite() {
    std::string pattern = (std::filesystem::temp_directory_path() / "dwimbles-cap-XXXXXX").string();
    if (mkdtemp(pattern.data()) == nullptr) return;
    capped_ = pattern;
    Testing::GiveConsent(capped_);
    const std::string command = std::string(DWIMBLES_EXE) + " --data-dir '" + capped_ +
                                "' --headless --unlimited-lives --autoplay 32 --seed 7 --frames 2000000 >/dev/null 2>&1";
    ranToCap_ = std::system(command.c_str()) == 0;
  }
  static void TearDownTestSuite() {
    if (!capped_.empty()) std::filesystem::remove_all(capped_);
  }
  EndGameLoopWindow() {
    if (!capped_.empty())
      std::filesystem::copy(capped_, dataDir,
                            std::filesystem::copy_options::recursive | std::filesystem::copy_options::overwrite_existing);
  }

  static bool SceneLoaded(const std::string& name) {
    const GameData* hub = GameData::Instance();
    return Engine::SceneManager::GetActiveScene().name() == name && hub != nullptr && hub->load() != nullptr &&
           !hub->load()->LoadingNewScene();
  }
  static Engine::Transform* Named(Engine::Transform* root, const std::string& name) {
    if (root->gameObject()->name == name) return root;
    for (int i = 0; i < root->childCount(); ++i)
      if (Engine::Transform* found = Named(root->GetChild(i), name)) return found;
    return nullptr;
  }
  static TQVEndGameLoop* Loop() { return TQV::EventSystem::TQVEventManager::Get<TQVEndGameLoop>(TQVEventType::EndGameLoop); }
  static TQV::UI::WidgetEndGameLoop* LoopWidget() {
    TQV::UI::IEventUIFrame* frame = TQV::UI::WidgetManager::Instance()->Get(TQVEventType::EndGameLoop);
    return frame != nullptr ? frame->gameObject()->GetComponent<TQV::UI::WidgetEndGameLoop>() : nullptr;
  }

  // The start-up past the cap, Play pressed as a player would, through to the menu of the loop's
  // habitat.
  TQV::MainMenuPopup* IntoTheLoop(const Tap& tap) {
    if (!ranToCap_) {
      ADD_FAILURE() << "the auto-player never reached the level cap";
      return nullptr;
    }
    TQV::MainMenuPopup* menu = StartToMenu();
    if (menu == nullptr) return nullptr;
    EXPECT_TRUE(GameData::Instance()->levelInfo->ReachedLevelCap());
    TQVEndGameLoop* loop = Loop();
    if (loop == nullptr || !loop->IsValid()) {
      ADD_FAILURE() << "the loop is not live past the cap";
      return nullptr;
    }
    if (loop->IsActivated()) {
      // The run's last menu closed the cap's thank-you popup and the loop's info popup, which
      // entered the loop: the start-up is inside it. Its exit leaves, and Play offers it again.
      if (!TQV::HabitatManager::IsCurrentHabitat("EGL")) {
        ADD_FAILURE() << "the loop runs outside its habitat";
        return nullptr;
      }
      Rx::MessageBroker::Default().Publish(TQV::EventSystem::EGLExitRequest{});
      if (!runtime.RunUntil([] { return !TQV::HabitatManager::IsCurrentHabitat("EGL") && SceneLoaded("WorldMap"); }, 3000)) {
        ADD_FAILURE() << "the loop's exit did not leave its habitat";
        return nullptr;
      }
      menu = ToMenu();
      if (menu == nullptr) return nullptr;
      EXPECT_FALSE(loop->IsActivated());
    }
    tap(CentreOf(menu->playButton.get()));
    auto* thanks = WaitForTop<TQV::ThanksPopup>();
    if (thanks == nullptr) {
      ADD_FAILURE() << "Play at the cap showed no thank-you popup";
      return nullptr;
    }
    tap(CentreOf(thanks->closeButton.get()));
    auto* info = WaitForTop<TQV::EndGameLoopInfoPopup>();
    if (info == nullptr) {
      ADD_FAILURE() << "the thank-you popup led to no loop info";
      return nullptr;
    }
    KeepShot(canvas, "egl_info.png");
    tap(CentreOf(info->playButton.get()));
    if (!runtime.RunUntil([] { return TQV::HabitatManager::IsCurrentHabitat("EGL") && SceneLoaded("WorldMap"); }, 3000)) {
      ADD_FAILURE() << "the info popup's play did not enter the loop's habitat";
      return nullptr;
    }
    EXPECT_TRUE(loop->IsActivated());
    return ToMenu();
  }

  void PlayInTheLoop(const Tap& tap, const std::string& shot) {
    TQV::MainMenuPopup* menu = IntoTheLoop(tap);
    ASSERT_NE(menu, nullptr);
    TQVEndGameLoop* loop = Loop();
    ASSERT_NE(loop->CurrLevelData, nullptr);
    const std::string level = loop->CurrLevelData->lvName;
    EXPECT_EQ(menu->playButtonTxt->text, "Play");
    tap(CentreOf(menu->playButton.get()));
    auto* start = WaitForTop<TQV::EndGameLoopLevelStartPopup>();
    ASSERT_NE(start, nullptr) << "the EGL menu's Play opened no loop level start";
    KeepShot(canvas, shot + "_start.png");
    tap(CentreOf(start->playButton.get()));
    ASSERT_TRUE(runtime.RunUntil([] { return SceneLoaded("MatchThree"); }, 4000)) << "no level loaded";
    const auto active = GameData::Instance()->CurrentActiveLevel();
    ASSERT_TRUE(active);
    EXPECT_EQ(active->lvName, level);
  }

  static inline std::string capped_;
  static inline bool ranToCap_ = false;
};

TEST_F(EndGameLoopWindow, PastTheCapPlayEntersTheLoopWhoseMenuShowsTheTierBar) {
  ASSERT_NE(IntoTheLoop([this](Engine::Vector2 at) { ClickAt(canvas, runtime, at); }), nullptr);
  runtime.AdvanceTime(1.0);
  KeepShot(canvas, "egl_menu.png");
  TQV::UI::WidgetEndGameLoop* widget = LoopWidget();
  ASSERT_NE(widget, nullptr);
  ASSERT_TRUE(widget->gameObject()->activeInHierarchy()) << "no loop widget on the EGL menu";
  TQV::FillBar* bar = widget->ProgressBar.get();
  ASSERT_NE(bar, nullptr);
  ASSERT_TRUE(bar->textNumber);
  const int32_t maximum = Loop()->Info()->maxValue;
  EXPECT_EQ(bar->textNumber->text, "0 / " + std::to_string(maximum));
  // The empty track is drawn, and the serum icon at its start stands out of it.
  const Engine::Rect track = ScreenRectOf(bar->transform());
  const Engine::Color32 empty = canvas.PixelAt({track.x + track.width * 0.7f, track.center().y});
  const Engine::Color32 behind = canvas.PixelAt({track.x + track.width * 0.7f, track.y - 30.0f});
  EXPECT_FALSE(Near(empty, (uint32_t(behind.r) << 16) | (uint32_t(behind.g) << 8) | behind.b)) << "no track drawn";
  ASSERT_TRUE(bar->imgStart);
  const Engine::Color32 icon = canvas.PixelAt(CentreOf(bar->imgStart.get()));
  EXPECT_FALSE(Near(icon, (uint32_t(empty.r) << 16) | (uint32_t(empty.g) << 8) | empty.b)) << "no serum icon drawn";
  // The countdown runs on the widget.
  Engine::Transform* time = widget->transform()->Find("Timer/Banner/Time");
  ASSERT_NE(time, nullptr);
  EXPECT_FALSE(time->GetComponent<Engine::Text>()->text.empty());
}

// Every tier of the loop confirmed: the next widget update restarts the loop and plays the
// celebration over the menu.
TEST_F(EndGameLoopWindow, AFinishedLoopPlaysItsCelebration) {
  ASSERT_NE(IntoTheLoop([this](Engine::Vector2 at) { ClickAt(canvas, runtime, at); }), nullptr);
  TQVEndGameLoop* loop = Loop();
  const auto tiers = TQV::TuningData::Instance().Get<TQV::EndGameLoopReward>();
  ASSERT_TRUE(tiers);
  const int32_t loops = static_cast<int32_t>(loop->SaveData()->TryGet("loop") ? loop->SaveData()->TryGet("loop")->asInt() : 0);
  (*loop->SaveData())["cfm"].SetasInt(tiers->MaxStep());
  TQV::UI::WidgetManager::Instance()->ReserveTriggerEvent(TQVEventType::EndGameLoop);
  auto* screen = WaitForTop<TQV::EndGameMushroomScreen>();
  ASSERT_NE(screen, nullptr) << "no celebration";
  KeepShot(canvas, "egl_celebration.png");
  EXPECT_EQ(loop->SaveData()->TryGet("loop")->asInt(), loops + 1);
  // The celebration's mushroom is drawn over its panel, and the menu is dimmed around the panel.
  Engine::Transform* mushroom = Named(screen->transform(), "FlyingMushroom");
  ASSERT_NE(mushroom, nullptr);
  ASSERT_TRUE(mushroom->gameObject()->activeInHierarchy()) << "the opening shows no mushroom";
  const Engine::Rect picture = ScreenRectOf(mushroom->GetComponent<Engine::Image>());
  const Engine::Color32 panel = canvas.PixelAt({picture.x - 8.0f, picture.center().y});
  const Engine::Color32 drawn = canvas.PixelAt(picture.center());
  EXPECT_FALSE(Near(drawn, (uint32_t(panel.r) << 16) | (uint32_t(panel.g) << 8) | panel.b)) << "no mushroom drawn";
  const Engine::Color32 corner = canvas.PixelAt({6.0f, 954.0f});
  EXPECT_LT(int(corner.r) + corner.g + corner.b, 3 * 120) << "the menu is not dimmed";
}

TEST_F(EndGameLoopWindow, AMouseClickOnTheLoopMenusPlayLoadsTheLoopsLevel) {
  PlayInTheLoop([this](Engine::Vector2 at) { ClickAt(canvas, runtime, at); }, "egl_play_mouse");
}

TEST_F(EndGameLoopWindow, AFingerTapOnTheLoopMenusPlayLoadsTheLoopsLevel) {
  PlayInTheLoop([this](Engine::Vector2 at) { TouchAt(canvas, runtime, at); }, "egl_play_touch");
}

}  // namespace
}  // namespace Dwimbles
