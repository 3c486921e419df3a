/*
 * Runs one daily-bonus gift box from the player's pick to the claimed reward. ClaimGift first
 * collects a sticker if the day has one, then UpdateGiftState leads the box through None, Moving
 * (day 7 only), InPosition and Open. GiftOpen then splits: a good prize opens and waits for the
 * claim button, while a "bad" one goes through BlastSequence, Explode and BetterLuck. On the way
 * the box is moved under a freshly spawned CoinsHolder layer, which later steps use for the
 * backdrop, the claim button and the clean-up. Steps that finish later hold a Ref to the box and
 * stop if it has gone.
 */
#include "rewards/SelectGiftBox.h"

#include <utility>

#include "platform/engine/Object.h"
#include "platform/engine/ui/CanvasGroup.h"
#include "platform/tween/Shortcuts.h"
#include "platform/tween/UiShortcuts.h"
#include "rewards/CoinsHolder.h"
#include "rewards/EnableNumberOfRewardItems.h"
#include "rewards/GiftBoxParts.h"
#include "session/account/FunctionModels.h"
#include "session/hub/AudioData.h"
#include "session/hub/GameData.h"
#include "session/hub/GameManager.h"
#include "tuning/titledata/TuningData.h"
#include "tuning/tables/Collectibles.h"
#include "ui/framework/popups/AnimationEvent.h"

