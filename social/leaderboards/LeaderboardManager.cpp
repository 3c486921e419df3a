/*
 * Keeps fetched boards in memory by group and turns reward items found in the inventory into
 * result popups. A successful reply goes through UpdateLeaderboardInfo, which records the version
 * in CurrentData, stores the info, publishes the update and then looks for rewards. CheckRewards
 * needs a version in SavedData before it queues a bundle with the live events; the bundle's
 * Execute listener checks again, marks the item as offered and shows the popup. Closing that popup
 * releases the item and commits the version. CheckSpellBookWinRewards reaches the popup directly,
 * without the queue or a committed version.
 */
#include "social/leaderboards/LeaderboardManager.h"

#include <algorithm>
#include <charconv>
#include <exception>
#include <set>

#include "events/engine/TQVBaseEvent.h"
#include "events/engine/TQVEventManager.h"
#include "platform/engine/Debug.h"
#include "platform/rx/MessageBroker.h"
#include "session/account/AccountService.h"
#include "session/account/UserInventoryReloaded.h"
#include "session/hub/GameData.h"
#include "session/player/PlayerData.h"
#include "session/ports/EventsPort.h"
#include "tuning/titledata/TuningData.h"
#include "tuning/tables/LeaderboardsData.h"
#include "ui/framework/popups/UIPopupManager.h"

namespace Harrowind::TQV {

using PlayFab::ClientModels::GetLeaderboardResult;
using PlayFab::ClientModels::PlayerLeaderboardEntry;

namespace {

// Ascending order matters: CheckSpellBookWinRewards lets a later entry replace an earlier one.
constexpr const char* kWeeklyRanks[] = {"cop.weekly.rank1", "cop.weekly.rank2", "cop.weekly.rank3"};

// Accepts text that is a number from end to end: "12" gives 12, while "12a", " 12", an empty
// string and a value beyond int32_t give nothing.
std::optional<int32_t> ParseWhole(const std::string& text) {
  int32_t value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc() || end != text.data() + text.size() || text.empty()) return std::nullopt;
  return value;
}

// Null while there is no hub or it holds no player data, so callers test it before touching the
// inventory.
PlayerData* Player() {
  GameData* hub = GameData::Instance();
  return hub ? hub->playerData.get() : nullptr;
}

std::shared_ptr<const LeaderboardsData> Table() {
  const TuningData* store = TuningData::InstanceOrNull();
  return store ? store->Get<LeaderboardsData>() : nullptr;
}

// The item's own leaderboard when its custom data names the group, a whole version and an id.
struct ItemLeaderboard {
  std::string id;
  int32_t version = 0;
};
// Nothing comes back unless all three keys are present, the group matches and the version parses;
// callers then fall back to the id and version they already have.
std::optional<ItemLeaderboard> ReadItemLeaderboard(const InventoryItem& item, const std::string& groupId) {
  if (!item.CustomData) return std::nullopt;
  const auto& data = *item.CustomData;
  const auto group = data.find("LeaderboardGroupId");
  const auto version = data.find("LeaderboardVersion");
  const auto id = data.find("LeaderboardId");
  if (group == data.end() || group->second != groupId || version == data.end() || id == data.end()) return std::nullopt;
  const auto parsed = ParseWhole(version->second);
  if (!parsed) return std::nullopt;
  return ItemLeaderboard{id->second, *parsed};
}

UISystem::UIPopupManager* Popups() { return UISystem::UIPopupManager::Current(); }

}  // namespace

// Static, so it also answers before a manager exists; a shown loop takes precedence over the
// running one.
std::optional<LeaderboardManager::EndGameLoop> LeaderboardManager::CurrentEndGameLoop() {
  if (const LeaderboardManager* manager = Instance(); manager != nullptr && manager->shownLoop) return manager->shownLoop;
  return Ports::LiveEvents().RunningEndGameLoop();
}

// An inventory reload can bring reward items for boards fetched earlier, so each known board is
// checked again. AddTo ties the subscription, which captures this, to the manager's lifetime.
void LeaderboardManager::Start() {
  Rx::MessageBroker::Default()
      .Receive<UserInventoryReloaded>()
      .Subscribe([this](const UserInventoryReloaded&) {
        // Copied first: a reward check may add infos while we walk them.
        std::vector<std::pair<std::string, std::string>> boards;
        for (const auto& [groupId, group] : leaderboards)
          for (const auto& info : group.Leaderboards) boards.emplace_back(info->id, groupId);
        for (const auto& [id, groupId] : boards) CheckRewards(id, groupId);
      })
      .AddTo(this);
}

