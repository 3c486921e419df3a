#pragma once
// The daily quests' screens as templates: the popup with its three quest slots, the skip
// confirmation, the menu widget's mini slots and slide-out panel, and the quest icons by label.
#include <memory>

#include "events/screens/WidgetDailyQuest.h"
#include "foundation/assets/SpritesContainer.h"
#include "foundation/core/PrefabGroup.h"
#include "platform/engine/GameObject.h"

namespace Harrowind::TQV::UI::DailyQuestTemplates {

Engine::GameObject* BuildDailyQuestPopup();
Engine::GameObject* BuildSkipQuestConfirmationPopup();
// Adds the mini slots and the slide-out panel to a widget frame built with its badge and timer.
void FillWidget(WidgetDailyQuest& widget);
// The quest icons by goal variable (the quest kinds themselves have none).
std::shared_ptr<SpritesContainer> QuestSprites();

void Register(PrefabGroup& group);

}  // namespace Harrowind::TQV::UI::DailyQuestTemplates
