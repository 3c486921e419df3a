// The game run with its log console, drawn offscreen over the main menu: a warning logged shows
// the console docked at the foot with its toolbar and the warning counter in yellow; "Clear",
// pressed by mouse and in a second run by touch, empties and hides it; Tab shows it again.
#include <SDL.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>

#include "app/AppOptions.h"
#include "app/GameBoot.h"
#include "app/testing/ConsentGiven.h"
#include "app/testing/OffscreenGame.h"
#include "app/testing/WindowPixels.h"
#include "app/testing/WindowTaps.h"
#include "backend/loader/SystemLoader.h"
#include "foundation/diagnostics/Log.h"
#include "platform/engine/Debug.h"
#include "platform/engine/HeadlessRuntime.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/gui/GuiOverlay.h"
#include "platform/sdl/OffscreenCanvas.h"
#include "session/hub/GameData.h"
#include "ui/mainmenu/MainMenuPopup.h"
#include "tutorial/data/TutorialManager.h"

namespace Dwimbles {
namespace {

using Engine::GuiControl;
using Engine::GuiControlType;
using Harrowind::Utilities::Log;

constexpr uint32_t kWarningYellow = 0xFFEB04;
constexpr uint32_t kWhiteMark = 0xFFFFFF;

class LogConsoleWindow : public Testing::OffscreenGame {
 protected:
  LogConsoleWindow() : OffscreenGame("dwimbles-console") {}

  bool StartToMenu() {
    AppOptions options;
    options.dataDir = dataDir;
    options.seed = 7;
    options.logConsole = true;
    // A returning player's start, to the map.
    Testing::GiveConsent(options.dataDir);
    Harrowind::TQV::TutorialManager::isEnabled = false;
    BootGame(options);
    return runtime.RunUntil(
        [] {
          const GameData* hub = GameData::Instance();
          const auto* menu = Harrowind::TQV::MainMenuPopup::Instance();
          return SystemLoader::IsCompleted() && hub != nullptr && hub->load() != nullptr && !hub->load()->LoadingNewScene() &&
                 menu != nullptr && menu->IsInitialized && menu->IsPlayButtonInputEnabled();
        },
        4000) &&
           (runtime.AdvanceTime(2.0), true);
  }

  static const Engine::GuiContext& Window() { return Engine::GuiOverlay::current()->context(); }
  // The centre of a toolbar toggle's box (its mark when on), in logical points.
  static Engine::Vector2 BoxOf(const GuiControl& toggle) {
    const Engine::Rect box{toggle.rect.x, toggle.rect.y + (toggle.rect.height - Engine::GuiSkin::toggleBox) / 2,
                           Engine::GuiSkin::toggleBox, Engine::GuiSkin::toggleBox};
    return Window().ToScreen(box).center();
  }

  // Shown after a warning, cleared by the tap, shown again by Tab.
  void ClearThenTab(const std::function<void(Engine::Vector2)>& tap, const std::string& shot) {
    ASSERT_TRUE(StartToMenu());
    Log* log = Log::Instance();
    ASSERT_NE(log, nullptr);
    log->Clear();
    runtime.RunFrames(2);
    EXPECT_FALSE(log->isVisible());
    Engine::Debug::LogWarning("The sales calendar is missing; the built-in table is used");
    runtime.RunFrames(2);
    EXPECT_TRUE(log->isVisible());

    const GuiControl* warnings = Window().Find(GuiControlType::Toggle, " 1 Warning(s)");
    const GuiControl* autoScroll = Window().Find(GuiControlType::Toggle, " Auto Scroll");
    const GuiControl* clear = Window().Find(GuiControlType::Button, "Clear");
    ASSERT_TRUE(warnings && autoScroll && clear);
    const Engine::Vector2 warningMark = BoxOf(*warnings);
    const Engine::Vector2 autoScrollMark = BoxOf(*autoScroll);
    const Engine::Vector2 clearAt = Window().ToScreen(clear->rect).center();
    EXPECT_LT(autoScrollMark.y, 300.0f);  // at the foot of the screen
    KeepShot(canvas, shot + "_shown.png");
    EXPECT_TRUE(Near(canvas.PixelAt(warningMark), kWarningYellow));
    EXPECT_TRUE(Near(canvas.PixelAt(autoScrollMark), kWhiteMark));

    tap(clearAt);
    runtime.RunFrames(1);
    EXPECT_FALSE(log->isVisible());
    EXPECT_EQ(log->entryCount(), 0u);
    EXPECT_FALSE(Near(canvas.PixelAt(autoScrollMark), kWhiteMark));

    Engine::Sdl::SdlInput input = WindowInput(canvas);
    SDL_Event key{};
    key.type = SDL_KEYDOWN;
    key.key.keysym.sym = SDLK_TAB;
    input.Handle(key);
    runtime.RunFrames(1);
    key.type = SDL_KEYUP;
    input.Handle(key);
    runtime.RunFrames(2);
    EXPECT_TRUE(log->isVisible());
    EXPECT_TRUE(Near(canvas.PixelAt(autoScrollMark), kWhiteMark));
    KeepShot(canvas, shot + "_again.png");
  }

};

TEST_F(LogConsoleWindow, ClearByMouseAndTabAgain) {
  ClearThenTab(MouseTaps(canvas, runtime), "console_mouse");
}

TEST_F(LogConsoleWindow, ClearByTouch) {
  ClearThenTab(FingerTaps(canvas, runtime), "console_touch");
}

}  // namespace
}  // namespace Dwimbles