void LeaderboardManager::DeserializeSaveData(const std::map<std::string, PlayFab::ClientModels::UserDataRecord>& userData) {
  const auto found = userData.find(KeyHead);
  if (found == userData.end()) return;
  if (!SavedData.Deserialize(found->second.Value)) return;  // logged by the map; the versions stay
  // CurrentData is replaced, not merged: after a load both maps hold the same versions, and an id
  // missing from the save is gone from both.
  CurrentData.ClearAll();
  for (const std::string& key : SavedData.contents()) CurrentData[key].Copy(SavedData[key]);
}

void LeaderboardManager::InitializeLeaderboards(std::function<void()> onComplete) {
  if (!CurrentEndGameLoop()) {
    // Nothing would ever answer the wait.
    Engine::Debug::Log("[ LeaderboardManager ] no end-game loop to wait for");
    if (onComplete) onComplete();
    return;
  }
  // The flag is shared because the reply callbacks and the waiting routine can each outlive this
  // call.
  auto loaded = std::make_shared<bool>(false);
  // A failure sets the flag as well, so start-up goes on after an error instead of sitting out the
  // whole timeout. A reply that arrives during the request itself is kept in the flag for the
  // routine.
  RequestCurrentLeaderBoardInfo_Serum([loaded](const std::string&, const GetLeaderboardResult&) { *loaded = true; },
                                      [loaded](const std::string&) { *loaded = true; });
  StartRoutine(WaitForLoopBoard(loaded, std::move(onComplete)));
}

// Both parameters are taken by value so that the coroutine frame owns them across the wait;
// references would dangle once InitializeLeaderboards returns.
Engine::Routine LeaderboardManager::WaitForLoopBoard(std::shared_ptr<bool> loaded, std::function<void()> onComplete) {
  const std::function<bool()> answered = [loaded] { return *loaded; };
  try {
    // Running out of time arrives as an exception, which is logged and then treated like an
    // answer.
    co_await EventSystem::TQVBaseEvent::WaitUntil(answered, 25, StartupWaitMilliseconds);
  } catch (const std::exception& e) {
    Engine::Debug::LogWarning(std::string("[ LeaderboardManager ] the loop board did not answer: ") + e.what());
  }
  // Reached after a reply and after a timeout alike, so the caller's start-up is not held back by
  // a missing board.
  if (onComplete) onComplete();
}

void LeaderboardManager::UpdateLeaderboardInfo(const std::optional<LeaderboardStatus>& status) {
  if (!status) return;
  // A status carries no entries, so passing nullopt drops those held for the same id and version
  // until the board is fetched again.
  UpdateLeaderboardInfo(status->LeaderboardId, status->LeaderboardVersion, status->GroupId, std::nullopt, status->NextReset);
}

// Replaces the info with the same id and version or appends a new one, then announces it. Older
// versions of a board stay in the group, which is what lets lookups ask for a particular version.
void LeaderboardManager::UpdateLeaderboardInfo(const std::string& id, int32_t version, const std::string& groupId,
                                               std::optional<std::vector<PlayerLeaderboardEntry>> entries,
                                               std::optional<System::DateTime> nextReset) {
  // Records what was last seen, even if it is lower than before; it reaches SavedData through
  // Commits.
  CurrentData[id].SetasInt(version);
  LeaderboardGroup& group = leaderboards[groupId];
  group.GroupId = groupId;
  // By id and version: by version alone an update would land on another leaderboard's info.
  std::shared_ptr<LeaderboardInfo> info;
  for (const auto& held : group.Leaderboards)
    if (held->id == id && held->version == version) {
      info = held;
      break;
    }
  if (info) {
    // The held object is changed in place, so anyone keeping the shared pointer sees the new
    // entries.
    info->listPlayerEntry = std::move(entries);
    info->nextReset = nextReset;
  } else {
    info = std::make_shared<LeaderboardInfo>();
    info->id = id;
    info->groupId = groupId;
    info->version = version;
    info->listPlayerEntry = std::move(entries);
    info->nextReset = nextReset;
    group.Leaderboards.push_back(info);
  }
  // Published after the info is stored, so a subscriber that queries the manager finds the new
  // state, and before the reward check, which may queue a popup request.
  Rx::MessageBroker::Default().Publish(UpdateEvent{info});
  CheckRewards(id, groupId);
}

