// The end-game loop in the game's own window, on a data folder whose account stands at the level
// cap with the loop not yet entered: Play's thank-you popup leads to the loop's info popup, whose
// play activates the loop and brings the menu of its "EGL" habitat with the loop widget's serum
// bar; a whole loop's serums end in the celebration screen, checked by pixel; and Play clicked by
// mouse (a finger in a second run) inside the habitat loads the loop's current level.
#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "app/testing/GameOnMenu.h"
#include "app/testing/GameStarts.h"
#include "app/testing/WindowPixels.h"
#include "app/testing/WindowTaps.h"
#include "backend/offline/LocalSaveData.h"
#include "backend/offline/SaveFile.h"
#include "events/engine/TQVEventManager.h"
#include "events/popups/EventLevelStartPopups.h"
#include "events/kinds/TQVEndGameLoop.h"
#include "events/screens/EndGameLoopScreens.h"
#include "events/screens/WidgetEndGameLoop.h"
#include "events/screens/WidgetManager.h"
#include "models/habitats/HabitatManager.h"
#include "platform/engine/Application.h"
#include "platform/engine/Object.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/ui/EventSystem.h"
#include "platform/system/RecordJson.h"
#include "session/hub/GameData.h"
#include "session/hub/LoadingScreen.h"
#include "session/player/LevelInfo.h"
#include "ui/framework/rewardpanels/UIRewardPanelHandler.h"
#include "ui/mainmenu/MainMenuPopup.h"
#include "ui/mainmenu/popups/NoticePopups.h"

namespace Dwimbles {
namespace {

namespace TQV = Harrowind::TQV;
namespace Local = Harrowind::LocalFileService;
using Tap = std::function<void(Engine::Vector2)>;
using TQV::EventSystem::TQVEndGameLoop;
using TQV::EventSystem::TQVEventType;

// The build's supported level cap.
constexpr int kLevelCap = 32;

class EndGameLoopWindow : public Testing::GameOnMenu {
 protected:
  // A player at the level cap whose loop still waits to be entered: the offline account's level
  // record holds the last level completed, which counts every level below it completed too, and
  // its currencies are a new account's. The auto-player's own run there is played by the
  // program's tests.
  EndGameLoopWindow() {
    if (dataDir.empty()) return;
    Engine::Application::SetPersistentDataPath(dataDir);
    Local::SaveData account;
    std::ifstream table(std::filesystem::path(Engine::Application::dataPath()) / "Tuning/json/VirtualCurrency.json");
    for (const auto& row : nlohmann::json::parse(table, nullptr, false)) {
      if (!row.is_object()) continue;
      const std::string code = row.value("CurrencyCode", "");
      account.VirtualCurrency[code] = row.value("InitialDeposit", 0);
      account.VirtualCurrencyRechargeTimes[code].RechargeMax = row.value("RechargeMax", 0);
      account.VirtualCurrencyRechargeTimes[code].SecondsToRecharge = row.value("RechargeRate", 0);
    }
    char last[16];
    std::snprintf(last, sizeof last, "Level%04d", kLevelCap);
    LevelInfo::UserLevelData won;
    won.NumTimesPlayed = 1;
    won.NumTimesComplete = 1;
    account.userData.Data[LevelInfo::DataKey_LevelProgress].Value =
        System::ToJsonText(std::map<std::string, LevelInfo::UserLevelData>{{last, won}});
    Local::SaveFile::Save(System::ToJsonText(account));
    capWritten_ = !account.VirtualCurrency.empty() && Local::SaveFile::Exists();
  }

  static TQVEndGameLoop* Loop() { return TQV::EventSystem::TQVEventManager::Get<TQVEndGameLoop>(TQVEventType::EndGameLoop); }
  // The object whose click handler takes a tap at the point.
  static Engine::GameObject* Topmost(Engine::Vector2 at) {
    const auto hits = Engine::EventSystem::RaycastAll(at);
    return hits.empty() ? nullptr : Engine::EventSystem::GetEventHandler<Engine::IPointerClickHandler>(hits.front().gameObject.get());
  }
  // Taps the menu's Play once nothing covers it: the loading screen fades out over a new menu,
  // and a menu built again on a reload is asked afresh each frame.
  void TapPlayWhenUncovered(const Tap& tap) {
    Engine::Vector2 at;
    ASSERT_TRUE(runtime.RunUntil(
        [&] {
          const TQV::MainMenuPopup* menu = TQV::MainMenuPopup::Instance();
          if (menu == nullptr || !menu->playButton || !Testing::SceneLoaded("WorldMap")) return false;
          at = CentreOf(menu->playButton.get());
          return Topmost(at) == menu->playButton->gameObject();
        },
        900))
        << "Play stays covered";
    tap(at);
  }

