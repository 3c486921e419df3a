/*
 * Takes a gift from its opening to its claim. GiftOpen starts the animation, and GiftOpenComplete
 * runs the caller's callback and wires the coins holder's claim button. ShowMulitpleGifts either
 * opens the DailyBonusPickPrize popup or shows one gift, while WheelEnd and WheelEndAd bring out
 * one box or three. OnSelectGiftBox claims the chosen box and fades the others. Buttons and tweens
 * can fire late, so their callbacks hold an Engine::Ref and test it before use.
 */
#include "rewards/GiftBox.h"

#include <algorithm>
#include <random>
#include <string>
#include <utility>

#include "platform/engine/Debug.h"
#include "platform/engine/Random.h"
#include "platform/engine/ui/CanvasGroup.h"
#include "platform/tween/Shortcuts.h"
#include "platform/tween/UiShortcuts.h"
#include "rewards/CoinsHolder.h"
#include "rewards/DailyBonusPopup.h"
#include "rewards/GiftBoxParts.h"
#include "rewards/SelectGiftBox.h"
#include "session/hub/AudioData.h"
#include "session/hub/GameData.h"
#include "session/hub/GameManager.h"

namespace Harrowind::TQV {

namespace {

using GiftBoxParts::PlaySound;
using GiftBoxParts::TakeTouches;

// The button runs the call once: its first press takes its listeners away.
void OnFirstPress(Engine::Button* button, std::function<void()> call) {
  if (button == nullptr) return;
  const Engine::Ref<Engine::Button> self(button);
  button->onClick.AddListener([self, call = std::move(call)] {
    // Every listener on the button goes, not just this one, and before the call, so a press during
    // the call finds none.
    if (self) self->onClick.RemoveAllListeners();
    call();
  });
}

}  // namespace

Engine::GameObject* GiftBox::combo(int32_t count) const {
  return GiftBoxParts::Row({&combo1, &combo2, &combo3, &combo4, &combo5}, count);
}

void GiftBox::Start() {
  const Engine::Ref<GiftBox> self(this);
  OnFirstPress(claimButton.get(), [self] {
    if (self) self->OnClaim();
  });
  for (const auto& box : giftBoxes) {
    if (!box || !box->giftBoxButton) continue;
    const Engine::Ref<SelectGiftBox> picked = box;
    box->giftBoxButton->onClick.AddListener([self, picked] {
      if (self && picked) self->OnSelectGiftBox(picked.get());
    });
  }
}

void GiftBox::GiftOpen(std::function<void(IGiftBox*)> callback) {
  // A null callback leaves the one already stored. With an animator the opening ends when the
  // animation event named "GiftOpenComplete" arrives at OnAnimationEvent; without one it ends at
  // once.
  if (callback) openComplete = std::move(callback);
  if (animator) {
    animator->SetTrigger("Open");
  } else {
    GiftOpenComplete();
  }
}

void GiftBox::GiftOpenComplete() {
  // The callback is taken out and cleared before it runs, so it runs once and can store a new one
  // through GiftOpen.
  auto done = std::move(openComplete);
  openComplete = nullptr;
  if (done) done(this);
  if (coinsHolder && coinsHolder->buttonClaim) {
    const Engine::Ref<GiftBox> self(this);
    OnFirstPress(coinsHolder->buttonClaim->GetComponent<Engine::Button>(), [self] {
      if (self) self->OnClaim();
    });
  }
  TakeTouches(GetComponent<Engine::CanvasGroup>(), false);
}

void GiftBox::OnClaim() {
  CoinsHolder::ClaimSlots(rewardItems, transform(), "");
}

void GiftBox::OnSelectGiftBox(SelectGiftBox* selected) {
  if (selected == nullptr) return;
  PlaySound(EAudioClips::Audio_Button);
  // Removed before the claim so that a second press can't claim the gift again.
  if (selected->giftBoxButton) selected->giftBoxButton->onClick.RemoveAllListeners();
  const Engine::Ref<DailyBonusPopup> popup = bonusPopup;
  selected->ClaimGift([popup](SelectGiftBox*) {
    if (popup && popup->Animator() != nullptr) popup->Animator()->SetTrigger("Close");
  });
  for (const auto& box : giftBoxes)
    if (box && box.get() != selected) box->FadeOut();
}

// Uses only the first box. It slides to the origin in 0.1 s and then selects itself, with no press
// needed. A null prize leaves typeOfPrize as it was.
void GiftBox::ShowSingleGift(int32_t rewardDay, const std::string* prize) {
  if (giftBoxes.empty() || !giftBoxes.front()) return;
  SelectGiftBox* first = giftBoxes.front().get();
  first->bonusPopup = bonusPopup;
  first->RewardDay = rewardDay;
  if (prize != nullptr) first->typeOfPrize = *prize;
  TakeTouches(GetComponent<Engine::CanvasGroup>(), true);
  first->gameObject()->SetActive(true);
  const Engine::Ref<GiftBox> self(this);
  const Engine::Ref<SelectGiftBox> box(first);
  Tweening::DOLocalMove(first->transform(), Engine::Vector3::zero(), 0.1f).OnComplete([self, box] {
    if (self && box) self->OnSelectGiftBox(box.get());
  });
}

void GiftBox::ShowMulitpleGifts() {
  if (welcombackBonusBox) welcombackBonusBox->SetActive(false);
  for (const auto& box : giftBoxes)
    if (box) box->gameObject()->SetActive(false);
  // With currentDay 3 the popup takes over and the method ends here; with 7 or more, or no
  // bonusPopup, the single gift is shown as day 7.
  if (bonusPopup && bonusPopup->currentDay < 7) {
    const Engine::Ref<DailyBonusPopup> popup = bonusPopup;
    if (const GameManager* manager = GameManager::Instance()) {
      ArgBundle args;
      args.PutObject("DailyBonus", popup, false);
      manager->ShowPopup("DailyBonusPickPrize", args);
    }
    PlaySound(EAudioClips::Audio_UnlockBooster);
    return;
  }
  ShowSingleGift(7, nullptr);
}

void GiftBox::WheelEnd(const std::string& prize) { ShowSingleGift(bonusPopup ? bonusPopup->currentDay : 0, &prize); }

void GiftBox::WheelEndAd() {
  // The two tables share an index with giftBoxes: box 0 is "bad" and goes to (0, 600), box 1 is
  // "medium" at (-600, 0), box 2 is "good" at (600, 0).
  static constexpr const char* kPrizes[] = {"bad", "medium", "good"};
  static const Engine::Vector3 kPlaces[] = {{0.0f, 600.0f, 0.0f}, {-600.0f, 0.0f, 0.0f}, {600.0f, 0.0f, 0.0f}};
  if (welcombackBonusBox) welcombackBonusBox->SetActive(false);
  TakeTouches(GetComponent<Engine::CanvasGroup>(), true);
  const int32_t day = bonusPopup ? bonusPopup->currentDay : 0;
  for (size_t i = 0; i < giftBoxes.size(); ++i) {
    SelectGiftBox* box = giftBoxes[i].get();
    if (box == nullptr) continue;
    if (i < 3) box->bonusPopup = bonusPopup;
    box->gameObject()->SetActive(true);
    box->RewardDay = day;
    if (i >= 3) continue;
    const Engine::Ref<GiftBox> self(this);
    const Engine::Ref<SelectGiftBox> held(box);
    const std::string prize = kPrizes[i];
    Tweening::DOLocalMove(box->transform(), kPlaces[i], 0.5f).SetEase(Tweening::Ease::OutBack).OnComplete([self, held, prize] {
      if (!self || !held) return;
      // The quality is set before the box fetches its reward image and shows its claim.
      held->SetTypeOfPrize(prize);
      self->ShowOnWatchAdEnd(held.get());
    });
  }
  PlaySound(EAudioClips::Audio_UnlockBooster);
  if (!giftBoxes.empty() && giftBoxes.front() && giftBoxes.front()->giftBoxButton)
    giftBoxes.front()->giftBoxButton->onClick.RemoveAllListeners();
}

void GiftBox::ShowHints(CoinsHolder* layer) {
  for (const auto& box : giftBoxes) {
    if (!box) continue;
    box->GetRewardImage();
    if (box->animator) box->animator->SetBool("ShowHint", true);
    box->coinsHolder = layer;
    box->ShowClaim();
  }
}

void GiftBox::ShowOnWatchAdEnd(SelectGiftBox* box) {
  if (box == nullptr) return;
  box->GetRewardImage();
  if (box->animator) box->animator->SetBool("ShowHint", true);
  box->coinsHolder = coinsHolder;
  box->ShowClaim();
}

void GiftBox::FadeOutGiftBox() {
  if (auto* group = GetComponent<Engine::CanvasGroup>()) Tweening::DOFade(group, 0.0f, 0.3f);
}

std::vector<int32_t> GiftBox::GetThreeRandomGiftDaysinWeek(int32_t currentDay) {
  std::vector<int32_t> days{currentDay};
  // Draws again on a repeat, so the three days differ: from day 3, draws of 3, 5 and 1 give 3, 5,
  // 1.
  while (days.size() < 3) {
    const int32_t day = Engine::Random::Range(1, 7);
    if (std::find(days.begin(), days.end(), day) == days.end()) days.push_back(day);
  }
  for (int32_t day : days) Engine::Debug::Log("Gift day " + std::to_string(day));
  // Ordered on a random number per day, from a source of its own.
  std::mt19937 source{std::random_device{}()};
  // Sorting on the random keys shuffles the days, so currentDay isn't always first: keys 90, 10
  // and 50 for 3, 5, 1 give 5, 1, 3.
  std::vector<std::pair<uint32_t, int32_t>> keyed;
  for (int32_t day : days) keyed.emplace_back(source(), day);
  std::sort(keyed.begin(), keyed.end());
  for (size_t i = 0; i < keyed.size(); ++i) days[i] = keyed[i].second;
  for (int32_t day : days) Engine::Debug::Log("Gift day " + std::to_string(day));
  return days;
}

void GiftBox::OnAnimationEvent(const Engine::AnimationEvent& animationEvent) {
  if (animationEvent.functionName == "GiftOpenComplete") GiftOpenComplete();
}

// The copy constructor takes over the running state too, so the callback and the reward lists are
// cleared; otherwise the copy would run the original's callback and claim its objects.
std::unique_ptr<Engine::Component> GiftBox::Clone() const {
  auto copy = std::make_unique<GiftBox>(*this);
  copy->openComplete = nullptr;
  copy->rewardObjects.clear();
  copy->rewardItems.clear();
  return copy;
}

void GiftBox::RemapReferences(const Engine::CloneMap& map) {
  // Pointers are listed so that map.Remap changes the members themselves; a list of Refs would
  // hold copies.
  for (auto* object : {&rewardPanel, &welcombackBonusBox, &combo1, &combo2, &combo3, &combo4, &combo5}) map.Remap(*object);
  map.Remap(animator, claimButton, coinsHolder, bonusPopup);
  for (auto& box : giftBoxes) map.Remap(box);
}

}  // namespace Harrowind::TQV
