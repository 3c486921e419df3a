/*
 * Tells a tuning store how to build the level, event, score and hint tables, one registration per
 * title-data key. Most keys go straight to the Create function of their table. Three keys are
 * merged into a single RandomLevelDataSets, and two registrations add a Stored callback that
 * passes the new table on to listeners. RegisterLevelTables only sets this up; the JSON is read
 * later, when the store calls the registered functions.
 */
#include "tuning/tables/LevelTableRegistration.h"

#include "platform/rx/MessageBroker.h"
#include "tuning/titledata/TuningData.h"
#include "tuning/titledata/TuningLog.h"
#include "tuning/tables/ABVariables.h"
#include "tuning/tables/AutomationLevelList.h"
#include "tuning/tables/AutomationLevelSet.h"
#include "tuning/tables/BonusLevels.h"
#include "tuning/tables/DynamicDifficulty.h"
#include "tuning/tables/EventLevels.h"
#include "tuning/tables/EventList.h"
#include "tuning/tables/ExtraMoves.h"
#include "tuning/tables/HabitatServerData.h"
#include "tuning/tables/LevelList.h"
#include "tuning/tables/LevelTypeData.h"
#include "tuning/tables/RandomLevelDataSets.h"
#include "tuning/tables/ScoreSystemData.h"
#include "tuning/tables/ScoreSystemTuning.h"
#include "tuning/tables/ScoreTuning.h"
#include "tuning/tables/SmartHintInfo.h"
#include "tuning/tables/TitleConstants.h"
#include "tuning/tables/TreasureHuntEvent.h"

namespace Harrowind::TQV {

// The event is created on the first call and shared by all callers, so subscribers and the Stored
// callback below meet at the same object. Its argument can be null.
System::Event<const EGLVersions::EGLVersion*>& EGLVersionsUpdated() {
  static System::Event<const EGLVersions::EGLVersion*> updated;
  return updated;
}

namespace {

// The three level-set keys load into one table; a text that does not read is logged under its key
// and leaves the table as it was.
TuningTableRegistration LevelSetKey(std::string key, bool (RandomLevelDataSets::*load)(std::string_view)) {
  // The lambda outlives this call, so it captures the key and the member pointer by value.
  return TuningTableMergedInto<RandomLevelDataSets>(
      key, "RandomLevelDataSets", [key, load](std::string_view json, const RandomLevelDataSets* previous) {
        // Loads into a copy of the previous table, because that one is const and already holds
        // what the other level-set keys contributed. Without a previous table it starts from an
        // empty one.
        auto table = previous ? std::make_shared<RandomLevelDataSets>(*previous) : std::make_shared<RandomLevelDataSets>();
        try {
          ((*table).*load)(json);
        } catch (const std::exception& e) {
          TuningLog::Error(" TuningData :: " + key + " does not read and is left out: " + e.what());
          // Makes a second copy instead of returning table, since the load may have changed part
          // of it before it threw.
          return previous ? std::make_shared<RandomLevelDataSets>(*previous) : std::make_shared<RandomLevelDataSets>();
        }
        return table;
      });
}

}  // namespace

void RegisterLevelTables(TuningData& store) {
  store.Register(TuningTable<AutomationLevelSet>("AutomationLevelSet", &AutomationLevelSet::Create, "automationLevelSet"));
  store.Register(TuningTable<AutomationLevelList>("AutomationLevelList", &AutomationLevelList::Create, "automationLevelList"));
  // The level list reads the cap and the automation tables the store holds when it is built.
  TuningData* const owner = &store;
  store.Register(TuningTable<LevelList>("LevelList", [owner](std::string_view json) {
    // The shared pointers returned by Get are temporaries that live until the whole return
    // expression is done, so the raw pointers stay valid during Create.
    return LevelList::Create(json, owner->Get<TitleConstants>().get(), owner->Get<AutomationLevelSet>().get(),
                             owner->Get<AutomationLevelList>().get());
  }));
  store.Register(TuningTable<LevelTypeData>("LevelTypeData", &LevelTypeData::Create));
  store.Register(TuningTable<BonusLevels>("BonusLevels", &BonusLevels::Create));
  store.Register(TuningTable<EventLevels>("EventLevels", &EventLevels::Create));
  store.Register(TuningTable<EventSystem::EventList>("EventList", &EventSystem::EventList::Create));
  store.Register(LevelSetKey("TrophyRoomLevelListSets", &RandomLevelDataSets::LoadListSets));
  store.Register(LevelSetKey("TrophyRoomLevelTypeSets", &RandomLevelDataSets::LoadTypeSets));
  store.Register(LevelSetKey("SpecialLevels", &RandomLevelDataSets::LoadSpecialLevels));
  store.Register(TuningTable<ExtraMoves>("ExtraMoves", [](std::string_view json) {
    TuningLog::Info("Inside ExtraMoves");
    return ExtraMoves::Create(json);
  }));
  store.Register(TuningTable<HabitatServerData>(
      "HabitatData", [](std::string_view json) { return HabitatServerData::Create(json); }));
  store.Register(TuningTable<ScoreTuning>("ScoreTuning", &ScoreTuning::Create, "scoretuning"));
  store.Register(TuningTable<EGLVersions>("EGLVersions", &EGLVersions::Create).Stored([](const TuningTableRegistration::Table& table) {
    // The table arrives without its type. The cast is right only because this same entry was
    // registered as EGLVersions, so the two types must change together.
    const auto* versions = static_cast<const EGLVersions*>(table.get());
    const EGLVersions::EGLVersion* current = versions ? versions->GetCurrentEGLVersion() : nullptr;
    // Direct subscribers are told first and get null when there is no table or no current version.
    // The broker message goes out in that case too, with its eglVersion left at the default.
    EGLVersionsUpdated().Invoke(current);
    UpdatedEGLVersions message;
    if (current) message.eglVersion = *current;
    Rx::MessageBroker::Default().Publish(message);
  }));
  store.Register(TuningTable<DynamicDifficulty>("DynamicDifficulty", &DynamicDifficulty::Create));
  store.Register(TuningTable<TreasureHuntEvent>("TreasureHuntEvent", &TreasureHuntEvent::Create));
  store.Register(TuningTable<ScoreSystemData>("ScoreSystem", &ScoreSystemData::Create, "ScoreSystemData")
                     .Stored([](const TuningTableRegistration::Table& table) {
                       // The event receives the raw pointer of the stored table, and the cast
                       // again has to match the type registered for this key.
                       ScoreSystemDataUpdated().Invoke(static_cast<const ScoreSystemData*>(table.get()));
                     }));
  store.Register(TuningTable<ScoreSystemTuning>("ScoreSystemTuning", &ScoreSystemTuning::Create, "scoreSystemTuning"));
  store.Register(TuningTable<SmartHintInfo>("SmartHint", &SmartHintInfo::Create, "SmartHintInfo"));
  store.Register(TuningTable<ABVariables>("ABVariables", &ABVariables::Create).AbsentOnError());
}

}  // namespace Harrowind::TQV
