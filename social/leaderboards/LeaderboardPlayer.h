#pragma once
// One row of a leaderboard list (the weekly tabs, the loop tab and the result popup's podium):
// rank, name, avatar, the counter of its kind (spell books or serum), badges and the prize of the
// top three, and the highlight of the player's own row. The own row tells its screen when it
// scrolls in or out of the list's viewport, so that the fixed position row shows only when the
// own row cannot be seen.
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "platform/engine/Cloneable.h"
#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/CanvasGroup.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/engine/ui/Text.h"
#include "platform/playfab/ClientModels.h"

namespace Harrowind::TQV {

namespace UI {
class BundleItemSlot;
}  // namespace UI

// What a row asks of its screen: the fixed row that shows the player's own rank.
class ILeaderboard {
 public:
  virtual ~ILeaderboard() = default;
  virtual Engine::GameObject* currentPlayerPositionObjectWrap() const = 0;
};

// Tells its callback whether its row overlaps the viewport, each time that changes.
class LeaderboardVisibility : public Engine::Cloneable<LeaderboardVisibility, Engine::MonoBehaviour> {
 public:
  Engine::Ref<Engine::RectTransform> viewport;
  std::function<void(bool visible)> callback;

  void LateUpdate() override;

 private:
  std::optional<bool> last_;
};

class LeaderboardPlayer : public Engine::Cloneable<LeaderboardPlayer, Engine::MonoBehaviour> {
 public:
  enum class Counter : int32_t { spellbook = 0, serum = 1 };
  using Entry = PlayFab::ClientModels::PlayerLeaderboardEntry;

  static constexpr const char* DefaultNameHead = "Dodididu_";
  // "Dodididu_" and the 5 characters from 6 before the end; a shorter id gives what it has.
  static std::string DefaultName(const std::string& id);

  Engine::Ref<LeaderboardVisibility> playerTabVisble;
  Engine::Ref<Engine::Button> playerButton;
  Engine::Ref<Engine::GameObject> levelCountObject, spellBookCountObject, serumCountObject, rewardObject, specialBg;
  Engine::Ref<Engine::Text> spellBookText, srumText, levelText, rankText, displayName;
  Engine::Ref<UI::BundleItemSlot> rewardBundle;
  Engine::Ref<Engine::GameObject> middleLayout;
  Engine::Ref<Engine::Image> avatarSprite;
  Engine::Ref<Engine::CanvasGroup> canvasGroup;
  Engine::Ref<Engine::GameObject> goldBadge, silverBadge, bronzeBadge;

  bool currentPlayer = false;
  ILeaderboard* leaderboard = nullptr;
  Counter counterType = Counter::spellbook;

  void InitializePlayer(ILeaderboard* owner, const Entry& entry, const std::string& statisticName, int32_t rank,
                        bool finPosition, Counter target);
  void DefaultInitialize(int32_t rank, int32_t count, const std::string& profileName, Counter target);
  void UpdateDisplayProfile(const std::string& profileName, const std::string& avatarId);
  void SetRward(const Entry& entry, int32_t rank, const std::string& leaderboardName);
  void SetBadge(int32_t rank);
  void GetPrizeAmount(int32_t rank, const std::string& leaderboardName);
  void ShowTab();
  void HideTab();
  void SetAvatarSprite(const Entry& entry);
  void CheckVisibleInScreen(bool visible);
  bool IsCurrentPlayer() const { return specialBg && specialBg->activeSelf(); }


 private:
  std::pair<Engine::GameObject*, Engine::Text*> CounterOf(Counter counter) const;
  void HideCounters();
};

// The player as the rows show them.
struct LeaderboardSelf {
  static std::string PlayFabId();
  static std::string DisplayName();  // the default name from the title user id when empty
  static std::string AvatarId();
};

}  // namespace Harrowind::TQV
