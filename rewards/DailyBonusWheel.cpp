/*
 * Runs the pick-a-prize popup and the wheel inside it. On show, the popup deals the day's three
 * bundles out to the hint boxes, opens and shuts them, and then fades in the buttons. A spin draws
 * the quality first and looks up the angle that quality received in Awake; the disc turns to that
 * angle while the wheel polls it for the end of the movement. After that the sectors are revealed
 * with bundles fetched through the popup, and SpinEnd shows the outcome and gives the close button
 * back. Popup and wheel refer to each other and test the reference before use.
 */
#include "rewards/DailyBonusWheel.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <utility>

#include "platform/engine/Debug.h"
#include "platform/engine/Random.h"
#include "platform/engine/Time.h"
#include "platform/engine/ui/CanvasGroup.h"
#include "platform/tween/UiShortcuts.h"
#include "rewards/DailyBonusPopup.h"
#include "rewards/EnableNumberOfRewardItems.h"
#include "session/hub/AudioData.h"
#include "session/hub/GameData.h"
#include "session/hub/GameManager.h"
#include "session/ports/AdvertsPort.h"
#include "tuning/tables/DailyLoginReward.h"
#include "ui/framework/popups/UIPopupManager.h"

namespace Harrowind::TQV {

namespace {

// Does nothing when the game data or its audio is absent, so callers need no test of their own.
void PlaySound(EAudioClips clip) {
  GameData* hub = GameData::Instance();
  if (hub != nullptr && hub->AudioClips) hub->AudioClips->PlaySound(clip);
}

// Shows the object and fades its canvas group in.
void FadeIn(Engine::GameObject* object, float seconds) {
  if (object == nullptr) return;
  object->SetActive(true);
  // An object without a canvas group is still shown, only without the fade. The alpha is set to 0
  // first so that a repeated call fades in from nothing again.
  auto* group = object->GetComponent<Engine::CanvasGroup>();
  if (group == nullptr) return;
  group->alpha = 0.0f;
  Tweening::DOFade(group, 1.0f, seconds);
}

std::shared_ptr<const Engine::Sprite> BoosterSprite(const std::string& label) {
  const GameManager* manager = GameManager::Instance();
  return manager != nullptr && manager->boosterSprites ? manager->boosterSprites->GetSpriteByLabel(label) : nullptr;
}

}  // namespace

// --- the disc

void DwimbleRandomPrizeWheel::TurnWheel(int32_t) {
  PlaySound(EAudioClips::WheelRotate);
  _currentLerpRotationTime = 0.0f;
  _isStarted = true;
  // 5400 is 15 full turns, so the disc still stops at the chosen angle: 120 gives -5520, which is
  // -120 after the whole turns. `randomFinalAngle` has to be set before this call, as it is read
  // only here.
  _finalAngle = -(randomFinalAngle + 5400.0f);
}

void DwimbleRandomPrizeWheel::Update() {
  if (!_isStarted || !Circle) return;
  _currentLerpRotationTime += Engine::Time::deltaTime();
  // The spin ends when its time is up or when the disc already stands at the final angle. Time is
  // then set to exactly `SpinSeconds`, so a long frame cannot carry the disc past its goal.
  if (_currentLerpRotationTime > SpinSeconds || Circle->localRotation() == _finalAngle) {
    _currentLerpRotationTime = SpinSeconds;
    _isStarted = false;
    // Whole turns are dropped, so a later spin would start from -120 and not from -5520. The last
    // placement below is not disturbed: with the easing at 1 the start angle cancels out and the
    // disc lands on `_finalAngle`.
    _startAngle = std::fmod(_finalAngle, 360.0f);
    GiveAwardByAngle();
  }
  const float t = _currentLerpRotationTime / SpinSeconds;
  // The curve starts and ends with no speed: t = 0.25 gives about 0.10, t = 0.5 gives 0.5 and t =
  // 1 gives 1. The clamp keeps rounding from pushing it outside 0 to 1.
  const float eased = std::clamp(t * t * t * (6.0f * t * t - 15.0f * t + 10.0f), 0.0f, 1.0f);
  Circle->SetLocalRotation(_startAngle + (_finalAngle - _startAngle) * eased);
}

// --- the wheel

void DailyBonusWheel::RemapReferences(const Engine::CloneMap& map) {
  map.Remap(picPrizePopup, randomButton, watchVideo, SpinAgain, wheelMotion);
  for (auto& display : wheelRewards) map.Remap(display);
}

void DailyBonusWheel::Awake() {
  // The angles must be dealt before a spin can be started, because GetRewardAngle reads them from
  // `prizes`.
  setRandomAnglesForPrizes();
  if (randomButton) randomButton->onClick.AddListener([this] { TurnWheel(); });
  if (watchVideo) watchVideo->onClick.AddListener([this] { OnWatchVideoButtonClick(); });
}

void DailyBonusWheel::setRandomAnglesForPrizes() {
  // Each angle is removed once it is drawn, so the three qualities end up on three different
  // sectors. If bad draws index 1 it gets 240, and medium then chooses between 120 and 360.
  std::vector<float> angles{120.0f, 240.0f, 360.0f};
  prizes.clear();
  for (const std::string& quality : {DailyLoginReward::Quality_Bad, DailyLoginReward::Quality_Medium, DailyLoginReward::Quality_Good}) {
    const auto index = static_cast<size_t>(Engine::Random::Range(0, static_cast<int32_t>(angles.size())));
    prizes[quality] = angles[index];
    Engine::Debug::Log("PRizez" + quality + "__" + std::to_string(static_cast<int32_t>(angles[index])));
    angles.erase(angles.begin() + static_cast<std::ptrdiff_t>(index));
  }
}

// Turns a roll into a quality by two limits: 25 is still bad, 26 to 75 is medium, and 76 or more
// is good.
std::string DailyBonusWheel::GetPriorityBaseReward(int32_t roll) {
  if (roll < 26) return DailyLoginReward::Quality_Bad;
  if (roll < 76) return DailyLoginReward::Quality_Medium;
  return DailyLoginReward::Quality_Good;
}

float DailyBonusWheel::GetRewardAngle(const std::string& quality) const {
  const auto it = prizes.find(quality);
  // A quality without an angle falls back to 360, which is a real sector, so the disc always gets
  // a valid place to stop.
  const float angle = it != prizes.end() ? it->second : 360.0f;
  Engine::Debug::Log("PRizez" + std::to_string(static_cast<int32_t>(angle)));
  return angle;
}

std::string DailyBonusWheel::GetRewardType(float angle) const {
  for (const auto& [quality, at] : prizes)
    if (at == angle) return quality;
  return DailyLoginReward::Quality_Bad;
}

void DailyBonusWheel::TurnWheel() {
  // A press during a spin is ignored, so a running spin cannot have its prize replaced.
  if (_isStarted || !wheelMotion) return;
  if (picPrizePopup) picPrizePopup->HideCloseBtn();
  PlaySound(EAudioClips::Audio_Button);
  PlaySound(EAudioClips::WheelRotate);
  _isStarted = true;
  const std::string quality = GetPriorityBaseReward(Engine::Random::Range(1, 100));
  // The result is settled here, before the disc moves; the turning only shows it. `rewardAngle` is
  // kept so that the reveal uses the same angle that the disc was sent to.
  rewardAngle = GetRewardAngle(quality);
  wheelMotion->randomFinalAngle = rewardAngle;
  if (randomButton) randomButton->SetInteractable(false);
  if (watchVideo) watchVideo->SetInteractable(false);
  wheelMotion->TurnWheel();
  if (picPrizePopup && picPrizePopup->CloseBtn) {
    Engine::GameObject* close = picPrizePopup->CloseBtn->gameObject();
    if (auto* group = close->GetComponent<Engine::CanvasGroup>()) {
      // The fade ends half a second later, so the callback holds a reference and tests it again
      // then instead of relying on the bare pointer.
      const Engine::Ref<Engine::GameObject> held(close);
      Tweening::DOFade(group, 0.0f, 0.5f).OnComplete([held] {
        if (held) held->SetActive(false);
      });
    } else {
      close->SetActive(false);
    }
  }
}

void DailyBonusWheel::Update() {
  if (!_isStarted || !wheelMotion || !wheelMotion->FinishedMoving()) return;
  // Cleared before the award is given, so that the next frame does not start the reveal a second
  // time.
  _isStarted = false;
  GiveAwardByAngle(rewardAngle);
}

void DailyBonusWheel::GiveAwardByAngle(float angle) {
  std::string prize = DailyLoginReward::Quality_Medium;
  for (const auto& [quality, at] : prizes)
    if (at == angle) prize = quality;
  landed_ = prize;
  Engine::Debug::Log("PRizez" + std::to_string(static_cast<int32_t>(angle)) + "--" + prize);
  // The quality is handed over by value: the routine goes on over many frames, long after this
  // function's local string is gone.
  StartRoutine(RevealPrizes(angle, prize));
}

void DailyBonusWheel::EnableMissedPrizes(float angle, GiftCombo* box) {
  if (box == nullptr || !picPrizePopup) return;
  // Serves the sector that was won as well as the missed ones. The angle is turned back into a
  // quality, and the popup supplies the day's bundle for it, or null, which leaves the cells
  // empty.
  DailyBonusPickPrize::SetPicPrizeImage(picPrizePopup->DayBundle(GetRewardType(angle)), box);
  Engine::Transform* display = box->transform();
  // The children are taken in the order in which the template builds them: glow, cells, question
  // mark. Each count test lets a sector with fewer children pass.
  if (display->childCount() > 0)
    if (auto* glow = display->GetChild(0)->gameObject()->GetComponent<Engine::Animator>()) glow->SetBool("ShowGift", true);
  if (display->childCount() > 1) display->GetChild(1)->gameObject()->SetActive(true);
  // The sector's question mark gives way to what it holds.
  if (display->childCount() > 2) display->GetChild(2)->gameObject()->SetActive(false);
}

Engine::Routine DailyBonusWheel::RevealPrizes(float angle, std::string prize) {
  // Returns null for a sector that is not in the list, and EnableMissedPrizes skips null.
  const auto at = [this](size_t i) { return i < wheelRewards.size() ? wheelRewards[i].get() : nullptr; };
  struct Reveal {
    float first;
    size_t firstBox;
    float second;
    size_t secondBox;
  };
  // The sector won shows its prize at once; the two missed ones follow.
  const size_t won = angle == 120.0f ? 1 : angle == 240.0f ? 2 : 0;
  if (angle == 120.0f || angle == 240.0f || angle == 360.0f) EnableMissedPrizes(angle, at(won));
  std::optional<Reveal> reveal;
  // With 120 won, boxes 1 and 2 open in the same frame and box 0 half a second later.
  if (angle == 120.0f) reveal = Reveal{240.0f, 2, 360.0f, 0};
  if (angle == 240.0f) reveal = Reveal{120.0f, 1, 360.0f, 0};
  if (angle == 360.0f) reveal = Reveal{240.0f, 2, 120.0f, 1};
  if (reveal) {
    EnableMissedPrizes(reveal->first, at(reveal->firstBox));
    co_await Engine::Wait::Seconds(0.5f);
    EnableMissedPrizes(reveal->second, at(reveal->secondBox));
  }
  // The prizes stay in view for two seconds before the popup shows the outcome. An angle that
  // matches no sector reveals nothing but still gets here, so the close button comes back in that
  // case too.
  co_await Engine::Wait::Seconds(2.0f);
  co_await Engine::Wait::NextFrame();
  if (picPrizePopup) picPrizePopup->SpinEnd(false, prize);
}

void DailyBonusWheel::OnWatchVideoButtonClick() {
  PlaySound(EAudioClips::Audio_Button);
  // The wheel's notice needs no wheel: it opens even when the advert outlives it.
  Ports::Adverts().ShowAdPlacement(
      "DailyBonusWheel", picPrizePopup ? picPrizePopup->ClassName() : std::string("Harrowind.TQV.DailyBonusPickPrize"),
      [](const ArgBundle&) {},
      [](const ArgBundle&) {
        // The manager is looked up when the callback runs and not at the press; if there is none
        // by then, no notice opens.
        if (UISystem::UIPopupManager* popups = UISystem::UIPopupManager::Current())
          popups->ShowPopup("Harrowind.TQV.NoAdAvailablePopup", nullptr, std::make_shared<ArgBundle>(), false);
      });
}

// --- the popup

void DailyBonusPickPrize::RemapReferences(const Engine::CloneMap& map) {
  map.Remap(baseAnimator, bonusPopup, CloseBtn);
  for (auto& box : HintRewardBoxes) map.Remap(box);
  for (auto& box : hintRewards) map.Remap(box);
  map.Remap(dailyBonusWheel, wonLabel);
}

void DailyBonusPickPrize::OnShow() {
  if (argBundle) {
    Engine::Ref<DailyBonusPopup> given;
    // The popup passed in replaces the stored one only if it has the right type and still exists.
    // DayBundle needs it for the week and day, and without it the boxes stay empty.
    if (argBundle->GetObject("DailyBonus").TryGet(given) && given) bonusPopup = given;
  }
  // The boxes are filled before the animation starts, so that they never open on old contents.
  GetPicPrize();
  if (baseAnimator) baseAnimator->SetBool("ShowHint", true);
  PlayGiftBoxAnimation();
}

std::shared_ptr<Bundle> DailyBonusPickPrize::DayBundle(const std::string& quality) const {
  return bonusPopup ? bonusPopup->GetBundle(bonusPopup->currentWeek, bonusPopup->currentDay, quality) : nullptr;
}

void DailyBonusPickPrize::GetPicPrize() {
  dialyLoginRewards = {DailyLoginReward::Quality_Bad, DailyLoginReward::Quality_Good, DailyLoginReward::Quality_Medium};
  std::vector<GiftCombo*> boxes;
  // Missing boxes are left out first, so a quality is not spent on one. The loop then pairs a
  // random quality with a random box until either list runs out, independently of the angles dealt
  // on the wheel.
  for (const auto& box : hintRewards)
    if (box) boxes.push_back(box.get());
  while (!dialyLoginRewards.empty() && !boxes.empty()) {
    const auto q = static_cast<size_t>(Engine::Random::Range(0, static_cast<int32_t>(dialyLoginRewards.size())));
    const std::string quality = dialyLoginRewards[q];
    dialyLoginRewards.erase(dialyLoginRewards.begin() + static_cast<std::ptrdiff_t>(q));
    const auto b = static_cast<size_t>(Engine::Random::Range(0, static_cast<int32_t>(boxes.size())));
    GiftCombo* box = boxes[b];
    boxes.erase(boxes.begin() + static_cast<std::ptrdiff_t>(b));
    SetPicPrizeImage(DayBundle(quality), box);
  }
}

void DailyBonusPickPrize::SetPicPrizeImage(const std::shared_ptr<Bundle>& bundle, GiftCombo* box) {
  if (box == nullptr) return;
  box->gameObject()->SetActive(true);
  for (GiftReward& slot : box->rewards) {
    // All cells are switched off first, so nothing is left over from an earlier bundle. With a
    // null bundle the box itself is then shown without contents.
    if (slot.giftImage) slot.giftImage->transform()->parent()->gameObject()->SetActive(false);
    if (slot.specilItem) slot.specilItem->SetActive(false);
  }
  if (!bundle || box->rewards.empty()) return;
  if (bundle->CatalogItemId == "daily.bad") {
    GiftReward& first = box->rewards.front();
    if (first.giftImage) {
      first.giftImage->transform()->parent()->gameObject()->SetActive(true);
      // The cell has to be on for the dynamite to show, but its normal picture must not appear
      // behind it, so only the picture is switched off.
      first.giftImage->gameObject()->SetActive(false);
    }
    if (first.specilItem) first.specilItem->SetActive(true);
    if (first.giftCount) first.giftCount->text.clear();
    return;
  }
  size_t slot = 0;
  const auto take = [&](const std::string& label, const std::string& amount) {
    // Rewards beyond the last cell are dropped. With four cells, three items plus "CO" fill them
    // all, and "HE" is not shown.
    if (slot >= box->rewards.size()) return;
    GiftReward& reward = box->rewards[slot++];
    if (reward.giftImage) {
      // The picture is switched on separately from its cell, because the bad prize may have
      // switched it off earlier.
      reward.giftImage->gameObject()->SetActive(true);
      reward.giftImage->sprite = BoosterSprite(label);
      reward.giftImage->transform()->parent()->gameObject()->SetActive(true);
    }
    if (reward.giftCount) reward.giftCount->text = amount;
  };
  if (bundle->Items)
    for (const BundleItem& item : *bundle->Items) take(item.ItemClass, EnableNumberOfRewardItems::ItemAmount(item).value_or(""));
  if (bundle->VirtualCurrencies) {
    const auto& currencies = *bundle->VirtualCurrencies;
    if (const auto coins = currencies.find("CO"); coins != currencies.end()) take("CO", std::to_string(coins->second));
    if (const auto lives = currencies.find("HE"); lives != currencies.end()) take("HE", std::to_string(lives->second));
  }
}

void DailyBonusPickPrize::PlayGiftBoxAnimation() { StartRoutine(HintSequence()); }

Engine::Routine DailyBonusPickPrize::HintSequence() {
  // The popup's own opening first.
  co_await Engine::Wait::Seconds(0.3f);
  HintGiftBoxShow_Complete();
  co_await Engine::Wait::Seconds(1.3f);
  HintGiftBoxHide();
  co_await Engine::Wait::Seconds(0.5f);
  if (baseAnimator) baseAnimator->SetBool("ShowHint", false);
  co_await Engine::Wait::NextFrame();
  OnWheelOpenFinished();
}

void DailyBonusPickPrize::OnWheelOpenFinished() { StartRoutine(ButtonsSequence()); }

Engine::Routine DailyBonusPickPrize::ButtonsSequence() {
  if (CloseBtn) FadeIn(CloseBtn->gameObject(), 0.5f);
  co_await Engine::Wait::Seconds(0.3f);
  // The watch and spin buttons are shown through their parent, which carries the canvas group,
  // while the close button has its own. They follow it after 0.3 and 0.5 seconds.
  if (dailyBonusWheel && dailyBonusWheel->watchVideo) FadeIn(dailyBonusWheel->watchVideo->transform()->parent()->gameObject(), 0.5f);
  co_await Engine::Wait::Seconds(0.2f);
  if (dailyBonusWheel && dailyBonusWheel->randomButton) FadeIn(dailyBonusWheel->randomButton->transform()->parent()->gameObject(), 0.5f);
  co_await Engine::Wait::NextFrame();
}

void DailyBonusPickPrize::HintGiftBoxShow_Complete() {
  for (const auto& box : HintRewardBoxes)
    if (box) box->SetBool("ShowGift", true);
}

void DailyBonusPickPrize::HintGiftBoxHide() {
  for (const auto& box : HintRewardBoxes)
    if (box) box->SetBool("ShowGift", false);
}

void DailyBonusPickPrize::CloseButtonListner(Engine::Button* button, bool add) {
  if (button != nullptr && add) button->onClick.AddListener([this] { CheckOnClose(); });
}

void DailyBonusPickPrize::CheckOnClose() {
  // A close request is dropped unless the button is on screen, enabled and interactable, however
  // this method was reached.
  if (!closeButton || !closeButton->gameObject()->activeInHierarchy() || !closeButton->enabled() || !closeButton->IsInteractable())
    return;
  if (bonusPopup) bonusPopup->TrackDailyBonusClose();
  CloseAnimation();
}

void DailyBonusPickPrize::CloseAnimation() { CloseWithAnimation(baseAnimator.get()); }

// Neither argument is used: the reveal has already shown the prize on its sector.
void DailyBonusPickPrize::SpinEnd(bool, const std::string&) {
  // The wheel spins once: its spent buttons give way to the outcome.
  if (dailyBonusWheel)
    for (Engine::Button* spent : {dailyBonusWheel->randomButton.get(), dailyBonusWheel->watchVideo.get()})
      if (spent != nullptr)
        if (Engine::Transform* holder = spent->transform()->parent()) holder->gameObject()->SetActive(false);
  if (wonLabel) wonLabel->SetActive(true);
  // The spin hid the close button; once the prizes are shown the player can leave again.
  if (!CloseBtn) return;
  // Undoes HideCloseBtn and the fade-out in TurnWheel. Holder and button were both switched off,
  // so the holder is turned on here and the button by FadeIn.
  if (Engine::Transform* parent = CloseBtn->transform()->parent()) parent->gameObject()->SetActive(true);
  CloseBtn->SetInteractable(true);
  FadeIn(CloseBtn->gameObject(), 0.5f);
}

void DailyBonusPickPrize::HideCloseBtn() {
  if (!CloseBtn) return;
  if (Engine::Transform* parent = CloseBtn->transform()->parent()) parent->gameObject()->SetActive(false);
  CloseBtn->SetInteractable(false);
}

// The returned function holds a bare pointer to this popup, so it must not be called after the
// popup is gone. Other names go to the base class.
std::function<void()> DailyBonusPickPrize::MethodByName(const std::string& name) {
  if (name == Const_CloseAnimation) return [this] { CloseAnimation(); };
  return UISystem::UIBasePopup::MethodByName(name);
}

}  // namespace Harrowind::TQV
