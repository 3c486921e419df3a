/*
 * Answers placement lookups from a map filled on first use.
 */
#include "foundation/assets/BuildIconPlacements.h"

namespace Harrowind::TQV {

std::optional<Engine::Vector2> BuildIconPlacements::GetIconVector(Placement placement) {
  if (placement == Placement::None) return std::nullopt;
  // Once the map exists, later changes to placements are not seen by lookups.
  if (!placementMap) {
    placementMap.emplace();
    for (const auto& data : placements) placementMap->try_emplace(static_cast<int32_t>(data.placement), data.vector);
  }
  const auto it = placementMap->find(static_cast<int32_t>(placement));
  if (it == placementMap->end()) return std::nullopt;
  return it->second;
}

}  // namespace Harrowind::TQV
