/*
 * Brings up the live events in a routine that waits first for the title data, then for the saved
 * event data, and for some players also for a leaderboard. The requests answer through callbacks
 * that set loaded_, which the routine polls, so the flag has to be reset before each request is
 * sent. Saves are deserialised before OnEventData applies the schedule and switches event types
 * off. An exception caught by the routine goes to Fail and ends it there, so Completed is reached
 * only when the waits have been passed.
 */
#include "backend/loader/TQVEventSystemLoader.h"

#include <exception>
#include <string>
#include <vector>

#include "platform/engine/Debug.h"
#include "platform/vendors/CrashReporter.h"
#include "session/account/AccountService.h"
#include "session/hub/GameData.h"
#include "session/ports/EventsPort.h"
#include "session/ports/SocialPort.h"
#include "session/hub/GameManager.h"
#include "tuning/titledata/TuningData.h"
#include "tuning/tables/TitleConstants.h"

namespace {

// The result can be null when the table is not there, so callers choose a fallback: an unlock
// level of 0, and both optional event types off.
std::shared_ptr<const Harrowind::TQV::TitleConstants> Constants() {
  return Harrowind::TQV::TuningData::Instance().Get<Harrowind::TQV::TitleConstants>();
}

void LoadSaves(const ILiveEvents::Records& records) {
  Ports::LiveEvents().DeserializeEventSaves(records);
  ISocial::Records leaderboard;
  // The leaderboard's save travels in the same map as the event saves and is picked out by its
  // key. If the key is absent, the leaderboard still gets a call, with an empty map.
  if (const auto it = records.find("LB_Man"); it != records.end()) leaderboard.emplace(it->first, it->second);
  Ports::Social().DeserializeLeaderboardSave(leaderboard);
}

}  // namespace

bool TQVEventSystemLoader::Initalize() {
  BaseSystemInitializer::Initalize();
  Engine::Debug::Log("[ TQVEventSystemLoader ]  Initalize");
  // Returning true only says that the step has started. The routine runs on over later frames and
  // reports the ending itself.
  StartRoutine(LoadEventData());
  return true;
}

Engine::Routine TQVEventSystemLoader::LoadEventData() {
  const std::function<bool()> tablesLoaded = [] { return Harrowind::TQV::TuningData::Instance().IsTitleDataLoaded(); };
  co_await Engine::Wait::Until(tablesLoaded);
  try {
    Ports::LiveEvents().InitializeEvents();
  } catch (const std::exception& e) {
    // Failed, not left waiting: start-up takes its failure road instead of waiting for ever.
    Fail(e);
    co_return;
  }
  loaded_ = false;
  Engine::Debug::Log("[TRACE] [ TQVEventSystemLoader ]  LoadEventData");
  try {
    // The answer may arrive after this object has been destroyed, hence the checked reference
    // instead of a bare this. It may also arrive before the call returns, when the session already
    // holds the data, which is why loaded_ is reset above and not below.
    GetEventeData([ref = Engine::Ref<TQVEventSystemLoader>(this)](bool) {
      if (ref) ref->OnEventData();
    });
  } catch (const std::exception& e) {
    Fail(e);
    co_return;
  }
  // The flag is optional, and the comparison with true treats an empty value like false: still
  // waiting.
  const std::function<bool()> isLoaded = [this] { return loaded_ == true; };
  co_await Engine::Wait::Until(isLoaded);

  const auto constants = Constants();
  const int32_t unlockLevel = constants ? constants->LeaderboardUnlockLevel : 0;
  GameData* hub = GameData::Instance();
  // The level the player plays next. With 11 as the highest completed level it is 12, so an unlock
  // level of 12 lets the request through and 13 does not. Without a hub or level info, -1 stands
  // in and the result is 0.
  const int32_t next = (hub && hub->levelInfo ? hub->levelInfo->GetHighestLevelComplete() : -1) + 1;
  if (AccountService::KidSafeActive() || next < unlockLevel) {
    Completed();
    co_return;
  }
  loaded_ = false;
  try {
    Ports::Social().RequestSpellbookLeaderboard([ref = Engine::Ref<TQVEventSystemLoader>(this)] {
      if (ref) ref->loaded_ = true;
    });
  } catch (const std::exception& e) {
    Fail(e);
    co_return;
  }
  co_await Engine::Wait::Until(isLoaded);
  Completed();
}

