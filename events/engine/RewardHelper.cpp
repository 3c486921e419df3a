#include "events/engine/RewardHelper.h"

#include "platform/engine/Debug.h"
#include "platform/system/Exceptions.h"
#include "platform/system/Format.h"
#include "platform/system/RecordJson.h"
#include "session/account/AccountService.h"
#include "session/hub/GameData.h"
#include "session/player/PlayerData.h"
#include "ui/framework/popups/PopupTemplates.h"
#include "ui/framework/popups/WaitingSpinner.h"
#include "ui/framework/rewards/UIRewardPanelHandler.h"
#include "ui/legacy/UIManager.h"

namespace Harrowind::TQV {

namespace {

using Models = ::TQV::PlayFabService::Api::Models::ClaimEventRewardRequest;

struct Lookup {
  const void* owner = nullptr;
  RewardHelper::BundleLookup find;
};
Lookup& CurrentLookup() {
  static Lookup lookup;
  return lookup;
}

std::string IndicesText(const std::vector<int32_t>& indices) {
  std::string text = "[";
  for (size_t i = 0; i < indices.size(); ++i) text += (i ? ", " : "") + std::to_string(indices[i]);
  return text + "]";
}

// Refreshes the inventory, then calls back; at once without a session hub.
void RefreshInventory(std::function<void()> then) {
  GameData* hub = GameData::Instance();
  if (hub == nullptr) {
    then();
    return;
  }
  hub->RequestGetUserInventory([then = std::move(then)](const PlayFab::ClientModels::GetUserInventoryResult&) { then(); }, true);
}

void Call(const std::shared_ptr<ArgBundle>& arg, const std::string& key) {
  if (const auto listener = arg->GetListner(key)) listener(*arg);
}

}  // namespace

void RewardHelper::SetBundleLookup(const void* owner, BundleLookup lookup) { CurrentLookup() = {owner, std::move(lookup)}; }

void RewardHelper::ClearBundleLookup(const void* owner) {
  if (CurrentLookup().owner == owner) CurrentLookup() = {};
}

const Bundle* RewardHelper::GetBundleByItemId(const std::string& itemId) {
  const auto& find = CurrentLookup().find;
  return find ? find(itemId) : nullptr;
}

void RewardHelper::ClaimEventRewards(const std::string& rewardKey, int32_t index, Received onReceived, InventoryAction onInventory,
                                     std::function<void()> onFailed) {
  ClaimEventRewards(rewardKey, std::vector<int32_t>{index}, std::move(onReceived), std::move(onInventory), std::move(onFailed));
}

void RewardHelper::ClaimEventRewards(const std::string& rewardKey, const std::vector<int32_t>& indices, Received onReceived,
                                     InventoryAction onInventory, std::function<void()> onFailed) {
  Engine::Debug::Log("[Rewards] ClaimEventRewards : " + rewardKey + ", indices = " + IndicesText(indices) + ", " +
                     (onInventory ? "(Requeted Inventory)" : ""));
  Models request;
  request.RewardKey = rewardKey;
  request.RewardIndices = indices;
  AccountService::Instance().ClaimEventRewards(
      request, [onReceived = std::move(onReceived), onInventory = std::move(onInventory), onFailed = std::move(onFailed),
                rewardKey](const ::TQV::PlayFabService::PlayFabServiceResponse<ClaimResult>& response) {
        Engine::Debug::Log(System::Format("[TRACE] ClaimEventRewards Success : {0}", response.IsSuccess() ? "True" : "False"));
        if (!response.IsSuccess()) {
          Engine::Debug::LogError("[Rewards] ClaimEventRewards failed : " + rewardKey);
          if (onFailed) onFailed();
          return;
        }
        const std::optional<ClaimResult> result = response.Result;
        if (!onInventory) {
          OnClaimEventRewardResult(result, onReceived);
          return;
        }
        GameData* hub = GameData::Instance();
        if (hub == nullptr) {
          OnClaimEventRewardResult(result, onReceived);
          return;
        }
        hub->RequestGetUserInventory(
            [onInventory, onReceived, result](const PlayFab::ClientModels::GetUserInventoryResult& inventory) {
              onInventory(inventory);
              OnClaimEventRewardResult(result, onReceived);
            },
            true);
      });
}

void RewardHelper::OnClaimEventRewardResult(const std::optional<ClaimResult>& result, const Received& onReceived) {
  if (result && result->UserData) {
    const auto& values = result->UserData->Value;
    if (const auto it = values.find(PlayerData::DataKey_AvatarsUnlocked); it != values.end()) {
      std::vector<std::string> avatars;
      if (!System::TryFromJsonText(it->second, avatars)) {
        Engine::Debug::LogWarning("[Rewards] AvatarsUnlocked does not read");
      } else if (GameData* hub = GameData::Instance(); hub && hub->GetPlayerData()) {
        hub->GetPlayerData()->AvatarsUnlocked = std::move(avatars);
      }
    }
  }
  if (onReceived) onReceived(result);
}

bool RewardHelper::_startEventBundleRewardCommon(UI::UIRewardPanelHandler* panel, std::shared_ptr<ArgBundle> arg, int32_t index,
                                                 std::shared_ptr<BundleWrapped> bundle, Received onReceived,
                                                 std::function<void()> onClose, std::function<void()> onFailed) {
  if (!bundle || !arg) return false;
  if (panel == nullptr) {
    Engine::Debug::LogError("[Rewards] no event reward panel");
    return false;
  }
  try {
    arg->PutBool("valDone", false);
  } catch (const System::ArgumentException& e) {
    Engine::Debug::LogError(std::string("[Rewards] the reward does not start: ") + e.what());
    return false;
  }
  // Listeners live in the bundle, so they hold it weakly; whatever waits on a reply holds it.
  const std::weak_ptr<ArgBundle> weak = arg;
  const Engine::Ref<UI::UIRewardPanelHandler> panelRef(panel);
  auto close = std::make_shared<std::function<void()>>(std::move(onClose));
  arg->AddListner("OnClose", [weak, close](const ArgBundle&) {
    const auto a = weak.lock();
    if (!a) return;
    if (!a->GetBool("valDone", true)) {
      a->Remove("OnClose");
      Engine::Debug::Log("[Reward] Wait for the all");
      UI::WaitingSpinner::Show([a] { return a->GetBool("valDone", true); }, nullptr);
      return;
    }
    if (*close) (*close)();
  });
  arg->AddListner("OnComplete", [weak, close](const ArgBundle&) {
    const auto a = weak.lock();
    if (!a || a->GetBool("valDone", false)) return;
    Engine::Debug::Log("[Reward] Complete All");
    a->PutBool("valDone", true, true);
    if (a->GetListner("OnClose")) return;  // the panel is still up: its close finishes
    if (*close) (*close)();
  });
  arg->AddListner("OnRequest", [weak](const ArgBundle&) {
    const auto a = weak.lock();
    if (!a) return;
    Engine::Debug::Log("[Reward] OnRequest");
    RefreshInventory([a] { Call(a, "OnComplete"); });
  });
  arg->AddListner("OnTap", [](const ArgBundle&) {});
  arg->AddListner("OnInitial", [weak, index, bundle, onReceived, onFailed, panelRef](const ArgBundle&) {
    const auto a = weak.lock();
    if (!a) return;
    const std::string key = a->GetString("EventType", "");
    // A box whose row the grid's batch claimed, or no table to claim from: present only.
    if (bundle->claimed || key.empty()) {
      Call(a, "OnComplete");
    } else {
      ClaimEventRewards(
          key, index,
          [a, onReceived](const std::optional<ClaimResult>& result) {
            Call(a, "OnRequest");
            if (onReceived) onReceived(result);
          },
          nullptr,
          [a, onFailed, panelRef] {
            // Nothing was granted: the panel goes without its items and the caller goes on.
            if (onFailed) onFailed();
            Call(a, "OnComplete");
            if (panelRef) panelRef->OnClose();
          });
    }
    if (panelRef && !panelRef->isClosed()) panelRef->StartEventBundleReward(bundle, a->GetInt("StickerTier", 0));
  });
  panel->InitRewardPanel(arg);
  return true;
}

void RewardHelper::StartEventBundleReward(std::shared_ptr<ArgBundle> arg, std::shared_ptr<Bundle> bundle, std::function<void()> onClose,
                                          Received onReceived) {
  const auto wrapped = std::dynamic_pointer_cast<BundleWrapped>(bundle);
  if (!wrapped) return;
  Engine::Debug::Log("[Rewards] StartEventBundleReward : " + wrapped->CatalogItemId);
  _startEventBundleRewardCommon(UIManager::SpawnEventRewardPanel(false), std::move(arg), wrapped->idx(), wrapped, std::move(onReceived),
                                std::move(onClose));
}

void RewardHelper::StartEventTreasureHuntReward(const std::string& bundleId, int32_t index, std::function<void()> onClose,
                                                Received onReceived) {
  Engine::Debug::Log("[Rewards] StartEventTreasureHuntReward : " + bundleId);
  const auto bundle = BundleWrapped::Create(GetBundleByItemId(bundleId), std::nullopt, -1);
  if (!bundle) return;
  UI::UIRewardPanelHandler* panel = UIManager::SpawnEventRewardPanel(false);
  if (panel != nullptr) panel->ExecuteInvoke("TreasureHunt");
  auto arg = std::make_shared<ArgBundle>();
  arg->PutString("Title", UISystem::PopupTemplates::Localized("id_string_55", "Congratultions"));
  arg->PutBool("tapButton", true);
  arg->PutBool("isForceUseGiftBox", true);
  arg->PutString("LabelGiftBox", std::string("TreasureChestBox"));
  arg->PutString("EventType", std::string(Models::RewardKey_TreasureHunt));
  _startEventBundleRewardCommon(panel, arg, index, bundle, std::move(onReceived), std::move(onClose));
}

void RewardHelper::StartEventEndGameLoopReward(const std::string& bundleId, int32_t index, std::function<void()> onClose) {
  Engine::Debug::Log("[Rewards] StartEventEndGameLoopReward : " + bundleId);
  const auto bundle = BundleWrapped::Create(GetBundleByItemId(bundleId), std::nullopt, -1);
  if (!bundle) return;
  auto arg = std::make_shared<ArgBundle>();
  arg->PutBool("tapButton", true);
  arg->PutBool("isForceUseGiftBox", true);
  arg->PutString("EventType", std::string(Models::RewardKey_EndGameLoop));
  _startEventBundleRewardCommon(UIManager::SpawnEventRewardPanel(false), arg, index, bundle, nullptr, std::move(onClose));
}

void RewardHelper::ShowEventBundleReward(const std::string& rewardKey, int32_t index, const std::string& bundleId,
                                         std::function<void()> onClose, const std::string& title, const std::string& actionNode) {
  Engine::Debug::Log(System::Format("[Rewards] ShowEventBundleReward : {0},{1},{2}", rewardKey, index, bundleId));
  const auto bundle = BundleWrapped::Create(GetBundleByItemId(bundleId), std::nullopt, index);
  if (!bundle) return;
  UI::UIRewardPanelHandler* panel = UIManager::SpawnEventRewardPanel(false);
  if (panel != nullptr && !actionNode.empty()) panel->ExecuteInvoke(actionNode);
  auto arg = std::make_shared<ArgBundle>();
  arg->PutBool("tapButton", true, true);
  arg->PutBool("isForceUseGiftBox", true);
  if (!title.empty()) arg->PutString("Title", title);
  arg->PutString("EventType", rewardKey);
  _startEventBundleRewardCommon(panel, arg, index, bundle, nullptr, std::move(onClose));
}

}  // namespace Harrowind::TQV
