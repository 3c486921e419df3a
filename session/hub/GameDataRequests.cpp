// The session hub's backend requests: the inventory refresh, merged so that at most one request
// is under way, and the level results with what their replies update.
#include <exception>
#include <utility>

#include "platform/engine/Debug.h"
#include "session/account/AccountService.h"
#include "session/hub/BoosterManager.h"
#include "session/hub/GameData.h"
#include "session/player/AccountAnswer.h"
#include "session/ports/SocialPort.h"
#include "session/hub/LevelAttempt.h"
#include "tuning/helpers/LevelHelper.h"
#include "tuning/titledata/TuningData.h"
#include "tuning/tables/EGLVersions.h"

namespace {

namespace Models = TQV::PlayFabService::Api::Models;
using PlayFab::ClientModels::GetUserInventoryResult;
using TQV::PlayFabService::PlayFabServiceResponse;

// Wins and fails both report their leaderboard statuses under this one name.
constexpr const char* SpellbookLeaderboard = "DavudAzOvuvudu";

// Replaces the player's engagement as a whole. A reply without one leaves the held value alone,
// and so does one that cannot be read, since the assignment happens only after the parse. The
// error is caught here so that the rest of the reply is still handled.
void StoreEngagement(PlayerData* player, const System::Json& engagement) {
  if (!player || engagement.is_null()) return;
  try {
    player->Engagement = System::FromJson<PlayerEngagement>(engagement);
  } catch (const std::exception& e) {
    Engine::Debug::LogError(std::string("Could not read the level result's engagement: ") + e.what());
  }
}

// The request with the attempt under way named, unless it names one itself.
Models::LevelCompleteRequest OfThisAttempt(const Models::LevelCompleteRequest& request) {
  Models::LevelCompleteRequest result = request;
  // Read while the request is being built, not in the reply, by which time another attempt may
  // have begun.
  if (result.AttemptId.empty()) result.AttemptId = LevelAttempt::Id();
  return result;
}

void UpdateLeaderboard(const Models::LeaderboardStatuses& statuses) {
  if (statuses.empty()) return;
  Ports::Social().UpdateLeaderboardStatus(statuses, SpellbookLeaderboard);
}

}  // namespace

// Callbacks run only on success and get data requested no earlier than their own call. Say A's
// request is under way when forced calls B and C arrive: both wait in reserved. A's reply sends
// one further request for the two together, then A gets the first result, and B and C get the
// second.
bool GameData::RequestGetUserInventory(InventoryCallback callback, bool force) {
  if (requesting) {
    // The callback of an unforced call is dropped here and will not run.
    if (!force) return false;
    if (callback) {
      reserved += std::move(callback);
      Engine::Debug::Log("[TRACE] RequestGetUserInventory (back burner)");
    } else if (reserved.Empty()) {
      // Nobody waits for it, but one more request must still follow.
      reserved += [](const GetUserInventoryResult&) {};
    }
    return false;
  }

  Engine::Debug::Log("[TRACE] UserInventory RequestGetUserInventory sent");
  requesting = true;
  const Engine::Ref<GameData> self(this);
  AccountService::Instance().GetUserInventory(
      [self, callback = std::move(callback)](const PlayFabServiceResponse<GetUserInventoryResult>& response) {
        if (!self) return;
        // Cleared before the follow-up below, which would otherwise find a request under way and
        // queue itself. It is cleared on failure too, so later calls can send again; those waiting
        // in reserved then stay there until some request succeeds.
        self->requesting = false;
        if (!response.IsSuccess() || !response.Result) return;
        if (!self->reserved.Empty()) {
          auto waiting = std::make_shared<System::Event<const GetUserInventoryResult&>>(std::move(self->reserved));
          // A moved-from event need not be empty, so it is cleared; calls that arrive from now on
          // form the next batch.
          self->reserved.Clear();
          self->RequestGetUserInventory([waiting](const GetUserInventoryResult& result) { waiting->Invoke(result); },
                                        true);
        }
        if (callback) callback(*response.Result);
      });
  return true;
}

