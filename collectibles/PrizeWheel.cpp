/*
 * Takes a spin from draw to reward. A press draws a number, the tuning table turns it into a
 * reward id and the id into a sector angle, so the prize is settled before the disc moves. Once
 * the disc has stopped, the angle is read back as a prize and passed to the popup. The popup adds
 * it to its running totals and shows a claim button. Each claim is reported, then leads either to
 * the spin-again choice or, at the spin limit, to the level with the totals.
 */
#include "collectibles/PrizeWheel.h"

#include <cmath>

#include "matchthree/gameevents/GameEventTrigger.h"
#include "platform/engine/Debug.h"
#include "platform/engine/Random.h"
#include "platform/tween/Shortcuts.h"
#include "session/account/AccountService.h"
#include "session/hub/ArgBundle.h"
#include "session/hub/AudioData.h"
#include "session/hub/GameData.h"
#include "session/hub/GameManager.h"
#include "session/player/AccountAnswer.h"
#include "session/player/PlayerData.h"
#include "session/ports/AdvertsPort.h"
#include "tuning/titledata/TuningData.h"
#include "tuning/tables/TitleConstants.h"
#include "collectibles/AnimatedClose.h"
#include "ui/framework/popups/AnimationEvent.h"
#include "ui/framework/popups/UIPopupManager.h"

