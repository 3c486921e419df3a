#pragma once
// The full-screen panel that shows what a reward gives and then flies each icon to its counter:
// coins, lives and stars to their collectors, the rest to the level button or the episode widget.
// Coins fly first; until the first icon lands the panel holds the header's shown coins at the
// count from before the reward. When the last icon has left, the panel runs its close callbacks
// and goes. It grants nothing: the caller has claimed the reward.
//
//   panel->InitRewardPanel(args);                 // "tapButton", "Title", "OnClose" ...
//   panel->StartEventBundleReward(bundle, 0);     // a variant's start
//
// Steps scheduled on the shared timer reach the panel and its views through handles and do
// nothing once they are gone (a scene change).
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "foundation/core/PrefabGroup.h"
#include "platform/engine/Cloneable.h"
#include "platform/engine/Ref.h"
#include "platform/engine/ui/Button.h"
#include "session/hub/ArgBundle.h"
#include "session/player/Bundle.h"
#include "ui/framework/actions/ActionNodeContainer.h"
#include "ui/framework/rewardpanels/RewardObjects.h"
#include "ui/framework/rewardpanels/RewardSlots.h"
#include "ui/framework/rewardpanels/SpriteHelper.h"

namespace Harrowind::TQV::UI {

class UIRewardPanelHandler : public Engine::Cloneable<UIRewardPanelHandler, ActionNodeContainer> {
 public:
  static constexpr const char* ConstForceNotUseGiftBox = "isForceNotUseGiftBox";
  static constexpr const char* ConstForceUseGiftBox = "isForceUseGiftBox";

  float _animationSpeedMultiplier = 0.5f;
  std::shared_ptr<const PrefabGroup> prefabGroup;
  int32_t sortOrder = 100;
  Engine::Ref<ActionNodeContainer> collectorNodes;
  Engine::Ref<Engine::Button> buttonWaitUntilTap;
  float delayTap = 1.0f;
  float delayClose = 1.5f;
  SpriteContainers iconSprites;
  std::shared_ptr<ArgBundle> arg = std::make_shared<ArgBundle>();
  std::vector<std::function<void()>> _onClose;
  Engine::Ref<UIBundleContainer> uiBundleContainer;
  std::vector<RewardObject> rewardObjects;
  std::map<std::string, int32_t> currencyValue;
  bool IsInitialized = false;
  bool revertDisplayCoins = false;

  float _TimeImpact() const { return _animationSpeedMultiplier * 0.2f; }
  float _SleepItem() const { return _animationSpeedMultiplier * 0.2f; }
  float _SleepCurrency() const { return _animationSpeedMultiplier * 0.4f; }
  float _SleepChest() const { return _animationSpeedMultiplier; }
  float _SleepSticket() const { return _animationSpeedMultiplier * 0.9f; }
  float _StepPauseMin() const { return _animationSpeedMultiplier; }
  float _StepPauseMax() const { return _animationSpeedMultiplier * 1.1f; }

  virtual void OnTapButton();
  virtual void InitRewardPanel(std::shared_ptr<ArgBundle> args);
  // Raise System::InvalidOperationException("IsInitialized is false") before InitRewardPanel. A
  // start without a bundle is logged and closes the panel at once.
  virtual void StartEventBundleReward(const std::vector<std::shared_ptr<Bundle>>& bundles, int32_t stickerTier);
  virtual void StartEventBundleReward(std::shared_ptr<Bundle> bundle, int32_t stickerTier);
  virtual void OnArrived(std::shared_ptr<Bundle> bundle, const RewardObject& info);
  // Fills the views (in a gift box when one is used) and arms the tap; answers the box.
  virtual IGiftBox* PrepareRewardItemAnimation(std::shared_ptr<Bundle> bundle,
                                                         std::function<void(const ArgBundle&)> onComplete);
  virtual void OnShowBundleAnimation(std::shared_ptr<Bundle> bundle, IGiftBox* giftBox);

  void AssignTo(std::shared_ptr<ArgBundle> args);
  void AddRewardObject(RewardObject info) { rewardObjects.push_back(std::move(info)); }
  void AddRewardObjects(const std::vector<RewardObject>& infos) {
    rewardObjects.insert(rewardObjects.end(), infos.begin(), infos.end());
  }
  // Calls back after `time` seconds on a routine of the panel (it ends with the panel).
  void WaitTime(float time, std::function<void()> callback);
  static int32_t SortItem(const RewardObject& info);
  // Runs the close callbacks, the "OnClose" listener and the "closing" node, then goes. Once.
  void OnClose();
  void _ShowItemsAnimation(std::shared_ptr<Bundle> bundle, const std::vector<RewardObject>& objects);

  // The flight order: a stable sort by rank.
  static std::vector<RewardObject> SortedForFlight(std::vector<RewardObject> objects);
  bool isClosed() const { return closed_; }

  void RemapReferences(const Engine::CloneMap& map) override;

 protected:
  void Awake() override;
  void Start() override;

  void _ShowItem(Engine::GameObject* view, float scale, float time);
  void _MoveToAnchor(std::shared_ptr<Bundle> bundle, RewardObject info);
  // Title into the banner and message into the message label, each hidden when empty.
  void ShowTitleAndMessage();
  // Every view gets a "closing" node (the "closing audio" template when it has none).
  void AddClosingNodes(const std::vector<RewardObject>& objects);
  // `step` after `seconds` on the shared timer, only while the panel is there.
  void Schedule(float seconds, std::function<void(UIRewardPanelHandler&)> step);
  // The tap button pops in (when the caller asked for it).
  void PopInTapButton();
  void StartCoinHold(const Bundle& bundle);
  // The base start's checks; false (after closing) when there is nothing to show.
  bool CheckStart(bool hasBundle);

 private:
  Engine::Routine MonitorDisplayCoins();

  bool closed_ = false;
};

}  // namespace Harrowind::TQV::UI