// Null means the group was never stored. The pointer refers to the live list, so a later update
// can add to it during a walk; copy it first if the loop body may trigger one.
const std::vector<std::shared_ptr<LeaderboardInfo>>* LeaderboardManager::GetGroupLeaderboardList(const std::string& groupId) const {
  const auto found = leaderboards.find(groupId);
  return found == leaderboards.end() ? nullptr : &found->second.Leaderboards;
}

namespace {
// With a version of 0 or more, returns the first exact match or null, with no fallback to a
// neighbour. Below 0 it keeps the highest: for versions 5 and 7, -1 gives 7 and 6 gives null.
std::shared_ptr<LeaderboardInfo> Pick(const std::vector<std::shared_ptr<LeaderboardInfo>>& infos, int32_t version,
                                      const std::function<bool(const LeaderboardInfo&)>& keep) {
  std::shared_ptr<LeaderboardInfo> best;
  for (const auto& info : infos) {
    if (!keep(*info)) continue;
    if (version >= 0) {
      if (info->version == version) return info;
    } else if (!best || info->version > best->version) {
      // The strict comparison above keeps the earlier info when two share the highest version.
      best = info;
    }
  }
  return best;
}
}  // namespace

std::shared_ptr<LeaderboardInfo> LeaderboardManager::GetLeaderboardInGroup(const std::string& groupId, int32_t version) const {
  const auto* list = GetGroupLeaderboardList(groupId);
  if (!list) return nullptr;
  return Pick(*list, version, [](const LeaderboardInfo&) { return true; });
}

// Needed beside GetLeaderboardInGroup because one group can hold several ids at the same version.
std::shared_ptr<LeaderboardInfo> LeaderboardManager::GetLeaderboardWithIdInGroup(const std::string& id, const std::string& groupId,
                                                                                 int32_t version) const {
  if (id.empty()) return nullptr;
  const auto* list = GetGroupLeaderboardList(groupId);
  if (!list) return nullptr;
  return Pick(*list, version, [&id](const LeaderboardInfo& info) { return info.id == id; });
}

// Items that already have an open popup are left out, so a second check moves on to the next
// reward. The pointers refer to the player's inventory and are meant for immediate use.
std::vector<InventoryItem*> LeaderboardManager::ReadyRewardItems(const std::vector<std::string>& rewardIds) const {
  std::vector<InventoryItem*> items;
  PlayerData* player = Player();
  if (!player) return items;
  for (InventoryItem* item : player->UserInventory.GetItemsWithCatalogItemId(rewardIds))
    if (!IsRewardOffered(item->InstanceId)) items.push_back(item);
  return items;
}

// Builds the popup's arguments without marking the item or showing anything, so it can run once
// for queueing and again when the queue reaches the request. Null means no committed version, no
// reward table for the group, or no item left to offer.
std::shared_ptr<ArgBundle> LeaderboardManager::CheckRewardsReady(const std::string& sid, const std::string& groupId) {
  Engine::Debug::Log("[TRACE] CheckRewardsReady : " + sid);
  int32_t committed = -1;
  // An id that was never committed, or whose saved text is not a whole number, leaves -1, which
  // ends the check below.
  if (SavedData.hasKey(sid)) committed = ParseWhole(SavedData[sid].asString()).value_or(-1);
  const auto table = Table();
  const auto* rewards = table ? table->GetLeaderboardRewards(groupId) : nullptr;
  if (committed == -1 || !rewards) return nullptr;
  std::vector<std::string> rewardIds;
  for (const auto& reward : *rewards) rewardIds.push_back(reward.CatalogItemId);
  const std::vector<InventoryItem*> items = ReadyRewardItems(rewardIds);
  if (items.empty()) return nullptr;

  const InventoryItem& reward = *items.front();
  auto bundle = std::make_shared<ArgBundle>();
  // An item may belong to an older board than the one being checked; its own id and version then
  // win over sid and the committed version.
  const auto own = groupId.empty() ? std::nullopt : ReadItemLeaderboard(reward, groupId);
  bundle->PutString("sid", own ? own->id : sid);
  bundle->PutInt("Version", own ? own->version : committed);
  // The rank is the item's place in the group's reward table, counted from 1: an item matching the
  // second reward gives 1 + 1 = 2.
  const auto rank = std::find(rewardIds.begin(), rewardIds.end(), reward.ItemId) - rewardIds.begin() + 1;
  bundle->PutInt("playerRank", static_cast<int32_t>(rank));
  // The group it was found for: a weekly item must not open as a loop result.
  bundle->PutString("group", groupId);
  const auto* data = table->GetLeaderboardData(groupId);
  bundle->PutString("Title", data ? data->Title : std::string());
  // Decided now, while the list is at hand; the close listener uses it to know whether another
  // reward was waiting.
  const bool more = items.size() > 1;
  // The bundle can outlive the manager, so its listeners hold a Ref and test it instead of
  // capturing this.
  const Engine::Ref<LeaderboardManager> self(this);
  const std::string instanceId = reward.InstanceId;
  bundle->PutListner("OnClose", [self, sid, groupId, more, instanceId](const ArgBundle&) {
    if (!self) return;
    // Released before the next check, so an item still in the inventory can be offered again.
    self->ReleaseReward(instanceId);
    if (more) self->CheckRewards(sid, groupId);
    // Committed last: the check above reads SavedData, and an item without its own version is
    // queued with the version committed before this close.
    self->Commits(sid);
  });
  bundle->PutObject("RewardId", reward);
  return bundle;
}