  // From the start-up at the cap through Play, the thank-you popup and the loop's info popup to
  // the menu inside the loop's habitat.
  TQV::MainMenuPopup* IntoTheLoop(const Tap& tap, const std::string& shot) {
    if (!capWritten_) {
      ADD_FAILURE() << "no account at the level cap was written";
      return nullptr;
    }
    TQV::MainMenuPopup* menu = StartToMenu();
    if (menu == nullptr) {
      ADD_FAILURE() << "never on the menu";
      return nullptr;
    }
    if (!GameData::Instance()->GetLevelInfo()->ReachedLevelCap()) {
      ADD_FAILURE() << "the folder is not at the level cap";
      return nullptr;
    }
    TQVEndGameLoop* loop = Loop();
    if (loop == nullptr || !loop->IsValid() || loop->IsActivated()) {
      ADD_FAILURE() << "no loop waits to be entered";
      return nullptr;
    }
    TapPlayWhenUncovered(tap);
    if (::testing::Test::HasFatalFailure()) return nullptr;
    auto* thanks = WaitForTop<TQV::ThanksPopup>();
    if (thanks == nullptr) {
      ADD_FAILURE() << "Play at the cap opened no thank-you popup";
      return nullptr;
    }
    tap(CentreOf(thanks->closeButton.get()));
    auto* info = WaitForTop<TQV::EndGameLoopInfoPopup>();
    if (info == nullptr) {
      ADD_FAILURE() << "the thank-you popup led to no loop info";
      return nullptr;
    }
    KeepShot(canvas, shot + "_info.png");
    tap(CentreOf(info->playButton.get()));
    if (!runtime.RunUntil([] { return TQV::HabitatManager::IsCurrentHabitat(TQVEndGameLoop::HabitatGroup) && Testing::SceneLoaded("WorldMap"); },
                          3000)) {
      ADD_FAILURE() << "the info popup's play never entered the loop's habitat";
      return nullptr;
    }
    return ToMenu();
  }

  static std::string TopName() {
    const UISystem::UIBasePopup* top = Popups()->getTopMostPopup(false);
    return top != nullptr ? top->gameObject()->name : std::string("none");
  }

  static TQV::UI::WidgetEndGameLoop* Widget() {
    TQV::UI::IEventUIFrame* frame = TQV::UI::WidgetManager::Instance()->Get(TQVEventType::EndGameLoop);
    return frame != nullptr ? TQVEndGameLoop::WidgetOf(frame) : nullptr;
  }

  void PlayInside(const Tap& tap, const std::string& shot) {
    TQV::MainMenuPopup* menu = IntoTheLoop(tap, shot);
    ASSERT_NE(menu, nullptr);
    TQVEndGameLoop* loop = Loop();
    ASSERT_TRUE(loop->CurrLevelData);
    const std::string level = loop->CurrLevelData->lvName;
    KeepShot(canvas, shot + "_menu.png");
    TapPlayWhenUncovered(tap);
    if (HasFatalFailure()) return;
    auto* start = WaitForTop<TQV::EndGameLoopLevelStartPopup>();
    ASSERT_NE(start, nullptr) << "Play inside the loop opened no loop level start (on top: " << TopName() << ")";
    KeepShot(canvas, shot + "_start.png");
    // The start shows the loop's serums toward its tiers, written on its bar.
    ASSERT_TRUE(start->progressBar);
    ASSERT_TRUE(start->progressBar->ProgressBar->gameObject()->activeInHierarchy()) << "no serum bar on the loop's start";
    EXPECT_EQ(start->progressBar->ProgressBar->textNumber->text, "0 / " + std::to_string(loop->Info()->maxValue));
    tap(CentreOf(start->playButton.get()));
    ASSERT_TRUE(runtime.RunUntil([] { return Testing::SceneLoaded("MatchThree"); }, 4000)) << "no level loaded";
    const auto active = GameData::Instance()->CurrentActiveLevel();
    ASSERT_TRUE(active);
    EXPECT_EQ(active->lvName, level);
  }

