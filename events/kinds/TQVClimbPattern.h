#pragma once
// What the climb events (the villain tower and the travel climb) do alike: loading the period's
// list and step, the widget update, the final sticker reward and the small-win reward on the event
// panel. Each climb keeps its own class; these are the steps they call, so the shared steps are
// written once.
#include <cstdint>
#include <functional>
#include <string>

#include "events/engine/TQVTimeBaseRandomLevelEvent.h"
#include "platform/engine/Routine.h"
#include "tuning/tables/EventRewardTables.h"

namespace Harrowind::TQV::EventSystem::ClimbPattern {

// The period's reward rows; null while the store lacks the table.
std::shared_ptr<const TrophyRoomReward> RewardTable();
// The row of the type at that step; null without one.
const TrophyRoomReward::Data* RewardRow(TQVEventType type, int32_t step);
// What the tables lack for a climb of the type (its level set, its final reward row); empty when
// nothing is.
std::string FindMissingData(TQVEventType type, bool specialLevels);
// The step and level after the list is built; false without a list.
bool ApplyStep(TQVTimeBaseRandomLevelEvent& event);
void Reset(TQVTimeBaseRandomLevelEvent& event);
// The won level's spell books and moons added to the record's running totals.
void AddLevelCollections(TQVTimeBaseRandomLevelEvent& event);
bool IsSmallWinStep(const TQVTimeBaseRandomLevelEvent& event, int32_t level);
// The frame's timer, mark and activated look, for the climb's own widget type W.
template <typename W>
void PreUpdate(TQVTimeBaseRandomLevelEvent& event, UI::IEventUIFrame* frame);
// Activation as the climbs have it; returns whether this call activated the event.
bool Activate(TQVTimeBaseRandomLevelEvent& event, bool storeFailCount);
// The small-win reward on a new event panel, claimed from the trophy-room table; ends with
// callbackEnd once the panel is gone.
Engine::Routine LevelRewardRoutine(Engine::Ref<TQVTimeBaseRandomLevelEvent> event, const TrophyRoomReward::Data* row,
                                   std::string giftBoxLabel, std::function<void()> callbackEnd);

}  // namespace Harrowind::TQV::EventSystem::ClimbPattern

#include "events/kinds/TQVClimbPattern.inl"
