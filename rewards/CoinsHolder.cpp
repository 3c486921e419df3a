/*
 * Carries reward icons from where they appear to their anchors and tells the caller when that is
 * over. PlayAnimation makes the icons, which pop up through Pop or CoinShow, fly in
 * PlayMovingAnimation and lower itemCount as they land; the landing that empties the count leads
 * to Finish. ShowBundleAnimation runs slots (ShowItems, then ReceiveItems), coins and hearts side
 * by side and joins them with a shared counter. For both, the caller's completion sits in a
 * Pending that pending_ also holds, so OnDestroy can answer what is still open.
 */
#include "rewards/CoinsHolder.h"

#include <algorithm>

#include "foundation/data/DateUtils.h"
#include "platform/engine/AnimationCurve.h"
#include "platform/engine/Debug.h"
#include "platform/engine/Object.h"
#include "platform/engine/Random.h"
#include "platform/engine/Templates.h"
#include "platform/engine/Time.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/LayoutGroup.h"
#include "platform/engine/ui/LayoutRebuilder.h"
#include "platform/playfab/CatalogModels.h"
#include "platform/tween/Shortcuts.h"
#include "platform/tween/UiShortcuts.h"
#include "session/hub/GameData.h"
#include "session/hub/GameManager.h"
#include "platform/rx/MessageBroker.h"
#include "platform/engine/ui/CanvasGroup.h"
#include "rewards/DailyBonusPopup.h"
#include "rewards/EnableNumberOfRewardItems.h"
#include "ui/framework/actions/ActionNodeContainer.h"
#include "ui/framework/widgets/ToastMessage.h"
#include "ui/legacy/UIManager.h"
#include "session/ports/StorePort.h"

