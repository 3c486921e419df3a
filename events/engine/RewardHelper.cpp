/*
 * Claims event rewards through the account service and drives the panels that present them. The
 * Start methods wrap a catalog bundle, fill an ArgBundle with display options and the reward key,
 * and pass both to the common start; the batch method sets up its grid panel itself. From then on
 * the panel and the replies meet in named listeners on the arg: OnInitial sends the claim,
 * OnRequest refreshes the inventory, OnComplete records that the work is finished and OnClose ends
 * the presentation. The valDone flag on the arg decides which of the last two runs the caller's
 * close. Listeners must be in place before the panel receives the arg.
 */
#include "events/engine/RewardHelper.h"

#include "records/collectibles/CollectibleMessages.h"
#include "models/collectibles/CollectibleListViewModel.h"
#include "foundation/core/Timer.h"
#include "platform/engine/Debug.h"
#include "platform/rx/MessageBroker.h"
#include "platform/system/Exceptions.h"
#include "platform/system/Format.h"
#include "platform/system/RecordJson.h"
#include "session/account/AccountService.h"
#include "session/hub/GameData.h"
#include "session/player/PlayerData.h"
#include "session/ports/StickerBooksPort.h"
#include "tuning/titledata/TuningData.h"
#include "ui/framework/popups/PopupTemplates.h"
#include "ui/framework/popups/WaitingSpinner.h"
#include "ui/framework/rewardpanels/RewardPanelVariants.h"
#include "ui/framework/rewardpanels/UIRewardPanelHandler.h"
#include "ui/legacy/UIManager.h"

