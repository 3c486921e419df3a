/*
 * Builds, runs and copies the graph's animation events.
 */
#include "foundation/actions/AnimationEvent.h"

#include <utility>

namespace ActionBehaviour {

AnimationEvent::AnimationEvent(std::string id, std::function<void()> callback) : animationEventId(std::move(id)) {
  // Calling an empty std::function throws, so an empty one is not registered here.
  if (callback) m_OnEvent.Add(std::move(callback));
}

void AnimationEvent::RunEvent() {
  m_OnEvent.Invoke();
  if (ActionNode* node = m_AnimationEventNode.get()) node->Execute(true);
}

std::vector<std::shared_ptr<AnimationEvent>> CopyEvents(const std::vector<std::shared_ptr<AnimationEvent>>& events) {
  std::vector<std::shared_ptr<AnimationEvent>> copies;
  copies.reserve(events.size());
  // Missing entries stay as null, keeping positions equal. A copied event still points at the
  // original's node until RemapEvents is called on the new list.
  for (const auto& e : events) copies.push_back(e ? std::make_shared<AnimationEvent>(*e) : nullptr);
  return copies;
}

void RemapEvents(const Engine::CloneMap& map, std::vector<std::shared_ptr<AnimationEvent>>& events) {
  for (const auto& e : events) {
    if (e) e->RemapReferences(map);
  }
}

}  // namespace ActionBehaviour
