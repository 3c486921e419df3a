/*
 * Plays the reveal of rewards on three panels, each of which runs the base class's
 * StartEventBundleReward and stops if that left the panel closed. The grid panel fills its slots,
 * pops them in at random and hands the filled sets to its tap button; the tap schedules the
 * reveal, the flights and the final OnClose. A closed chest that lands can take the close
 * callbacks along to a panel of its own. The sticker panel may wait for a picture before Run lays
 * out the contents, while the plain panel goes straight to "open". Delayed steps hold a Ref and
 * test it, since their target may be gone by then.
 */
#include "ui/framework/rewardpanels/RewardPanelVariants.h"

#include <utility>

#include "platform/engine/Debug.h"
#include "platform/engine/Random.h"
#include "platform/system/Format.h"
#include "ui/framework/popups/WaitingSpinner.h"
#include "ui/framework/rewardpanels/GiftBoxHelper.h"

namespace Harrowind::TQV::UI {

namespace {

// Ties a reward to its bundle, because the flights run through one list across all bundles and
// _MoveToAnchor needs both. The shared pointer keeps the bundle alive until the last delayed
// flight has run.
struct Placed {
  RewardObject info;
  std::shared_ptr<Bundle> bundle;
};

// Draws the entries in random order (uniform over those left).
template <typename T>
std::vector<T> Shuffled(std::vector<T> left) {
  std::vector<T> order;
  while (!left.empty()) {
    // The pick indexes `left`, so the range has to leave out its upper bound: with three entries
    // left it may be 0, 1 or 2.
    const auto pick = static_cast<size_t>(Engine::Random::Range(0, static_cast<int32_t>(left.size())));
    order.push_back(std::move(left[pick]));
    left.erase(left.begin() + static_cast<std::ptrdiff_t>(pick));
  }
  return order;
}

// The panel's own bundle container: the first one on or below it that is not inside `box`.
UIBundleContainer* OwnContainer(Engine::GameObject* panel, Engine::GameObject* box) {
  // The search includes inactive objects, so a container that is still hidden is found too.
  for (UIBundleContainer* container : panel->GetComponentsInChildren<UIBundleContainer>(true)) {
    if (box == nullptr || !container->transform()->IsChildOf(box->transform())) return container;
  }
  return nullptr;
}

}  // namespace

// Slots are handed out front to back across all bundles, so `g` is never reset: if the first
// bundle takes three cells, the second starts at index 3.
void UIGridRewardPanelHandler::StartEventBundleReward(const std::vector<std::shared_ptr<Bundle>>& bundles, int32_t stickerTier) {
  UIRewardPanelHandler::StartEventBundleReward(bundles, stickerTier);
  if (isClosed()) return;
  Engine::Debug::Log(System::Format("[RewardDebug] {0} : StartEventBundleReward bundles({1})", gameObject()->name, bundles.size()));
  ShowTitleAndMessage();
  uiBundleContainer = gameObject()->GetComponentInChildren<UIBundleContainer>(false);
  const std::vector<Engine::Ref<BundleItemSlot>>* slots = nullptr;
  if (uiBundleContainer) {
    // Every slot is hidden first and take() shows the ones it gives out, so spare cells stay
    // hidden.
    uiBundleContainer->Toggle(false);
    slots = uiBundleContainer->GetSlotsByIdx(0);
  }
  const size_t slotCount = slots != nullptr ? slots->size() : 0;

  std::vector<BundleSet> sets;
  size_t g = 0;
  for (const auto& bundle : bundles) {
    if (!bundle) continue;
    BundleSet set{bundle, {}};
    // The next slot, or none (logged) once the grid is full.
    auto take = [&]() -> BundleItemSlot* {
      // A reward that gets no slot is not added to the set either, so it neither pops in nor
      // flies; the loop goes on with the rest.
      if (g >= slotCount) {
        Engine::Debug::LogError("[Rewards] out of index :" + bundle->CatalogItemId);
        return nullptr;
      }
      BundleItemSlot* slot = (*slots)[g].get();
      ++g;
      if (slot != nullptr) slot->gameObject()->SetActive(true);
      return slot;
    };
    // A bundle of fewer than two items, or one already opened, shows its contents cell by cell. A
    // closed one with three items takes a single chest cell instead.
    if (bundle->TotalItems() < 2 || bundle->isOpened()) {
      // The conditional yields a copy that lives as long as the loop, so a missing list simply
      // gives no rounds.
      for (const BundleItem& item : bundle->Items ? *bundle->Items : std::vector<BundleItem>{}) {
        if (BundleItemSlot* slot = take()) {
          slot->Refresh(item);
          set.rewardObjects.emplace_back(item.ItemClass, slot->gameObject());
        }
      }
      for (const auto& [code, amount] : bundle->VirtualCurrencies ? *bundle->VirtualCurrencies : std::map<std::string, uint32_t>{}) {
        if (BundleItemSlot* slot = take()) {
          slot->Refresh(code, amount);
          set.rewardObjects.emplace_back(code, slot->gameObject());
        }
      }
    } else if (BundleItemSlot* slot = take()) {
      slot->Refresh(bundle.get());
      // The "chestbox" key is what OnShowBundleAnimation and OnArrived later test to recognise a
      // chest.
      set.rewardObjects.emplace_back("chestbox", slot->gameObject());
    }
    Engine::Debug::Log(System::Format("[RewardDebug] {0} : slot {1}", g, bundle->CatalogItemId));
    sets.push_back(std::move(set));
  }

  if (buttonWaitUntilTap) {
    Engine::Debug::Log("[RewardDebug] buttonWaitUntilTap on");
    // The listener owns a copy of the sets, which keeps the bundles alive until the tap, long
    // after this method has returned.
    buttonWaitUntilTap->onClick.AddListener([self = Engine::Ref<UIGridRewardPanelHandler>(this), sets] {
      if (self) self->OnShowBundleAnimation(sets);
    });
    buttonWaitUntilTap->SetInteractable(false);
    WaitTime(delayTap, [button = buttonWaitUntilTap] {
      if (button) button->SetInteractable(true);
    });
  }
  Engine::Debug::Log("[RewardDebug] execute | initial");
  ExecuteInvoke("initial");
  for (const BundleSet& set : sets) {
    AddClosingNodes(set.rewardObjects);
    AddRewardObjects(set.rewardObjects);
  }

  // Start times add up: with gaps of 0.1 and 0.2, three cells open at 0, 0.1 and 0.3. Each is
  // scaled to nothing right away so that it does not show before its turn.
  float t = 0.0f;
  std::vector<RewardObject> order = Shuffled(rewardObjects);
  for (size_t i = 0; i < order.size(); ++i) {
    Engine::Ref<Engine::GameObject> view = order[i].second;
    if (!view) continue;
    view->transform()->SetLocalScale(Engine::Vector3::zero());
    WaitTime(t, [view] {
      if (!view) return;
      if (auto* nodes = view->GetComponent<ActionNodeContainer>()) nodes->ExecuteInvoke("open");
    });
    if (i + 1 < order.size()) {
      t += Engine::Random::Range(0.1f, 0.2f);
      Engine::Debug::Log(System::Format("[RewardDebug] {0} added delay | {1}", order.size() - i - 1, t));
    }
  }
}

// Schedules everything up front on one running clock `s` and returns at once: first the pops in
// random order, then the flights in SortItem order, then the close.
void UIGridRewardPanelHandler::OnShowBundleAnimation(const std::vector<BundleSet>& bundlesets) {
  Engine::Debug::Log("[RewardDebug] execute | closing");
  ExecuteInvoke("closing");
  if (uiBundleContainer && uiBundleContainer->isActiveAndEnabled()) {
    if (auto* nodes = uiBundleContainer->gameObject()->GetComponent<ActionNodeContainer>()) nodes->ExecuteInvoke("closing");
  }
  const float m = _animationSpeedMultiplier;
  std::vector<Placed> placed;
  for (const BundleSet& set : bundlesets) {
    for (const RewardObject& info : set.rewardObjects) placed.push_back({info, set.bundle});
  }
  float s = 0.0f;
  // Shuffled works on a copy, so `placed` keeps its bundle and slot order for the stable sort
  // below, which preserves it among entries of equal rank.
  const std::vector<Placed> reveal = Shuffled(placed);
  for (size_t i = 0; i < reveal.size(); ++i) {
    Engine::Ref<Engine::GameObject> view = reveal[i].info.second;
    const Engine::Ref<UIGridRewardPanelHandler> self(this);
    WaitTime(s, [self, view, m] {
      if (self && view) self->_ShowItem(view.get(), 1.3f, m * 0.2f);
    });
    if (i + 1 < reveal.size()) s += _SleepItem();
  }
  s += Engine::Random::Range(_StepPauseMin(), _StepPauseMax());
  std::stable_sort(placed.begin(), placed.end(),
                   [](const Placed& a, const Placed& b) { return SortItem(a.info) < SortItem(b.info); });
  for (size_t i = 0; i < placed.size(); ++i) {
    const Placed& entry = placed[i];
    // The chest's pause comes before its own flight, on top of the gap left by the entry ahead of
    // it.
    if (entry.info.first == "chestbox" && !entry.bundle->isOpened()) s += _SleepChest();
    const Engine::Ref<UIGridRewardPanelHandler> self(this);
    WaitTime(s, [self, entry] {
      if (self) self->_MoveToAnchor(entry.bundle, entry.info);
    });
    if (i + 1 == placed.size()) break;
    // The gap depends on the entry that has just left, not on the next one.
    if (BundleItemHelper::IsCurrencyTypeItem(entry.info.first)) {
      s += _SleepCurrency();
    } else if (entry.info.first == "Sticker") {
      s += _SleepSticket();
    } else {
      s += _SleepItem();
    }
  }
  // No gap follows the last entry, so delayClose counts from the start of its flight: a flight at
  // 2.5 with a delay of 1 closes at 3.5.
  WaitTime(s + delayClose, [self = Engine::Ref<UIGridRewardPanelHandler>(this)] {
    if (self) self->OnClose();
  });
}

void UIGridRewardPanelHandler::OnArrived(std::shared_ptr<Bundle> bundle, const RewardObject& info) {
  UIRewardPanelHandler::OnArrived(bundle, info);
  if (info.first != "chestbox" || !bundle || bundle->isOpened() || !OpenChest) return;
  // The chest's own panel takes over the caller's close.
  auto args = std::make_shared<ArgBundle>();
  args->PutBool("tapButton", arg->GetBool("tapButton", false));
  if (arg->ContainsKey("EventType")) args->PutObject("EventType", arg->GetObject("EventType"));
  args->PutString("Title", arg->GetString("Title", ""));
  if (auto close = arg->GetListner("OnClose")) {
    for (const auto& callback : close.callbacks()) args->AddListner("OnClose", callback);
    // The moved listeners read this panel's arguments, which go with the panel before the chest's
    // panel closes: the chest's arguments keep them until then.
    args->AddListner("OnClose", [kept = arg](const ArgBundle&) {});
  }
  // Taken off here so that this panel's own close does not also reach the listeners now handed to
  // the chest.
  arg->Remove("OnClose");
  std::vector<std::function<void()>> moved = std::move(_onClose);
  // A moved-from vector has no guaranteed content, so it is cleared explicitly. If a second closed
  // chest lands later, it finds no callbacks left and the first chest's panel alone runs them.
  _onClose.clear();
  OpenChest(*bundle, args, [moved] {
    for (const auto& callback : moved) {
      if (callback) callback();
    }
  });
}

// Even the base start waits for the "initial" node, so the panel may be gone by the time the
// lambda runs.
void UIStickerRewardPanelHandler::StartEventBundleReward(std::shared_ptr<Bundle> bundle, int32_t stickerTier) {
  const Engine::Ref<UIStickerRewardPanelHandler> self(this);
  const bool ran = ExecuteThen("initial", [self, bundle, stickerTier] {
    if (!self) return;
    std::shared_ptr<CollectibleViewModel::ItemView> sticker;
    self->arg->GetObject("ObjSticker").TryGet(sticker);
    // The qualified name calls the base version directly; a virtual call would come back to this
    // override and start "initial" again.
    self->UIRewardPanelHandler::StartEventBundleReward(bundle, stickerTier);
    if (self->isClosed()) return;
    Engine::Debug::Log("[Rewards] StartEventBundleReward");
    // Waits only if the sticker has a usable key but no picture yet; otherwise Run follows at
    // once.
    if (sticker && sticker->asset && sticker->asset->RuntimeKeyIsValid() && sticker->GetAsset() == nullptr) {
      Engine::Debug::Log("[Rewards] Show Spiner");
      std::shared_ptr<Engine::AssetReferenceSprite> asset = sticker->asset;
      if (!asset->IsValid()) asset->LoadAssetAsync();
      // An invalid handle also ends the wait, so the spinner does not hang on a load that was
      // dropped.
      WaitingSpinner::Show([asset] { return !asset->IsValid() || asset->IsDone(); },
                           [self, sticker, bundle, stickerTier] {
                             if (self) self->Run(sticker, bundle, stickerTier);
                           });
      return;
    }
    self->Run(sticker, bundle, stickerTier);
  });
  if (!ran) Engine::Debug::LogError("[Rewards] sticker reward panel has no \"initial\" node");
}

void UIStickerRewardPanelHandler::Run(std::shared_ptr<const CollectibleViewModel::ItemView> sticker,
                                      std::shared_ptr<Bundle> bundle, int32_t stickerTier) {
  Engine::Debug::Log("[Rewards] Run");
  IGiftBox* giftBox = PrepareRewardItemAnimation(bundle, nullptr);
  Engine::GameObject* box = giftBox != nullptr ? giftBox->boxObject() : nullptr;
  UIBundleContainer* own = OwnContainer(gameObject(), box);
  // Emptied before InitializeStickerBundle receives the list, so that entries left by preparing
  // the box do not mix with the sticker's contents.
  if (giftBox != nullptr) rewardObjects.clear();
  if (own != nullptr && bundle) {
    uiBundleContainer =
        GiftBoxHelper::InitializeStickerBundle(own->gameObject(), *bundle, iconSprites, sticker.get(), stickerTier, rewardObjects);
  }
  if (giftBox != nullptr && own != nullptr) {
    // The box gives the opening, the panel's own container the contents.
    if (auto* boxContainer = box->GetComponentInChildren<UIBundleContainer>(true)) {
      // Becomes a sibling of the box's container, so hiding that one below does not hide this one.
      // Keeping the world placement rewrites the local scale, hence the reset to one.
      own->transform()->SetParent(boxContainer->transform()->parent(), true);
      own->transform()->SetPosition(boxContainer->transform()->position());
      own->transform()->SetLocalScale(Engine::Vector3::one());
      boxContainer->gameObject()->SetActive(false);
    }
  }
  ExecuteInvoke("open");
}

// The panel may already be closed after the base call, so the box is prepared and "open" run only
// if it is not.
void UICommonRewardPanelHandler::StartEventBundleReward(std::shared_ptr<Bundle> bundle, int32_t stickerTier) {
  UIRewardPanelHandler::StartEventBundleReward(bundle, stickerTier);
  if (isClosed()) return;
  PrepareRewardItemAnimation(bundle, nullptr);
  ExecuteInvoke("open");
}

}  // namespace Harrowind::TQV::UI
