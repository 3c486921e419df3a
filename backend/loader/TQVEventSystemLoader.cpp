#include "backend/loader/TQVEventSystemLoader.h"

#include <exception>
#include <string>
#include <vector>

#include "backend/loader/StartupServices.h"
#include "platform/engine/Debug.h"
#include "platform/vendors/CrashReporter.h"
#include "session/account/AccountService.h"
#include "session/hub/GameData.h"
#include "session/hub/GameManager.h"
#include "tuning/store/TuningData.h"
#include "tuning/tables/TitleConstants.h"

namespace {

const StartupServices& Services() { return StartupServices::Current(); }

constexpr int32_t kStreak = 1;
constexpr int32_t kCollectObjective = 2;
constexpr int32_t kEndGameLoop = 8;

std::shared_ptr<const Harrowind::TQV::TitleConstants> Constants() {
  return Harrowind::TQV::TuningData::Instance().Get<Harrowind::TQV::TitleConstants>();
}

void LoadSaves(const StartupServices::Records& records) {
  if (Services().deserializeEventSaves) Services().deserializeEventSaves(records);
  StartupServices::Records leaderboard;
  if (const auto it = records.find("LB_Man"); it != records.end()) leaderboard.emplace(it->first, it->second);
  if (Services().deserializeLeaderboardSave) Services().deserializeLeaderboardSave(leaderboard);
}

}  // namespace

bool TQVEventSystemLoader::Initalize() {
  BaseSystemInitializer::Initalize();
  Engine::Debug::Log("[ TQVEventSystemLoader ]  Initalize");
  StartRoutine(LoadEventData());
  return true;
}

Engine::Routine TQVEventSystemLoader::LoadEventData() {
  const std::function<bool()> tablesLoaded = [] { return Harrowind::TQV::TuningData::Instance().IsTitleDataLoaded(); };
  co_await Engine::Wait::Until(tablesLoaded);
  try {
    if (Services().initializeEvents) Services().initializeEvents();
  } catch (const std::exception& e) {
    // Failed, not left waiting: start-up takes its failure road instead of waiting for ever.
    Fail(e);
    co_return;
  }
  loaded_ = false;
  Engine::Debug::Log("[TRACE] [ TQVEventSystemLoader ]  LoadEventData");
  try {
    GetEventeData([ref = Engine::Ref<TQVEventSystemLoader>(this)](bool) {
      if (ref) ref->OnEventData();
    });
  } catch (const std::exception& e) {
    Fail(e);
    co_return;
  }
  const std::function<bool()> isLoaded = [this] { return loaded_ == true; };
  co_await Engine::Wait::Until(isLoaded);

  const auto constants = Constants();
  const int32_t unlockLevel = constants ? constants->LeaderboardUnlockLevel : 0;
  GameData* hub = GameData::Instance();
  const int32_t next = (hub && hub->levelInfo ? hub->levelInfo->GetHighestLevelComplete() : -1) + 1;
  if (AccountService::KidSafeActive() || next < unlockLevel || !Services().requestSpellbookLeaderboard) {
    Completed();
    co_return;
  }
  loaded_ = false;
  try {
    Services().requestSpellbookLeaderboard([ref = Engine::Ref<TQVEventSystemLoader>(this)] {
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
  SetIsFailed(true);
}

void TQVEventSystemLoader::OnEventData() {
  Engine::Debug::Log("[TRACE] [ TQVEventSystemLoader ]  GetEventeData");
  if (Services().applyEventLoadData) Services().applyEventLoadData();
  const auto constants = Constants();
  if (Services().toggleEvent) {
    if (!constants || !constants->EnableStreaks) Services().toggleEvent(kStreak, false);
    if (!constants || !constants->EnableCollectObjectives) Services().toggleEvent(kCollectObjective, false);
  }
  const bool endGameLoop = Services().isEventEnabled && Services().isEventEnabled(kEndGameLoop);
  if (!AccountService::KidSafeActive() && endGameLoop && Services().initializeLeaderboards) {
    Services().initializeLeaderboards([ref = Engine::Ref<TQVEventSystemLoader>(this)] {
      if (ref) ref->loaded_ = true;
    });
    return;
  }
  loaded_ = true;
}

void TQVEventSystemLoader::GetEventeData(std::function<void(bool)> onComplete) {
  try {
    Engine::Debug::Log("[ TQVEventSystemLoader ] GetEventeData");
    std::vector<std::string> keys = Services().eventSaveKeys ? Services().eventSaveKeys() : std::vector<std::string>{};
    keys.push_back("LB_Man");
    GameData* hub = GameData::Instance();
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
  if (Services().setEventsLoaded) Services().setEventsLoaded();
  BaseSystemInitializer::Completed();
}
