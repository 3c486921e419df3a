/*
 * Presents one tier's reward of a completed collection, claims it and then closes. OnShow fills
 * the popup from argBundle through InitializePopup, then starts the opening animation and the
 * fireworks. With a bundle to present, the reward panel's closing leads to SendRequest, whose
 * answer leads to CloseAfter or OnClaimFailed; without one the popup closes at once. A click on
 * CollectButton separately starts the avatar's unlock, and unlockPending_ holds the close back
 * until that has been seen. CloseAnimation starts the way out, DestroyPanel lets a story go first,
 * and Close ends it once.
 */
#include "collectibles/CollectionCompletedPopup.h"

#include "collectibles/CollectiblesListItemView.h"
#include "platform/engine/Debug.h"
#include "platform/engine/Random.h"
#include "platform/engine/Templates.h"
#include "platform/engine/ui/SpriteCatalog.h"
#include "platform/tween/Shortcuts.h"
#include "session/account/AccountService.h"
#include "session/hub/ArgBundle.h"
#include "session/hub/AudioData.h"
#include "session/hub/GameData.h"
#include "session/hub/GameManager.h"
#include "session/player/Bundle.h"
#include "session/player/PlayerData.h"
#include "tuning/titledata/TuningData.h"
#include "tuning/tables/AvatarsList.h"
#include "tuning/tables/Collectibles.h"
#include "collectibles/AnimatedClose.h"
#include "ui/framework/popups/AnimationEvent.h"
#include "ui/framework/popups/PopupFrame.h"
#include "session/ports/MainMenuPort.h"
#include "ui/mainmenu/MainMenuPopup.h"
#include "session/ports/StorePort.h"

