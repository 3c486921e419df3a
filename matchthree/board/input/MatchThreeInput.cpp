/*
 * Feeds pointer input to the board as a phase and a cell. HandleTouch first asks IsInputAllowed,
 * then prefers a real touch and otherwise derives phases from the mouse on non-mobile platforms.
 * CellOf maps the screen point to a cell, while the level controller, board and camera are looked
 * up on first use and kept. The mouse path depends on currPhase, prevPhase and lastPosition
 * carrying over between frames.
 */
#include "matchthree/board/input/MatchThreeInput.h"

#include <cmath>

#include "matchthree/board/IMatchThreeGame.h"
#include "matchthree/board/MatchThreeBoard.h"
#include "platform/engine/Application.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"
#include "platform/engine/input/Input.h"
#include "platform/engine/scene2d/Camera.h"

namespace Harrowind::TQV::MatchThree {
namespace {

// The level's outstanding moves or seconds; the hook's -1 stands for a level without a limit.
constexpr int32_t kNoLimit = -1;

bool HasMoved(const Vector3& a, const Vector3& b) {
  const Vector3 d = a - b;
  return d.x * d.x + d.y * d.y + d.z * d.z >= MatchThreeInput::MoveThresholdSqr;
}

Vector3 ToPoint(const Engine::Vector2& screen) { return Vector3(screen.x, screen.y, 0.0f); }

}  // namespace

void MatchThreeInput::Awake() { (void)board(); }

IMatchThreeGame* MatchThreeInput::game() {
  // The level controller answers through the board it is bound to.
  const MatchThreeBoard* owner = board();
  return owner ? owner->Game() : nullptr;
}

MatchThreeBoard* MatchThreeInput::board() {
  // The controller must be resolved before the board, because the search below matches on it.
  if (matchGame.get() == nullptr && gameObject() != nullptr)
    if (auto* found = gameObject()->GetComponent<IMatchThreeGame>())
      matchGame = dynamic_cast<Engine::Component*>(found);
  if (matchBoard.get() == nullptr && matchGame.get() != nullptr) {
    for (MatchThreeBoard* candidate : Engine::Object::FindObjectsOfType<MatchThreeBoard>()) {
      // Several boards may exist, so only the one bound to this controller is taken.
      if (candidate->matchGame.get() != matchGame.get()) continue;
      matchBoard = candidate;
      break;
    }
  }
  return matchBoard.get();
}

Engine::Camera* MatchThreeInput::camera() {
  if (boardCamera.get() == nullptr) boardCamera = Engine::Camera::main();
  return boardCamera.get();
}

TileCoordinate MatchThreeInput::CellOf(const Vector3& screenPoint) {
  Engine::Camera* cam = camera();
  MatchThreeBoard* target = board();
  if (cam == nullptr || target == nullptr) return TileCoordinate(-1, -1);
  const Vector3 world = cam->ScreenToWorldPoint(screenPoint);
  const Vector3 start = target->gridStartPoint();
  // Adding a half puts cell centres on whole offsets from the start. With a start of -1, world x
  // 1.49 gives floor(2.99) = 2 and 1.5 gives 3. Floor matters below zero: -1.51 gives floor(-0.01)
  // = -1, where a bare cast would give 0 and pull the point onto the board.
  return TileCoordinate(static_cast<int32_t>(std::floor(world.x - start.x + 0.5f)),
                        static_cast<int32_t>(std::floor(world.y - start.y + 0.5f)));
}

bool MatchThreeInput::IsInputAllowed() {
  IMatchThreeGame* level = game();
  if (level == nullptr || board() == nullptr || camera() == nullptr) return false;
  if (!level->IsLevelLoaded() || level->IsClickBlocker() || level->IsRoundEnded()) return false;
  const int32_t limit = level->RemainingLimit();
  if (limit != kNoLimit && limit <= 0) return false;
  if (level->IsTutorialBlockInput()) return false;
  return !level->IsUIActive(PopUps) && !level->IsUIActive(LevelWindows);
}

void MatchThreeInput::HandleTouch() {
  // While input is held back the mouse phases stay frozen too, as nothing below runs.
  if (!IsInputAllowed()) return;
  if (Engine::Input::touchCount() > 0) {
    const Engine::Touch touch = Engine::Input::GetTouch(0);
    const TileCoordinate cell = CellOf(ToPoint(touch.position));
    board()->OnTouchEvent(touch.phase, cell.x(), cell.y());
    return;
  }
  if (Engine::Application::isMobilePlatform()) return;

  const Vector3 mouse = ToPoint(Engine::Input::mousePosition());
  // Movement after a press turns it into a drag. Updating lastPosition here does not lose the
  // event, since the phase now differs from prevPhase and is reported below.
  if (currPhase == Engine::TouchPhase::Began && HasMoved(mouse, lastPosition)) {
    currPhase = Engine::TouchPhase::Moved;
    lastPosition = mouse;
  }
  if (Engine::Input::GetMouseButtonDown(0)) {
    currPhase = Engine::TouchPhase::Began;
    lastPosition = mouse;
  } else if (Engine::Input::GetMouseButtonUp(0)) {
    currPhase = Engine::TouchPhase::Ended;
    // A second release without a press in between is not reported again.
    if (prevPhase != Engine::TouchPhase::Ended) ReportMouse(mouse);
    return;
  }
  // A phase change is reported once; after that only a drag that really moved is, so a button held
  // still stays silent.
  if (currPhase != prevPhase) ReportMouse(mouse);
  else if (currPhase == Engine::TouchPhase::Moved && HasMoved(mouse, lastPosition)) ReportMouse(mouse);
}

// Needs a board, which IsInputAllowed has already ensured in the same call of HandleTouch.
// Recording the phase and position here is what stops the next frame from repeating the event.
void MatchThreeInput::ReportMouse(const Vector3& mouse) {
  const TileCoordinate cell = CellOf(mouse);
  board()->OnTouchEvent(currPhase, cell.x(), cell.y());
  prevPhase = currPhase;
  lastPosition = mouse;
}

}  // namespace Harrowind::TQV::MatchThree
