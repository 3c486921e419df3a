#pragma once
// A named animation event of the action graph: an id (compared with state tags, or hashed), the
// callbacks to call and an optional node to execute (with reset) when the event runs. Not the
// popup layer's animation-end component of the same short name.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "foundation/actions/ActionNode.h"
#include "platform/engine/CloneMap.h"
#include "platform/engine/Ref.h"
#include "platform/system/Event.h"

namespace ActionBehaviour {

class AnimationEvent {
 public:
  using Token = System::Event<>::Token;

  AnimationEvent() = default;
  AnimationEvent(std::string id, std::function<void()> callback);
  virtual ~AnimationEvent() = default;

  std::string animationEventId;
  Engine::Ref<ActionNode> m_AnimationEventNode;

  ActionNode* ReceiveEventNode() const { return m_AnimationEventNode.get(); }
  Token AddEvent(std::function<void()> callback) { return m_OnEvent.Add(std::move(callback)); }
  void RemoveEvent(Token callback) { m_OnEvent.Remove(callback); }
  bool HasId(const std::string& id) const { return animationEventId == id; }
  void RemapReferences(const Engine::CloneMap& map) { map.Remap(m_AnimationEventNode); }

  // The callbacks first, then the node with reset.
  virtual void RunEvent();

  // The engine's name hash of the id, filled by StateEventAnimator.
  int32_t hash() const { return hash_; }
  void SetHash(int32_t value) { hash_ = value; }

 private:
  System::Event<> m_OnEvent;
  int32_t hash_ = 0;
};

// Events of a copied component are copies too, so that their nodes can point into the copy.
std::vector<std::shared_ptr<AnimationEvent>> CopyEvents(const std::vector<std::shared_ptr<AnimationEvent>>& events);
void RemapEvents(const Engine::CloneMap& map, std::vector<std::shared_ptr<AnimationEvent>>& events);

}  // namespace ActionBehaviour
