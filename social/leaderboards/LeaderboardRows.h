#pragma once
// The rows a leaderboard tab lists: made from its row template under its list, one per entry of a
// board, cleared, and the player's own rank in the fixed position row. A tab is any screen with
// the row fields (playerTab, contentHolder, listViewport, playerTabs, currentPlayerPositionTab,
// currentPlayerPositionObject).
#include <cstdint>
#include <string>
#include <vector>

#include "platform/engine/Object.h"
#include "platform/playfab/ClientModels.h"
#include "social/leaderboards/LeaderboardPlayer.h"

namespace Harrowind::TQV::LeaderboardRows {

using Entries = std::vector<PlayFab::ClientModels::PlayerLeaderboardEntry>;

// The position row shows from this rank down: above it the player's row is in the list's view.
inline constexpr int32_t kPositionFromRank = 8;

// A new hidden row at the end of the list; none without the template.
template <typename Tab>
LeaderboardPlayer* Add(Tab& tab) {
  Engine::GameObject* made = Engine::Object::Instantiate(tab.playerTab, tab.contentHolder ? tab.contentHolder.get() : tab.transform());
  auto* row = made != nullptr ? made->GetComponent<LeaderboardPlayer>() : nullptr;
  if (row == nullptr) return nullptr;
  made->SetActive(false);
  if (row->playerTabVisble) row->playerTabVisble->viewport = tab.listViewport;
  tab.playerTabs.emplace_back(row);
  return row;
}

template <typename Tab>
void Clear(Tab& tab) {
  for (const auto& row : tab.playerTabs)
    if (row) row->HideTab();
  tab.playerTabs.clear();
}

// A shown row per entry; with `fillPosition` the player's own entry fills the position row too.
// Whether the player is among the entries.
template <typename Tab>
bool List(Tab& tab, const Entries& entries, const std::string& name, LeaderboardPlayer::Counter counter, bool fillPosition) {
  const std::string self = LeaderboardSelf::PlayFabId();
  bool present = false;
  for (const auto& entry : entries) {
    LeaderboardPlayer* row = Add(tab);
    if (row == nullptr) break;
    row->InitializePlayer(&tab, entry, name, entry.Position + 1, true, counter);
    row->gameObject()->SetActive(true);
    if (self.empty() || entry.PlayFabId != self) continue;
    if (fillPosition && tab.currentPlayerPositionTab)
      tab.currentPlayerPositionTab->InitializePlayer(&tab, entry, name, entry.Position + 1, true, counter);
    present = true;
  }
  return present;
}

// The player's own row, unranked, at `rank`.
template <typename Tab>
void AddOwn(Tab& tab, int32_t rank, LeaderboardPlayer::Counter counter) {
  if (LeaderboardPlayer* row = Add(tab)) {
    row->DefaultInitialize(rank, 0, LeaderboardSelf::DisplayName(), counter);
    row->gameObject()->SetActive(true);
  }
}

// The position row from the entries around the player (the last is the player); hidden without
// entries or near the top. The player's rank, 0 without entries.
template <typename Tab>
int32_t ShowPosition(Tab& tab, const Entries& entries, const std::string& statistic, LeaderboardPlayer::Counter counter) {
  int32_t rank = 0;
  for (const auto& entry : entries) {
    rank = entry.Position + 1;
    if (tab.currentPlayerPositionTab) tab.currentPlayerPositionTab->InitializePlayer(&tab, entry, statistic, rank, true, counter);
  }
  if (tab.currentPlayerPositionObject) tab.currentPlayerPositionObject->SetActive(rank >= kPositionFromRank);
  return rank;
}

// A new name or avatar: the player's own row and the position row show it.
template <typename Tab>
void UpdateOwnProfile(Tab& tab) {
  const std::string name = LeaderboardSelf::DisplayName();
  const std::string avatar = LeaderboardSelf::AvatarId();
  for (const auto& row : tab.playerTabs)
    if (row && row->IsCurrentPlayer()) {
      row->UpdateDisplayProfile(name, avatar);
      break;
    }
  if (tab.currentPlayerPositionTab) tab.currentPlayerPositionTab->UpdateDisplayProfile(name, avatar);
}

}  // namespace Harrowind::TQV::LeaderboardRows
