#pragma once
// Test support: a small scripted game behind the auto-player's screens. Play opens the
// level-start popup, its start press loads the level (half a second), the console's "win" and
// "Lose" open the level-complete and try-again popups, a claim or a retry closes them, and
// "loadworldmap" brings the world map back. Each load holds the loading screen up, for
// `coverAfterLoad` seconds more once the scene is in. Everything it was asked to do is recorded,
// and what was pressed under the loading screen apart.
#include <algorithm>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "foundation/core/Timer.h"
#include "platform/engine/DebugConsole.h"
#include "platform/engine/HeadlessRuntime.h"
#include "tools/debug/AutoPlayScreens.h"

namespace Harrowind::TQV::Testing {

struct ScriptedWorld {
  explicit ScriptedWorld(Engine::HeadlessRuntime& clock) : runtime(clock) {}

  Engine::HeadlessRuntime& runtime;
  std::string scene = "WorldMap";
  std::vector<std::pair<AutoPlayPopup, uintptr_t>> popups;  // back() is the top
  uintptr_t nextId = 1;
  int32_t scheduled = 0;
  bool hudReady = false;
  bool levelCap = false;
  // Past the cap the loop waits: Play opens the thank-you popup, whose close enters the loop.
  bool loopAhead = false;
  bool inLoop = false;
  bool loopCompleted = false;
  uintptr_t thanksId = 0;
  bool loading = false;
  float coverAfterLoad = 0.0f;
  std::vector<std::string> pressedUnderCover;
  std::vector<std::string> calls;
  std::vector<std::string> lines;  // console lines run
  std::vector<double> startPressTimes;
  int32_t claims = 0;
  int32_t retries = 0;
  std::vector<std::pair<std::string, std::string>> messageBoxes;

  void Open(AutoPlayPopup kind) { popups.emplace_back(kind, nextId++); }
  int declines = 0;
  void CloseTop() {
    if (!popups.empty()) popups.pop_back();
  }
  void Pressed(const std::string& what) {
    if (loading) pressedUnderCover.push_back(what);
  }
  // The loading screen up for the load and `coverAfterLoad` after it; `arrive` brings the scene.
  void Load(float seconds, std::function<void()> arrive) {
    loading = true;
    hudReady = false;
    Utilities::Timer::WaitTime(seconds, [this, arrive] {
      arrive();
      Utilities::Timer::WaitTime(coverAfterLoad, [this] { loading = false; });
    });
  }
  void LoadLevel() {
    Load(0.5f, [this] {
      scene = "MatchThree";
      hudReady = true;
    });
  }

  // The console commands of the game, acting on this world.
  void RegisterCommands() {
    const auto record = [this](const std::string& name) {
      Engine::DebugConsole::Register(name, [this, name](const std::vector<std::string>& args) {
        std::string line = name;
        for (const std::string& a : args) line += " " + a;
        lines.push_back(line);
        if (name != "tutorial" && name != "loadworldmap") Pressed(line);
        if (name == "win") Open(AutoPlayPopup::LevelComplete);
        if (name == "Lose") Open(AutoPlayPopup::TryAgain);
        if (name == "loadworldmap") Load(0.3f, [this] { scene = "WorldMap"; });
      });
    };
    for (const char* name : {"tutorial", "setmoves", "win", "Lose", "loadworldmap"}) record(name);
  }
  static void UnregisterCommands() {
    for (const char* name : {"tutorial", "setmoves", "win", "Lose", "loadworldmap"})
      Engine::DebugConsole::Unregister(name);
  }
};

class ScriptedAutoPlayScreens : public AutoPlayScreens {
 public:
  explicit ScriptedAutoPlayScreens(ScriptedWorld& world) : w(world) {}

  std::string ActiveScene() const override { return w.scene; }
  bool LoadingScreenUp() const override { return w.loading; }
  AutoPlayPopup TopPopup() const override { return w.popups.empty() ? AutoPlayPopup::None : w.popups.back().first; }
  uintptr_t TopPopupId() const override { return w.popups.empty() ? 0 : w.popups.back().second; }
  int32_t ScheduledPopupCount() const override { return w.scheduled; }
  void CloseTopPopup() override {
    w.calls.push_back("close");
    if (w.thanksId != 0 && TopPopupId() == w.thanksId) {
      w.thanksId = 0;
      w.inLoop = true;
      w.loopAhead = false;
    }
    w.CloseTop();
  }
  void ClosePopupDirectly() override {
    w.calls.push_back("close directly");
    w.CloseTop();
  }
  bool TopCloseButtonInteractable() const override { return !w.popups.empty(); }
  void PressTopCloseButton() override {
    w.calls.push_back("close button");
    w.CloseTop();
  }
  bool UILocked() const override { return false; }
  bool ClearOneUILock(uintptr_t&) override { return false; }
  bool MainMenuTakesInput() const override { return w.scene == "WorldMap"; }
  void PressPlay() override {
    w.Pressed("play");
    w.calls.push_back("play");
    if (w.levelCap && !w.inLoop) {
      w.Open(AutoPlayPopup::Other);
      w.thanksId = TopPopupId();
      return;
    }
    w.Open(AutoPlayPopup::LevelStart);
  }
  void PressLevelStart() override {
    w.Pressed("start");
    w.startPressTimes.push_back(w.runtime.virtualRealtime());
    if (TopPopup() == AutoPlayPopup::LevelStart) w.CloseTop();
    w.LoadLevel();
  }
  bool LevelHudReady() const override { return w.hudReady; }
  bool FinaleRunning() const override { return false; }
  void SkipFinale() override {}
  void ClaimLevelComplete() override {
    w.Pressed("claim");
    ++w.claims;
    w.CloseTop();
  }
  // The offer asks first: the first press shows the question, the second closes the offer,
  // whose close opens the try-again popup.
  void DeclineOneTimeOffer() override {
    w.calls.push_back("decline");
    if (++w.declines % 2 == 0) {
      w.CloseTop();
      w.Open(AutoPlayPopup::TryAgain);
    }
  }
  void PressTryAgain() override {
    w.Pressed("try again");
    ++w.retries;
    w.CloseTop();
    w.LoadLevel();
  }
  bool AutoFinishEnabled() const override { return false; }
  void PressAutoFinish() override {}
  bool InEndGameLoopHabitat() const override { return w.inLoop; }
  bool EndGameLoopCompleted() const override { return w.loopCompleted; }
  bool EndGameLoopAhead() const override { return w.levelCap && w.loopAhead; }
  bool LevelCapReached() const override { return w.levelCap; }
  void ShowMessageBox(const std::string& title, const std::string& message) override {
    w.messageBoxes.emplace_back(title, message);
  }

 private:
  ScriptedWorld& w;
};

}  // namespace Harrowind::TQV::Testing