// True means a request was handed to the live events, not that a popup is on screen.
bool LeaderboardManager::CheckRewards(const std::string& sid, const std::string& groupId) {
  if (sid.empty()) return false;
  auto bundle = CheckRewardsReady(sid, groupId);
  if (!bundle) return false;
  // Kept apart from "sid", which may name the item's own board; the second check must start from
  // the id this one used.
  bundle->PutString("uid", sid);
  const Engine::Ref<LeaderboardManager> self(this);
  bundle->PutListner("Execute", [self](const ArgBundle& queued) {
    if (!self) return;
    // Time passes in the queue and the item may be claimed or offered meanwhile, so the bundle is
    // built anew and a null result shows nothing.
    auto again = self->CheckRewardsReady(queued.GetString("uid", ""), queued.GetString("group", ""));
    if (!again) return;
    InventoryItem item;
    // Marked before the popup opens, so an inventory reload while it is up skips this item.
    if (again->GetObject("RewardId").TryGet(item)) self->offeredRewards_.insert(item.InstanceId);
    if (auto* popups = Popups()) popups->ShowPopup(PopupClass, nullptr, again, false);
  });
  Ports::LiveEvents().QueueEventRequest(*bundle);
  return true;
}

// Moves the last seen version of a board into the saved data. False means that version was already
// there and nothing was written.
bool LeaderboardManager::Commits(const std::string& id) {
  if (CurrentData.hasKey(id)) {
    Variant& saved = SavedData[id];
    if (saved.asString() == CurrentData[id].asString()) return false;
    saved.Copy(CurrentData[id]);
  }
  Save();
  return true;
}

void LeaderboardManager::Save() { SavedData.Save(); }

// The set is static, so a failing read is reported once per name for the whole process, however
// many managers or requests there are.
void LeaderboardManager::LogReadFailureOnce(const std::string& what, const std::exception& e) {
  static std::set<std::string> logged;
  if (logged.insert(what).second)
    Engine::Debug::LogWarning("[ LeaderboardManager ] " + what + " is not available: " + e.what());
}

void LeaderboardManager::RequestLeaderBoardInfo_Serum(const std::string& leaderboardId, SerumCallback callback,
                                                      ErrorCallback errorCallback) {
  Engine::Debug::Log("RequestLeaderBoardInfo_Serum " + leaderboardId);
  const auto onReply = [callback, errorCallback](const IAccountService::LeaderboardResponse& response, const std::string& id) {
    if (!response.IsSuccess() || !response.Result) {
      if (errorCallback) errorCallback("Could not get leaderboard");
      return;
    }
    // The manager is looked up when the reply comes, as it may be gone by then; the callback is
    // answered either way. Storing comes first so that the callback can already query the new
    // info.
    if (LeaderboardManager* manager = Instance())
      manager->UpdateLeaderboardInfo(id, response.Result->Version, SerumGroup, response.Result->Leaderboard,
                                     response.Result->NextReset);
    if (callback) callback(id, *response.Result);
  };
  try {
    AccountService::Instance().GetLeaderBoard_EGL(leaderboardId, std::nullopt, onReply);
  } catch (const std::exception& e) {
    // Offline the account has no boards: a failed reply.
    LogReadFailureOnce("GetLeaderBoard_EGL", e);
    if (errorCallback) errorCallback("Could not get leaderboard");
  }
}