namespace Harrowind::TQV {

namespace {

using Models = ::TQV::PlayFabService::Api::Models::ClaimEventRewardRequest;

// The owner is an identity tag, compared when the lookup is cleared and never dereferenced here.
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
  // A key without a listener is skipped, so a step can be signalled whether or not this kind of
  // reward handles it.
  if (const auto listener = arg->GetListner(key)) listener(*arg);
}

// The chests of live grids, so that a chest the grid opens is found as the wrapped copy it is.
std::vector<std::weak_ptr<BundleWrapped>>& GridChests() {
  // Weak references, so this list does not keep a chest alive; the grid's OnInitial listener does
  // that while its arg lives.
  static std::vector<std::weak_ptr<BundleWrapped>> chests;
  return chests;
}

void OpenGridChest(Bundle& chest, std::shared_ptr<ArgBundle> args, std::function<void()> onClose) {
  auto& chests = GridChests();
  // Dead entries are dropped at each opening, which keeps the static list from growing with every
  // grid shown.
  std::erase_if(chests, [](const auto& chestRef) { return chestRef.expired(); });
  for (const auto& chestRef : chests) {
    // The panel hands over a plain Bundle, so the wrapped copy is recognised by address. A copy of
    // the chest would not match.
    if (const auto wrapped = chestRef.lock(); wrapped.get() == &chest) {
      wrapped->Open(std::move(args), std::move(onClose), nullptr);
      return;
    }
  }
  Engine::Debug::LogError("[Rewards] a chest no grid knows : " + chest.CatalogItemId);
  // An unknown chest still closes, so the flow waiting on it goes on.
  if (onClose) onClose();
}

// Null both without a hub and before the hub has player data. The pointer is borrowed and is meant
// for immediate use.
PlayerData* Player() {
  GameData* hub = GameData::Instance();
  return hub != nullptr ? hub->GetPlayerData().get() : nullptr;
}

// Common part of the seasonal rewards, which differ in log line, reward key and gift box label. A
// null row or an unknown bundle ends it quietly: no panel opens and none of the callbacks runs.
void StartSeasonalReward(const std::string& logLine, const SeasonalReward::Data* row, bool forceAvatar, const std::string& rewardKey,
                         const std::string& giftBox, RewardHelper::Received onReceived, std::function<void()> onClose,
                         std::function<void()> onFailed) {
  if (row == nullptr) return;
  const std::string id = row->RewardId.value_or("");
  Engine::Debug::Log(System::Format(logLine, id, row->idx));
  const auto bundle = BundleWrapped::Create(RewardHelper::GetBundleByItemId(id), row->weights, -1);
  if (!bundle) return;
  const std::string avatar = row->AvatarId.value_or("");
  const PlayerData* player = Player();
  // Without player data the avatar counts as not unlocked and is added to the presentation.
  const bool unlocked =
      player != nullptr && std::find(player->AvatarsUnlocked.begin(), player->AvatarsUnlocked.end(), avatar) != player->AvatarsUnlocked.end();
  if (forceAvatar || !unlocked) bundle->AddAvatar(avatar);
  auto arg = std::make_shared<ArgBundle>();
  arg->PutString("Title", UISystem::PopupTemplates::Localized("id_string_55", "Congratultions"));
  arg->PutBool("tapButton", true);
  arg->PutBool("isForceUseGiftBox", true);
  arg->PutString("LabelGiftBox", giftBox);
  // Read back by the sticker OnInitial step as the index of the sticker grant; the claim uses the
  // index passed to the common start, here the same number.
  arg->PutInt("RewardIdx", row->idx);
  arg->PutString("EventType", rewardKey);
  RewardHelper::_startEventBundleRewardCommon(UIManager::SpawnStickerReward(false), arg, row->idx, bundle, std::move(onReceived),
                                              std::move(onClose), std::move(onFailed));
}

// The close step ("OnClose", the panel closing) and the completion step ("OnComplete", the
// refresh arrived): the caller's close runs once, after both, whichever comes last.
void AddCloseSteps(const std::shared_ptr<ArgBundle>& arg, std::function<void()> onClose) {
  const std::weak_ptr<ArgBundle> weak = arg;
  // Both listeners share this one function, because either may turn out to be the last.
  auto close = std::make_shared<std::function<void()>>(std::move(onClose));
  arg->AddListner("OnClose", [weak, close](const ArgBundle&) {
    const auto a = weak.lock();
    if (!a) return;
    // The panel closed before the replies came. Removing OnClose tells the completion step that
    // nobody else will finish, so it runs the close itself. A missing valDone counts as done.
    if (!a->GetBool("valDone", true)) {
      a->Remove("OnClose");
      Engine::Debug::Log("[Reward] Wait for the all");
      // The condition holds the arg strongly, so the flag can still be read after the panel has
      // let go of it.
      UI::WaitingSpinner::Show([a] { return a->GetBool("valDone", true); }, nullptr);
      return;
    }
    if (*close) (*close)();
  });
  arg->AddListner("OnComplete", [weak, close](const ArgBundle&) {
    const auto a = weak.lock();
    // A second completion stops here, so the close cannot run again through this path.
    if (!a || a->GetBool("valDone", false)) return;
    Engine::Debug::Log("[Reward] Complete All");
    // Set before looking for OnClose, so that a close arriving later finds the work done and
    // finishes at once.
    a->PutBool("valDone", true, true);
    if (a->GetListner("OnClose")) return;  // the panel is still up: its close finishes
    if (*close) (*close)();
  });
}

}  // namespace

void RewardHelper::SetBundleLookup(const void* owner, BundleLookup lookup) { CurrentLookup() = {owner, std::move(lookup)}; }

void RewardHelper::ClearBundleLookup(const void* owner) {
  // A provider that goes away after another has registered must not remove its successor's lookup,
  // hence the owner check.
  if (CurrentLookup().owner == owner) CurrentLookup() = {};
}

// Null when no lookup is set; otherwise whatever the lookup returns. Callers here pass the result
// on to BundleWrapped::Create and test what that gives back.
const Bundle* RewardHelper::GetBundleByItemId(const std::string& itemId) {
  const auto& find = CurrentLookup().find;
  return find ? find(itemId) : nullptr;
}

void RewardHelper::ClaimEventRewards(const std::string& rewardKey, int32_t index, Received onReceived, InventoryAction onInventory,
                                     std::function<void()> onFailed) {
  // A single index travels as a list of one: 4 is sent as {4}.
  ClaimEventRewards(rewardKey, std::vector<int32_t>{index}, std::move(onReceived), std::move(onInventory), std::move(onFailed));
}

