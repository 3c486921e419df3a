/*
 * Runs a reward panel from opening to destruction. InitRewardPanel has to come first;
 * StartEventBundleReward then holds the coin display and shows the tap button, and
 * PrepareRewardItemAnimation fills an optional gift box and hooks up the tap. The tap plays the
 * rewards in rewardObjects through timed steps that pop each view, fly it to its collector and
 * update currencyValue on arrival. OnClose ends the sequence once and destroys the panel. Delayed
 * callbacks hold Engine::Ref handles and test them, because the panel or a view may be gone by the
 * time they run.
 */
#include "ui/framework/rewardpanels/UIRewardPanelHandler.h"

#include <algorithm>
#include <cmath>

#include "foundation/core/Timer.h"
#include "foundation/view/CameraManager.h"
#include "foundation/view/CanvasHandler.h"
#include "platform/engine/Debug.h"
#include "platform/engine/Object.h"
#include "platform/engine/Random.h"
#include "platform/engine/Time.h"
#include "platform/engine/particles/ParticleSystem.h"
#include "platform/engine/ui/Canvas.h"
#include "platform/system/Exceptions.h"
#include "platform/system/Format.h"
#include "platform/tween/Shortcuts.h"
#include "session/hub/GameData.h"
#include "ui/framework/rewardpanels/GiftBoxHelper.h"
#include "ui/framework/rewardpanels/UIAnimationHelper.h"
#include "ui/framework/widgets/SmallWidgets.h"

