#pragma once
// An object that moves over the board on its own (a homing bomb, a bees hop, a flying objective).
// The board lists them while they move, and the game states wait for the list to empty.
namespace Harrowind::TQV::MatchThree {

enum class DynamicObjectKind { HomingBomb, Bees, FlyingObjective };

class IDynamicObject {
 public:
  virtual ~IDynamicObject() = default;
  virtual DynamicObjectKind DynamicKind() const = 0;
};

}  // namespace Harrowind::TQV::MatchThree
