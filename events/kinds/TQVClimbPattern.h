#pragma once
// What the climb events (the villain tower and the travel climb) do alike: loading the period's
// list and step, the widget update, the final sticker reward and the small-win reward on the event
// panel. Each climb keeps its own class; these are the steps they call, so the shared steps are
// written once.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "events/engine/BundleWrapped.h"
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
// Loading as the climbs have it: the base load, then the period's list and step unless the tables
// lack what the climb names (logged; the period then stays closed). Returns what they lack.
std::string Load(TQVTimeBaseRandomLevelEvent& event, bool force);
// A won level's step: the next level, the running totals and the game event; at the end "done".
// True while the climb goes on.
bool AdvanceStep(TQVTimeBaseRandomLevelEvent& event);
// The last win: the journey's moons to the rail, its books to the game, and the win popup's bundle
// (the level's own with the difficulty properties).
std::shared_ptr<ArgBundle> CompleteJourney(TQVTimeBaseEvent& event, const ArgBundle* args);
// The step and level after the list is built; false without a list.
bool ApplyStep(TQVTimeBaseRandomLevelEvent& event);
void Reset(TQVTimeBaseRandomLevelEvent& event);
// The won level's spell books and moons added to the record's running totals.
void AddLevelCollections(TQVTimeBaseRandomLevelEvent& event);
bool IsSmallWinStep(const TQVTimeBaseRandomLevelEvent& event, int32_t level);
// The frame's timer, mark and activated look, for the climb's own widget type W.
template <typename W>
void PreUpdate(TQVTimeBaseRandomLevelEvent& event, UI::IEventUIFrame* frame);
// The widget update: straight to the hooks while a reward waits, else the time-based update.
void Update(TQVTimeBaseRandomLevelEvent& event, UI::IEventUIFrame* frame, TQVBaseEvent::Option option);
// After the update: the final sticker is asked for unless a UI lock holds it back for later.
void PostUpdate(TQVTimeBaseRandomLevelEvent& event, UI::IEventUIFrame* frame, TQVBaseEvent::Option option,
                const std::function<void(UI::IEventUIFrame*)>& requestSticker);
using StickerStart = std::function<void(const std::string& bundleId, int32_t index, std::vector<int32_t> weights,
                                        BundleWrapped::Received onReceived, std::function<void()> onClose,
                                        std::function<void()> onFailed)>;
// The final sticker of the row at the last step, one request at a time. Without the row the
// request ends at once (logged), so a later one is not shut out.
void RequestStickerReward(TQVTimeBaseRandomLevelEvent& event, UI::IEventUIFrame* frame, const StickerStart& start);
// The climb's level with a life to play it; else the out-of-lives popup through openPopup.
bool StartActivateEventLevel(TQVTimeBaseRandomLevelEvent& event, const std::function<void(const std::string&)>& openPopup);
// Activation as the climbs have it; returns whether this call activated the event.
bool Activate(TQVTimeBaseRandomLevelEvent& event, bool storeFailCount);
// The small-win reward on a new event panel, claimed from the trophy-room table; ends with
// callbackEnd once the panel is gone.
Engine::Routine LevelRewardRoutine(Engine::Ref<TQVTimeBaseRandomLevelEvent> event, const TrophyRoomReward::Data* row,
                                   std::string giftBoxLabel, std::function<void()> callbackEnd);

}  // namespace Harrowind::TQV::EventSystem::ClimbPattern

#include "events/kinds/TQVClimbPattern.inl"