namespace Harrowind::TQV {

namespace {

PlayerData* Player() {
  GameData* hub = GameData::Instance();
  return hub != nullptr ? hub->GetPlayerData().get() : nullptr;
}

// Keys joined by smooth automatic tangents.
Engine::AnimationCurve Smooth(std::vector<std::pair<float, float>> keys) {
  std::vector<Engine::Keyframe> frames;
  for (size_t i = 0; i < keys.size(); ++i) {
    const auto& before = keys[i == 0 ? i : i - 1];
    const auto& after = keys[i + 1 == keys.size() ? i : i + 1];
    // Each slope is taken across the neighbours, and an end key stands in for the neighbour it
    // lacks. For the keys (0, 300), (0.5, -1) and (1, 0) the slopes are -301 / 0.5 = -602, -300 /
    // 1 = -300 and 1 / 0.5 = 2. A single key has no span and gets slope 0, which avoids dividing
    // by zero.
    const float span = after.first - before.first;
    const float slope = span > 0.0f ? (after.second - before.second) / span : 0.0f;
    frames.emplace_back(keys[i].first, keys[i].second, slope, slope);
  }
  return Engine::AnimationCurve(std::move(frames));
}

Engine::GameObject* Burst(const char* name, Engine::Transform* parent) {
  if (!Engine::Templates::Has(name)) return nullptr;
  Engine::GameObject* effect = Engine::Object::Instantiate(std::string(name), parent);
  if (effect == nullptr) return nullptr;
  effect->transform()->SetLocalPosition(Engine::Vector3::zero());
  Engine::Object::Destroy(effect, 2.0f);
  return effect;
}

const char* TemplateOf(const std::string& id) {
  if (id == "Coins") return "Prefabs/Icon_Coin";
  if (id == "Heart") return "Prefabs/Icon_Heart";
  if (id == "Star") return "Prefabs/Icon_Star";
  if (id == "SpellBook" || id == "Collectible") return "Prefabs/Icon_SpellBook";
  if (id == "Avatar") return "Prefabs/AvatarReward";
  return nullptr;
}

}  // namespace

// Clone copies the Refs as they stand, so each Ref field of the layer has to pass through here; a
// new one must be added to the list. popupBackground goes separately because its Ref is of another
// type.
void CoinsHolder::RemapReferences(const Engine::CloneMap& map) {
  for (auto* ref : {&coinsCollector, &starsCollector, &livesCollector, &booksCollector, &avatarCollector, &levelButton,
                    &leaderboardIcon, &purchaseHolder, &RewardHolder, &buttonClaim, &fizzlitLaugh})
    map.Remap(*ref, popupBackground);
  for (auto& layout : purchaseContainer) map.Remap(layout);
}

Engine::GameObject* CoinsHolder::Target(const std::string& id) const {
  if (id == "Coins") return coinsCollector.get();
  if (id == "Heart") return livesCollector.get();
  if (id == "Star") return starsCollector.get();
  if (id == "SpellBook") return leaderboardIcon.get();
  if (id == "Collectible" || id == "Story") return booksCollector.get();
  if (id == "Avatar") return avatarCollector.get();
  return nullptr;
}

void CoinsHolder::PlaySound(EAudioClips kind) {
  GameData* hub = GameData::Instance();
  if (hub != nullptr && hub->AudioClips) hub->AudioClips->PlaySound(kind);
}

void CoinsHolder::PlayAnimation(const std::string& id, Completion onComplete, int32_t count, int32_t CoinsEarned,
                                bool showEarned, bool destroy, std::shared_ptr<const Engine::Sprite> sprite) {
  // The landing code reads these fields long after this call has returned, so a second call on the
  // same layer overwrites the counts of the first. itemCount falls with each landing, while
  // CoinAnimation_count keeps the starting number for the coin steps.
  onCoinsEndDestroy = destroy;
  showCoinsCount = showEarned;
  coinEarned = CoinsEarned;
  itemCount = count;
  CoinAnimation_count = count;
  if (PlayerData* player = Player()) oldBalance = player->DisplayCoins();
  const char* icon = TemplateOf(id);
  Engine::Ref<Engine::GameObject> target = Target(id);
  if (icon == nullptr || !target) return;

  auto pending = std::make_shared<Pending>(Pending{std::move(onComplete), false});
  pending_.push_back(pending);
  Engine::Transform* root = target->transform()->root();
  const bool single = id == "SpellBook" || id == "Collectible" || id == "Avatar";
  const int32_t icons = single ? 1 : std::max(count, 0);
  std::vector<Engine::Ref<Engine::GameObject>> made;
  for (int32_t i = 0; i < icons; ++i) {
    Engine::GameObject* copy = Engine::Templates::Has(icon) ? Engine::Object::Instantiate(std::string(icon), root) : nullptr;
    if (copy == nullptr) {
      Engine::Debug::LogError(std::string("[Rewards] no template ") + icon);
      break;
    }
    Engine::Transform* t = copy->transform();
    if (id == "Coins" || (id == "Heart" && count != 1)) {
      t->SetLocalPosition({static_cast<float>(Engine::Random::Range(-100, 100)), static_cast<float>(Engine::Random::Range(-200, -100)), 0.0f});
    } else if (id == "Star") {
      t->SetLocalPosition({0.0f, static_cast<float>(Engine::Random::Range(-600, -500)), 0.0f});
    }
    if (id == "SpellBook" && t->childCount() > 0) {
      Engine::GameObject* badge = t->GetChild(0)->gameObject();
      badge->SetActive(true);
      const GameManager* manager = GameManager::Instance();
      if (auto* text = badge->GetComponentInChildren<Engine::Text>(true))
        text->text = "+" + std::to_string(manager != nullptr ? manager->inLevelSpellBookCount : 0);
    }
    if (sprite && id == "Collectible") {
      if (auto* image = copy->GetComponent<Engine::Image>()) image->sprite = sprite;
    }
    if (sprite && id == "Avatar") {
      if (auto* nodes = copy->GetComponent<ActionNodeContainer>()) {
        if (auto* node = nodes->GetNode("Icon")) {
          if (auto* image = node->gameObject()->GetComponent<Engine::Image>()) image->sprite = sprite;
        }
      }
    }
    made.emplace_back(copy);
  }
  if (id == "Heart" && !made.empty()) Burst("Prefabs/Circle_Effect", root);

  // Coins pass their Pending through CoinShow and are finished by WaitAllLanded; the other kinds
  // give it to every flight, and the last landing finishes it.
  if (id == "Coins") {
    PlaySound(EAudioClips::CoinAppear);
    StartRoutine(CoinShow(std::move(made), pending));
    return;
  }
  if (id == "Star") {
    PlaySound(EAudioClips::StarAppear);
    for (const auto& star : made) {
      Burst("Prefabs/Circle_Effect1", star->transform());
      const Engine::Ref<CoinsHolder> self(this);
      // The star grows between 0.1 s and 0.5 s and then starts its flight. PlayMovingAnimation
      // waits the 0.4 s twice, so the star moves about 0.8 s later, shortly after the half turn
      // begins at 0.7 s.
      Tweening::DOScale(star->transform(), 1.1f, 0.4f).SetDelay(0.1f).SetEase(Tweening::Ease::OutBack).OnComplete([self, star, target, pending] {
        if (!self || !star) return;
        self->StartFlight(star, target, 0.4f, "Star", nullptr, pending);
        Tweening::DOLocalRotate(star->transform(), {0.0f, 0.0f, 180.0f}, 1.0f).SetDelay(0.7f);
      });
    }
    return;
  }
  for (const auto& each : made) Pop(each, target, pending);
}

void CoinsHolder::PlayAnimation(const std::string& id, Engine::GameObject* item, Completion onComplete) {
  // The item is the caller's own object, so no icon is made and the counts stay untouched. On a
  // fresh layer itemCount is 0, the landing takes it to -1, and that still counts as the last one.
  if (id != "Story" || item == nullptr || !booksCollector) return;
  auto pending = std::make_shared<Pending>(Pending{std::move(onComplete), false});
  pending_.push_back(pending);
  item->transform()->SetParent(booksCollector->transform()->root(), true);
  Pop(item, booksCollector, pending);
}

// The random delays keep icons that were made together from moving as one. The empty kind means a
// landing without a sound or a coin step. The callback holds Refs and tests them, as the layer or
// the icon may go before the tween ends.
void CoinsHolder::Pop(Engine::Ref<Engine::GameObject> icon, Engine::Ref<Engine::GameObject> target, PendingRef pending) {
  const Engine::Ref<CoinsHolder> self(this);
  Tweening::DOScale(icon->transform(), 1.0f, 0.4f)
      .SetDelay(Engine::Random::Range(0.1f, 0.3f))
      .SetEase(Tweening::Ease::OutBack)
      .OnComplete([self, icon, target, pending] {
        if (self && icon) self->StartFlight(icon, target, Engine::Random::Range(0.1f, 0.3f), "", nullptr, pending);
      });
}

Engine::Routine CoinsHolder::CoinShow(std::vector<Engine::Ref<Engine::GameObject>> coins, PendingRef pending) {
  if (showCoinsCount && !coins.empty() && coinsCollector) {
    const Engine::Vector3 first = coins.front()->transform()->localPosition();
    Engine::GameObject* count = Engine::Templates::Has("Prefabs/Show_Count")
                                    ? Engine::Object::Instantiate(std::string("Prefabs/Show_Count"), coinsCollector->transform()->root())
                                    : nullptr;
    if (count != nullptr) {
      count->transform()->SetLocalPosition({first.x, first.y - 400.0f, 0.0f});
      if (auto* toast = count->GetComponent<ToastMessage>()) toast->ShowCount("+" + std::to_string(coinEarned));
    }
  }
  for (const auto& coin : coins) {
    co_await Engine::Wait::Seconds(Engine::Random::Range(0.05f, 0.1f));
    if (!coin || coin->transform()->childCount() == 0) continue;
    // Only the child fades, grows and drops; the flight moves the coin itself, so the two motions
    // can overlap without fighting over one transform.
    Engine::Transform* face = coin->transform()->GetChild(0);
    if (auto* picture = face->gameObject()->GetComponent<Engine::Image>()) Tweening::DOFade(picture, 1.0f, 1.5f);
    Tweening::DOScale(face, 1.0f, 1.0f);
    Tweening::DOLocalMoveY(face, face->localPosition().y - 200.0f, 0.5f).SetDelay(Engine::Random::Range(0.2f, 0.3f));
  }
  CoinsMove(std::move(coins), pending);
}

// Sends off one random coin and passes the rest on to the call made from that coin's flight, so
// the coins leave in a chain until the list is empty. The flights get no Pending; it travels along
// the chain to WaitAllLanded.
void CoinsHolder::CoinsMove(std::vector<Engine::Ref<Engine::GameObject>> coins, PendingRef pending) {
  if (coins.empty()) {
    Engine::Debug::Log("All coins updated 1");
    StartRoutine(WaitAllLanded(pending));
    return;
  }
  const auto pick = static_cast<size_t>(Engine::Random::Range(0, static_cast<int32_t>(coins.size())));
  Engine::Ref<Engine::GameObject> coin = coins[pick];
  coins.erase(coins.begin() + static_cast<std::ptrdiff_t>(pick));
  const Engine::Ref<CoinsHolder> self(this);
  StartFlight(coin, coinsCollector, 0.0f, "Coin", [self, rest = std::move(coins), pending]() mutable {
    if (self) self->CoinsMove(std::move(rest), pending);
  }, nullptr);
}

// The chain ends while the last coin is still in the air, so this polls itemCount each frame until
// the landings have brought it to 0. A count of 0 or less at the start finishes at once.
Engine::Routine CoinsHolder::WaitAllLanded(PendingRef pending) {
  while (itemCount >= 1) co_await Engine::Wait::NextFrame();
  Engine::Debug::Log("All coins updated 2");
  Finish(pending);
}

void CoinsHolder::StartFlight(Engine::Ref<Engine::GameObject> icon, Engine::Ref<Engine::GameObject> target, float delay,
                              std::string kind, std::function<void()> next, PendingRef pending) {
  StartRoutine(PlayMovingAnimation(std::move(icon), std::move(target), delay, std::move(kind), std::move(next), std::move(pending)));
}

Engine::Routine CoinsHolder::PlayMovingAnimation(Engine::Ref<Engine::GameObject> icon, Engine::Ref<Engine::GameObject> target,
                                                 float delay, std::string kind, std::function<void()> next,
                                                 PendingRef pending) {
  if (delay > 0.0f) co_await Engine::Wait::Seconds(delay);
  // The Refs are tested again after each wait, since the objects may have gone meanwhile. A flight
  // that stops this way does not lower itemCount, so the completion is left to OnDestroy.
  if (!icon || !target) co_return;
  Engine::Transform* t = icon->transform();
  // With the target as parent and the world position kept, the end of the path is simply local
  // zero.
  t->SetParent(target->transform(), true);
  const Engine::Vector3 start = t->localPosition();
  const Engine::Vector3 size = t->localScale();
  // x is already near the centre at half time while y changes at a steady rate, which bends the
  // path. With a start x of 300 the middle slope is -300, so the icon swings slightly past the
  // target and comes back.
  const Engine::AnimationCurve x = Smooth({{0.0f, start.x}, {0.5f, -1.0f}, {1.0f, 0.0f}});
  const Engine::AnimationCurve y = Smooth({{0.0f, start.y}, {1.0f, 0.0f}});
  const Engine::AnimationCurve sx = Smooth({{0.9f, size.x}, {1.0f, 0.0f}});
  const Engine::AnimationCurve sy = Smooth({{0.9f, size.y}, {1.0f, 0.0f}});
  if (delay > 0.0f) co_await Engine::Wait::Seconds(delay);
  float time = 0.0f;
  while (time <= 1.0f) {
    if (!icon || !target) co_return;
    t->SetLocalPosition({x.Evaluate(time), y.Evaluate(time), 0.0f});
    t->SetLocalScale({sx.Evaluate(time), sy.Evaluate(time), 0.0f});
    // The threshold is drawn again each frame between 0.1 and 0.2. As time runs at 1.2 per second,
    // the next coin leaves roughly 0.08 to 0.17 s after this one, and a whole flight takes about
    // 0.83 s.
    if (kind == "Coin" && next && time >= Engine::Random::Range(0.1f, 0.2f)) {
      Engine::Debug::Log("Coins Playing");
      if (purchaseHolder) {
        if (auto* backdrop = purchaseHolder->GetComponent<Engine::Image>()) backdrop->SetEnabled(false);
      }
      // Cleared before the call, so later frames of this flight cannot start the next coin a
      // second time.
      auto call = std::move(next);
      next = nullptr;
      call();
    }
    co_await Engine::Wait::NextFrame();
    time += Engine::Time::deltaTime() * 1.2f;
  }
  if (!icon || !target) co_return;
  Burst("Prefabs/Small_Circle_Effect", target->transform());
  if (kind == "Coin") {
    // Integer division over the starting count, so -100 over 10 icons takes 10 off at each
    // landing; max avoids dividing by zero.
    oldBalance += coinEarned / std::max(CoinAnimation_count, 1);
    if (PlayerData* player = Player()) player->SetDisplayCoins(oldBalance);
    PlaySound(EAudioClips::CoinAdd);
  } else if (kind == "Star") {
    PlaySound(EAudioClips::StarAdd);
  }
  Engine::Object::Destroy(icon.get(), 0.4f);
  // Only a landing that brings the count to 0 or below goes on. Coins carry no Pending, so
  // WaitAllLanded answers for them, within the 2 s before the layer goes.
  --itemCount;
  if (itemCount > 0) co_return;
  if (pending) Finish(pending);
  if (onCoinsEndDestroy) Engine::Object::Destroy(gameObject(), 2.0f);
}

void CoinsHolder::SetPurchaseIconValue(Engine::GameObject* slot, const BundleItem& item) {
  if (slot == nullptr || slot->transform()->childCount() == 0) return;
  Engine::GameObject* label = slot->transform()->GetChild(0)->gameObject();
  if (auto* text = label->GetComponent<Engine::Text>())
    if (const auto amount = EnableNumberOfRewardItems::ItemAmount(item)) text->text = *amount;
  label->SetActive(true);
}

CoinsHolder* CoinsHolder::Spawn() {
  Engine::GameObject* layer = UIManager::SpawnCoinHolderObject(true);
  return layer != nullptr ? layer->GetComponent<CoinsHolder>() : nullptr;
}

void CoinsHolder::FadeBackdrop(std::function<void()> done) {
  auto* group = GetComponent<Engine::CanvasGroup>();
  if (group != nullptr) group->SetEnabled(true);
  if (popupBackground) popupBackground->SetTrigger("Close");
  if (group == nullptr) {
    if (done) done();
    return;
  }
  Tweening::DOFade(group, 0.0f, 1.0f).OnComplete(std::move(done));
}

void CoinsHolder::CloseBackdrop(float destroyAfter) {
  const Engine::Ref<CoinsHolder> self(this);
  FadeBackdrop([self, destroyAfter] {
    if (self) Engine::Object::Destroy(self->gameObject(), destroyAfter);
  });
}

void CoinsHolder::ClaimSlots(const std::vector<Engine::Ref<Engine::GameObject>>& slots, Engine::Transform* box,
                             const std::string& popup) {
  for (const auto& slot : slots) {
    if (!slot) continue;
    CoinsHolder* layer = Spawn();
    if (layer == nullptr) continue;
    // Each slot leaves the box for its new layer first, so the closing of the box's layer below
    // does not take it along.
    slot->transform()->SetParent(layer->transform(), true);
    layer->CollectGiftItem(slot.get(), slot->name, popup);
  }
  Engine::Transform* parent = box != nullptr ? box->parent() : nullptr;
  if (CoinsHolder* layer = parent != nullptr ? parent->GetComponent<CoinsHolder>() : nullptr) layer->CloseBackdrop(2.0f);
}

void CoinsHolder::ShowBundleAnimation(const Bundle& bundle, Completion onComplete, float scale,
                                      std::shared_ptr<const Engine::Sprite> sticker) {
  // The store's confirmation asks for 0, which would hide the first slot.
  if (scale == 0.0f) scale = 1.0f;
  const auto* currencies = bundle.VirtualCurrencies ? &*bundle.VirtualCurrencies : nullptr;
  const bool coins = currencies != nullptr && currencies->contains("CO");
  const bool hearts = currencies != nullptr && currencies->contains("HE");
  const size_t items = bundle.Items ? bundle.Items->size() : 0;
  // The caller hears once, after the slots and every fly-in have ended.
  auto left = std::make_shared<int32_t>((items > 0 ? 1 : 0) + (coins ? 1 : 0) + (hearts ? 1 : 0));
  // A bundle with three items, coins and no hearts starts `left` at 2, because the items together
  // count as one part.
  auto pending = std::make_shared<Pending>(Pending{std::move(onComplete), false});
  pending_.push_back(pending);
  const Engine::Ref<CoinsHolder> self(this);
  // Each part calls this when it ends, and only the last one gets through. The hearts may run on
  // another layer that outlives this one, hence the branch that answers without `self`.
  auto part = [self, left, pending](const ArgBundle*) {
    if (--*left > 0) return;
    if (self) {
      self->Finish(pending);
    } else if (!pending->done) {
      pending->done = true;
      if (pending->call) pending->call(nullptr);
    }
  };
  if (*left == 0) {
    Finish(pending);
    return;
  }
  if (items > 0) {
    const size_t layouts = purchaseContainer.size();
    // The item count picks the layout: with 6 layouts, 3 items take index 3, or 4 with a sticker.
    // Larger counts are capped at the last index, and a sticker then steps past the end, which the
    // line below turns into null. With no layouts the early 0 keeps `layouts - 1` from wrapping.
    const size_t index = layouts == 0 ? 0 : std::min(items, layouts - 1) + (sticker ? 1 : 0);
    Engine::GameObject* layout = index < layouts ? purchaseContainer[index].get() : nullptr;
    if (layout == nullptr || static_cast<size_t>(layout->transform()->childCount()) < items + (sticker ? 1 : 0)) {
      Engine::Debug::LogError("[Rewards] no slot layout for " + std::to_string(items) + " items");
      // Counts the slots as done, so the coins and hearts still run and the caller still hears.
      part(nullptr);
    } else {
      if (purchaseHolder) purchaseHolder->SetActive(true);
      layout->SetActive(true);
      const GameManager* manager = GameManager::Instance();
      std::vector<Engine::Ref<Engine::GameObject>> slots;
      for (size_t i = 0; i < items; ++i) {
        const BundleItem& item = (*bundle.Items)[i];
        Engine::GameObject* slot = layout->transform()->GetChild(static_cast<int>(i))->gameObject();
        if (auto* image = slot->GetComponent<Engine::Image>())
          image->sprite = manager != nullptr && manager->boosterSprites ? manager->boosterSprites->GetSpriteByLabel(item.ItemClass) : nullptr;
        SetPurchaseIconValue(slot, item);
        slot->transform()->SetLocalScale(Engine::Vector3::zero());
        // ReceiveItems later reads this name to choose the slot's target.
        slot->name = item.ItemClass;
        slots.emplace_back(slot);
      }
      if (sticker) {
        Engine::GameObject* slot = layout->transform()->GetChild(static_cast<int>(items))->gameObject();
        if (auto* image = slot->GetComponent<Engine::Image>()) image->sprite = sticker;
        slot->transform()->SetLocalScale(Engine::Vector3::zero());
        slots.emplace_back(slot);
        Engine::Debug::LogError("Sticker Image Added");
      }
      // The slots leave the row one at a time, each from its own place: the row is laid out before
      // the first goes and then held, so the others do not close up over where it stood.
      if (auto* line = layout->GetComponent<Engine::LayoutGroup>()) {
        Engine::LayoutRebuilder::ForceRebuildLayoutImmediate(line->rectTransform());
        line->SetEnabled(false);
      }
      // This Pending is not in pending_: if the layer goes early, the bundle's own entry there
      // answers the caller.
      auto slotsDone = std::make_shared<Pending>(Pending{part, false});
      StartRoutine(ShowItems(std::move(slots), scale, slotsDone));
    }
  }
  // Coins and lives each on a layer of their own, so that each keeps its own counts.
  if (coins) {
    const auto amount = static_cast<int32_t>(currencies->at("CO"));
    // At most 10 icons fly, while the full amount drives the steps and the count shown: 50 gives
    // 10 icons worth 5 each, 3 gives 3 icons worth 1.
    PlayAnimation("Coins", part, std::min(amount, 10), amount, true, true, nullptr);
  }
  if (hearts) {
    const auto amount = static_cast<int32_t>(currencies->at("HE"));
    IRewardFlyIn* layer = coins ? UIManager::SpawnCoinHolder(true) : this;
    if (layer == nullptr) layer = this;
    layer->PlayAnimation("Heart", part, std::min(amount, 10), amount, true, true, nullptr);
  }
}

void CoinsHolder::PurchasedConfirmed(const std::string& itemId, Completion onComplete, float scale,
                                     std::shared_ptr<const Engine::Sprite> sticker) {
  Engine::Debug::Log("Purchase Confirmed");
  const Bundle* bundle = Ports::Store().GetBundleByItemId(itemId);
  if (bundle == nullptr) {
    Engine::Debug::LogError("[Rewards] no bundle for " + itemId);
    if (onComplete) onComplete(nullptr);
    Engine::Object::Destroy(gameObject());
    return;
  }
  ShowBundleAnimation(*bundle, std::move(onComplete), scale, std::move(sticker));
}

void CoinsHolder::CollectGiftItem(Engine::GameObject* item, const std::string& id, const std::string& popup) {
  if (id == "Blast") {
    UpdateResposeResult(popup);
    Engine::Object::Destroy(gameObject(), 0.3f);
    return;
  }
  Engine::Ref<Engine::GameObject> target = id == "CO" ? coinsCollector : id == "Heart" ? livesCollector : levelButton;
  // Without a flight no tween will apply the popup's result, so this exit does it itself, as the
  // one above does.
  if (item == nullptr || !target) {
    Engine::Debug::LogError("[Rewards] no gift slot or target for " + id);
    UpdateResposeResult(popup);
    Engine::Object::Destroy(gameObject(), 2.0f);
    return;
  }
  Engine::Transform* t = item->transform();
  t->SetParent(target->transform(), true);
  Tweening::DOLocalMove(t, Engine::Vector3::zero(), 1.0f);
  const Engine::Ref<CoinsHolder> self(this);
  // The shrink waits 0.7 s and takes 0.3 s, so it ends together with the 1 s move, and the result
  // is applied on arrival.
  Tweening::DOScale(t, 0.0f, 0.3f).SetDelay(0.7f).OnComplete([self, target, popup] {
    if (!self) return;
    if (target) Burst("Prefabs/Small_Circle_Effect", target->transform());
    UpdateResposeResult(popup);
    Engine::Object::Destroy(self->gameObject(), 2.0f);
  });
}

void CoinsHolder::UpdateResposeResult(const std::string& popup) {
  if (popup != "DailyBonus") return;
  GameManager* manager = GameManager::Instance();
  // A claim with several slots can come here once for each slot: the first call empties the reply,
  // so it is loaded at most once, while the announcement goes out every time.
  if (manager != nullptr && manager->dailyBonusResponse.HasValue()) {
    PlayFab::ClientModels::GetUserInventoryResult reply;
    if (PlayerData* player = Player(); player != nullptr && manager->dailyBonusResponse.TryGet(reply)) player->Load(&reply);
    manager->dailyBonusResponse = System::Object();
  }
  Rx::MessageBroker::Default().Publish(DailyBonusPopup::DailyBonusRewardCollected{});
}

Engine::Routine CoinsHolder::ShowItems(std::vector<Engine::Ref<Engine::GameObject>> slots, float scale, PendingRef pending) {
  const std::vector<Engine::Ref<Engine::GameObject>> all = slots;
  bool first = true;
  while (!slots.empty()) {
    const auto pick = static_cast<size_t>(Engine::Random::Range(0, static_cast<int32_t>(slots.size())));
    Engine::Ref<Engine::GameObject> slot = slots[pick];
    slots.erase(slots.begin() + static_cast<std::ptrdiff_t>(pick));
    if (slot && levelButton) {
      slot->transform()->SetParent(levelButton->transform(), true);
      // `scale` touches only the slot drawn first: 0.5 grows it to 0.85, while the others grow to
      // 1.7.
      Tweening::DOScale(slot->transform(), first ? 1.7f * scale : 1.7f, 0.25f)
          .SetDelay(0.25f)
          .SetEase(Tweening::Ease::OutBack)
          .OnComplete([slot] {
            if (slot) Burst("Prefabs/Small_Circle_Effect", slot->transform());
          });
    }
    first = false;
    co_await Engine::Wait::Seconds(Engine::Random::Range(0.1f, 0.3f));
  }
  // A pop takes 0.25 + 0.25 = 0.5 s, and at least 0.1 + 0.5 s pass after the last one starts, so
  // the slots have reached full size before ReceiveItems shrinks them.
  co_await Engine::Wait::Seconds(Engine::Random::Range(0.5f, 1.0f));
  StartRoutine(ReceiveItems(all, pending));
}

Engine::Routine CoinsHolder::ReceiveItems(std::vector<Engine::Ref<Engine::GameObject>> slots, PendingRef pending) {
  while (!slots.empty()) {
    const auto pick = static_cast<size_t>(Engine::Random::Range(0, static_cast<int32_t>(slots.size())));
    Engine::Ref<Engine::GameObject> slot = slots[pick];
    slots.erase(slots.begin() + static_cast<std::ptrdiff_t>(pick));
    Engine::Ref<Engine::GameObject> target = slot && slot->name == "UnlimitedLivesBooster" ? livesCollector : levelButton;
    if (slot && target) {
      slot->transform()->SetParent(target->transform(), true);
      Tweening::DOLocalMove(slot->transform(), Engine::Vector3::zero(), 1.0f).OnComplete([target] {
        if (!target) return;
        // This burst stays until the layer goes.
        if (Engine::Templates::Has("Prefabs/Small_Circle_Effect")) {
          Engine::GameObject* burst = Engine::Object::Instantiate(std::string("Prefabs/Small_Circle_Effect"), target->transform());
          burst->transform()->SetLocalPosition(Engine::Vector3::zero());
        }
      });
      Tweening::DOScale(slot->transform(), 0.0f, 1.0f).SetDelay(0.25f);
    }
    co_await Engine::Wait::Seconds(Engine::Random::Range(0.1f, 0.2f));
  }
  if (purchaseHolder) purchaseHolder->SetActive(false);
  // The slots alone would otherwise never answer the caller.
  Finish(pending);
  // The caller has been answered while the last slot is still flying, 0.1 to 0.2 s after it left.
  // Its shrink ends 1.25 s after leaving, which the default 2 s of timeDelayDestroy covers.
  Engine::Object::Destroy(gameObject(), timeDelayDestroy);
}

// Marked done before the call, so a completion that leads back here, or a later OnDestroy, cannot
// run it twice. Finished entries stay in pending_ and are passed over.
void CoinsHolder::Finish(const PendingRef& pending) {
  if (!pending || pending->done) return;
  pending->done = true;
  if (pending->call) pending->call(nullptr);
}

void CoinsHolder::OnDestroy() {
  // A bundle's entry comes before the coin and heart entries it started on this layer, so the
  // caller is answered first and the parts that report afterwards find it done.
  for (const PendingRef& pending : pending_) Finish(pending);
  pending_.clear();
}

}  // namespace Harrowind::TQV