// Without a loop neither callback runs, so a caller that waits for an answer must check
// CurrentEndGameLoop first, as InitializeLeaderboards does.
void LeaderboardManager::RequestCurrentLeaderBoardInfo_Serum(SerumCallback callback, ErrorCallback errorCallback) {
  const auto loop = CurrentEndGameLoop();
  if (!loop) return;
  RequestLeaderBoardInfo_Serum(loop->LeaderBoardId, std::move(callback), std::move(errorCallback));
}

void LeaderboardManager::RequestLeaderBoardInfo_Spellbook(std::function<void(const LeaderboardResult&)> callback) {
  // The group name doubles as the statistic until a status has supplied a board id of its own.
  std::string statistic = SpellbookGroup;
  if (PlayerData* player = Player(); player && player->SpellbookStatus && !player->SpellbookStatus->LeaderboardId.empty())
    statistic = player->SpellbookStatus->LeaderboardId;
  const auto onReply = [callback](const IAccountService::LeaderboardResponse& response, const std::string& id) {
    if (response.IsSuccess() && response.Result)
      if (LeaderboardManager* manager = Instance())
        manager->UpdateLeaderboardInfo(id, response.Result->Version, SpellbookGroup, response.Result->Leaderboard,
                                       response.Result->NextReset);
    // One callback serves both outcomes, so the receiver has to look at Response before using its
    // Result.
    if (callback) callback(LeaderboardResult{id, response});
  };
  try {
    AccountService::Instance().GetClashofLeaderboard(statistic, onReply);
  } catch (const std::exception& e) {
    LogReadFailureOnce("GetClashofLeaderboard", e);
    IAccountService::LeaderboardResponse failed;
    // The error is set so that the receiver sees a failed response, just as with a failed reply.
    failed.error = TQV::PlayFabService::PlayFabServiceError{};
    if (callback) callback(LeaderboardResult{statistic, failed});
  }
}

std::optional<LeaderboardStatus> LeaderboardManager::ProcessLeaderboardStatus(const std::map<std::string, System::Json>& statuses,
                                                                            const std::string& groupId) {
  const auto found = statuses.find(groupId);
  if (found == statuses.end()) return std::nullopt;
  LeaderboardStatus status;
  try {
    status = System::FromJson<LeaderboardStatus>(found->second);
  } catch (const std::exception& e) {
    Engine::Debug::LogError("[ LeaderboardManager ] the status of " + groupId + " does not read: " + e.what());
    return std::nullopt;
  }
  // The weekly status is kept on the player, where RequestLeaderBoardInfo_Spellbook takes its
  // board id from.
  if (groupId == SpellbookGroup)
    if (PlayerData* player = Player()) player->SpellbookStatus = status;
  return status;
}

// Offers one weekly reward per call, the next one on a later call. The version is used when the
// item does not name its own weekly board.
void LeaderboardManager::CheckSpellBookWinRewards(int32_t version, int32_t popupPriority) {
  PlayerData* player = Player();
  if (!player) return;
  const InventoryItem* found = nullptr;
  // Each one found replaces the one before: the highest rank number shows first.
  for (const char* rank : kWeeklyRanks)
    for (InventoryItem& item : player->UserInventory.Items)
      if (item.ItemId == rank && !IsRewardOffered(item.InstanceId)) {
        found = &item;
        // Ends the walk over the items, not over the ranks: the first free item of each rank is
        // enough.
        break;
      }
  if (!found) return;
  Engine::Debug::Log("LeaderBoard Reward Available");
  auto bundle = std::make_shared<ArgBundle>();
  if (const auto own = ReadItemLeaderboard(*found, SpellbookGroup)) {
    bundle->PutString("sid", own->id);
    bundle->PutInt("Version", own->version);
  } else {
    bundle->PutString("sid", std::string(SpellbookGroup));
    bundle->PutInt("Version", version);
  }
  bundle->PutObject("RewardId", *found);
  UISystem::UIPopupManager* popups = Popups();
  if (!popups) return;
  // Marked once a popup manager is known to exist; marking earlier would block an item that was
  // never shown.
  offeredRewards_.insert(found->InstanceId);
  // A priority of -1 shows the popup at once; other values go to the schedule.
  if (popupPriority == -1)
    popups->ShowPopup(PopupClass, nullptr, bundle, false);
  else
    popups->SchedulePopUp(PopupClass, popupPriority, nullptr, nullptr, bundle);
}

}  // namespace Harrowind::TQV
