/*
 * Fills a leaderboard row from a board entry or from the signed-in account, and switches the
 * screen's fixed position row as the own row scrolls. InitializePlayer and DefaultInitialize are
 * the two ways in; both hide the counters first, because a row can be filled again, as the
 * position row is. For an entry, the own row is found by comparing PlayFab ids, and the
 * currentPlayer flag set there is what later lets the visibility callback through. The row keeps
 * its screen as a raw pointer, so the screen must outlive the callback that HideTab clears.
 */
#include "social/leaderboards/LeaderboardPlayer.h"

#include <algorithm>

#include "foundation/assets/AvatarSpriteContainer.h"
#include "platform/engine/ui/RectTransformUtility.h"
#include "platform/tween/UiShortcuts.h"
#include "session/account/AccountService.h"
#include "session/hub/GameData.h"
#include "session/hub/GameManager.h"
#include "store/StoreManager.h"
#include "tuning/titledata/TuningData.h"
#include "tuning/tables/LeaderboardsData.h"
#include "session/ports/AudioPort.h"
#include "ui/framework/rewardpanels/RewardSlots.h"

namespace Harrowind::TQV {

namespace {

// Null for an empty label, or while the game manager or its container is absent; callers then
// leave the picture they have.
std::shared_ptr<const Engine::Sprite> Avatar(const std::string& label) {
  if (label.empty()) return nullptr;
  GameManager* app = GameManager::Instance();
  const auto container = app ? app->GetAvatarSpriteContainer() : nullptr;
  return container ? container->GetSpriteByLabel(label) : nullptr;
}

void Show(const Engine::Ref<Engine::GameObject>& object, bool on) {
  if (object) object->SetActive(on);
}

}  // namespace

// --- visibility

void LeaderboardVisibility::LateUpdate() {
  if (!callback || !viewport) return;
  const auto* own = dynamic_cast<const Engine::RectTransform*>(transform());
  if (!own) return;
  const bool visible = Engine::RectTransformUtility::ScreenRect(own, nullptr)
                           .Overlaps(Engine::RectTransformUtility::ScreenRect(viewport.get(), nullptr));
  // An empty last_ equals neither true nor false, so the first check with both callback and
  // viewport set reports even when the row starts out of view.
  if (last_ == visible) return;
  last_ = visible;
  callback(visible);
}

// --- the player

std::string LeaderboardSelf::PlayFabId() {
  const IAccountService* impl = AccountService::Instance().Implementation();
  return impl ? impl->PlayFabMasterAccountId() : std::string();
}

// Falls back to a name made from the title user id; with no id either, the result is the bare
// head.
std::string LeaderboardSelf::DisplayName() {
  const IAccountService* impl = AccountService::Instance().Implementation();
  const std::string name = impl ? impl->displayName() : std::string();
  if (!name.empty()) return name;
  return LeaderboardPlayer::DefaultName(AccountService::Instance().TitleUserId().value_or(""));
}

std::string LeaderboardSelf::AvatarId() {
  const IAccountService* impl = AccountService::Instance().Implementation();
  return impl ? impl->avatarID() : std::string();
}

// --- the row

std::string LeaderboardPlayer::DefaultName(const std::string& id) {
  // The last character is left out: "ABCDEF1234" has length 10, so start is 4, end is 9 and the
  // name ends in "EF123". With "abc" it ends in "ab", and an id of one character adds nothing.
  const size_t length = id.size();
  const size_t start = length > 6 ? length - 6 : 0;
  const size_t end = length > 1 ? length - 1 : 0;
  return DefaultNameHead + (end > start ? id.substr(start, std::min<size_t>(5, end - start)) : std::string());
}

// Either pointer can be null when the row lacks that part, so callers check both.
std::pair<Engine::GameObject*, Engine::Text*> LeaderboardPlayer::CounterOf(Counter counter) const {
  if (counter == Counter::serum) return {serumCountObject.get(), srumText.get()};
  return {spellBookCountObject.get(), spellBookText.get()};
}

void LeaderboardPlayer::HideCounters() {
  Show(spellBookCountObject, false);
  Show(serumCountObject, false);
}

void LeaderboardPlayer::InitializePlayer(ILeaderboard* owner, const Entry& entry, const std::string& statisticName,
                                         int32_t rank, bool finPosition, Counter target) {
  HideCounters();
  leaderboard = owner;
  counterType = target;
  if (rankText) rankText->text = std::to_string(rank);
  if (displayName) displayName->text = entry.DisplayName.empty() ? DefaultName(entry.PlayFabId) : entry.DisplayName;
  const auto [counterObject, counterText] = CounterOf(target);
  // Only these two statistics can show a prize and badges; for others the reward is hidden,
  // whatever the rank.
  if (statisticName == "Serum" || statisticName == "DavudAzOvuvudu") {
    SetRward(entry, rank, statisticName);
    SetBadge(rank);
  } else {
    Show(levelCountObject, false);
    Show(rewardObject, false);
  }
  if (counterText) counterText->text = std::to_string(entry.StatValue);
  if (counterObject) counterObject->SetActive(true);
  ShowTab();
  // Has to follow the name set above: for the player's own entry it replaces the board's name and
  // picture with the account's current ones.
  SetAvatarSprite(entry);
  // The callback captures this without owning it, which holds because HideTab clears it before the
  // row is destroyed.
  if (finPosition && playerTabVisble) playerTabVisble->callback = [this](bool visible) { CheckVisibleInScreen(visible); };
}

// For a row with no board entry. A count of -1 hides the counter, while 0 shows as "0". The
// highlight turned on here is what IsCurrentPlayer reads, so a later profile change finds this
// row; currentPlayer stays untouched.
void LeaderboardPlayer::DefaultInitialize(int32_t rank, int32_t count, const std::string& profileName, Counter target) {
  HideCounters();
  counterType = target;
  UpdateDisplayProfile(profileName, LeaderboardSelf::AvatarId());
  if (rankText) rankText->text = std::to_string(rank);
  const auto [counterObject, counterText] = CounterOf(target);
  if (counterObject) counterObject->SetActive(count != -1);
  if (counterText && count != -1) counterText->text = count < 1 ? "0" : std::to_string(count);
  Show(specialBg, true);
  Show(rewardObject, false);
}

void LeaderboardPlayer::UpdateDisplayProfile(const std::string& profileName, const std::string& avatarId) {
  if (displayName)
    displayName->text = profileName.empty() ? DefaultName(AccountService::Instance().TitleUserId().value_or("")) : profileName;
  if (const auto sprite = Avatar(avatarId); sprite && avatarSprite) avatarSprite->sprite = sprite;
}

// Shows the reward first and lets GetPrizeAmount hide it again when no bundle is found. A
// top-three entry without a score above 0 leaves the reward object as it was.
void LeaderboardPlayer::SetRward(const Entry& entry, int32_t rank, const std::string& leaderboardName) {
  if (rank > 3) {
    Show(rewardObject, false);
    return;
  }
  if (rank >= 1 && entry.StatValue > 0) {
    Show(rewardObject, true);
    GetPrizeAmount(rank, leaderboardName);
  }
}

void LeaderboardPlayer::SetBadge(int32_t rank) {
  if (rank == 1) Show(goldBadge, true);
  if (rank == 2) Show(silverBadge, true);
  if (rank == 3) Show(bronzeBadge, true);
}

void LeaderboardPlayer::GetPrizeAmount(int32_t rank, const std::string& leaderboardName) {
  const TuningData* store = TuningData::InstanceOrNull();
  const auto table = store ? store->Get<LeaderboardsData>() : nullptr;
  const auto* rewards = table ? table->GetLeaderboardRewards(leaderboardName) : nullptr;
  GameData* hub = GameData::Instance();
  const Bundle* bundle = nullptr;
  // Ranks count from 1 and the rewards from 0, so rank 3 reads index 2; with only two rewards
  // listed the range check fails and no bundle is looked up.
  if (rewards && rank >= 1 && rank <= static_cast<int32_t>(rewards->size()) && hub && hub->StoreManager)
    bundle = hub->StoreManager->GetBundleByItemId((*rewards)[static_cast<size_t>(rank - 1)].CatalogItemId);
  // No reward for the rank, or one the catalogue does not hold: no prize.
  if (!bundle) {
    Show(rewardObject, false);
    return;
  }
  if (rewardBundle) {
    rewardBundle->Refresh(bundle);
    rewardBundle->gameObject()->SetActive(true);
  }
}

void LeaderboardPlayer::ShowTab() {
  if (playerButton) {
    // Filling a row again would otherwise stack one more listener, and a click would play its
    // sound several times.
    playerButton->onClick.RemoveAllListeners();
    playerButton->onClick.AddListener([] { Ports::Audio().PlayButtonSound(); });
  }
  if (canvasGroup) {
    canvasGroup->alpha = 0.0f;
    Tweening::DOFade(canvasGroup.get(), 1.0f, 0.2f);
  }
}

void LeaderboardPlayer::HideTab() {
  if (playerTabVisble) playerTabVisble->callback = nullptr;
  if (canvasGroup) canvasGroup->alpha = 0.0f;
  // Leaves the list before the destroy, so rows added next do not share the parent with this one.
  transform()->SetParent(nullptr);
  Engine::Object::Destroy(gameObject());
}

void LeaderboardPlayer::SetAvatarSprite(const Entry& entry) {
  const std::string label = entry.Profile ? entry.Profile->AvatarUrl : std::string();
  // A label the container does not hold keeps the template's picture.
  if (const auto sprite = Avatar(label); sprite && avatarSprite) avatarSprite->sprite = sprite;
  const std::string self = LeaderboardSelf::PlayFabId();
  // Without the empty check, a signed-out player would match an entry whose id is empty.
  if (self.empty() || entry.PlayFabId != self) return;
  Show(specialBg, true);
  currentPlayer = true;
  if (const auto sprite = Avatar(LeaderboardSelf::AvatarId()); sprite && avatarSprite) avatarSprite->sprite = sprite;
  if (displayName) displayName->text = LeaderboardSelf::DisplayName();
}

void LeaderboardPlayer::CheckVisibleInScreen(bool visible) {
  // Rows of other players report their visibility too, but only the player's own may switch the
  // position row.
  if (!currentPlayer || !leaderboard) return;
  if (Engine::GameObject* position = leaderboard->currentPlayerPositionObjectWrap()) position->SetActive(!visible);
}

}  // namespace Harrowind::TQV