void GameData::RequestLevelCompleteWin(const Models::LevelCompleteRequest& request) {
  Engine::Debug::Log("[Trace] <color=red>API - LevelComplete Win</color>");
  const Engine::Ref<GameData> self(this);
  // Taken now because the request is only a reference and may be gone when the reply arrives.
  const bool endGameLoop = request.LevelType == Models::LevelCompleteRequest::LevelType_EndGameLoop;
  // The level won, as it stood when won: a result the backend takes later finds the player on.
  const int32_t selected = levelInfo ? levelInfo->SelectedLevelIndex() : -1;
  AccountService::Instance().LevelComplete(
      OfThisAttempt(request), [self, endGameLoop, selected](const PlayFabServiceResponse<Models::LevelCompleteResult>& response) {
        if (!self || !response.IsSuccess()) return;
        PlayerData* player = self->playerData.get();
        // The returned life and the booster unlock need only a successful reply; the balances,
        // engagement and leaderboards also need a result in it.
        if (player) ApplyAccountAnswer(*player, AccountAnswer().WithLife(AccountAnswer::Life::Returned));
        // One above the index of the level won: index 11 passes 12, and -1, when there were no
        // level records, passes 0.
        Harrowind::TQV::BoosterManager::UnlockBoosters(selected + 1);
        const Models::LevelCompleteResult* result = response.Result ? &*response.Result : nullptr;
        if (player && result && !result->Currencies.empty()) ApplyAccountAnswer(*player, AccountAnswer().WithBalances(result->Currencies));
        // Forced, because an inventory request already under way may have been sent before this
        // win; another must follow it.
        self->RequestGetUserInventory(nullptr, true);
        if (endGameLoop && result) self->GetLatestEGLVersion(result->EGLVersionsUpdateResult);
        if (result) {
          StoreEngagement(player, result->Engagement);
          UpdateLeaderboard(result->Leaderboards);
        }
        AccountService::Instance().Save();
      });
}

// Unlike a win, a fail returns no life, unlocks no boosters and asks for no inventory; it takes
// over only what the reply carries.
void GameData::RequestLevelCompleteFail(const Models::LevelCompleteRequest& request) {
  Engine::Debug::Log("[Trace] <color=red>API - LevelComplete Fail</color>");
  const Engine::Ref<GameData> self(this);
  AccountService::Instance().LevelComplete(
      OfThisAttempt(request), [self](const PlayFabServiceResponse<Models::LevelCompleteResult>& response) {
        if (!self || !response.IsSuccess()) return;
        const Models::LevelCompleteResult* result = response.Result ? &*response.Result : nullptr;
        using Harrowind::TQV::LevelHelper;
        if (LevelHelper::IsEventTypeLevelData(LevelHelper::TQVEventType::EndGameLoop) && result) {
          self->GetLatestEGLVersion(result->EGLVersionsUpdateResult);
        }
        if (!result) return;
        PlayerData* player = self->playerData.get();
        StoreEngagement(player, result->Engagement);
        UpdateLeaderboard(result->Leaderboards);
        if (player && !result->Currencies.empty()) ApplyAccountAnswer(*player, AccountAnswer().WithBalances(result->Currencies));
      });
}

void GameData::GetLatestEGLVersion(const std::optional<Models::EGLVersionsUpdateResult>& update) {
  if (!update) return;
  auto* store = Harrowind::TQV::TuningData::InstanceOrNull();
  const auto held = store ? store->Get<Harrowind::TQV::EGLVersions>() : nullptr;
  // Only a higher version is fetched: with 5 held, an update to 5 stops here and one to 6 goes on.
  // With no table held there is nothing to compare, and nothing is fetched.
  if (!held || held->FileVersion >= update->FileVersion) return;
  TQV::PlayFabService::GetTitleDataRequestArgs args;
  args.PlayFabRequest.Keys = {"EGLVersions"};
  AccountService::Instance().GetTitleData(
      args, [](const PlayFabServiceResponse<PlayFab::ClientModels::GetTitleDataResult>& response) {
        if (!response.IsSuccess() || !response.Result) return;
        // The tuning store is looked up again because it may have gone while the request was under
        // way.
        if (auto* tuning = Harrowind::TQV::TuningData::InstanceOrNull()) tuning->Load(response.Result->Data, false);
      });
}
