/*
 * Shows level progress as a filled bar with a marker at each small-win level. InIt stores the
 * levels and the maximum, then calls SetProgress, which can be called alone afterwards and works
 * from the stored values. Share gives both the fill and the marker positions, so they keep one
 * scale.
 */
#include "events/screens/EventProgressBar.h"

#include <algorithm>
#include <string>

#include "platform/engine/Object.h"
#include "platform/engine/Transform.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/engine/ui/Text.h"

namespace Harrowind::TQV::UI {

namespace {

// Null when there is no second child; callers test the result before writing to it.
Engine::Text* ChildText(Engine::GameObject* object) {
  Engine::Transform* own = object->transform();
  return own->childCount() > 1 ? own->GetChild(1)->GetComponent<Engine::Text>() : nullptr;
}

}  // namespace

void EventProgressBar::RemapReferences(const Engine::CloneMap& map) {
  map.Remap(progressBarView, progressBarContainer, milestoneContainer, milestone, lastMilestone);
}

void EventProgressBar::InIt(int32_t current, int32_t max, const std::vector<int32_t>* smallWins) {
  milestoneLevels = smallWins != nullptr ? *smallWins : std::vector<int32_t>{};
  maxLevel = max;
  SetProgress(current);
}

// A bar without levels stays empty rather than dividing by zero.
float EventProgressBar::Share(int32_t level) const {
  return maxLevel > 0 ? static_cast<float>(level) / static_cast<float>(maxLevel) : 0.0f;
}

void EventProgressBar::SetProgress(int32_t current) {
  // Level 25 of 20 gives a share of 1.25, which is held to 1.
  if (progressBarView) progressBarView->SetPercentage(std::clamp(Share(current), 0.0f, 1.0f));
  if (milestoneContainer) {
    Engine::Transform* container = milestoneContainer->transform();
    // Runs backwards because removing a child shifts the ones after it. Detaching first empties
    // the container at once, even if the destruction itself is put off.
    for (int32_t i = container->childCount() - 1; i >= 0; --i) {
      Engine::Transform* child = container->GetChild(i);
      child->SetParent(nullptr);
      Engine::Object::Destroy(child->gameObject());
    }
    if (milestone) {
      for (const int32_t level : milestoneLevels) {
        Engine::GameObject* marker = Engine::Object::Instantiate(milestone.get(), container);
        // Both anchors sit on one point with no offset, so level 5 of 20 stands at a quarter of
        // the container's width at any size.
        if (auto* rect = dynamic_cast<Engine::RectTransform*>(marker->transform())) {
          rect->SetAnchorMin({Share(level), 0.5f});
          rect->SetAnchorMax({Share(level), 0.5f});
          rect->SetPivot({0.5f, 0.5f});
          rect->SetAnchoredPosition({0.0f, 0.0f});
        }
        if (marker->transform()->childCount() > 0)
          if (auto* image = marker->transform()->GetChild(0)->GetComponent<Engine::Image>())
            image->sprite = level > current ? lockedSprite : unlockedSprite;
        if (Engine::Text* label = ChildText(marker)) label->text = std::to_string(level);
        // A copy takes over the template's active state, and the template may be switched off.
        marker->SetActive(true);
      }
    }
  }
  if (lastMilestone) {
    if (Engine::Text* label = ChildText(lastMilestone.get())) label->text = std::to_string(maxLevel);
    lastMilestone->SetActive(true);
  }
}

}  // namespace Harrowind::TQV::UI
