#pragma once
// Test support for the offscreen window tests over the whole game: a returning player's start
// (consent given, no tutorial) in a fresh data folder, run to the menu with its start-up popups
// closed, drawn on a 540x960 canvas of the 1080x1920 reference screen.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "app/AppOptions.h"
#include "app/GameBoot.h"
#include "app/testing/ConsentGiven.h"
#include "app/testing/GameStarts.h"
#include "app/testing/OffscreenGame.h"
#include "backend/loader/SystemLoader.h"
#include "platform/engine/Debug.h"
#include "platform/engine/HeadlessRuntime.h"
#include "platform/sdl/OffscreenCanvas.h"
#include "session/hub/GameData.h"
#include "tutorial/data/TutorialManager.h"
#include "ui/framework/popups/UIPopupManager.h"
#include "ui/mainmenu/MainMenuPopup.h"

namespace Dwimbles::Testing {

class GameOnMenu : public OffscreenGame {
 protected:

  // The menu taking input with no popup over it; null when it never came.
  Harrowind::TQV::MainMenuPopup* StartToMenu() {
    Boot();
    return ToMenu();
  }
  // The game started; its first frames not yet run.
  void Boot() {
    StartTheGame(dataDir, true, [this](AppOptions& options) { AdjustOptions(options); });
  }
  // From a booted game's start to its menu, as StartToMenu.
  Harrowind::TQV::MainMenuPopup* ToMenu() {
    // A start-up popup that holds the menu's input (a running event's info) is closed as a player
    // would, once each.
    const UISystem::UIBasePopup* closed = nullptr;
    const bool entered = runtime.RunUntil(
        [&closed] {
          const GameData* hub = GameData::Instance();
          const auto* menu = Harrowind::TQV::MainMenuPopup::Instance();
          const bool loaded = SystemLoader::IsCompleted() && hub != nullptr && hub->load() != nullptr && !hub->load()->LoadingNewScene() &&
                              menu != nullptr;
          if (loaded && menu->IsInitialized && menu->IsPlayButtonInputEnabled() && menu->IsMainMenuInputEnabled()) return true;
          UISystem::UIBasePopup* top = loaded && Popups() != nullptr ? Popups()->getTopMostPopup(false) : nullptr;
          if (top != nullptr && top != closed) {
            closed = top;
            top->ClosePopupClicked();
          }
          return false;
        },
        4000);
    if (!entered) return nullptr;
    runtime.AdvanceTime(2.0);
    runtime.RunFrames(3);
    // The start-up popups of a new folder are closed as a player would.
    for (int i = 0; i < 8 && Popups()->getTopMostPopup(false) != nullptr; ++i) {
      Popups()->getTopMostPopup(false)->ClosePopupClicked();
      runtime.AdvanceTime(1.0);
      runtime.RunFrames(3);
    }
    return Harrowind::TQV::MainMenuPopup::Instance();
  }
  // A test's own command-line options for the boot.
  virtual void AdjustOptions(AppOptions& /*options*/) {}
  static UISystem::UIPopupManager* Popups() { return UISystem::UIPopupManager::Current(); }
  // The top popup once it is a T and its open animation has played; null when it never came.
  template <typename T>
  T* WaitForTop(int frames = 900) {
    T* top = nullptr;
    runtime.RunUntil([&] {
      UISystem::UIBasePopup* shown = Popups()->getTopMostPopup(false);
      top = shown != nullptr ? shown->gameObject()->GetComponent<T>() : nullptr;
      return top != nullptr;
    }, frames);
    runtime.AdvanceTime(1.0);
    runtime.RunFrames(2);
    return top;
  }
};

}  // namespace Dwimbles::Testing