  bool capWritten_ = false;
};

TEST_F(EndGameLoopWindow, TheInfoPopupActivatesTheLoopAndItsMenuShowsTheSerumBar) {
  TQV::MainMenuPopup* menu = IntoTheLoop(MouseTaps(canvas, runtime), "egl_enter");
  ASSERT_NE(menu, nullptr);
  TQVEndGameLoop* loop = Loop();
  EXPECT_TRUE(loop->IsActivated());
  EXPECT_EQ(loop->SavedLevelCap(), kLevelCap);
  TQV::UI::WidgetEndGameLoop* widget = Widget();
  ASSERT_NE(widget, nullptr);
  ASSERT_TRUE(runtime.RunUntil([widget] { return widget->isActiveAndEnabled(); }, 600)) << "the loop's widget never showed";
  runtime.AdvanceTime(1.0);
  runtime.RunFrames(2);
  KeepShot(canvas, "egl_menu.png");
  ASSERT_TRUE(widget->ProgressBar);
  ASSERT_TRUE(widget->ProgressBar->gameObject()->activeInHierarchy()) << "no serum bar";
  EXPECT_EQ(widget->ProgressBar->textNumber->text, "0 / " + std::to_string(loop->Info()->maxValue));
  // The bar is drawn over the menu, and its count written on it.
  const Engine::Rect bar = ScreenRectOf(widget->ProgressBar.get());
  const Engine::Color32 inside = canvas.PixelAt(bar.center());
  const Engine::Color32 outside = canvas.PixelAt({bar.x - 6.0f, bar.center().y});
  EXPECT_FALSE(Near(inside, (uint32_t(outside.r) << 16) | (uint32_t(outside.g) << 8) | outside.b)) << "the bar is not drawn";
  EXPECT_EQ(TQV::MainMenuPopup::Instance()->playButtonTxt->text, "Play");
}

TEST_F(EndGameLoopWindow, AWholeLoopOfSerumsEndsInTheCelebration) {
  TQV::MainMenuPopup* menu = IntoTheLoop(MouseTaps(canvas, runtime), "egl_loop");
  ASSERT_NE(menu, nullptr);
  TQVEndGameLoop* loop = Loop();
  TQV::UI::WidgetEndGameLoop* widget = Widget();
  ASSERT_NE(widget, nullptr);
  ASSERT_TRUE(runtime.RunUntil([widget] { return widget->isActiveAndEnabled(); }, 600));
  // The serums of a loop's worth of wins, committed as a level's win commits them; the widget's
  // next update climbs the tiers, each reward tapped through, and the loop starts again.
  loop->AddObjectiveCount(loop->Info()->maxValue, false);
  loop->Commit();
  loop->OnUpdate(widget);
  TQV::EndGameMushroomScreen* screen = nullptr;
  int frame = 0;
  ASSERT_TRUE(runtime.RunUntil(
      [&] {
        UISystem::UIBasePopup* top = Popups()->getTopMostPopup(false);
        screen = top != nullptr ? top->gameObject()->GetComponent<TQV::EndGameMushroomScreen>() : nullptr;
        if (screen != nullptr) return true;
        // A look every sixth of a second: a search of every component each frame costs its own.
        if (++frame % 10 != 0) return false;
        for (auto* panel : Engine::Object::FindObjectsOfType<TQV::UI::UIRewardPanelHandler>()) {
          Engine::Button* go = panel->buttonWaitUntilTap.get();
          if (go != nullptr && go->gameObject()->activeInHierarchy() && go->IsInteractable()) ClickAt(canvas, runtime, CentreOf(go));
        }
        // The next update of the widget, as the menu's next show would run it.
        if (!loop->IsRunningAnimation && top == nullptr) loop->OnUpdate(widget);
        return false;
      },
      3600))
      << "no celebration after the last tier";
  runtime.AdvanceTime(1.5);
  runtime.RunFrames(2);
  KeepShot(canvas, "egl_celebration.png");
  EXPECT_EQ(loop->LoopCount(), 1);
  // The flying mushroom is drawn on the panel: its red cap over the light panel behind it.
  Engine::Transform* mushroom = screen->transform()->Find("Panel/FlyingMushroom");
  if (mushroom == nullptr) mushroom = screen->container->GetNode("flying mushroom")->transform();
  ASSERT_NE(mushroom, nullptr);
  const Engine::Rect picture = ScreenRectOf(mushroom);
  const Engine::Color32 cap = canvas.PixelAt({picture.center().x, picture.y + picture.height * 0.7f});
  EXPECT_GT(cap.r, cap.b + 40) << "the mushroom is not drawn";
  ClickAt(canvas, runtime, CentreOf(screen->closeButton.get()));
  ASSERT_TRUE(runtime.RunUntil([] { return Popups()->getTopMostPopup(false) == nullptr; }, 900)) << "the celebration stays";
}

TEST_F(EndGameLoopWindow, AMouseClickOnPlayInsideTheLoopLoadsItsLevel) {
  PlayInside(MouseTaps(canvas, runtime), "egl_play_mouse");
}

TEST_F(EndGameLoopWindow, AFingerTapOnPlayInsideTheLoopLoadsItsLevel) {
  PlayInside(FingerTaps(canvas, runtime), "egl_play_touch");
}

}  // namespace
}  // namespace Dwimbles
