#pragma once
// The three reward panels: the grid that shows several bundles at once and pops its slots in one
// by one (a closed chest flies to its place and opens as a reward of its own), the sticker panel
// that waits for the sticker's picture, and the plain single-bundle panel.
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "models/collectibles/CollectibleViewModel.h"
#include "platform/engine/Cloneable.h"
#include "ui/framework/rewardpanels/UIRewardPanelHandler.h"

namespace Harrowind::TQV::UI {

class UIGridRewardPanelHandler : public Engine::Cloneable<UIGridRewardPanelHandler, UIRewardPanelHandler> {
 public:
  class BundleSet {
   public:
    std::shared_ptr<Bundle> bundle;
    std::vector<RewardObject> rewardObjects;
  };

  // How a closed chest opens as a reward of its own (the live events register it): the chest's
  // bundle, the arguments for its panel and the close callbacks that move to it. Without one a
  // chest only flies.
  using ChestOpener = std::function<void(Bundle& chest, std::shared_ptr<ArgBundle> args, std::function<void()> onClose)>;
  inline static ChestOpener OpenChest;

  void StartEventBundleReward(const std::vector<std::shared_ptr<Bundle>>& bundles, int32_t stickerTier) override;
  using UIRewardPanelHandler::StartEventBundleReward;
  void OnShowBundleAnimation(const std::vector<BundleSet>& bundlesets);
  using UIRewardPanelHandler::OnShowBundleAnimation;
  void OnArrived(std::shared_ptr<Bundle> bundle, const RewardObject& info) override;

};

class UIStickerRewardPanelHandler : public Engine::Cloneable<UIStickerRewardPanelHandler, UIRewardPanelHandler> {
 public:
  void StartEventBundleReward(std::shared_ptr<Bundle> bundle, int32_t stickerTier) override;
  using UIRewardPanelHandler::StartEventBundleReward;
  void Run(std::shared_ptr<const CollectibleViewModel::ItemView> sticker, std::shared_ptr<Bundle> bundle, int32_t stickerTier);

};

class UICommonRewardPanelHandler : public Engine::Cloneable<UICommonRewardPanelHandler, UIRewardPanelHandler> {
 public:
  void StartEventBundleReward(std::shared_ptr<Bundle> bundle, int32_t stickerTier) override;
  using UIRewardPanelHandler::StartEventBundleReward;

};

}  // namespace Harrowind::TQV::UI