namespace Harrowind::TQV {

namespace {

using GiftBoxParts::PlaySound;
using GiftBoxParts::TakeTouches;

using State = DailyBonusPopup::OpenGiftState;

Engine::CanvasGroup* FadeGroup(const Engine::Ref<Engine::GameObject>& object) {
  return object ? object->GetComponent<Engine::CanvasGroup>() : nullptr;
}

void SetShown(const Engine::Ref<Engine::GameObject>& object, bool shown) {
  if (object) object->SetActive(shown);
}

// Every sticker of every collection is collected: a sticker day grants nothing more.
bool StickersLeft(const PlayerData& player) {
  // Without the collections table or the player's progress the answer is false, so ClaimGift skips
  // the sticker request and goes straight to the opening.
  const TuningData* tuning = TuningData::InstanceOrNull();
  const auto collections = tuning != nullptr ? tuning->Get<Collectibles>() : nullptr;
  return collections && player.CollectibleProgress && !player.CollectibleProgress->HasCollectedAllItems(*collections);
}

}  // namespace

Engine::GameObject* SelectGiftBox::combo(int32_t count) const {
  return GiftBoxParts::Row({&combo1, &combo2, &combo3, &combo4, &combo5}, count);
}

// Without a bonus popup both day and week read as 0, and UpdateGiftState then treats the box like
// one from a day before the seventh.
int32_t SelectGiftBox::Day() const { return bonusPopup ? bonusPopup->currentDay : 0; }
int32_t SelectGiftBox::Week() const { return bonusPopup ? bonusPopup->currentWeek : 0; }

CoinsHolder* SelectGiftBox::MoveIntoNewLayer() {
  // Spawns a new layer on each call and puts the box under it. The result can be null, in which
  // case the box stays where it is, so callers check it before use.
  CoinsHolder* layer = CoinsHolder::Spawn();
  if (layer != nullptr) transform()->SetParent(layer->transform(), true);
  return layer;
}

void SelectGiftBox::OpenBackdrop(CoinsHolder& layer) {
  if (!layer.popupBackground) return;
  // The parent is switched on before the trigger is set, so the backdrop's opening plays on an
  // object that is shown.
  if (Engine::Transform* parent = layer.popupBackground->transform()->parent()) parent->gameObject()->SetActive(true);
  layer.popupBackground->SetTrigger("Open");
}

void SelectGiftBox::GetRewardImage() {
  if (!bonusPopup) return;
  if (const auto bundle = bonusPopup->GetBundle(Week(), RewardDay, typeOfPrize))
    EnableNumberOfRewardItems::EnableRewardHints(*bundle, this);
}

void SelectGiftBox::ShowClaim() {
  if (!openBg) return;
  Engine::Transform* lid = openBg->transform();
  // The lid's children are used by position: the first is hidden for every prize, while the second
  // is shown for a good prize and hidden for a "bad" one. The count checks let a lid with fewer
  // children pass.
  if (lid->childCount() > 0) lid->GetChild(0)->gameObject()->SetActive(false);
  if (typeOfPrize == "bad") {
    if (lid->childCount() > 1) lid->GetChild(1)->gameObject()->SetActive(false);
    openBg->SetActive(false);
    SetShown(questionMark, false);
    SetShown(handIcon, false);
    SetShown(smallblastEffect, true);
    return;
  }
  if (lid->childCount() > 1) lid->GetChild(1)->gameObject()->SetActive(true);
  SetShown(questionMark, false);
  FadeOutBox();
}

void SelectGiftBox::FadeOutBox() {
  for (const auto& piece : boxPieces)
    if (piece) Tweening::DOFade(piece.get(), 0.0f, 0.2f);
}

void SelectGiftBox::FadeOut() {
  if (auto* group = GetComponent<Engine::CanvasGroup>()) Tweening::DOFade(group, 0.0f, 0.5f);
}

void SelectGiftBox::OnSelectGiftBox(Engine::GameObject* box) {
  if (box == nullptr) return;
  // Hides the box it is given at once, unlike FadeOut, which fades this box over half a second.
  if (auto* group = box->GetComponent<Engine::CanvasGroup>()) group->alpha = 0.0f;
}

void SelectGiftBox::ClaimGift(Callback callback) {
  if (animator) animator->SetBool("ShowHint", false);
  if (Engine::CanvasGroup* lid = FadeGroup(openBg)) Tweening::DOFade(lid, 0.0f, 0.3f);
  SetShown(handIcon, false);
  // A second call while the sticker request is still out stops here, so the sticker is asked for
  // once and the opening is not started twice. The state is reset only after this check.
  if (waitingOnSticker) return;
  giftState = State::None;
  GameData* hub = GameData::Instance();
  PlayerData* player = hub != nullptr ? hub->GetPlayerData().get() : nullptr;
  if (bonusPopup && bonusPopup->GetHasCollectible(Week(), Day()) && player != nullptr && StickersLeft(*player)) {
    waitingOnSticker = true;
    ::TQV::PlayFabService::Api::Models::DailyRewardCollectible request;
    // The popup counts weeks and days from 1 and the request counts from 0: week 2, day 3 is sent
    // as 1 and 2.
    request.weekIndex = Week() - 1;
    request.dayIndex = Day() - 1;
    const Engine::Ref<SelectGiftBox> self(this);
    // The opening goes on whether the sticker came or not.
    player->CollectibleProgress->CollectItem(request, [self, callback](const auto*) {
      if (!self) return;
      // Must be cleared before UpdateGiftState, which refuses to open a box in position while the
      // flag is set.
      self->waitingOnSticker = false;
      self->UpdateGiftState(callback);
    });
    return;
  }
  UpdateGiftState(std::move(callback));
}

void SelectGiftBox::UpdateGiftState(Callback callback) {
  // Claims tied to an advert skip the state steps altogether. A "bad" prize gives the callback
  // null instead of the box and goes straight to the layer's "Blast" collection; any other prize
  // is confirmed on a layer by its catalogue id, or by an empty id if no bundle is found.
  if (bonusPopup && bonusPopup->claimOnWatchVideo) {
    if (typeOfPrize == "bad") {
      if (callback) callback(nullptr);
      if (CoinsHolder* layer = MoveIntoNewLayer()) layer->CollectGiftItem(nullptr, "Blast", DailyBonusPopup::popup);
    } else {
      const auto bundle = bonusPopup->GetBundle(Week(), RewardDay, typeOfPrize);
      if (CoinsHolder* layer = CoinsHolder::Spawn()) {
        layer->PurchasedConfirmed(bundle ? bundle->CatalogItemId : std::string(), [](const ArgBundle*) {
          if (const GameManager* manager = GameManager::Instance()) manager->UpdateInventory(nullptr);
        }, 1.3f, nullptr);
      }
      PlaySound(EAudioClips::Audio_Button);
    }
    return;
  }
  const int32_t day = Day();
  // Past day 7 the box opens where it stands. The nested call already sees InPosition and goes on
  // to GiftOpen, so the callback is not run for the positioning step as it is below.
  if (day > 7 && giftState == State::None) {
    giftState = State::InPosition;
    UpdateGiftState(callback);
    SetShown(questionMark, false);
    return;
  }
  if (giftState == State::None) {
    if (day < 7) {
      giftState = State::InPosition;
      // The callback runs here once the box is in position and again when a good prize opens in
      // GiftOpen, so it has to cope with being called twice for one claim.
      if (callback) callback(this);
      UpdateGiftState(std::move(callback));
    } else if (day == 7) {
      // On day 7 the box first travels to its parent's centre over half a second. While the state
      // is Moving, another UpdateGiftState call matches none of the branches and does nothing.
      giftState = State::Moving;
      const Engine::Ref<SelectGiftBox> self(this);
      Tweening::DOLocalMove(transform(), Engine::Vector3::zero(), 0.5f).OnComplete([self, callback] {
        if (!self) return;
        self->giftState = State::InPosition;
        if (callback) callback(self.get());
        self->UpdateGiftState(callback);
      });
    }
    return;
  }
  if (giftState == State::InPosition && !waitingOnSticker) {
    // Set before GiftOpen, so a further call finds neither None nor InPosition and cannot open the
    // box again.
    giftState = State::Open;
    GiftOpen(std::move(callback));
  }
}

void SelectGiftBox::GiftOpen(Callback callback) {
  if (typeOfPrize == "bad") {
    CoinsHolder* layer = MoveIntoNewLayer();
    coinsHolder = layer;
    if (layer != nullptr) {
      OpenBackdrop(*layer);
      SetShown(layer->fizzlitLaugh, true);
    }
    PlaySound(EAudioClips::ResueDwimble);
    if (animator) animator->SetBool("Blast", true);
    StartRoutine(BlastSequence(std::move(callback)));
    return;
  }
  // The layer is made only when there is a callback. It has to exist before the callback runs,
  // because the box is handed over already sitting in its new parent.
  if (callback) {
    CoinsHolder* layer = MoveIntoNewLayer();
    coinsHolder = layer;
    if (layer != nullptr) {
      SetShown(layer->purchaseHolder, true);
      TakeTouches(GetComponent<Engine::CanvasGroup>(), true);
      TakeTouches(layer->GetComponent<Engine::CanvasGroup>(), true);
      OpenBackdrop(*layer);
    }
    callback(this);
    Tweening::DOScale(transform(), 1.0f, 0.5f);
  }
  PlaySound(EAudioClips::GiftOpen);
  // With an animator, GiftOpenComplete comes later from the clip's event through OnAnimationEvent.
  // Without one no such event arrives, so it is called directly.
  if (animator) animator->SetTrigger("Open");
  else GiftOpenComplete();
}

void SelectGiftBox::GiftOpenComplete() {
  SetShown(openEffect, true);
  if (coinsHolder && coinsHolder->buttonClaim) {
    coinsHolder->buttonClaim->SetActive(true);
    if (auto* button = coinsHolder->buttonClaim->GetComponent<Engine::Button>()) {
      const Engine::Ref<SelectGiftBox> self(this);
      const Engine::Ref<Engine::Button> claim(button);
      // The first click removes the listeners before it claims, so another click on the button
      // cannot claim the same reward again. The button belongs to the layer, so it is held by its
      // own Ref beside the box's.
      button->onClick.AddListener([self, claim] {
        if (claim) claim->onClick.RemoveAllListeners();
        if (self) self->OnClaim();
      });
    }
  }
  TakeTouches(GetComponent<Engine::CanvasGroup>(), false);
}

void SelectGiftBox::OnClaim() {
  CoinsHolder::ClaimSlots(rewardItems, transform(), DailyBonusPopup::popup);
}

Engine::Routine SelectGiftBox::BlastSequence(Callback callback) {
  // Waits a second for the box's own blast before switching the flag off, then 0.3 seconds more
  // before the dynamite appears.
  co_await Engine::Wait::Seconds(1.0f);
  if (animator) animator->SetBool("Blast", false);
  // The dynamite is the special item of the first reward in the first row. If the row or its
  // rewards are missing, dynamite_ is emptied, so one from an earlier run is not used again.
  GiftCombo* row = combo1 ? combo1->GetComponent<GiftCombo>() : nullptr;
  GiftReward* first = row != nullptr && !row->rewards.empty() ? &row->rewards.front() : nullptr;
  dynamite_ = first != nullptr ? first->specilItem : Engine::Ref<Engine::GameObject>();
  if (dynamite_) {
    auto* end = dynamite_->GetComponent<AnimationEvent>();
    if (end == nullptr) end = dynamite_->AddComponent<AnimationEvent>();
    const Engine::Ref<SelectGiftBox> self(this);
    // The old callback is removed before the new one is set, so the animation's exit leads to this
    // run's Explode. The component is added when the dynamite lacks one.
    end->RemoveCallBack();
    end->OnExit([self, callback] {
      if (self) self->Explode(callback);
    });
  }
  co_await Engine::Wait::Seconds(0.3f);
  if (first != nullptr) {
    // The reward cell is turned into a dynamite cell: picture off, special item on, count blank.
    // This happens before the row is shown, so the ordinary reward doesn't flash up.
    if (first->giftImage) first->giftImage->SetEnabled(false);
    if (first->specilItem) first->specilItem->SetActive(true);
    if (first->giftCount) first->giftCount->text = "";
  }
  SetShown(combo1, true);
  if (dynamite_) {
    // The dynamite grows to five times its scale over three seconds, but the explosion follows the
    // exit of its animation, not the end of this growth.
    Tweening::DOScale(dynamite_->transform(), 5.0f, 3.0f);
    if (auto* fuse = dynamite_->GetComponent<Engine::Animator>()) fuse->SetBool("Blast", true);
  }
}

void SelectGiftBox::Explode(Callback callback) {
  PlaySound(EAudioClips::Explosion);
  SetShown(largeblastEffect, true);
  SetShown(dynamite_, false);
  // The dynamite's row goes with it: its cell would stand empty over the box.
  SetShown(combo1, false);
  BetterLuck(std::move(callback));
}

void SelectGiftBox::BetterLuck(Callback callback) {
  if (!betterluckNextimeText) return;
  betterluckNextimeText->SetActive(true);
  Tweening::DOScale(betterluckNextimeText->transform(), 2.0f, 1.0f);
  Engine::CanvasGroup* group = FadeGroup(betterluckNextimeText);
  if (group == nullptr) return;
  const Engine::Ref<SelectGiftBox> self(this);
  // The text grows during the first second and fades during the next, so this ends about two
  // seconds after it appears. The callback and the layer's removal both hang on that end, so they
  // need the text and its canvas group to be present.
  Tweening::DOFade(group, 0.0f, 1.0f).SetDelay(1.0f).OnComplete([self, callback] {
    if (!self) return;
    if (callback) callback(self.get());
    Engine::Transform* parent = self->transform()->parent();
    // The layer is looked up from the box's present parent, since MoveIntoNewLayer put the box
    // there. If the callback has moved the box elsewhere, no layer is found and the clean-up is
    // skipped.
    CoinsHolder* layer = parent != nullptr ? parent->GetComponent<CoinsHolder>() : nullptr;
    if (layer == nullptr) return;
    const Engine::Ref<CoinsHolder> held(layer);
    layer->FadeBackdrop([held] {
      if (!held) return;
      held->CollectGiftItem(nullptr, "Blast", DailyBonusPopup::popup);
      // Destruction waits two seconds after the "Blast" collection starts. The box is a child of
      // the layer and goes with it.
      Engine::Object::Destroy(held->gameObject(), 2.0f);
    });
  });
}

void SelectGiftBox::OnAnimationEvent(const Engine::AnimationEvent& animationEvent) {
  // The name has to match the one stored in the opening clip; other events are ignored.
  if (animationEvent.functionName == "GiftOpenComplete") GiftOpenComplete();
}

std::unique_ptr<Engine::Component> SelectGiftBox::Clone() const {
  // The copy constructor takes over everything, run-time state included. The completion callback
  // and the filled reward lists belong to the original box, so the copy starts without them.
  auto copy = std::make_unique<SelectGiftBox>(*this);
  copy->openComplete = nullptr;
  copy->rewardItems.clear();
  copy->rewardObjects.clear();
  return copy;
}

void SelectGiftBox::RemapReferences(const Engine::CloneMap& map) {
  for (auto* object : {&rewardPanel, &combo1, &combo2, &combo3, &combo4, &combo5, &showHint1, &showHint2, &showHint3,
                       &handIcon, &openEffect, &questionMark, &openBg, &largeblastEffect, &smallblastEffect,
                       &betterluckNextimeText})
    map.Remap(*object, animator, boxAnimator, giftBoxButton, claimButton, coinsHolder, bonusPopup, selectedCombo);
  for (auto& piece : boxPieces) map.Remap(piece);
}

}  // namespace Harrowind::TQV