// Sends one request for all indices, so they succeed or fail together. On success onInventory, if
// given, runs with a fresh inventory before onReceived; without a hub it is skipped and onReceived
// follows directly. On failure just onFailed runs.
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
        // Copied out of the response, since the inventory reply below arrives after this handler
        // has returned.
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

// Takes over the avatar list from the reply before calling onReceived, so the receiver already
// sees the new avatars in the player data.
void RewardHelper::OnClaimEventRewardResult(const std::optional<ClaimResult>& result, const Received& onReceived) {
  if (result && result->UserData) {
    const auto& values = result->UserData->Value;
    if (const auto it = values.find(PlayerData::DataKey_AvatarsUnlocked); it != values.end()) {
      // Parsed into a local first: text that does not read leaves the player's list as it was, and
      // the claim still counts as received.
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

// Wires one bundle to one panel and sends the claim when the panel reports OnInitial. True means
// the panel was started, not that the claim succeeded. On false nothing was started and none of
// the callbacks runs, so the caller has to carry on by itself.
bool RewardHelper::_startEventBundleRewardCommon(UI::UIRewardPanelHandler* panel, std::shared_ptr<ArgBundle> arg, int32_t index,
                                                 std::shared_ptr<BundleWrapped> bundle, Received onReceived,
                                                 std::function<void()> onClose, std::function<void()> onFailed) {
  if (!bundle || !arg) return false;
  if (panel == nullptr) {
    Engine::Debug::LogError("[Rewards] no event reward panel");
    return false;
  }
  try {
    // Comes before any listener is added, so an arg that refuses the key is rejected without being
    // half wired.
    arg->PutBool("valDone", false);
  } catch (const System::ArgumentException& e) {
    Engine::Debug::LogError(std::string("[Rewards] the reward does not start: ") + e.what());
    return false;
  }
  // Listeners live in the bundle, so they hold it weakly; whatever waits on a reply holds it.
  const std::weak_ptr<ArgBundle> weak = arg;
  // Replies can arrive after the panel is gone, so later uses go through this reference and test
  // it first.
  const Engine::Ref<UI::UIRewardPanelHandler> panelRef(panel);
  // The caller's close; after a sticker reward the sticker books hear the presentation ended.
  AddCloseSteps(arg, [onClose = std::move(onClose), sticker = bundle->IsStickerReward()] {
    if (onClose) onClose();
    if (sticker) {
      // Waits a frame, so the message goes out after the caller's close has returned.
      Utilities::Timer::DoNextFrame([] { Rx::MessageBroker::Default().Publish(CollectibleRewardPresentationComplete{}); });
    }
  });
  arg->AddListner("OnRequest", [weak](const ArgBundle&) {
    const auto a = weak.lock();
    if (!a) return;
    Engine::Debug::Log("[Reward] OnRequest");
    // The lambda holds the arg strongly until the inventory arrives; with a weak one the
    // completion could be lost along with the panel.
    RefreshInventory([a] { Call(a, "OnComplete"); });
  });
  if (bundle->IsStickerReward()) {
    // Shown once both the sticker grant and the claim have answered, in either order.
    auto shown = std::make_shared<bool>(false);
    arg->AddListner("OnConfirm", [weak, bundle, onReceived, panelRef, shown](const ArgBundle&) {
      const auto a = weak.lock();
      // Whichever reply comes first finds the other's key missing and returns. If the claim
      // answers first, ObjBundle is there without ObjSticker; the grant then adds ObjSticker and
      // its own OnConfirm opens the box.
      if (!a || *shown || !a->ContainsKey("ObjSticker") || !a->ContainsKey("ObjBundle")) return;
      *shown = true;
      std::optional<ClaimResult> result;
      a->GetObject("ObjResult").TryGet(result);
      if (onReceived) onReceived(result);
      // onReceived has just run and may have closed the panel, so its state is checked afterwards.
      if (panelRef && !panelRef->isClosed()) panelRef->StartEventBundleReward(bundle, a->GetInt("StickerTier", 0));
    });
    arg->AddListner("OnReceive", [weak](const ArgBundle&) {
      if (const auto a = weak.lock()) Call(a, "OnConfirm");
    });
    arg->AddListner("OnInitial", [weak, index, bundle, onFailed, panelRef](const ArgBundle&) {
      const auto a = weak.lock();
      if (!a) return;
      // The grant uses RewardIdx, or 0 when the arg has none, while the claim uses index. The
      // empty inventory action further down still counts as one, so the inventory is fetched
      // before the claim's answer is passed on.
      ClaimStickerReward(
          a->GetString("EventType", ""), a->GetInt("RewardIdx", 0), index, bundle->CatalogItemId,
          [a](const Bundle* store, const std::optional<ClaimResult>& result) {
            // OnConfirm tests for the keys, not their values, so a claim whose bundle is no longer
            // found still counts as answered.
            a->PutObject("ObjResult", result, true);
            a->PutObject("ObjBundle", store, true);
            // Confirmed before the refresh is requested, so the presentation need not wait for
            // that second round trip.
            Call(a, "OnConfirm");
            Call(a, "OnRequest");
          },
          [a, onFailed](const GrantResult* grant) {
            const auto views = Ports::StickerBooks().Books();
            if (grant && grant->Collectibles && views) {
              for (const auto& item : grant->Collectibles->Items) {
                // The first granted item that has a view is the one shown; the loop ends there.
                if (auto view = views->GetItemView(item.collectionId, item.id)) {
                  a->PutObject("ObjSticker", view, true);
                  a->PutInt("StickerTier", item.tier, true);
                  Call(a, "OnConfirm");
                  return;
                }
              }
            }
            if (onFailed) onFailed();
            // A placeholder under the same key: it lets OnConfirm go ahead and show the bundle
            // without a sticker. The onFailed before it reports the missing sticker, not the
            // claim, which runs on separately.
            a->PutBool("ObjSticker", false, true);
            Call(a, "OnConfirm");
          },
          [](const PlayFab::ClientModels::GetUserInventoryResult&) {},
          [a, panelRef] {
            // A refused claim granted nothing: the panel goes rather than wait for it.
            Call(a, "OnComplete");
            // OnComplete has already set valDone, so this close goes straight to the caller
            // instead of putting up the spinner.
            if (panelRef) panelRef->OnClose();
          });
    });
    // Last, because the panel works through the listeners added above.
    panel->InitRewardPanel(arg);
    return true;
  }
  arg->AddListner("OnTap", [](const ArgBundle&) {});
  // Claim and presentation run side by side: the box starts at the end of this listener without
  // waiting for the reply. Only the close waits, through valDone.
  arg->AddListner("OnInitial", [weak, index, bundle, onReceived, onFailed, panelRef](const ArgBundle&) {
    const auto a = weak.lock();
    if (!a) return;
    const std::string key = a->GetString("EventType", "");
    // A box whose row the grid's batch claimed, or no table to claim from: present only.
    if (bundle->claimed || key.empty()) {
      // Nothing is pending in this case, so the reward is marked done before it is shown and can
      // close without waiting.
      Call(a, "OnComplete");
    } else {
      ClaimEventRewards(
          key, index,
          [a, onReceived](const std::optional<ClaimResult>& result) {
            // The refresh is requested before the caller hears of the claim, so onReceived cannot
            // assume an updated inventory.
            Call(a, "OnRequest");
            if (onReceived) onReceived(result);
          },
          nullptr,
          [a, onFailed, panelRef] {
            // Nothing was granted: the panel goes without its items and the caller goes on.
            if (onFailed) onFailed();
            // If the panel already closed, this runs the caller's close; if it is still up, the
            // OnClose below does. The close therefore follows onFailed in both cases.
            Call(a, "OnComplete");
            if (panelRef) panelRef->OnClose();
          });
    }
    // A claim that fails immediately may have closed the panel above, hence the second look at its
    // state.
    if (panelRef && !panelRef->isClosed()) panelRef->StartEventBundleReward(bundle, a->GetInt("StickerTier", 0));
  });
  // The batch that claimed this box has its currencies in the balance already: the panel counts
  // them up from the balance before them, as it does for a claim of its own.
  if (bundle->claimed && bundle->VirtualCurrencies)
    for (const auto& [code, amount] : *bundle->VirtualCurrencies)
      if (const auto it = panel->currencyValue.find(code); it != panel->currencyValue.end()) it->second -= static_cast<int32_t>(amount);
  // Follows the currency correction, so the panel starts from the lowered balance: with 500 held
  // and 100 of it from this box, it begins at 400.
  panel->InitRewardPanel(arg);
  return true;
}

void RewardHelper::StartEventBundleReward(std::shared_ptr<ArgBundle> arg, std::shared_ptr<Bundle> bundle, std::function<void()> onClose,
                                          Received onReceived) {
  const auto wrapped = std::dynamic_pointer_cast<BundleWrapped>(bundle);
  // Accepts just bundles that were wrapped beforehand. A plain or null bundle is ignored, with
  // neither callback run.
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
  // The node is invoked before the panel gets its arg. A null panel is passed on, since the common
  // start logs and refuses it.
  if (panel != nullptr) panel->ExecuteInvoke("TreasureHunt");
  auto arg = std::make_shared<ArgBundle>();
  arg->PutString("Title", UISystem::PopupTemplates::Localized("id_string_55", "Congratultions"));
  arg->PutBool("tapButton", true);
  arg->PutBool("isForceUseGiftBox", true);
  arg->PutString("LabelGiftBox", std::string("TreasureChestBox"));
  arg->PutString("EventType", std::string(Models::RewardKey_TreasureHunt));
  _startEventBundleRewardCommon(panel, arg, index, bundle, std::move(onReceived), std::move(onClose));
}

// The result lets the caller go on by itself when the bundle or the panel is missing, as onClose
// will not run then.
bool RewardHelper::StartEventEndGameLoopReward(const std::string& bundleId, int32_t index, std::function<void()> onClose) {
  Engine::Debug::Log("[Rewards] StartEventEndGameLoopReward : " + bundleId);
  const auto bundle = BundleWrapped::Create(GetBundleByItemId(bundleId), std::nullopt, -1);
  if (!bundle) return false;
  auto arg = std::make_shared<ArgBundle>();
  arg->PutBool("tapButton", true);
  arg->PutBool("isForceUseGiftBox", true);
  arg->PutString("EventType", std::string(Models::RewardKey_EndGameLoop));
  return _startEventBundleRewardCommon(UIManager::SpawnEventRewardPanel(false), arg, index, bundle, nullptr, std::move(onClose));
}

// Also claims: a non-empty rewardKey reaches the OnInitial step, which sends the claim for index.
// With an empty key the bundle is just presented.
void RewardHelper::ShowEventBundleReward(const std::string& rewardKey, int32_t index, const std::string& bundleId,
                                         std::function<void()> onClose, const std::string& title, const std::string& actionNode) {
  Engine::Debug::Log(System::Format("[Rewards] ShowEventBundleReward : {0},{1},{2}", rewardKey, index, bundleId));
  const auto bundle = BundleWrapped::Create(GetBundleByItemId(bundleId), std::nullopt, index);
  if (!bundle) return;
  UI::UIRewardPanelHandler* panel = UIManager::SpawnEventRewardPanel(false);
  // An optional panel variation; an empty name leaves the panel as it was spawned.
  if (panel != nullptr && !actionNode.empty()) panel->ExecuteInvoke(actionNode);
  auto arg = std::make_shared<ArgBundle>();
  arg->PutBool("tapButton", true, true);
  arg->PutBool("isForceUseGiftBox", true);
  if (!title.empty()) arg->PutString("Title", title);
  arg->PutString("EventType", rewardKey);
  _startEventBundleRewardCommon(panel, arg, index, bundle, nullptr, std::move(onClose));
}

// Sends two independent requests, the sticker grant and the claim, whose answers may come in
// either order. Each has its own callback, and onFailed belongs to the claim alone.
void RewardHelper::ClaimStickerReward(const std::string& rewardKey, int32_t stickerIndex, int32_t index, const std::string& bundleId,
                                      StickerClaimAction onClaimed, GrantAction onGranted, InventoryAction onInventory,
                                      std::function<void()> onFailed) {
  Engine::Debug::Log("[Rewards] ClaimStickerReward : " + rewardKey + ", " + (onInventory ? "(Requeted Inventory)" : ""));
  ::TQV::PlayFabService::Api::Models::EventRewardCollectible grant;
  grant.rewardKey = rewardKey;
  grant.rewardIndex = stickerIndex;
  PlayerData* player = Player();
  if (player != nullptr && player->CollectibleProgress) {
    player->CollectibleProgress->CollectItem(grant, [onGranted = std::move(onGranted)](const GrantResult* result) {
      if (onGranted) onGranted(result);
    });
  } else if (onGranted) {
    // Without collectible progress the grant answers null at once, before the claim below is sent,
    // so onGranted must cope with running inside this call.
    onGranted(nullptr);
  }
  ClaimEventRewards(
      rewardKey, index,
      [onClaimed = std::move(onClaimed), bundleId](const std::optional<ClaimResult>& result) {
        // Looked up again when the reply arrives, so no bundle pointer has to stay valid while the
        // claim is under way.
        if (onClaimed) onClaimed(GetBundleByItemId(bundleId), result);
      },
      std::move(onInventory), std::move(onFailed));
}

// Sticker box of the trophy room table. It returns without running a callback when the bundle is
// unknown; the weights go into the wrapped bundle.
void RewardHelper::StartEventStickerReward(const std::string& bundleId, int32_t index, std::vector<int32_t> weights, Received onReceived,
                                           std::function<void()> onClose, std::function<void()> onFailed) {
  Engine::Debug::Log("[Rewards] StartEventStickerReward : " + bundleId);
  const auto bundle = BundleWrapped::Create(GetBundleByItemId(bundleId), std::move(weights), -1);
  if (!bundle) return;
  auto arg = std::make_shared<ArgBundle>();
  arg->PutString("Title", UISystem::PopupTemplates::Localized("id_string_55", "Congratultions"));
  arg->PutBool("tapButton", true);
  arg->PutString("LabelGiftBox", std::string("ChestBox"));
  arg->PutString("EventType", std::string(Models::RewardKey_TrophyRoom));
  _startEventBundleRewardCommon(UIManager::SpawnStickerReward(false), arg, index, bundle, std::move(onReceived), std::move(onClose),
                                std::move(onFailed));
}

void RewardHelper::StartEventHalloweenReward(const SeasonalReward::Data* row, bool forceAvatar, Received onReceived,
                                             std::function<void()> onClose, std::function<void()> onFailed) {
  StartSeasonalReward("[Rewards] StartEventHalloweenReward : {0},{1}", row, forceAvatar, Models::RewardKey_Halloween,
                      "Jack-O'Lantern ChestBox", std::move(onReceived), std::move(onClose), std::move(onFailed));
}

// Shares its box label with the Halloween reward but claims from the decoration table, so the two
// must keep separate reward keys.
void RewardHelper::StartDecorationEventReward(const SeasonalReward::Data* row, bool forceAvatar, Received onReceived,
                                              std::function<void()> onClose, std::function<void()> onFailed) {
  StartSeasonalReward("[Rewards] StartEventHalloweenReward : {0},{1}", row, forceAvatar, Models::RewardKey_Decoration,
                      "Jack-O'Lantern ChestBox", std::move(onReceived), std::move(onClose), std::move(onFailed));
}

void RewardHelper::StartEventChristmasReward(const SeasonalReward::Data* row, bool forceAvatar, Received onReceived,
                                             std::function<void()> onClose, std::function<void()> onFailed) {
  StartSeasonalReward("[TRACE] StartEventChristmasReward : {0},{1}", row, forceAvatar, Models::RewardKey_Christmas,
                      "Nutcracker ChestBox", std::move(onReceived), std::move(onClose), std::move(onFailed));
}

// Presents a single objective row. The row's place in the table goes into the wrapped bundle,
// while the claim is sent for index, so the caller must pass the index to be claimed.
bool RewardHelper::StartEventRailToMoonReward(Engine::Ref<Engine::GameObject> target, const CollectObjectivesReward::Data* row,
                                              int32_t index, std::function<void()> onClose) {
  if (row == nullptr) return false;
  Engine::Debug::Log("[Rewards] StartEventRailToMoonReward : " + row->ObjectiveHead());
  const auto table = TuningData::Instance().Get<CollectObjectivesReward>();
  // -1 stands for a missing table.
  const int32_t step = table ? table->GetIndex(row) : -1;
  const auto bundle = BundleWrapped::Create(GetBundleByItemId(row->RewardId.value_or("")), row->weights, step);
  if (!bundle) return false;
  auto arg = std::make_shared<ArgBundle>();
  arg->PutObject("ObjTarget", target);
  arg->PutBool("tapButton", true);
  arg->PutBool("Sticker", row->IsStickerReward());
  arg->PutString("EventType", std::string(Models::RewardKey_CollectObjectives));
  return _startEventBundleRewardCommon(UIManager::SpawnEventRewardPanel(false), arg, index, bundle, nullptr, std::move(onClose));
}

// Opens several rows as chests in one grid. Plain rows are claimed together in one request, and
// sticker rows claim for themselves when their chest is opened. Null rows and rows without a
// bundle are left out, and false is returned when none remain. With three plain rows and one
// sticker row, steps holds three indices and the grid four chests.
bool RewardHelper::StartEventRailToMoonReward(Engine::Ref<Engine::GameObject> target,
                                              const std::vector<const CollectObjectivesReward::Data*>& rows,
                                              std::function<void()> onClose, Received) {
  Engine::Debug::Log("[Rewards] StartEventRailToMoonReward : " + std::to_string(rows.size()));
  const auto table = TuningData::Instance().Get<CollectObjectivesReward>();
  std::vector<std::shared_ptr<BundleWrapped>> wrapped;
  std::vector<int32_t> steps;
  for (const CollectObjectivesReward::Data* row : rows) {
    if (row == nullptr) continue;
    auto bundle = BundleWrapped::Create(GetBundleByItemId(row->RewardId.value_or("")), row->weights, table ? table->GetIndex(row) : -1);
    if (!bundle) {
      Engine::Debug::LogError("[Rewards] no bundle : " + row->RewardId.value_or(""));
      continue;
    }
    // The plain rows go in the batch; their boxes then open without a claim of their own.
    if (!bundle->IsStickerReward()) {
      steps.push_back(bundle->idx());
      // Without this mark the box would send a second claim for the same row when opened.
      bundle->claimed = true;
    }
    wrapped.push_back(std::move(bundle));
  }
  if (wrapped.empty()) return false;
  UI::UIGridRewardPanelHandler* panel = UIManager::SpawnGridRewardPanel(false);
  if (panel == nullptr) {
    Engine::Debug::LogError("[Rewards] no grid reward panel");
    return false;
  }
  // Done after the panel check, so a failed start leaves no chests registered. OpenGridChest finds
  // them here by address.
  for (const auto& bundle : wrapped) GridChests().push_back(bundle);
  UI::UIGridRewardPanelHandler::OpenChest = OpenGridChest;

  const auto total = static_cast<int32_t>(steps.size());
  auto arg = std::make_shared<ArgBundle>();
  arg->PutObject("ObjTarget", target);
  arg->PutBool("tapButton", true);
  arg->PutString("EventType", std::string(Models::RewardKey_CollectObjectives));
  arg->PutString("Title", UISystem::PopupTemplates::Localized("id_dodididu_word_1", "Vadoravididive"));
  arg->PutInt("valTotal", total);
  // With sticker rows alone no batch reply has to be awaited, so a close of the grid goes through
  // at once.
  arg->PutBool("valDone", total == 0);

  const std::weak_ptr<ArgBundle> weak = arg;
  const Engine::Ref<UI::UIGridRewardPanelHandler> panelRef(panel);
  AddCloseSteps(arg, std::move(onClose));
  // Counts a reply; with refreshAlways the inventory is read whatever the count.
  const auto counted = [weak](bool refreshAlways) {
    const auto a = weak.lock();
    if (!a) return;
    // Counts replies on the arg itself, so OnRequest and OnReceive add to the same number.
    const int32_t count = a->GetInt("valCount", 0) + 1;
    a->PutInt("valCount", count, true);
    Engine::Debug::Log(System::Format("[Reward] OnReceive {0} / {1}", count, a->GetInt("valTotal", 0)));
    // With a total of 3, OnReceive refreshes at the third reply. The batch answers once for all
    // its rows, so its count of 1 would never reach 3; OnRequest therefore refreshes regardless.
    if (refreshAlways || count == a->GetInt("valTotal", 0)) RefreshInventory([a] { Call(a, "OnComplete"); });
  };
  arg->AddListner("OnRequest", [counted](const ArgBundle&) { counted(true); });
  arg->AddListner("OnReceive", [counted](const ArgBundle&) { counted(false); });
  arg->AddListner("OnTap", [](const ArgBundle&) {});
  // Holding wrapped in this listener keeps the chests alive for as long as the arg, which the weak
  // list behind OpenGridChest depends on.
  arg->AddListner("OnInitial", [weak, steps, wrapped, panelRef](const ArgBundle&) {
    const auto a = weak.lock();
    if (!a) return;
    ClaimEventRewards(
        a->GetString("EventType", ""), steps, [a](const std::optional<ClaimResult>&) { Call(a, "OnRequest"); }, nullptr,
        [a, panelRef] {
          // Completes first, so the following close of the panel finds valDone set and does not
          // wait for a reply that brings nothing.
          Call(a, "OnComplete");
          if (panelRef) panelRef->OnClose();
        });
    if (panelRef && !panelRef->isClosed()) {
      // Builds a list of base pointers to the same objects, so the addresses still match those
      // registered for opening.
      panelRef->StartEventBundleReward(std::vector<std::shared_ptr<Bundle>>(wrapped.begin(), wrapped.end()), 0);
    }
  });
  panel->InitRewardPanel(arg);
  return true;
}

// Feeds rewarded collectibles from the message broker into the arg. The subscription is tied to
// owner and holds the arg weakly, so it neither outlives the component nor keeps a finished reward
// alive.
void RewardHelper::Register(std::shared_ptr<ArgBundle> arg, Engine::Component* owner, std::shared_ptr<const CollectibleListViewModel> views) {
  if (!arg || owner == nullptr) return;
  Rx::MessageBroker::Default()
      .Receive<CollectibleProgress::CollectiblesRewardedEvent>()
      .Subscribe([weak = std::weak_ptr<ArgBundle>(arg), views](const CollectibleProgress::CollectiblesRewardedEvent& message) {
        Engine::Debug::Log("Received CollectiblesRewardedEvent!!");
        const auto a = weak.lock();
        if (!a) return;
        for (const auto& item : message.Items) {
          // Items without a view are passed over, and with null views that applies to each of
          // them.
          if (auto view = views ? views->GetItemView(item.collectionId, item.id) : nullptr) OnRecived(a, view, item.tier);
        }
        // Closes each message with a call that has no view, so OnReceive fires even when no item
        // could be shown.
        OnRecived(a, nullptr, -1);
      })
      .AddTo(owner);
}

void RewardHelper::OnRecived(const std::shared_ptr<ArgBundle>& arg, std::shared_ptr<CollectibleViewModel::ItemView> view, int32_t tier) {
  if (!arg) return;
  // The first view stays, while the tier below is overwritten on each call.
  if (!arg->ContainsKey("ObjSticker")) arg->PutObject("ObjSticker", view);
  arg->PutInt("StickerTier", tier, true);
  // Leads to OnConfirm for a sticker reward and to the reply count for a grid.
  Call(arg, "OnReceive");
}

}  // namespace Harrowind::TQV