void TQVEventSystemLoader::Fail(const std::exception& e) {
  Engine::Debug::LogError(std::string("[ TQVEventSystemLoader ] the events did not start: ") + e.what());
  Vendors::CrashReporter::LogException(e.what());
  // The step is marked failed and not completed, which is what sends the sequencer down its
  // failure road.
  SetIsFailed(true);
}

void TQVEventSystemLoader::OnEventData() {
  Engine::Debug::Log("[TRACE] [ TQVEventSystemLoader ]  GetEventeData");
  using Harrowind::TQV::EventSystem::TQVEventType;
  ILiveEvents& events = Ports::LiveEvents();
  events.ApplyEventLoadData();
  const auto constants = Constants();
  // Constants can only switch these types off here; an enabled constant leaves the event's own
  // state as it was.
  if (!constants || !constants->EnableStreaks) events.ToggleEvent(TQVEventType::Streak, false);
  if (!constants || !constants->EnableCollectObjectives) events.ToggleEvent(TQVEventType::CollectObjective, false);
  const bool endGameLoop = events.IsEventEnabled(TQVEventType::EndGameLoop);
  if (!AccountService::KidSafeActive() && endGameLoop) {
    Ports::Social().InitializeLeaderboards([ref = Engine::Ref<TQVEventSystemLoader>(this)] {
      if (ref) ref->loaded_ = true;
    });
    // Must return without touching loaded_: the leaderboard callback sets it, and setting it here
    // would let the routine go on before the leaderboards are ready.
    return;
  }
  loaded_ = true;
}

void TQVEventSystemLoader::GetEventeData(std::function<void(bool)> onComplete) {
  try {
    Engine::Debug::Log("[ TQVEventSystemLoader ] GetEventeData");
    std::vector<std::string> keys = Ports::LiveEvents().EventSaveKeys();
    keys.push_back("LB_Man");
    GameData* hub = GameData::Instance();
    // User data kept from the login saves a request. On this path onComplete runs before the
    // method returns; otherwise it runs from the account's answer.
    if (hub && hub->playerData && hub->playerData->UserData && !hub->playerData->UserData->empty()) {
      LoadSaves(*hub->playerData->UserData);
      hub->playerData->LoadDone();
      onComplete(true);
      return;
    }
    AccountService::Instance().GetUserData(
        keys, [onComplete](const TQV::PlayFabService::PlayFabServiceResponse<PlayFab::ClientModels::GetUserDataResult>& response) {
          Engine::Debug::Log("[ TQVEventSystemLoader ] GetUserData for the event data saved ");
          if (response.IsSuccess()) {
            if (response.Result) LoadSaves(response.Result->Data);
          } else {
            const GameManager* manager = GameManager::Instance();
            // Falls back to the key itself when there is no manager or no translation, so the
            // popup is never given an empty optional.
            const std::string message = manager ? manager->GetlocalizeString("id_string_23").value_or("id_string_23")
                                                : "id_string_23";
            AccountService::Instance().PopupUnrecoverableServerError(*response.error, nullptr, message);
          }
          onComplete(response.IsSuccess());
        });
  } catch (const std::exception& e) {
    Vendors::CrashReporter::LogException(e.what());
    throw;
  }
}

void TQVEventSystemLoader::Completed() {
  // The events are marked loaded before the base class reports completion, so whatever runs on
  // completion already finds them ready.
  Ports::LiveEvents().SetEventsLoaded();
  BaseSystemInitializer::Completed();
}
