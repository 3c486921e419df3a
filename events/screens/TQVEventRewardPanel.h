#pragma once
// The full-screen panel on which a live event hands out a reward bundle: the reward panel's flow
// (tap, gift box, flight to the header, close) with a dimmed background while it is up, an
// optional copy of the caller's reward object in its "target" spot, and its own layouts of the
// bundle's items and currencies when no gift box is used (layout k for k + 1 entries).
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/Cloneable.h"
#include "platform/engine/Ref.h"
#include "ui/framework/rewardpanels/UIRewardPanelHandler.h"

namespace Harrowind::TQV::EventSystem {

class TQVEventRewardPanel : public Engine::Cloneable<TQVEventRewardPanel, UI::UIRewardPanelHandler> {
 public:
  Engine::Ref<Engine::GameObject> dimmScreenHolder;
  // Each carries a GiftCombo with one cell per entry, in child order.
  std::vector<Engine::Ref<Engine::GameObject>> purchaseContainer;

  void OnTapButton() override;
  void InitRewardPanel(std::shared_ptr<ArgBundle> args) override;
  void StartEventBundleReward(std::shared_ptr<Bundle> bundle, int32_t stickerTier) override;
  void OnShowBundleAnimation(std::shared_ptr<Bundle> bundle, IGiftBox* giftBox) override;
  // The climb events' reward.
  void StartLevelCompleteReward(std::shared_ptr<Bundle> bundle);

  // Whole thousands "3k", whole hundreds "1.2k", else "1,250" (999 stays "999").
  static std::string CurrencyText(uint32_t amount);
  // The layout for that many entries: the last one when there are more, the first for none.
  Engine::GameObject* LayoutFor(int32_t entries) const;
  Engine::GameObject* targetClone() const { return clone_.get(); }

  void RemapReferences(const Engine::CloneMap& map) override;

 private:
  Engine::Ref<Engine::GameObject> clone_;
};

}  // namespace Harrowind::TQV::EventSystem