namespace Harrowind::TQV {

namespace {

void Sound(EAudioClips clip) {
  if (GameData* hub = GameData::Instance(); hub != nullptr && hub->AudioClips) hub->AudioClips->PlaySound(clip);
}

void SetShown(const Engine::Ref<Engine::GameObject>& object, bool shown) {
  if (object) object->SetActive(shown);
}

// Switches the parent object, not the component's own, so whatever else sits under that parent
// appears and disappears with the button.
void ShowParent(Engine::Component* component, bool shown) {
  if (component != nullptr && component->transform()->parent() != nullptr) component->transform()->parent()->gameObject()->SetActive(shown);
}

// Without a loaded table the default-constructed constants apply, so callers need no null check.
TitleConstants Constants() {
  const auto constants = TuningData::Instance().Get<TitleConstants>();
  return constants ? *constants : TitleConstants();
}

void ShowPopup(const std::string& popup) {
  if (auto* popups = UISystem::UIPopupManager::Current()) popups->ShowPopup(popup, nullptr, std::make_shared<ArgBundle>(), false);
}

}  // namespace

// --- the wheel

void Wheel::Awake() { PreviousCoinsAmount = CurrentCoinsAmount; }

// The wheel's own button spins with type 1; the popup's spins again pass 2. bound_ keeps the
// listener from being added twice.
void Wheel::Start() {
  if (TurnButton && !bound_) {
    bound_ = true;
    TurnButton->onClick.AddListener([this] { TurnWheel(1); });
  }
}

// Each range excludes its lower bound and includes its upper one, so ranges that share a bound
// cannot both match: with 0 to 10 and 10 to 30, a draw of 10 takes the first row and 11 the
// second. A draw of 0 misses a range starting at 0. No match or no table gives an empty id. Spin
// type 1 reads the first pair of bounds, any other type the second.
std::string Wheel::RewardIdFor(const WatchRewards* table, int32_t r, int32_t spinType) {
  if (table == nullptr) return {};
  for (const auto& row : table->Rewards) {
    const int32_t min = spinType == 1 ? row.PriorityMin1 : row.PriorityMin2;
    const int32_t max = spinType == 1 ? row.PriorityMax1 : row.PriorityMax2;
    if (min < r && r <= max) return row.Id;
  }
  return {};
}

// These angles and the cases in PrizeAt are two halves of one mapping, equal but for the sign, and
// must change together. 360 stands for the sector that PrizeAt reads as 0.
float Wheel::AngleOf(const std::string& id) {
  if (id == "ExtraMoves_1") return 60.0f;
  if (id == "RowBooster") return 120.0f;
  if (id == "ExtraMoves_3") return 180.0f;
  if (id == "SwapBooster") return 240.0f;
  if (id == "HammerBooster") return 360.0f;
  return 300.0f;  // "ExtraMoves_2", "ColumnBooster" and anything else
}

float Wheel::GetPriorityBaseReward(int32_t spinType) {
  const int32_t r = forcedRoll ? *forcedRoll : Engine::Random::Range(0, 100);
  const auto table = TuningData::Instance().Get<WatchRewards>();
  std::string id = RewardIdFor(table.get(), r, spinType);
  Engine::Debug::Log("Given Reward " + std::to_string(r) + "_" + id);
  // A forced sector replaces the drawn id only after the log line, so the log still names the
  // drawn row.
  if (sectorId >= 0 && sectorId <= 6) id = MiniGameRewardName(static_cast<MiniGameRewardKind>(sectorId + 1));
  return AngleOf(id);
}

void Wheel::TurnWheel(int32_t spinType) {
  Sound(EAudioClips::WheelRotate);
  if (CurrentCoinsAmount >= TurnCost) {
    const float angle = GetPriorityBaseReward(spinType);
    // The full turns are a multiple of 360 and drop out in Update. For RowBooster, -(120 + 5400)
    // is -5520, whose remainder by 360 is -120, the RowBooster case in PrizeAt.
    _finalAngle = -(angle + FullTurns);
    _isStarted = true;
    PreviousCoinsAmount = CurrentCoinsAmount;
    if (motion) {
      motion->finishedMoving = false;
      motion->SetPrizeAngle(angle);
      motion->TurnWheel();
    }
  }
  ShowParent(TurnButton.get(), false);
}

// Keeps the button in step with the wheel's state each frame, then waits for the disc. The award
// is given in the first frame that finds the disc finished.
void Wheel::Update() {
  if (TurnButton) {
    const bool ready = !_isStarted && CurrentCoinsAmount >= TurnCost;
    TurnButton->SetInteractable(ready);
    if (auto* image = TurnButton->GetComponent<Engine::Image>()) image->color = Engine::Color(1.0f, 1.0f, 1.0f, ready ? 1.0f : 0.5f);
  }
  if (!_isStarted) return;
  // The disc turns itself; without one the spin ends at once.
  if (motion && !motion->FinishedMoving()) return;
  // Cleared before the award, so one spin pays out once and later frames return early.
  _isStarted = false;
  _startAngle = std::fmod(_finalAngle, 360.0f);
  GiveAwardByAngle();
}

MiniGameRewardKind Wheel::PrizeAt(float startAngle) {
  // The cast drops the fraction. Angles built from AngleOf are whole numbers small enough for a
  // float to hold exactly, so they reach their case unchanged.
  switch (static_cast<int32_t>(startAngle)) {
    case 0: return MiniGameRewardKind::HammerBooster;
    case -60: return MiniGameRewardKind::ExtraMoves_1;
    case -120: return MiniGameRewardKind::RowBooster;
    case -180: return MiniGameRewardKind::ExtraMoves_3;
    case -240: return MiniGameRewardKind::SwapBooster;
    case -300: return MiniGameRewardKind::ExtraMoves_2;
    default: return MiniGameRewardKind::None;
  }
}

void Wheel::GiveAwardByAngle() {
  Engine::Debug::Log("angle " + std::to_string(_startAngle));
  const MiniGameRewardKind prize = PrizeAt(_startAngle);
  if (prize == MiniGameRewardKind::None) return;
  if (miniGamePopup) miniGamePopup->OnSpinEnd(prize);
}

// Points a cloned wheel at the objects of its own copy instead of those of the source.
void Wheel::RemapReferences(const Engine::CloneMap& map) {
  map.Remap(miniGamePopup, TurnButton, motion);
}

// --- the popup

std::function<void()> MiniGamePopup::MethodByName(const std::string& name) {
  // Lets the closing animation be started by name; other names go to the base popup.
  if (name == Const_CloseAnimation) return [this] { CloseAnimation(); };
  return UIBasePopup::MethodByName(name);
}

void MiniGamePopup::OnShow() {
  // Labels the first spin for the report made at claim time; later spins overwrite it before they
  // are claimed.
  spinDescription = "WatchAd_1";
  if (baseAnimator) baseAnimator->SetTrigger("Open");
  Sound(EAudioClips::ResueDwimble);
  if (spinWithCoins) spinWithCoins->onClick.AddListener([this] { SpinWithCoins(); });
  if (spinWithWatchVideo) spinWithWatchVideo->onClick.AddListener([this] { SpinWithWatchVideo(); });
  if (continueButton) continueButton->onClick.AddListener([this] { OnContinue(); });
}

void MiniGamePopup::CloseButtonListner(Engine::Button* button, bool add) {
  if (button != nullptr && add) button->onClick.AddListener([this] { CloseAnimation(); });
}

void MiniGamePopup::OnSpinEnd(MiniGameReward prize) { StartRoutine(PresentPrize(prize)); }

// Adds the prize to the totals as soon as it is presented, then arms the claim button. The tap on
// that button reports the prize, but the moves and boosters are already counted.
Engine::Routine MiniGamePopup::PresentPrize(MiniGameReward prize) {
  co_await Engine::Wait::Seconds(0.2f);
  SetShown(claimButton, true);
  Sound(EAudioClips::WheelReward);
  Engine::Ref<Engine::GameObject> icon;
  int32_t moves = 0;
  bool booster = false;
  // Boosters bring moves as well: a RowBooster adds 3 moves and one entry in boosterRewards, while
  // ExtraMoves_3 adds 3 moves alone.
  switch (prize) {
    case MiniGameReward::RowBooster: icon = rowBooster, moves = 3, booster = true; break;
    case MiniGameReward::HammerBooster: icon = hammerBooster, moves = 1, booster = true; break;
    case MiniGameReward::SwapBooster: icon = swapBooster, moves = 2, booster = true; break;
    case MiniGameReward::ExtraMoves_3: icon = ExtraMove_3, moves = 3; break;
    case MiniGameReward::ExtraMoves_2: icon = ExtraMove_2, moves = 2; break;
    case MiniGameReward::ExtraMoves_1: icon = ExtraMove_1, moves = 1; break;
    default: co_return;
  }
  if (booster) boosterRewards.push_back(prize);
  rewardMoves += moves;
  GameEventTrigger::Trigger(booster ? eGameEvent::adIngameBooster : eGameEvent::adMoves);
  if (icon && claimButton) {
    icon->transform()->SetParent(claimButton->transform(), true);
    // The tween can finish after the popup has gone, so the callback holds a reference it can
    // test, not a bare this.
    const Engine::Ref<MiniGamePopup> self(this);
    Tweening::DOScale(icon->transform(), 1.5f, 0.5f).SetEase(Tweening::Ease::OutBack).OnComplete([self] {
      if (self) SetShown(self->iconFx, true);
    });
    icon->transform()->SetLocalRotation(0.0f);
    for (int i = 0; i < icon->transform()->childCount(); ++i) icon->transform()->GetChild(i)->SetLocalRotation(0.0f);
  }
  if (claimButton) {
    if (auto* button = claimButton->GetComponent<Engine::Button>()) {
      // The button is reused for each prize; a listener left from an earlier one would claim that
      // prize again.
      button->onClick.RemoveAllListeners();
      const Engine::Ref<MiniGamePopup> self(this);
      const Engine::Ref<Engine::GameObject> held = icon;
      button->onClick.AddListener([self, prize, held] {
        if (self) self->ClaimReward(prize, held.get());
      });
    }
  }
}

void MiniGamePopup::ClaimReward(MiniGameReward prize, Engine::GameObject* icon) {
  if (claimButton) {
    // Dropped first, so a second tap cannot claim the same prize twice.
    if (auto* button = claimButton->GetComponent<Engine::Button>()) button->onClick.RemoveAllListeners();
  }
  SetShown(spinTitle, false);
  SetShown(spinAgainTitle, true);
  SetShown(claimButton, false);
  SetShown(spinAgainPopup, true);
  SetShown(iconFx, false);
  if (icon != nullptr && wheelParent) {
    icon->transform()->SetParent(wheelParent->transform(), true);
    Tweening::DOScale(icon->transform(), 1.0f, 0.1f).SetEase(Tweening::Ease::OutBack);
  }
  // Counted before the report, so the first claim is reported as spin 1. With SpinAgainCount at 2,
  // the second claim goes straight on to the level.
  ++numberofSpins;
  if (GameManager* app = GameManager::Instance()) app->GetSpinReward(prize, numberofSpins, spinDescription);
  if (numberofSpins >= Constants().SpinAgainCount) OnContinue();
}

// Checks the balance first: too few coins open the offer and return before anything spins or is
// spent. Otherwise the wheel turns at once, without a press on its own button.
void MiniGamePopup::SpinWithCoins() {
  PlayerData* player = GameData::Instance() != nullptr ? GameData::Instance()->playerData.get() : nullptr;
  const int32_t cost = Constants().SpinAgainCost;
  if (player == nullptr || player->TotalCoins() < cost) {
    if (GameManager* app = GameManager::Instance()) app->purchaseView = "Dwimble_Wheel";
    ShowPopup("OutofCoinsPopup");
    return;
  }
  spinDescription = "Coins_" + std::to_string(cost);
  SetShown(wheelObject, true);
  SetShown(spinAgainPopup, false);
  if (spinWheel) spinWheel->TurnWheel(2);
  AccountService::Instance().SpendCurrency(
      "spin_again", cost, PlayerData::CURRENCY_CO,
      [](const ::TQV::PlayFabService::PlayFabServiceResponse<::TQV::PlayFabService::Api::Models::SpendCurrencyResult>& reply) {
        // The balance changes only on a successful reply. The callback captures nothing from the
        // popup and looks the player up again, so it still works after the popup has closed.
        if (!reply.IsSuccess() || !reply.Result) return;
        GameData* hub = GameData::Instance();
        if (hub == nullptr || !hub->playerData) return;
        ApplyAccountAnswer(*hub->playerData, AccountAnswer().WithBalances(reply.Result->Currencies));
        hub->playerData->SetDisplayCoins(hub->playerData->TotalCoins());
      });
}

void MiniGamePopup::SpinWithWatchVideo() {
  const Engine::Ref<MiniGamePopup> self(this);
  // The notice needs no popup: it opens even when the advert outlives the wheel.
  const auto failed = [](const ArgBundle&) { ShowPopup("NoAdAvailablePopup"); };
  Ports::Adverts().ShowAdPlacement(
      "MiniGame", "MiniGamePopup",
      [self](const ArgBundle&) {
        if (!self) return;
        // Set only once the advert callback runs, so a failed advert leaves the previous label in
        // place.
        self->spinDescription = "WatchAd_2";
        ShowParent(self->spinButton.get(), true);
        SetShown(self->wheelObject, true);
        SetShown(self->spinAgainPopup, false);
        if (self->spinButton) {
          // Earlier listeners must go, or one press would run them along with this type 2 spin.
          self->spinButton->onClick.RemoveAllListeners();
          self->spinButton->onClick.AddListener([self] {
            if (!self || !self->spinWheel) return;
            ShowParent(self->spinButton.get(), false);
            self->spinWheel->TurnWheel(2);
          });
        }
      },
      failed);
}

void MiniGamePopup::OnContinue() {
  // The last claim and the continue button both lead here; the flag lets the level receive the
  // totals once.
  if (continued_) return;
  continued_ = true;
  if (GameManager* app = GameManager::Instance()) app->ContinueAfterSpin(rewardMoves, boosterRewards);
  CloseAnimation();
}

void MiniGamePopup::CloseAnimation() {
  AnimatedClose(*this, baseAnimator.get(), closing_);
}

// After cloning, the fields must refer to the copy's own children, or the popup would drive the
// objects it was cloned from.
void MiniGamePopup::RemapReferences(const Engine::CloneMap& map) {
  map.Remap(baseAnimator, spinWheel);
  for (auto* object : {&wheelObject, &claimButton, &wheelParent, &ExtraMove_1, &ExtraMove_2, &ExtraMove_3, &hammerBooster,
                       &swapBooster, &rowBooster, &iconFx, &spinAgainPopup, &spinTitle, &spinAgainTitle})
    map.Remap(*object, spinButton, spinWithCoins, spinWithWatchVideo, continueButton);
}

}  // namespace Harrowind::TQV
