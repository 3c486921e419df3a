#pragma once
// Where a reward icon flies (a collector node of the panel's collector container, by the icon's
// type key) and the curved flight itself: a movement template spawned under the owner that carries
// the view from its place to the destination and fires its "spawn effect" node on arrival.
#include <functional>
#include <string>

#include "platform/engine/GameObject.h"
#include "ui/framework/actions/ActionNodeContainer.h"

namespace Harrowind::TQV {

class UIAnimationHelper {
 public:
  static constexpr const char* CurvedMovementUp = "Curved Movement Up";
  static constexpr const char* CurvedMovementDown = "Curved Movement Down";
  static constexpr const char* CurvedMovementDownH = "Curved Movement Down H";
  static constexpr const char* CurvedMovementEpisode = "Curved Movement Episode";

  // None when the collector lacks the node the type flies to.
  static Engine::GameObject* FindAnchorDest(const ActionNodeContainer* collectors, const std::string& type);
  static const char* MovementTemplate(const std::string& type);
  // The flight's container, or none when the movement template is missing (nothing moves then).
  static ActionNodeContainer* MoveToAnchor(Engine::GameObject* owner, Engine::GameObject* destination,
                                           const std::string& type, Engine::GameObject* moving,
                                           std::function<void()> spawnEffect);
};

}  // namespace Harrowind::TQV
