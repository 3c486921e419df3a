#pragma once
// Celebrates a completed sticker collection and hands out one tier's reward: the book's cover,
// fireworks, the tier's bundle on a reward panel and, once the player has collected it, the claim
// of the reward with the avatar the collection unlocks; then it closes. A claim the backend
// refuses leaves the reward claimable and offers the popup's close instead.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "models/collectibles/CollectibleListViewModel.h"
#include "platform/engine/Cloneable.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Routine.h"
#include "platform/engine/anim/Animator.h"
#include "platform/engine/particles/ParticleSystem.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/Text.h"
#include "ui/framework/popups/UIBasePopup.h"
#include "ui/framework/rewardpanels/UIRewardPanelHandler.h"

namespace Harrowind::TQV {

class CollectionCompletedPopup : public Engine::Cloneable<CollectionCompletedPopup, UISystem::UIBasePopup> {
 public:
  static constexpr float AvatarUnlockDelay = 2.7f;
  static constexpr float CloseAfterClaim = 0.3f;
  // How long the open lock is left in view before the popup may close.
  static constexpr float UnlockSeenSeconds = 1.2f;

  Engine::Ref<Engine::Animator> baseAnimator;
  Engine::Ref<Engine::Animator> backgroundAnimator;
  std::vector<Engine::Ref<Engine::ParticleSystem>> fireWorks;
  Engine::Ref<Engine::Text> playerCoinsText;
  Engine::Ref<Engine::Text> rewardCoinsText;
  Engine::Ref<Engine::GameObject> bookContainer;
  std::shared_ptr<CollectibleListViewModel> CollectiblesData;
  Engine::Ref<UI::UIRewardPanelHandler> rewardPanelHandler;
  // The template the reward panel is made from when the popup has none yet.
  std::string rewardPanelPrefab;
  int32_t startCoins = 0;
  int32_t endCoins = 0;
  int32_t startStars = 0;
  int32_t endStars = 0;
  Engine::Ref<Engine::Button> CollectButton;
  Engine::Ref<Engine::Image> avatarIcon;
  Engine::Ref<Engine::GameObject> avatarObject;
  Engine::Ref<Engine::Animator> avatarLockAnimator;
  Engine::Ref<Engine::GameObject> coinsTarget;
  // Shown when the claim fails, with the close it offers.
  Engine::Ref<Engine::GameObject> claimFailedPanel;
  Engine::Ref<Engine::Button> claimFailedCloseButton;
  std::string collectionId;
  std::optional<std::string> avatarRewardId;

  void OnShow() override;
  void CloseButtonListner(Engine::Button* button, bool add) override;

  static std::optional<std::string> CheckAvatarReward(const std::string& collectionId);
  void SendRequest();
  void CloseAnimation();
  void DestroyPanel();
  Engine::Routine ShowAvatarUnlockAnimation(float delay);
  void PlayAvatarUnlockAnimation();
  void OnCoinsRewarded();
  void ToggleCloseButton(bool enabled);
  void StartCreateCoins();
  void CreateCoins() {}

  // Whether a reward is being presented (false: the popup closes at once).
  bool IsPresenting() const { return presenting_; }
  bool IsClosed() const { return closed_; }

  std::function<void()> MethodByName(const std::string& name) override;

 private:
  void InitializePopup();
  Engine::Routine EnablePanel();
  Engine::Routine PlayFireworks();
  Engine::Routine CloseAfter(float seconds);
  void OnClaimFailed();
  // Runs "OnClose" and closes, once.
  void Close();

  bool presenting_ = false;
  bool closed_ = false;
  bool closing_ = false;
  // The avatar's unlock was started by the collect and has not yet been seen.
  bool unlockPending_ = false;
};

}  // namespace Harrowind::TQV
