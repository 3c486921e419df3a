#pragma once
// Icon offsets of habitat props by placement. The lookup table is built from the list on the
// first lookup (the first entry of each placement wins) and kept for the life of the asset.
#include <cstdint>
#include <map>
#include <optional>
#include <vector>

#include "platform/engine/Vector2.h"
#include "platform/engine/assets/ScriptableObject.h"

namespace Harrowind::TQV {

class BuildIconPlacements : public Engine::ScriptableObject {
 public:
  enum class Placement : int32_t {
    None = 0, Center = 1, HighUp = 2, MidUp = 3, Left = 4, Right = 5, Down = 6, LowDown = 7,
    MidDownLeft = 8, MidDownRight = 9, LowDownLeft = 10, LowDownRight = 11, CenterLeft = 12,
    CenterRight = 13, HighUpCenterLeft = 14, HighUpCenterRight = 15, MidUpCenterLeft = 16,
    MidUpCenterRight = 17, MidDownCenterLeft = 18, MidDownCenterRight = 19, DownCenterLeft = 20,
    DownCenterRight = 21, LowDownCenterLeft = 22, LowDownCenterRight = 23,
  };

  struct Data {
    Placement placement = Placement::None;
    Engine::Vector2 vector;
  };

  std::vector<Data> placements;
  std::optional<std::map<int32_t, Engine::Vector2>> placementMap;

  // Nothing for None, or for a placement the list lacks.
  std::optional<Engine::Vector2> GetIconVector(Placement placement);
};

}  // namespace Harrowind::TQV
