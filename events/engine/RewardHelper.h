#pragma once
// How every live event pays a reward: it claims the row of a reward table by table name and
// position from the account (which grants the row's bundle), refreshes the inventory and presents
// the bundle on the event reward panel. The caller's close action runs once, after both the panel
// has closed and the refresh has arrived, whichever comes last. The client adds nothing to the
// inventory itself; from a claim reply it takes only the unlocked avatars.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "models/collectibles/CollectibleListViewModel.h"
#include "events/engine/BundleWrapped.h"
#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"
#include "platform/playfab/ClientModels.h"
#include "session/account/FunctionModels.h"
#include "session/hub/ArgBundle.h"
#include "tuning/tables/CollectObjectivesReward.h"
#include "tuning/tables/EventRewardTables.h"

namespace Harrowind::TQV::UI {
class UIRewardPanelHandler;
}

namespace Harrowind::TQV {

class RewardHelper {
 public:
  using ClaimResult = ::TQV::PlayFabService::Api::Models::ClaimEventRewardResult;
  using Received = BundleWrapped::Received;
  using InventoryAction = std::function<void(const PlayFab::ClientModels::GetUserInventoryResult&)>;
  using BundleLookup = std::function<const Bundle*(const std::string& itemId)>;

  // The store, above the events, answers bundle look-ups by catalogue id while it lives.
  static void SetBundleLookup(const void* owner, BundleLookup lookup);
  static void ClearBundleLookup(const void* owner);
  static const Bundle* GetBundleByItemId(const std::string& itemId);

  static void ClaimEventRewards(const std::string& rewardKey, int32_t index, Received onReceived,
                                InventoryAction onInventory = nullptr, std::function<void()> onFailed = nullptr);
  // A failed reply calls neither action, only onFailed.
  static void ClaimEventRewards(const std::string& rewardKey, const std::vector<int32_t>& indices, Received onReceived,
                                InventoryAction onInventory = nullptr, std::function<void()> onFailed = nullptr);
  // Takes "AvatarsUnlocked" of the reply's user data, then calls the action.
  static void OnClaimEventRewardResult(const std::optional<ClaimResult>& result, const Received& onReceived);

  using GrantResult = ::TQV::PlayFabService::Api::Models::GrantCollectibleRewardResult;
  using StickerClaimAction = std::function<void(const Bundle* bundle, const std::optional<ClaimResult>& result)>;
  using GrantAction = std::function<void(const GrantResult* grant)>;
  // Asks for the sticker of the row at stickerIndex and claims the row at index together; the
  // claim refreshes the inventory (onInventory) before onClaimed gets the store bundle of
  // bundleId. A refused claim calls only onFailed.
  static void ClaimStickerReward(const std::string& rewardKey, int32_t stickerIndex, int32_t index, const std::string& bundleId,
                                 StickerClaimAction onClaimed, GrantAction onGranted, InventoryAction onInventory,
                                 std::function<void()> onFailed = nullptr);

  // Sticker rewards on the sticker panel; onFailed runs when the grant yields no sticker.
  static void StartEventStickerReward(const std::string& bundleId, int32_t index, std::vector<int32_t> weights, Received onReceived,
                                      std::function<void()> onClose, std::function<void()> onFailed);
  static void StartEventHalloweenReward(const SeasonalReward::Data* row, bool forceAvatar, Received onReceived,
                                        std::function<void()> onClose, std::function<void()> onFailed);
  static void StartDecorationEventReward(const SeasonalReward::Data* row, bool forceAvatar, Received onReceived,
                                         std::function<void()> onClose, std::function<void()> onFailed);
  static void StartEventChristmasReward(const SeasonalReward::Data* row, bool forceAvatar, Received onReceived,
                                        std::function<void()> onClose, std::function<void()> onFailed);

  // One collect-objective step on the event panel, the widget's reward object copied into it.
  // Both forms answer whether a panel started: without one the close callback never runs.
  static bool StartEventRailToMoonReward(Engine::Ref<Engine::GameObject> target, const CollectObjectivesReward::Data* row,
                                         int32_t index, std::function<void()> onClose);
  // Several steps on the grid panel: the plain rows are claimed in one batch, so a gift box among
  // them opens without a claim of its own; each sticker row is claimed when its box opens.
  static bool StartEventRailToMoonReward(Engine::Ref<Engine::GameObject> target,
                                         const std::vector<const CollectObjectivesReward::Data*>& rows,
                                         std::function<void()> onClose, Received onReceived = nullptr);

  // Passes the stickers of each collectibles-rewarded message to OnRecived while owner lives.
  static void Register(std::shared_ptr<ArgBundle> arg, Engine::Component* owner, std::shared_ptr<const CollectibleListViewModel> views);
  static void OnRecived(const std::shared_ptr<ArgBundle>& arg, std::shared_ptr<CollectibleViewModel::ItemView> view, int32_t tier);

  // An event panel for a wrapped bundle, claimed under the bundle's idx with the caller's
  // "EventType"; a plain bundle starts nothing.
  static void StartEventBundleReward(std::shared_ptr<ArgBundle> arg, std::shared_ptr<Bundle> bundle,
                                     std::function<void()> onClose, Received onReceived);
  static void StartEventTreasureHuntReward(const std::string& bundleId, int32_t index, std::function<void()> onClose,
                                           Received onReceived);
  // False (and no close) when the bundle or the panel is missing.
  static bool StartEventEndGameLoopReward(const std::string& bundleId, int32_t index, std::function<void()> onClose);
  // An empty key claims nothing and completes at once.
  static void ShowEventBundleReward(const std::string& rewardKey, int32_t index, const std::string& bundleId,
                                    std::function<void()> onClose, const std::string& title = {},
                                    const std::string& actionNode = {});

  // The plain presentation on a panel; false when it does not start (no panel, no bundle, a
  // bundle that already holds a value the sequence puts).
  static bool _startEventBundleRewardCommon(UI::UIRewardPanelHandler* panel, std::shared_ptr<ArgBundle> arg, int32_t index,
                                            std::shared_ptr<BundleWrapped> bundle, Received onReceived,
                                            std::function<void()> onClose, std::function<void()> onFailed = nullptr);
};

}  // namespace Harrowind::TQV
