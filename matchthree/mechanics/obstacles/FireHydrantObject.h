#pragma once
// The fire hydrant: a group at the head of a path of water pipes. While pipes are unconnected a hit
// does nothing; each connected pipe leaves the member list and water runs along the connected
// pipes in path order; when no member is left the hydrant and its whole path clear at once.
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "matchthree/mechanics/groups/GroupBlockObject.h"
#include "platform/engine/Routine.h"

namespace Harrowind::TQV::MatchThree {

class FireHydrantObject : public GroupBlockObject {
 public:
  FireHydrantObject(int32_t x, int32_t y, const PuzzlePiece& piece) : GroupBlockObject(x, y, piece) {}
  FireHydrantObject(const FireHydrantObject& other) = default;

  // Every group object ever added, in order: the path pieces. Only grows. Weak, since the hydrant
  // heads its own path.
  std::vector<std::weak_ptr<GroupBlockObject>> childrens;
  Engine::RoutineHandle pipeWaterAni;

  // Pieces of a type other than the companion type join childrens but not the members.
  bool Add(const std::shared_ptr<BlockObject>& obj) override;
  // "CheckConnections": after the delay, runs the water unless it is running already (that
  // request's callback is then dropped).
  void OnCustomEvent(const std::string& eventName, BlockObject* param, std::function<void(bool)> callback,
                     float delayTime) override;
  bool TakeDamage(DamageType type, const std::shared_ptr<KeyId>& key, float delayTime,
                  EBlockType damageType) override;
  Engine::Routine FillWaterInPipe(std::function<void(bool)> callback, float waitTime);
  bool IsWaterRunning() const { return running_; }

 private:
  EBlockType CompanionType() const;
  void StartWater(BlockObject* param, std::function<void(bool)> callback);

  bool running_ = false;
};

}  // namespace Harrowind::TQV::MatchThree