namespace Harrowind::TQV {

namespace {

// Null when there is no hub or no player data, which SendRequest treats as a failed claim.
std::shared_ptr<CollectibleProgress> Progress() {
  GameData* hub = GameData::Instance();
  return hub != nullptr && hub->playerData ? hub->playerData->CollectibleProgress : nullptr;
}

std::string AvatarSprite(const std::string& avatarId) { return "Avatar_" + avatarId; }

}  // namespace

// An empty override: no close is wired to the button handed in, and the popup leaves by its own
// paths (nothing to present, claim answered, claim failed).
void CollectionCompletedPopup::CloseButtonListner(Engine::Button*, bool) {}

std::function<void()> CollectionCompletedPopup::MethodByName(const std::string& name) {
  if (name == Const_CloseAnimation) return [this] { CloseAnimation(); };
  return UIBasePopup::MethodByName(name);
}

void CollectionCompletedPopup::OnShow() {
  InitializePopup();
  StartRoutine(EnablePanel());
  if (GameData* hub = GameData::Instance(); hub != nullptr && hub->AudioClips) hub->AudioClips->PlaySound(EAudioClips::EpisodeComplete);
}

// Returns the AvatarId of the first entry whose CollectionId matches; a later entry for the same
// collection is not reached. There is no avatar in kid-safe mode or without the avatar table, and
// the caller then hides the avatar object.
std::optional<std::string> CollectionCompletedPopup::CheckAvatarReward(const std::string& id) {
  if (AccountService::KidSafeActive()) return std::nullopt;
  const TuningData* tuning = TuningData::InstanceOrNull();
  const auto avatars = tuning != nullptr ? tuning->Get<AvatarsList>() : nullptr;
  if (!avatars) return std::nullopt;
  for (const auto& entry : avatars->avatarsList) {
    if (entry.CollectionId == id) return entry.AvatarId;
  }
  return std::nullopt;
}

void CollectionCompletedPopup::InitializePopup() {
  GameData* hub = GameData::Instance();
  // Both counters start at the coins owned now, and the bundle's coins are added to endCoins
  // further down. With 1200 owned and 300 in the bundle the text opens at 1200, and
  // OnCoinsRewarded moves it to 1500.
  startCoins = endCoins = hub != nullptr && hub->playerData ? hub->playerData->TotalCoins() : 0;
  int32_t rewardCoins = 0;
  const ArgBundle empty;
  const ArgBundle& args = argBundle ? *argBundle : empty;
  collectionId = args.GetString("CollectionId", "");
  const int32_t tier = args.GetInt("Tier", 0);
  avatarRewardId = CheckAvatarReward(collectionId);
  if (avatarRewardId) {
    if (avatarIcon) avatarIcon->sprite = Engine::SpriteCatalog::Find(AvatarSprite(*avatarRewardId));
    if (avatarObject) avatarObject->SetActive(true);
  } else if (avatarObject) {
    avatarObject->SetActive(false);
  }

  const TuningData* tuning = TuningData::InstanceOrNull();
  const auto table = tuning != nullptr ? tuning->Get<Collectibles>() : nullptr;
  const Collectibles::Data* collection = table ? table->GetCollectibleData(collectionId) : nullptr;
  const Bundle* bundle = nullptr;
  // The tier comes from the arguments and counts from 0, so both ends are checked before the cast,
  // which would turn -1 into a huge index. With three tiers, 0 to 2 are accepted and 3 leaves
  // bundle null.
  if (collection != nullptr && tier >= 0 && tier < static_cast<int32_t>(collection->tiers.size())) {
    const auto& reward = collection->tiers[static_cast<size_t>(tier)].reward;
    if (reward && !reward->CatalogItemId.empty()) bundle = Ports::Store().GetBundleByItemId(reward->CatalogItemId);
  }
  // A panel already set on the popup is kept; a new one is made only if there is a bundle to fill
  // it and its template is registered.
  if (!rewardPanelHandler && bundle != nullptr && !rewardPanelPrefab.empty() && Engine::Templates::Has(rewardPanelPrefab)) {
    Engine::GameObject* panel = Engine::Object::Instantiate(rewardPanelPrefab, transform());
    rewardPanelHandler = panel != nullptr ? panel->GetComponent<UI::UIRewardPanelHandler>() : nullptr;
  }
  if (bundle != nullptr && rewardPanelHandler) {
    auto panelArgs = std::make_shared<ArgBundle>();
    panelArgs->PutBool("tapButton", true);
    panelArgs->PutBool(UI::UIRewardPanelHandler::ConstForceNotUseGiftBox, true);
    // The listeners below can fire after the popup is gone, so they hold a Ref and test it first.
    const Engine::Ref<CollectionCompletedPopup> self(this);
    panelArgs->PutListner("OnClose", [self](const ArgBundle&) { if (self) self->SendRequest(); });
    rewardPanelHandler->InitRewardPanel(panelArgs);
    rewardPanelHandler->StartEventBundleReward(std::make_shared<Bundle>(*bundle), tier);
    // The popup shows the reward itself, over its own veil and fireworks: the panel must neither
    // dim nor outshine it, and adds only its tap button.
    for (const char* part : {"Dim", "Glow"})
      if (Engine::Transform* piece = rewardPanelHandler->transform()->Find(part)) piece->gameObject()->SetActive(false);
    // The panel's tap button stands in when the popup has no CollectButton of its own. The click
    // starts the unlock only; the claim waits for the panel's OnClose.
    if (!CollectButton && rewardPanelHandler->buttonWaitUntilTap) CollectButton = rewardPanelHandler->buttonWaitUntilTap;
    if (CollectButton) CollectButton->onClick.AddListener([self] { if (self) self->PlayAvatarUnlockAnimation(); });
    if (bundle->VirtualCurrencies) {
      // Only the CO entry counts towards the coin texts; without it rewardCoins stays 0 and
      // endCoins equals startCoins.
      const auto it = bundle->VirtualCurrencies->find("CO");
      if (it != bundle->VirtualCurrencies->end()) {
        rewardCoins = static_cast<int32_t>(it->second);
        endCoins += rewardCoins;
      }
    }
    // Reached only when bundle and panel both exist; otherwise it stays false and the popup closes
    // below without a claim.
    presenting_ = true;
  }

  // The container is switched on only after a cover has been placed in it, so a missing cover does
  // not bring up an empty book.
  if (bookContainer && CollectiblesListItemView::PlaceCover(collectionId, bookContainer->transform()) != nullptr)
    bookContainer->SetActive(true);
  if (!presenting_) CloseAnimation();
  if (rewardCoinsText) rewardCoinsText->text = std::to_string(rewardCoins);
  if (playerCoinsText) playerCoinsText->text = std::to_string(startCoins);
}

Engine::Routine CollectionCompletedPopup::EnablePanel() {
  if (baseAnimator) baseAnimator->SetTrigger("Open");
  if (backgroundAnimator) backgroundAnimator->SetTrigger("Open");
  // Runs as a routine of its own, so the fireworks go on after this one has ended.
  StartRoutine(PlayFireworks());
  co_await Engine::Wait::Seconds(0.1f);
}

Engine::Routine CollectionCompletedPopup::PlayFireworks() {
  for (int pass = 0; pass < 4; ++pass) {
    for (auto& firework : fireWorks) {
      if (firework) firework->Play();
      // The wait follows empty entries too, which keeps the rhythm: three entries take 1.2 seconds
      // a pass, about 4.8 for all four.
      co_await Engine::Wait::Seconds(0.4f);
    }
    co_await Engine::Wait::NextFrame();
  }
}

// Reads the id and tier with the same defaults as InitializePopup, so the claim names the reward
// that was shown. Without player progress there is nothing to claim against, and the failure path
// runs at once.
void CollectionCompletedPopup::SendRequest() {
  const auto progress = Progress();
  const ArgBundle empty;
  const ArgBundle& args = argBundle ? *argBundle : empty;
  const std::string id = args.GetString("CollectionId", "");
  const int32_t tier = args.GetInt("Tier", 0);
  if (!progress) {
    OnClaimFailed();
    return;
  }
  const Engine::Ref<CollectionCompletedPopup> self(this);
  progress->ClaimCollectiblesCompleteReward(
      id, tier, avatarRewardId.value_or(""),
      [self](const auto&) {
        if (self) self->StartRoutine(self->CloseAfter(CloseAfterClaim));
      },
      [self] {
        if (self) self->OnClaimFailed();
      });
}

// With an avatar, the lock needs 2.7 + 0.5 + 1.2 = 4.4 seconds from the click. A claim answered
// one second after the click therefore closes the popup at about 4.4 seconds and not at 1.3.
Engine::Routine CollectionCompletedPopup::CloseAfter(float seconds) {
  co_await Engine::Wait::Seconds(seconds);
  // The claim is answered long before the lock opens: the player sees the avatar unlocked first.
  while (unlockPending_) co_await Engine::Wait::NextFrame();
  CloseAnimation();
}

// Clearing avatarRewardId also reaches ShowAvatarUnlockAnimation, which tests it again after its
// delay: an unlock still waiting then ends without opening the lock.
void CollectionCompletedPopup::OnClaimFailed() {
  Engine::Debug::LogWarning("[Collectibles] the completion reward of " + collectionId + " could not be claimed");
  // The reward was not recorded: it stays claimable, and the avatar does not fly.
  avatarRewardId.reset();
  if (claimFailedPanel) claimFailedPanel->SetActive(true);
  // Without a button to leave by, the popup closes itself, as nothing else would end it after a
  // failed claim.
  if (claimFailedCloseButton) {
    const Engine::Ref<CollectionCompletedPopup> self(this);
    // Emptying the button first keeps a repeated failure from stacking up closes.
    claimFailedCloseButton->onClick.RemoveAllListeners();
    claimFailedCloseButton->onClick.AddListener([self] { if (self) self->CloseAnimation(); });
  } else {
    CloseAnimation();
  }
}

void CollectionCompletedPopup::CloseAnimation() {
  // Tested before the HUD call, so a further request while closing_ is set neither shows the HUD
  // again nor restarts the animation.
  if (closing_) return;
  Ports::MainMenu().ShowHomeHud();
  AnimatedClose(*this, baseAnimator.get(), closing_);
}

// Gives way to a story when the arguments name one: if CheckStory reports it shown, the popup
// stays until the callback closes it, and the avatar's flight is skipped. Otherwise the avatar
// flies, if one was unlocked, and Close runs right away.
void CollectionCompletedPopup::DestroyPanel() {
  if (closed_) return;
  const ArgBundle empty;
  const ArgBundle& args = argBundle ? *argBundle : empty;
  const std::string storyKey = args.GetString("StoryKey", "");
  GameManager* manager = GameManager::Instance();
  if (!storyKey.empty() && manager != nullptr) {
    const Engine::Ref<CollectionCompletedPopup> self(this);
    const bool shown = manager->CheckStory(storyKey, [self](const std::string&, bool wasShown) {
      // Acts only for a story that was really shown; in the other case the lines below do the
      // closing.
      if (wasShown && self && !self->closed_) self->Close();
    });
    if (shown) return;
  }
  if (avatarRewardId && manager != nullptr)
    manager->CreateAddingItemsAnimation("Avatar", nullptr, 1, 0, false, true, Engine::SpriteCatalog::Find(AvatarSprite(*avatarRewardId)));
  Close();
}

void CollectionCompletedPopup::Close() {
  if (closed_) return;
  // Set before the listener runs, so an OnClose that leads back to Close or DestroyPanel finds the
  // popup closed and returns.
  closed_ = true;
  if (argBundle)
    if (const ArgBundle::Listener onClose = argBundle->GetListner("OnClose")) onClose(*argBundle);
  UIBasePopup::ClosePopupClicked();
}

void CollectionCompletedPopup::PlayAvatarUnlockAnimation() {
  // Raised before the routine's delay, so CloseAfter sees the pending unlock even when the claim
  // is answered first. Without an avatar to show it stays false and nothing waits.
  unlockPending_ = avatarRewardId.has_value() && avatarObject;
  StartRoutine(ShowAvatarUnlockAnimation(AvatarUnlockDelay));
}

Engine::Routine CollectionCompletedPopup::ShowAvatarUnlockAnimation(float delay) {
  co_await Engine::Wait::Seconds(delay);
  // Tested after the delay because a failed claim may have cleared the avatar meanwhile. The flag
  // has to be lowered on this way out too, or CloseAfter would wait forever.
  if (!avatarRewardId || !avatarObject) {
    unlockPending_ = false;
    co_return;
  }
  // The tween's callback holds the lock alone and not the popup, which may be gone when the move
  // ends.
  const Engine::Ref<Engine::Animator> lock = avatarLockAnimator;
  Tweening::DOLocalMove(avatarObject->transform(), {0.0f, -100.0f, 0.0f}, 0.5f).OnComplete([lock] {
    if (lock) lock->SetTrigger("Unlock");
  });
  co_await Engine::Wait::Seconds(0.5f + UnlockSeenSeconds);
  unlockPending_ = false;
}

void CollectionCompletedPopup::OnCoinsRewarded() {
  if (playerCoinsText) playerCoinsText->text = std::to_string(endCoins);
}

void CollectionCompletedPopup::ToggleCloseButton(bool enabled) {
  if (closeButton) closeButton->gameObject()->SetActive(enabled);
}

void CollectionCompletedPopup::StartCreateCoins() {
  // The coin shower belongs to the popup's animation; its coins fly to the coin counter.
  if (!coinsTarget) return;
  const int32_t goal = Engine::Random::Range(5, 10);
  for (int32_t made = 0; made < goal; ++made) {
    Engine::Image* coin = UISystem::BuildPicture(transform(), "Coin", "Icon_Coin",
                                                 {static_cast<float>(Engine::Random::Range(0, 500)),
                                                  static_cast<float>(Engine::Random::Range(-1000, -499))},
                                                 {90.0f, 90.0f});
    coin->transform()->SetLocalScale({0.0f, 0.0f, 0.0f});
    const Engine::Ref<Engine::GameObject> object(coin->gameObject());
    const Engine::Ref<Engine::GameObject> target = coinsTarget;
    // A coin takes 0.4 seconds to pop up and one more to fly, and is then destroyed. Reparenting
    // keeps its place on screen, so the flight starts where the coin stands and ends at the
    // target's origin; if either object is gone, the chain stops.
    Tweening::DOScale(coin->transform(), {0.7f, 0.7f, 0.7f}, 0.4f).SetEase(Tweening::Ease::OutBack).OnComplete([object, target] {
      if (!object || !target) return;
      object->transform()->SetParent(target->transform(), true);
      Tweening::DOLocalMove(object->transform(), {0.0f, 0.0f, 0.0f}, 1.0f).OnComplete([object] {
        if (object) Engine::Object::Destroy(object.get());
      });
    });
  }
}

}  // namespace Harrowind::TQV