namespace Harrowind::TQV::UI {

namespace {

// Looked up again at each use instead of being stored, since the hub or its player data may be
// absent; callers check for null.
PlayerData* Player() {
  GameData* hub = GameData::Instance();
  return hub != nullptr ? hub->GetPlayerData().get() : nullptr;
}

// The local shared pointer ends on return, so the result is valid just as long as the args keep
// the sticker object alive.
const CollectibleViewModel::ItemView* StickerOf(const ArgBundle& args) {
  const System::Object value = args.GetObject("ObjSticker");
  std::shared_ptr<CollectibleViewModel::ItemView> sticker;
  if (value.TryGet(sticker)) return sticker.get();
  return nullptr;
}

std::string BundleId(const Bundle* bundle) { return bundle != nullptr ? bundle->CatalogItemId : std::string(); }

}  // namespace

void UIRewardPanelHandler::RemapReferences(const Engine::CloneMap& map) {
  ActionNodeContainer::RemapReferences(map);
  map.Remap(collectorNodes, buttonWaitUntilTap, uiBundleContainer);
}

// Records the currency totals as the panel opens. These are the values the coin display is held at
// and the starting points for the amounts added on arrival.
void UIRewardPanelHandler::Awake() {
  if (PlayerData* player = Player()) {
    currencyValue["CO"] = player->TotalCoins();
    currencyValue["HE"] = player->Lives();
    currencyValue["ST"] = player->GetCurrencyValue(PlayerData::CURRENCY_ST);
  }
  if (!collectorNodes) collectorNodes = gameObject()->GetComponentInChildren<ActionNodeContainer>(true);
  if (buttonWaitUntilTap) {
    // Visibility and input are separate: PopInTapButton shows the button, while the opened box or
    // a timer makes it react, so an early tap does nothing.
    buttonWaitUntilTap->SetInteractable(false);
    buttonWaitUntilTap->gameObject()->SetActive(false);
    buttonWaitUntilTap->onClick.AddListener([self = Engine::Ref<UIRewardPanelHandler>(this)] {
      if (self) self->OnTapButton();
    });
  }
  transform()->SetAsLastSibling();
}

void UIRewardPanelHandler::Start() {
  auto* canvas = gameObject()->GetComponent<Engine::Canvas>();
  if (auto* handler = gameObject()->GetComponent<Harrowind::module::camera::CanvasHandler>()) {
    handler->UpdateMode(Engine::RenderMode::ScreenSpaceCamera, Harrowind::module::camera::CameraManager::Current());
  }
  // Above everything drawn so far, within the drawing orders the game uses.
  if (canvas != nullptr) {
    const int32_t highest = Harrowind::module::camera::CanvasHandler::HighestSortOrder();
    canvas->overrideSorting = true;
    // The panel goes one above the highest order, with sortOrder as a minimum: highest 40 and
    // sortOrder 10 give 41, and a highest of 999 stays at 999.
    canvas->sortingOrder = std::clamp(std::max(highest + 1, sortOrder), 0, 999);
  }
  transform()->SetLocalPosition(Engine::Vector3::zero());
}

void UIRewardPanelHandler::AssignTo(std::shared_ptr<ArgBundle> args) {
  // Null is ignored, so later calls without args keep the bundle already assigned.
  if (args && args != arg) arg = std::move(args);
}

// Later calls can still replace the args, but "OnInitial" runs at most once, and not at all when
// the first call brings no args.
void UIRewardPanelHandler::InitRewardPanel(std::shared_ptr<ArgBundle> args) {
  // Remembered now because args is moved from on the next line; from there on the code reads arg.
  const bool given = args != nullptr;
  if (given) AssignTo(std::move(args));
  if (IsInitialized) return;
  IsInitialized = true;
  if (!given) return;
  if (auto initial = arg->GetListner("OnInitial")) initial(*arg);
}

bool UIRewardPanelHandler::CheckStart(bool hasBundle) {
  if (!IsInitialized) throw System::InvalidOperationException("IsInitialized is false");
  if (hasBundle) return true;
  // Nothing to show: the caller's close still runs, once.
  Engine::Debug::LogError("[Rewards] StartEventBundleReward without a bundle");
  OnClose();
  return false;
}

void UIRewardPanelHandler::StartEventBundleReward(const std::vector<std::shared_ptr<Bundle>>& bundles, int32_t) {
  // Null entries are tolerated as long as one bundle is real.
  const bool any = std::any_of(bundles.begin(), bundles.end(), [](const auto& b) { return b != nullptr; });
  if (!CheckStart(any)) return;
  for (const auto& bundle : bundles) {
    if (bundle) StartCoinHold(*bundle);
  }
  PopInTapButton();
}

void UIRewardPanelHandler::StartEventBundleReward(std::shared_ptr<Bundle> bundle, int32_t) {
  if (!CheckStart(bundle != nullptr)) return;
  StartCoinHold(*bundle);
  PopInTapButton();
}

void UIRewardPanelHandler::StartCoinHold(const Bundle& bundle) {
  // The flag doubles as a guard, so several bundles with coins still start a single monitoring
  // routine.
  if (revertDisplayCoins || !bundle.VirtualCurrencies || !bundle.VirtualCurrencies->contains("CO")) return;
  revertDisplayCoins = true;
  StartRoutine(MonitorDisplayCoins());
}

// Sets the displayed coins back to the recorded total each frame, so coins credited elsewhere do
// not show before their icon lands. It ends once OnArrived or OnClose clears the flag.
Engine::Routine UIRewardPanelHandler::MonitorDisplayCoins() {
  Engine::Debug::Log("[RewardDebug] MonitorDisplayCoins ");
  while (revertDisplayCoins) {
    PlayerData* player = Player();
    if (player != nullptr && player->DisplayCoins() != currencyValue["CO"]) {
      Engine::Debug::Log(System::Format("[RewardDebug] Revert display coins ({0})|{1}", player->DisplayCoins(), currencyValue["CO"]));
      player->SetDisplayCoins(currencyValue["CO"]);
    }
    co_await Engine::Wait::NextFrame();
  }
}

void UIRewardPanelHandler::PopInTapButton() {
  if (!buttonWaitUntilTap || !arg->GetBool("tapButton", false)) return;
  buttonWaitUntilTap->gameObject()->SetActive(true);
  Engine::Transform* button = buttonWaitUntilTap->transform();
  // Starts from zero so that the tween has something to grow; it reaches full size in a quarter of
  // a second.
  button->SetLocalScale(Engine::Vector3::zero());
  Tweening::DOScale(button, 1.0f, 0.25f).SetEase(Tweening::Ease::OutElastic);
}

void UIRewardPanelHandler::ShowTitleAndMessage() {
  const std::string title = arg->GetString("Title", "");
  if (auto* banner = gameObject()->GetComponent<UIBannerTitle>()) {
    // The text is set before the banner is shown, and an empty title hides the banner without
    // touching its old text.
    if (!title.empty()) banner->SetLabel(title);
    banner->Toggle(!title.empty());
  }
  const std::string message = arg->GetString("Message", "");
  if (auto* label = gameObject()->GetComponent<TextMeshGUIHandler>()) {
    if (!message.empty()) label->SetLabel(message);
    label->Toggle(!message.empty());
  }
}

// Sets up everything the tap will play and returns the gift box, or null when the rewards are
// shown without one. It fills rewardObjects only through a box, and OnShowBundleAnimation reads
// that list later.
IGiftBox* UIRewardPanelHandler::PrepareRewardItemAnimation(std::shared_ptr<Bundle> bundle,
                                                           std::function<void(const ArgBundle&)> onComplete) {
  if (onComplete) {
    // Queued for OnClose, which runs these callbacks before the "OnClose" listener of the args.
    _onClose.push_back([self = Engine::Ref<UIRewardPanelHandler>(this), onComplete] {
      if (self) onComplete(*self->arg);
    });
  }
  ShowTitleAndMessage();
  const size_t items = bundle && bundle->Items ? bundle->Items->size() : 0;
  // Two items get a box and one does not, unless a flag overrides this; when both flags are set,
  // the one forcing a box wins.
  const bool useBox = arg->GetBool(ConstForceUseGiftBox, false) || (!arg->GetBool(ConstForceNotUseGiftBox, false) && items > 1);

  IGiftBox* giftBox = nullptr;
  if (useBox && bundle) {
    const std::string label = arg->GetString("LabelGiftBox", "BonusGiftBox");
    Engine::Debug::Log("[RewardDebug] " + label + " GiftBox ");
    ActionBehaviour::BaseNode* target = GetNode("target");
    // The box becomes a sibling of the "target" node when that node has a parent, otherwise a
    // sibling of the panel.
    Engine::Transform* parent = target != nullptr && target->transform()->parent() != nullptr ? target->transform()->parent()
                                                                                               : transform()->parent();
    Engine::GameObject* box = prefabGroup ? prefabGroup->Spawn(label, parent, Utilities::SpawnOption::None) : nullptr;
    giftBox = box != nullptr ? box->GetComponent<IGiftBox>() : nullptr;
    if (giftBox == nullptr) {
      // Shown without a box rather than not at all.
      Engine::Debug::LogError("[Rewards] gift box template '" + label + "' is missing");
      // The spawned object has no IGiftBox, so it is removed rather than left on screen unused.
      if (box != nullptr) Engine::Object::Destroy(box);
    } else {
      box->transform()->SetLocalPosition(Engine::Vector3::zero());
      box->transform()->SetLocalScale(Engine::Vector3::one());
      if (const CollectibleViewModel::ItemView* sticker = StickerOf(*arg)) {
        uiBundleContainer = GiftBoxHelper::InitializeStickerBundle(giftBox, *bundle, iconSprites, sticker, 0, rewardObjects);
      } else {
        uiBundleContainer = GiftBoxHelper::Initialize(giftBox, *bundle, iconSprites, rewardObjects);
      }
      if (Engine::Animator* animator = giftBox->boxAnimator()) animator->SetTrigger("Active");
      // The button starts to react once the box reports it is open; the callback captures the
      // button alone and does not depend on the panel.
      giftBox->GiftOpen([button = buttonWaitUntilTap](IGiftBox*) {
        if (button) button->SetInteractable(true);
      });
    }
  }
  // No box will report back here, so a single timer tick after 1000 ms enables the button instead.
  if (giftBox == nullptr && buttonWaitUntilTap) {
    Engine::Ref<Engine::Button> button = buttonWaitUntilTap;
    Utilities::Timer::SetTimer(1000, [button](int32_t) {
      if (button) button->SetInteractable(true);
    }, 1);
  }
  if (buttonWaitUntilTap) {
    // Keeps a Ref to the object rather than the IGiftBox pointer, which would dangle if the box
    // were destroyed before the tap; the interface is fetched again on the press.
    Engine::Ref<Engine::GameObject> boxObject = giftBox != nullptr ? giftBox->boxObject() : nullptr;
    buttonWaitUntilTap->onClick.AddListener([self = Engine::Ref<UIRewardPanelHandler>(this), bundle, boxObject] {
      if (self) self->OnShowBundleAnimation(bundle, boxObject ? boxObject->GetComponent<IGiftBox>() : nullptr);
    });
  }
  return giftBox;
}

void UIRewardPanelHandler::OnTapButton() {
  Engine::Debug::Log("[RewardDebug] OnTapButton ");
  if (buttonWaitUntilTap) {
    // Switched off at once so that a second tap cannot start the animation again.
    buttonWaitUntilTap->SetInteractable(false);
    buttonWaitUntilTap->gameObject()->SetActive(false);
  }
  if (auto tap = arg->GetListner("OnTap")) tap(*arg);
}

// Gives each view a "closing" node with a sound, reusing its action container if it has one. A
// view that already has the node is skipped, so repeated calls do not stack sounds.
void UIRewardPanelHandler::AddClosingNodes(const std::vector<RewardObject>& objects) {
  for (const auto& [type, view] : objects) {
    if (!view) continue;
    auto* nodes = view->GetComponent<ActionNodeContainer>();
    if (nodes == nullptr) nodes = view->AddComponent<ActionNodeContainer>();
    if (nodes->GetNode("closing") != nullptr || !prefabGroup) continue;
    if (auto* sound = prefabGroup->Spawn<ActionBehaviour::BaseNode>("closing audio", view->transform(), Utilities::SpawnOption::None))
      nodes->AddActionNode("closing", sound);
  }
}

void UIRewardPanelHandler::OnShowBundleAnimation(std::shared_ptr<Bundle> bundle, IGiftBox* giftBox) {
  Engine::Debug::Log("[RewardDebug] " + BundleId(bundle.get()) + " ShowBundleAnimation ");
  if (giftBox != nullptr) {
    if (auto* boxNodes = giftBox->boxObject()->GetComponent<ActionNodeContainer>()) boxNodes->ExecuteInvoke("closing");
  }
  if (uiBundleContainer && uiBundleContainer->isActiveAndEnabled()) {
    if (auto* nodes = uiBundleContainer->gameObject()->GetComponent<ActionNodeContainer>()) nodes->ExecuteInvoke("closing");
  }
  AddClosingNodes(rewardObjects);
  if (rewardObjects.empty()) {
    // With no rewards there are no flights to schedule the close, so it is tied to the end of the
    // "execute" node.
    Engine::Ref<UIRewardPanelHandler> self(this);
    const bool ran = ExecuteThen("execute", [self] {
      if (self) self->OnClose();
    });
    if (!ran) {
      // Nothing would ever close the panel otherwise.
      Engine::Debug::LogError("[Rewards] nothing to show and no \"execute\" node");
      OnClose();
    }
    return;
  }
  // The steps are scheduled from a copy of the list, so later changes to rewardObjects do not
  // affect them.
  _ShowItemsAnimation(bundle, rewardObjects);
  ExecuteInvoke("execute");
}

// Runs a step after a delay, unless the panel has been destroyed or closed by then; closing
// therefore cancels all steps still pending.
void UIRewardPanelHandler::Schedule(float seconds, std::function<void(UIRewardPanelHandler&)> step) {
  Utilities::Timer::WaitTime(seconds, [self = Engine::Ref<UIRewardPanelHandler>(this), step = std::move(step)] {
    if (self && !self->closed_) step(*self);
  });
}

// The sort is stable, so rewards with equal rank, such as two boosters, keep the order in which
// they were added.
std::vector<RewardObject> UIRewardPanelHandler::SortedForFlight(std::vector<RewardObject> objects) {
  std::stable_sort(objects.begin(), objects.end(),
                   [](const RewardObject& a, const RewardObject& b) { return SortItem(a) < SortItem(b); });
  return objects;
}

// Builds the whole timeline up front, with t as the running offset in seconds. For m = 1 and CO, a
// booster and a sticker, the pops start within 0.4 s, CO flies one second after the last pop
// starts, the booster 0.5 s later and the sticker 0.9 s after that.
void UIRewardPanelHandler::_ShowItemsAnimation(std::shared_ptr<Bundle> bundle, const std::vector<RewardObject>& objects) {
  const float m = _animationSpeedMultiplier;
  float t = 0.0f;
  std::vector<RewardObject> left = objects;
  while (!left.empty()) {
    // The views pop in random order, each drawn once because it is erased from the copy. The upper
    // bound has to be exclusive, as the result is used as an index.
    const auto pick = static_cast<size_t>(Engine::Random::Range(0, static_cast<int32_t>(left.size())));
    Engine::Ref<Engine::GameObject> view = left[pick].second;
    left.erase(left.begin() + static_cast<std::ptrdiff_t>(pick));
    Schedule(t, [view, m](UIRewardPanelHandler& panel) {
      if (view) panel._ShowItem(view.get(), 1.3f, m * 0.25f);
    });
    if (!left.empty()) t += Engine::Random::Range(0.1f, 0.2f) * m;
  }
  // Leaves the last view time to pop before the first one flies.
  t += m;
  const std::vector<RewardObject> order = SortedForFlight(objects);
  for (size_t i = 0; i < order.size(); ++i) {
    Schedule(t, [bundle, info = order[i]](UIRewardPanelHandler& panel) { panel._MoveToAnchor(bundle, info); });
    // Stops before order[i + 1] would be read past the end, and keeps a trailing gap out of the
    // closing time.
    if (i + 1 == order.size()) break;
    if (BundleItemHelper::IsCurrencyTypeItem(order[i].first)) {
      t += m * 0.5f;
    } else if (order[i + 1].first == "Sticker") {
      t += m * 0.9f;
    } else {
      t += Engine::Random::Range(0.1f, 0.2f) * m;
    }
  }
  // Counted from the start of the last flight; delayClose is not scaled by the speed multiplier,
  // so it has to cover that flight's length.
  Schedule(t + delayClose, [](UIRewardPanelHandler& panel) { panel.OnClose(); });
}

// Lower ranks fly first: coins, hearts, stars, then everything unlisted at 0, with stickers and
// chests last.
int32_t UIRewardPanelHandler::SortItem(const RewardObject& info) {
  const std::string& key = info.first;
  if (key == "CO") return -10;
  if (key == "HE") return -9;
  if (key == "ST") return -8;
  if (key == "Sticker") return 10;
  if (key == "chestbox") return 12;
  return 0;
}

void UIRewardPanelHandler::WaitTime(float time, std::function<void()> callback) {
  Utilities::Timer::WaitTime(this, time, std::move(callback));
}

void UIRewardPanelHandler::_ShowItem(Engine::GameObject* view, float scale, float time) {
  Engine::Debug::Log(System::Format("[RewardDebug] {0} ShowItem ", view->name));
  const Engine::Ref<Engine::GameObject> target(view);
  // The callback holds its own share of the prefab group, so the burst can still spawn if the
  // panel goes away during the tween.
  const std::shared_ptr<const PrefabGroup> group = prefabGroup;
  Tweening::DOScale(view->transform(), scale, time)
      .SetEase(Tweening::Ease::OutBack)
      .SetDelay(0.25f)
      .OnComplete([target, group] {
        if (!target || !group) return;
        Engine::GameObject* burst = group->Spawn("Small_Circle_Effect", target->transform(), Utilities::SpawnOption::None);
        if (burst == nullptr) return;
        burst->transform()->SetLocalPosition(Engine::Vector3::zero());
        burst->transform()->SetLocalScale(Engine::Vector3::one());
        if (auto* particles = burst->GetComponent<Engine::ParticleSystem>()) particles->Play();
        // The burst is a child of the reward view and is removed after one second, so effects do
        // not pile up on it.
        Engine::Object::Destroy(burst, 1.0f);
      });
}

// Finds the destination now but starts the flight at the end of the frame, where the panel and the
// view are checked again because either may have been destroyed in between.
void UIRewardPanelHandler::_MoveToAnchor(std::shared_ptr<Bundle> bundle, RewardObject info) {
  Engine::Debug::Log("[RewardDebug] " + BundleId(bundle.get()) + "-" + info.first + " MoveToAnchor ");
  if (!info.second) return;
  Engine::Ref<Engine::GameObject> destination = UIAnimationHelper::FindAnchorDest(collectorNodes.get(), info.first);
  Engine::Ref<UIRewardPanelHandler> self(this);
  Utilities::Timer::WaitEndOfFrame(this, [self, destination, bundle, info] {
    if (!self || !info.second) return;
    UIAnimationHelper::MoveToAnchor(self->gameObject(), destination.get(), info.first, info.second.get(), [self, bundle, info] {
      if (self) self->OnArrived(bundle, info);
    });
  });
}

void UIRewardPanelHandler::OnArrived(std::shared_ptr<Bundle> bundle, const RewardObject& info) {
  // Ends the coin hold before the count-up below; otherwise MonitorDisplayCoins would keep setting
  // the display back to the recorded total.
  revertDisplayCoins = false;
  const std::string& code = info.first;
  if (!BundleItemHelper::IsCurrencyTypeItem(code)) {
    Engine::Debug::Log("[RewardDebug] " + code + " arrived ");
    return;
  }
  if (GameData::Instance() == nullptr) return;
  // A code without a recorded value starts from 0, as the lookup inserts it.
  const int32_t start = currencyValue[code];
  int32_t amount = 0;
  if (bundle && bundle->VirtualCurrencies) {
    const auto it = bundle->VirtualCurrencies->find(code);
    if (it != bundle->VirtualCurrencies->end()) amount = static_cast<int32_t>(it->second);
  }
  // Stored at once, so a second arrival of the same code starts from the new total and not from
  // the old one.
  currencyValue[code] = start + amount;
  Engine::Debug::Log(System::Format("[RewardDebug] {0} ({1} => {2})", code, start, start + amount));
  if (code != "CO") return;
  // The count-up finishes even when the panel has gone meanwhile.
  Utilities::Timer::DoWhile(0.5f, [start, amount](float elapsed) {
    // With start 100 and amount 50 the display reads 125 after 0.25 s and 150 from 0.5 s on; the
    // cap at 1 keeps a late tick from overshooting.
    if (PlayerData* player = Player())
      player->SetDisplayCoins(start + static_cast<int32_t>(std::floor(static_cast<float>(amount) * std::min(elapsed / 0.5f, 1.0f))));
  });
}

void UIRewardPanelHandler::OnClose() {
  if (closed_) return;
  // Set before any callback runs, so a callback that closes the panel again returns at once.
  closed_ = true;
  Engine::Debug::Log("[RewardDebug] OnClose");
  revertDisplayCoins = false;
  // Moved into a local list so that a callback may add to _onClose without disturbing this loop.
  const std::vector<std::function<void()>> callbacks = std::move(_onClose);
  _onClose.clear();
  for (const auto& callback : callbacks) {
    if (callback) callback();
  }
  if (auto close = arg->GetListner("OnClose")) close(*arg);
  // Held as a Ref because the object may already be destroyed when the "closing" node finishes.
  Engine::Ref<Engine::GameObject> root(gameObject());
  const bool ran = ExecuteThen("closing", [root] {
    if (root) Engine::Object::Destroy(root.get());
  });
  // Without a "closing" node nothing would call back, so the panel is destroyed straight away.
  if (!ran) Engine::Object::Destroy(gameObject());
}

}  // namespace Harrowind::TQV::UI
