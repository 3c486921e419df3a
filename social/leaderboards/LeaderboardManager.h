#pragma once
// The client's memory of the backend's leaderboards: per group ("DavudAzOvuvudu" weekly,
// "Serum" end-game loop) the leaderboards fetched, per leaderboard id the version last seen and
// the version the player took part in ("LB_Man"), the requests to the account service, and the
// rank rewards found in the inventory, which open the result popup.
//
//   LeaderboardManager::RequestLeaderBoardInfo_Serum("Serum_120", onInfo, onError);
//   broker.Receive<LeaderboardManager::UpdateEvent>().Subscribe(...);   // after every update
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "session/ports/LeaderboardsPort.h"
#include "records/events/VariantDataSet.h"
#include "foundation/core/SingletonMono.h"
#include "platform/engine/Cloneable.h"
#include "platform/engine/Routine.h"
#include "platform/playfab/ClientModels.h"
#include "platform/system/RecordJson.h"
#include "session/account/IAccountService.h"
#include "session/hub/ArgBundle.h"
#include "session/player/LeaderboardStatus.h"

class InventoryItem;

namespace Harrowind::TQV {

class LeaderboardManager : public Engine::Cloneable<LeaderboardManager, Utilities::SingletonMono<LeaderboardManager>> {
 public:
  static constexpr const char* KeyHead = "LB_Man";
  static constexpr const char* SpellbookGroup = "DavudAzOvuvudu";
  static constexpr const char* SerumGroup = "Serum";
  static constexpr const char* PopupClass = "Harrowind.TQV.LeaderboardsWinPopup";
  // The start-up wait gives up on a loop board that never answers.
  static constexpr int32_t StartupWaitMilliseconds = 30000;

  struct LeaderboardGroup {
    std::string GroupId;
    std::vector<std::shared_ptr<LeaderboardInfo>> Leaderboards;  // in the order added
  };
  using UpdateEvent = LeaderboardUpdateEvent;
  struct LeaderboardResult {
    std::string LeaderboardId;
    IAccountService::LeaderboardResponse Response;
  };

  // The running end-game loop as the leaderboards see it: the shown loop when one is set (screens
  // shown without the events), else the live events' loop; without either, no loop.
  using EndGameLoop = EndGameLoopView;
  std::optional<EndGameLoop> shownLoop;
  static std::optional<EndGameLoop> CurrentEndGameLoop();

  using SerumCallback = std::function<void(const std::string& id, const PlayFab::ClientModels::GetLeaderboardResult& result)>;
  using ErrorCallback = std::function<void(const std::string& message)>;

  VariantDataSet CurrentData{KeyHead};
  VariantDataSet SavedData{KeyHead};
  std::map<std::string, LeaderboardGroup> leaderboards;

  void DeserializeSaveData(const std::map<std::string, PlayFab::ClientModels::UserDataRecord>& userData);
  // Completes at once without a loop event, and after StartupWaitMilliseconds without a reply.
  void InitializeLeaderboards(std::function<void()> onComplete);

  void UpdateLeaderboardInfo(const std::optional<LeaderboardStatus>& status);
  void UpdateLeaderboardInfo(const std::string& id, int32_t version, const std::string& groupId,
                             std::optional<std::vector<PlayFab::ClientModels::PlayerLeaderboardEntry>> entries,
                             std::optional<System::DateTime> nextReset);

  const std::vector<std::shared_ptr<LeaderboardInfo>>* GetGroupLeaderboardList(const std::string& groupId) const;
  // Version below 0: the highest version (the first added among equals).
  std::shared_ptr<LeaderboardInfo> GetLeaderboardInGroup(const std::string& groupId, int32_t version) const;
  std::shared_ptr<LeaderboardInfo> GetLeaderboardWithIdInGroup(const std::string& id, const std::string& groupId,
                                                               int32_t version) const;

  std::shared_ptr<ArgBundle> CheckRewardsReady(const std::string& sid, const std::string& groupId);
  bool CheckRewards(const std::string& sid, const std::string& groupId);
  bool Commits(const std::string& id);
  void Save();

  static void RequestLeaderBoardInfo_Serum(const std::string& leaderboardId, SerumCallback callback, ErrorCallback errorCallback);
  static void RequestCurrentLeaderBoardInfo_Serum(SerumCallback callback, ErrorCallback errorCallback);
  static void RequestLeaderBoardInfo_Spellbook(std::function<void(const LeaderboardResult&)> callback);

  // The status under groupId, or nothing (no such group, or a record that does not read).
  std::optional<LeaderboardStatus> ProcessLeaderboardStatus(const std::map<std::string, System::Json>& statuses,
                                                            const std::string& groupId);
  void CheckSpellBookWinRewards(int32_t version, int32_t popupPriority);

  // One reward item has one result popup at a time: marked when offered, released on close.
  bool IsRewardOffered(const std::string& instanceId) const { return offeredRewards_.contains(instanceId); }
  void ReleaseReward(const std::string& instanceId) { offeredRewards_.erase(instanceId); }


 protected:
  void Start() override;

 private:
  Engine::Routine WaitForLoopBoard(std::shared_ptr<bool> loaded, std::function<void()> onComplete);
  // The reward items of the group held and not offered yet, in inventory order.
  std::vector<InventoryItem*> ReadyRewardItems(const std::vector<std::string>& rewardIds) const;
  static void LogReadFailureOnce(const std::string& what, const std::exception& e);

  std::set<std::string> offeredRewards_;
};

}  // namespace Harrowind::TQV
