#pragma once
// A timed task of a block or of the board: a callback that fires once when its delay, counted
// down by frame time, has run out. Tasks stay listed, marked terminated, until the end of the
// frame's sweep that fired them.
#include <functional>
#include <memory>
#include <optional>

#include "matchthree/board/cells/TileCoordinate.h"
#include "platform/system/EnumNames.h"
#include "platform/system/InlineFunction.h"

namespace Harrowind::TQV::MatchThree {

class WrapPuzzlePiece;

class TaskInfo {
 public:
  DW_NESTED_ENUM(Type, int32_t, General, Damage, Terminate, Spawn)
  // Held in place: tasks are made by the dozen in a cascade, most capturing a reference to a block.
  using TimedTask = System::InlineFunction<void(TaskInfo&)>;

  Type type = Type::General;
  std::optional<TileCoordinate> tilePos;
  bool isTerminated = false;
  float delayTime = 0.0f;
  TimedTask callback;
  std::shared_ptr<WrapPuzzlePiece> piece;

  static std::shared_ptr<TaskInfo> Create(float delay, TimedTask callback) {
    auto task = std::make_shared<TaskInfo>();
    task->delayTime = delay;
    task->callback = std::move(callback);
    return task;
  }
  static std::shared_ptr<TaskInfo> Create(const TileCoordinate& cell, float delay, TimedTask callback) {
    auto task = Create(delay, std::move(callback));
    task->tilePos = cell;
    return task;
  }
  static std::shared_ptr<TaskInfo> Create(const TileCoordinate& cell, Type kind, float delay, TimedTask callback) {
    auto task = Create(cell, delay, std::move(callback));
    task->type = kind;
    return task;
  }
};

using TaskInfoPtr = std::shared_ptr<TaskInfo>;

}  // namespace Harrowind::TQV::MatchThree
