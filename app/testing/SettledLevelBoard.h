#pragma once
// Test support for the offscreen pictures of the level scene: the first level's board, or a named
// one chosen by a fresh session hub, loaded through its scene and left to settle, and where a
// world point shows on the screen; and the board of the level in play, at rest for the player.
#include <functional>
#include <memory>
#include <string>

#include "app/LevelScene.h"
#include "matchthree/board/MatchThreeBoard.h"
#include "matchthree/play/MatchThreeGame.h"
#include "platform/engine/HeadlessRuntime.h"
#include "platform/engine/Object.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/scene2d/Camera.h"
#include "platform/engine/scene2d/Screen.h"
#include "session/hub/GameData.h"
#include "tuning/tables/LevelList.h"

namespace Dwimbles {

// The first level's board, loaded through its scene and settled; null when it never settles.
inline Harrowind::TQV::MatchThree::MatchThreeBoard* SettledBoard(Engine::HeadlessRuntime& runtime) {
  using Harrowind::TQV::MatchThree::MatchThreeBoard;
  Engine::SceneManager::LoadScene(LevelSceneName);
  const auto boards = [] { return Engine::Object::FindObjectsOfType<MatchThreeBoard>(); };
  const auto settled = [&] {
    return boards().size() == 1 && boards().front()->Current() == MatchThreeState::Idle &&
           boards().front()->TimedTasksCount() == 0;
  };
  return runtime.RunUntil(settled, 600) ? boards().front() : nullptr;
}

// The named level ("Level0005"), made the current level of a new session hub, its board settled.
inline Harrowind::TQV::MatchThree::MatchThreeBoard* SettledBoardOf(Engine::HeadlessRuntime& runtime,
                                                                   const std::string& level) {
  auto* hub = Engine::GameObject::Create("GameData")->AddComponent<GameData>();
  Engine::Object::DontDestroyOnLoad(hub->gameObject());
  auto row = std::make_shared<Harrowind::TQV::LevelList::Data>();
  row->lvName = level;
  row->idx = std::stoi(level.substr(5)) - 1;
  hub->UpdateActiveLevelData(row);
  return SettledBoard(runtime);
}

// The board of the level in play; null outside a level.
inline Harrowind::TQV::MatchThree::MatchThreeBoard* PlayedBoard() {
  Harrowind::TQV::MatchThree::MatchThreeGame* game = Harrowind::TQV::MatchThree::MatchThreeGame::Instance();
  return game != nullptr ? game->board.get() : nullptr;
}

// The played board at rest and open to the player's finger: nothing moving, no click blocker.
inline bool PlayedBoardAtRest() {
  const Harrowind::TQV::MatchThree::MatchThreeBoard* board = PlayedBoard();
  return board != nullptr && board->Current() == MatchThreeState::Idle && board->TimedTasksCount() == 0 &&
         board->DynamicObjects() == 0 && !Harrowind::TQV::MatchThree::MatchThreeGame::Instance()->IsClickBlocker();
}

// Runs until the condition has held three frames running, or the stop condition holds.
inline bool RunUntilSteady(Engine::HeadlessRuntime& runtime, int frames, const std::function<bool()>& steady,
                           const std::function<bool()>& stop = {}) {
  int held = 0;
  return runtime.RunUntil(
      [&] {
        if (stop && stop()) return true;
        held = steady() ? held + 1 : 0;
        return held >= 3;
      },
      frames);
}

// The screen point (top-left origin) of a world point, through the main camera.
inline Engine::Vector2 OnScreen(Engine::Vector3 world) {
  const Engine::Vector3 s = Engine::Camera::main()->WorldToScreenPoint(world);
  return {s.x, static_cast<float>(Engine::Screen::height()) - s.y};
}

// The same point as the canvas's pixel reads take it: logical points counted from the bottom.
inline Engine::Vector2 OnCanvas(Engine::Vector3 world) {
  const Engine::Vector3 s = Engine::Camera::main()->WorldToScreenPoint(world);
  return {s.x, s.y};
}

}  // namespace Dwimbles
