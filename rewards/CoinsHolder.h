#pragma once
// The reward fly-in layer: a full-screen overlay with anchors where the screens show the coins,
// stars and lives counters, the sticker books, the avatar, the level button and the leaderboard.
// Granted icons pop up in the middle and fly along curves into the anchor of their kind; a coin
// fly-in steps the shown coins up (or down) at each landing coin. The layer changes no balance
// and removes itself when it is done. Each presentation runs on a layer of its own.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Routine.h"
#include "platform/engine/anim/Animator.h"
#include "session/hub/AudioData.h"
#include "session/hub/IRewardFlyIn.h"
#include "session/player/Bundle.h"

namespace Harrowind::TQV {

class CoinsHolder : public Engine::MonoBehaviour, public IRewardFlyIn {
 public:
  Engine::Ref<Engine::GameObject> coinsCollector;
  Engine::Ref<Engine::GameObject> starsCollector;
  Engine::Ref<Engine::GameObject> livesCollector;
  Engine::Ref<Engine::GameObject> booksCollector;
  Engine::Ref<Engine::GameObject> avatarCollector;
  Engine::Ref<Engine::GameObject> levelButton;
  Engine::Ref<Engine::GameObject> leaderboardIcon;
  Engine::Ref<Engine::GameObject> purchaseHolder;
  Engine::Ref<Engine::GameObject> RewardHolder;
  Engine::Ref<Engine::GameObject> buttonClaim;
  Engine::Ref<Engine::Animator> popupBackground;
  Engine::Ref<Engine::GameObject> fizzlitLaugh;
  std::vector<Engine::Ref<Engine::GameObject>> purchaseContainer;
  bool onCoinsEndDestroy = true;
  bool showCoinsCount = false;
  int32_t coinEarned = 0;
  int32_t itemCount = 0;
  float timeDelayDestroy = 2.0f;
  int32_t CoinAnimation_count = 1;
  int32_t oldBalance = 1;

  void PlayAnimation(const std::string& id, Completion onComplete, int32_t count, int32_t CoinsEarned, bool showEarned,
                     bool destroy, std::shared_ptr<const Engine::Sprite> sprite) override;
  void PlayAnimation(const std::string& id, Engine::GameObject* item, Completion onComplete) override;
  // A bought or granted bundle: its items pop up in a slot layout and fly into the level button
  // (an unlimited-lives item into the lives), its coins and lives fly in. The completion runs once,
  // after the last of them. A scale of 0 counts as 1.
  void ShowBundleAnimation(const Bundle& bundle, Completion onComplete, float scale,
                           std::shared_ptr<const Engine::Sprite> sticker);
  // The bundle the catalogue grants for the item id, presented as above. An id the catalogue
  // does not know shows nothing, logs one line and still answers the caller.
  void PurchasedConfirmed(const std::string& itemId, Completion onComplete, float scale,
                          std::shared_ptr<const Engine::Sprite> sticker) override;
  // One gift slot flies into its counter ("CO" the coins, "Heart" the lives, anything else the
  // level button); "Blast" flies nothing and only finishes the popup's result.
  void CollectGiftItem(Engine::GameObject* item, const std::string& id, const std::string& popup);
  // For "DailyBonus": the kept daily-bonus reply reaches the player data, and the collection is
  // announced. Any other popup: nothing.
  static void UpdateResposeResult(const std::string& popup);
  // A new layer from the UI manager; none without the template.
  static CoinsHolder* Spawn();
  // The gift backdrop closes: the layer's fade group fades out over 1 s, then `done` runs.
  void FadeBackdrop(std::function<void()> done);
  // As FadeBackdrop, then the layer goes `destroyAfter` seconds later.
  void CloseBackdrop(float destroyAfter);
  // A gift box's claim: each slot flies into its counter on a layer of its own, then the layer
  // the box sits in (if it sits in one) closes.
  static void ClaimSlots(const std::vector<Engine::Ref<Engine::GameObject>>& slots, Engine::Transform* box,
                         const std::string& popup);
  // A slot's label: the item's count, or the clock and the duration of a timed item.
  static void SetPurchaseIconValue(Engine::GameObject* slot, const BundleItem& item);

  std::unique_ptr<Engine::Component> Clone() const override { return std::make_unique<CoinsHolder>(*this); }
  void RemapReferences(const Engine::CloneMap& map) override;

 protected:
  // A layer that goes before its icons have landed (a scene change) still answers its callers.
  void OnDestroy() override;

 private:
  // The caller's completion, called once whichever way the fly-in ends.
  struct Pending {
    Completion call;
    bool done = false;
  };
  using PendingRef = std::shared_ptr<Pending>;

  Engine::GameObject* Target(const std::string& id) const;
  Engine::Routine CoinShow(std::vector<Engine::Ref<Engine::GameObject>> coins, PendingRef pending);
  void CoinsMove(std::vector<Engine::Ref<Engine::GameObject>> coins, PendingRef pending);
  Engine::Routine WaitAllLanded(PendingRef pending);
  // Carries the icon into the target along a curve; `next` (a coin's) runs soon after it leaves.
  void StartFlight(Engine::Ref<Engine::GameObject> icon, Engine::Ref<Engine::GameObject> target, float delay,
                   std::string kind, std::function<void()> next, PendingRef pending);
  Engine::Routine PlayMovingAnimation(Engine::Ref<Engine::GameObject> icon, Engine::Ref<Engine::GameObject> target,
                                      float delay, std::string kind, std::function<void()> next, PendingRef pending);
  void Pop(Engine::Ref<Engine::GameObject> icon, Engine::Ref<Engine::GameObject> target, PendingRef pending);
  void Finish(const PendingRef& pending);
  Engine::Routine ShowItems(std::vector<Engine::Ref<Engine::GameObject>> slots, float scale, PendingRef pending);
  Engine::Routine ReceiveItems(std::vector<Engine::Ref<Engine::GameObject>> slots, PendingRef pending);
  static void PlaySound(EAudioClips kind);

  std::vector<PendingRef> pending_;
};

}  // namespace Harrowind::TQV
