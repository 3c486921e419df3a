#include "tools/debug/DebugCommands.h"

#include <charconv>
#include <optional>
#include <utility>
#include <string>
#include <vector>

#include "foundation/core/Timer.h"
#include "matchthree/board/MatchThreeBoard.h"
#include "matchthree/board/blocks/MatchThreeBlock.h"
#include "matchthree/board/board/SwapLine.h"
#include "matchthree/play/MatchThreeGame.h"
#include "platform/engine/Debug.h"
#include "platform/engine/DebugConsole.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/PlayerPrefs.h"
#include "platform/engine/Object.h"
#include "platform/engine/Ref.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/input/Touch.h"
#include "session/hub/GameData.h"
#include "tools/debug/EventCheatCommands.h"
#include "tools/debug/HUDFPS.h"
#include "tools/debug/MatchThreeGameDebugMenu.h"
#include "tools/debug/MemoryTester.h"
#include "tools/test/TestModeAssetBundleDownloading.h"
#include "tools/test/TestRewardScreens.h"
#include "tutorial/data/TutorialManager.h"

namespace Harrowind::TQV {

namespace {

using Args = std::vector<std::string>;

MatchThree::MatchThreeGame* RunningLevel() {
  // The level's registered controller when it is up: the auto-player asks every frame, and a
  // search walks every component of the scene.
  MatchThree::MatchThreeGame* game = MatchThree::MatchThreeGame::Instance();
  if (game == nullptr || !game->gameObject()->activeInHierarchy())
    game = Engine::Object::FindObjectOfType<MatchThree::MatchThreeGame>();
  if (game == nullptr || !game->board || !game->activeLevel) {
    Engine::Debug::LogWarning("[Console] No level is running");
    return nullptr;
  }
  return game;
}

// Plays the resting board's hint as a finger would: the swap that lines up three, else a double
// tap on the hinted power tile. False when the board is busy or has no such move.
bool PlayHint(MatchThree::MatchThreeBoard& board) {
  if (board.Current() != ::MatchThreeState::Idle || board.TimedTasksCount() != 0 ||
      board.DynamicObjects() != 0 || !board.worstHint)
    return false;
  const auto move = MatchThree::HintedMove(board);
  if (!move) return false;
  const MatchThree::TileCoordinate cell = move->cell;
  if (move->swapWith) {
    board.OnTouchEvent(Engine::TouchPhase::Began, cell.x(), cell.y());
    board.OnTouchEvent(Engine::TouchPhase::Moved, move->swapWith->x(), move->swapWith->y());
    board.OnTouchEvent(Engine::TouchPhase::Ended, move->swapWith->x(), move->swapWith->y());
    return true;
  }
  // A double tap: the second tap a few frames after the first, as a finger makes it.
  board.OnTouchEvent(Engine::TouchPhase::Began, cell.x(), cell.y());
  board.OnTouchEvent(Engine::TouchPhase::Ended, cell.x(), cell.y());
  Utilities::Timer::WaitTime(0.03f, [target = Engine::Ref<MatchThree::MatchThreeBoard>(&board), cell] {
    if (MatchThree::MatchThreeBoard* b = target.get()) {
      b->OnTouchEvent(Engine::TouchPhase::Began, cell.x(), cell.y());
      b->OnTouchEvent(Engine::TouchPhase::Ended, cell.x(), cell.y());
    }
  });
  return true;
}

// "on" or "off"; nothing (with the usage logged) for anything else.
std::optional<bool> OnOff(const Args& args, const std::string& name) {
  if (args.size() == 1 && (args[0] == "on" || args[0] == "off")) return args[0] == "on";
  Engine::Debug::LogWarning("[Console] " + name + " on|off");
  return std::nullopt;
}

// The kept-across-scenes object that carries the read-outs the console switches on.
Engine::GameObject& DebugTools() {
  static Engine::Ref<Engine::GameObject> tools;
  if (!tools) {
    tools = Engine::GameObject::Create("DebugTools");
    Engine::Object::DontDestroyOnLoad(tools.get());
  }
  return *tools;
}

MatchThree::MatchThreeGameDebugMenu* LevelMenu() {
  MatchThree::MatchThreeGame* game = RunningLevel();
  return game != nullptr ? game->GetComponent<MatchThree::MatchThreeGameDebugMenu>() : nullptr;
}

}  // namespace

void DebugCommands::Register() {
  RegisterEventCheatCommands();
  Engine::DebugConsole::Register("debug", [](const Args& args) {
    if (const auto on = OnOff(args, "debug")) {
      ::GameData::IsDebugMode = *on;
      Engine::Debug::Log(std::string("[Console] debug mode ") + (*on ? "on" : "off"));
    }
  });
  Engine::DebugConsole::Register("debugmenu", [](const Args& args) {
    const auto on = OnOff(args, "debugmenu");
    if (!on) return;
    if (MatchThree::MatchThreeGameDebugMenu* menu = LevelMenu()) menu->SetEnabled(*on);
  });
  Engine::DebugConsole::Register("fps", [](const Args& args) {
    const auto on = OnOff(args, "fps");
    if (!on) return;
    HUDFPS* hud = DebugTools().GetComponent<HUDFPS>();
    if (*on && hud == nullptr) DebugTools().AddComponent<HUDFPS>();
    else if (hud != nullptr) hud->SetEnabled(*on);
  });
  Engine::DebugConsole::Register("memory", [](const Args& args) {
    const auto on = OnOff(args, "memory");
    if (!on) return;
    MemoryTester* tester = MemoryTester::Instance();
    if (tester == nullptr && *on) tester = DebugTools().AddComponent<MemoryTester>();
    if (tester == nullptr) return;
    if (*on) tester->Show();
    else tester->Hide();
  });
  // Runs the popup test at the next start.
  Engine::DebugConsole::Register("popuptest", [](const Args& args) {
    if (const auto on = OnOff(args, "popuptest")) {
      Engine::PlayerPrefs::SetInt("CorvaneTest", *on ? 1 : 0);
      Engine::PlayerPrefs::Save();
    }
  });
  Engine::DebugConsole::Register("playhint", [](const Args&) {
    if (MatchThree::MatchThreeGame* game = RunningLevel(); game != nullptr && !game->IsEndRound) PlayHint(*game->board);
  });
  Engine::DebugConsole::Register("tutorial", [](const Args& args) {
    if (args.size() != 1 || (args[0] != "on" && args[0] != "off")) {
      Engine::Debug::LogWarning("[Console] tutorial on|off");
      return;
    }
    // For this run only: nothing is stored.
    const bool on = args[0] == "on";
    if (TutorialManager* manager = TutorialManager::Instance()) manager->SetEnable(on);
    else TutorialManager::isEnabled = on;
  });
  Engine::DebugConsole::Register("setmoves", [](const Args& args) {
    int32_t moves = 0;
    const bool number = args.size() == 1 &&
                        std::from_chars(args[0].data(), args[0].data() + args[0].size(), moves).ec == std::errc{} &&
                        moves >= 0;
    if (!number) {
      Engine::Debug::LogWarning("[Console] setmoves <moves>");
      return;
    }
    if (MatchThree::MatchThreeGame* game = RunningLevel()) game->SetremainingLimit(moves);
  });
  Engine::DebugConsole::Register("win", [](const Args&) {
    MatchThree::MatchThreeGame* game = RunningLevel();
    if (game == nullptr || game->IsEndRound) return;
    // The level's own skip: the next goal check counts every goal as met.
    if (::GameData* data = ::GameData::Instance()) data->SetLevelSkipped(true);
    game->CheckEndRound();
  });
  Engine::DebugConsole::Register("Lose", [](const Args&) {
    MatchThree::MatchThreeGame* game = RunningLevel();
    if (game == nullptr || game->IsEndRound) return;
    game->SetremainingLimit(0);
    // Given up: the failure goes straight to the try-again popup, with no offer of more moves.
    game->SetShouldQuit(true);
    game->IsEndRound = true;
    game->board->ChangeState(::MatchThreeState::Fail, false);
  });
  // Through the loading screen, as the game goes back to the map: refused while a load is under way.
  Engine::DebugConsole::Register("loadworldmap", [](const Args&) {
    if (::GameData* data = ::GameData::Instance()) data->LoadSceneFromScaleform("WorldMap");
    else Engine::SceneManager::LoadScene("WorldMap");
  });
  // The content download test: every habitat and act stage loaded in turn.
  Engine::DebugConsole::Register("testmode", [](const Args& args) {
    const auto on = OnOff(args, "testmode");
    if (!on) return;
    if (*on) TestModeAssetBundleDownloading::StartTestMode();
    else TestModeAssetBundleDownloading::ExitTestMode();
  });
  // The reward popup with the test bundle, opened when nothing else is open or queued behind it.
  Engine::DebugConsole::Register("bundlereward", [](const Args&) {
    Engine::GameObject* tester = Engine::GameObject::Create("Bundle Reward Test");
    tester->AddComponent<::TestBundleRewardPopup>()->Test();
    Engine::Object::Destroy(tester);
  });
}

}  // namespace Harrowind::TQV
