#pragma once
// The daily quests' widget on the main menu: one small slot per quest and the countdown, and a
// panel that slides out to animate quest progress and, when all quests are done, opens the
// daily-quest popup. The event asks it to check its quests after each widget update.
#include <cstdint>
#include <memory>
#include <vector>

#include "events/engine/DailyQuestObjective.h"
#include "events/engine/IEventUIFrame.h"
#include "events/screens/DailyQuestPopup.h"
#include "foundation/actions/BaseNode.h"
#include "platform/engine/Cloneable.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Routine.h"
#include "platform/engine/anim/Animator.h"
#include "platform/engine/ui/Canvas.h"
#include "ui/framework/actions/ActionNodeContainer.h"

namespace Harrowind::TQV::UI {

class WidgetDailyQuest : public Engine::Cloneable<WidgetDailyQuest, IEventUIFrame> {
 public:
  static constexpr float SlideSeconds = 1.5f;

  Engine::Ref<ActionNodeContainer> container;
  std::vector<Engine::Ref<DailyQuestSlot>> slots;
  std::vector<Engine::Ref<DailyQuestSlot>> minislots;
  Engine::Ref<Engine::Component> uiFront;
  Engine::Ref<Engine::Component> uiBack;
  Engine::Ref<Engine::Component> uiCheckmark;
  Engine::Ref<Engine::GameObject> textGrey;
  Engine::Ref<Engine::GameObject> textLive;
  Engine::Ref<Engine::GameObject> barValues;
  Engine::Ref<Engine::Animator> animator;
  Engine::Ref<Engine::Canvas> canvas;
  Engine::Ref<ActionBehaviour::BaseNode> actionClosed;
  EventSystem::IDailyQuestEvent* tqvEventDaily = nullptr;
  bool isSlideOn = false;
  int32_t givenLayerValue = 0;

  void RemapReferences(const Engine::CloneMap& map) override;

  void SetIconSprites(bool objectivesComplete);
  void UpdateWidgetObjectives();
  void CheckWidgetObjectives(bool forceShow);
  Engine::Routine ShowActiveObjectives(float duration);
  Engine::Routine PlayAnimation();
  void OnClick();
  // The end of the panel's close: the closing node, or its work without one.
  void ClosePanel();

 protected:
  void Awake() override;
  void Start() override;

 private:
  bool IsDone() const;
  std::vector<EventSystem::DailyQuestObjective*> Quests() const;
};

}  // namespace Harrowind::TQV::UI
