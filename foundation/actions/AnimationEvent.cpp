#include "foundation/actions/AnimationEvent.h"

#include <utility>

namespace ActionBehaviour {

AnimationEvent::AnimationEvent(std::string id, std::function<void()> callback) : animationEventId(std::move(id)) {
  if (callback) m_OnEvent.Add(std::move(callback));
}

void AnimationEvent::RunEvent() {
  m_OnEvent.Invoke();
  if (ActionNode* node = m_AnimationEventNode.get()) node->Execute(true);
}

}  // namespace ActionBehaviour
