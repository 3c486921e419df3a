/*
 * Fills the level HUD from the current level and then keeps it up to date from board listeners and
 * broker messages. PopulateUI picks the banner, writes the level number, subscribes once and
 * leaves the settings button disabled. When the goals popup reports that it is done, the handler
 * made in Awake shows the boss bar if needed and starts the enabling delay. Template references
 * are checked before use, so a HUD lacking a part skips that part's work.
 */
#include "ui/level/hud/LevelHudPanel.h"

#include "matchthree/board/MatchThreeBoard.h"
#include "matchthree/board/level/LevelData.h"
#include "matchthree/mechanics/history/SmartHint.h"
#include "platform/engine/Time.h"
#include "platform/engine/ui/CanvasGroup.h"
#include "platform/rx/MessageBroker.h"
#include "platform/tween/DOTween.h"
#include "platform/tween/Shortcuts.h"
#include "platform/tween/UiShortcuts.h"
#include "session/hub/GameData.h"
#include "session/hub/GameManager.h"
#include "session/player/LevelInfo.h"
#include "session/ports/LevelPlayPort.h"
#include "tuning/helpers/LevelHelper.h"
#include "ui/framework/popups/UIPopupManager.h"
#include "ui/level/hud/BoosterPanel.h"
#include "ui/level/hud/EldermossThrowSpellBook.h"
#include "ui/level/hud/HudPopups.h"
#include "ui/level/hud/PlayHudSound.h"
#include "ui/level/start/GoalsToasty.h"

namespace Harrowind::TQV {

namespace {

// Unset references are ignored, so callers can switch optional parts without checking them.
void ShowPart(const Engine::Ref<Engine::GameObject>& target, bool show) {
  if (target) target->SetActive(show);
}

std::shared_ptr<MatchThree::LevelData> ActiveLevel() { return Ports::LevelPlay().ActiveLevel(); }

::ELevelDifficulty Difficulty() {
  // The hub's active level takes precedence over the loaded level data; with neither, the
  // difficulty counts as Medium, which selects the regular banner.
  if (GameData* hub = GameData::Instance(); hub != nullptr && hub->CurrentActiveLevel())
    return hub->CurrentActiveLevel()->LevelDifficulty;
  const auto level = ActiveLevel();
  return level != nullptr ? level->setting.difficulty : ::ELevelDifficulty::Medium;
}

bool IsBossAttackLevel() {
  const auto level = ActiveLevel();
  return level != nullptr && level->setting.levelType == ::ELevelType::BossAttack;
}

}  // namespace

// Both conditions are needed: the flag turns the HUD off at once, while the time holds it back
// after it is turned on.
bool LevelHudPanel::IsEnabled() const { return _isEnabled && Engine::Time::time() > _timeEnabled; }

void LevelHudPanel::SetIsEnabled(bool value) {
  _isEnabled = value;
  // Enabling at time 10 makes IsEnabled true only after 12. Enabling again while already enabled
  // restarts the wait.
  _timeEnabled = value ? Engine::Time::time() + EnableDelaySeconds : 0.0f;
}

void LevelHudPanel::Awake() {
  // The handler can be called from outside the panel's own code, so it goes through a checked
  // reference instead of a bare this.
  const Engine::Ref<LevelHudPanel> self(this);
  Rx::MessageBroker::Default()
      .Receive<GoalsToasty::GoalsToastyPopupComplete>()
      .Subscribe([self](const GoalsToasty::GoalsToastyPopupComplete&) {
        if (!self) return;
        // IsBossAttackMode was stored by PopulateUI, so that must have run before the goals are
        // done for the boss bar to appear.
        if (self->IsBossAttackMode) self->ShowBossLevel();
        self->SetIsEnabled(true);
      })
      .AddTo(this);
  // No hint exists in most runs: the whole branch is searched only when one does.
  smartHintPanel_ = SmartHint::LiveCount() > 0 ? gameObject()->GetComponentInChildren<SmartHint>(true) : nullptr;
  UIBasePopup::Awake();
}

void LevelHudPanel::InitializePopup() {
  if (settingsButton) settingsButton->onClick.AddListener([this] { OnSettingsClick(); });
  PopulateUI();
}

void LevelHudPanel::PopulateUI() {
  // Kept as a member because the goals handler reads it later.
  IsBossAttackMode = IsBossAttackLevel();
  const ::ELevelDifficulty difficulty = Difficulty();
  // A difficulty outside these four gives no banner, and levelNumber then keeps the label it
  // already had.
  const Engine::Ref<Engine::GameObject>* banner = difficulty == ::ELevelDifficulty::Hard       ? &hardLevelBanner
                                                  : difficulty == ::ELevelDifficulty::VeryHard ? &superHardLevelBanner
                                                  : difficulty == ::ELevelDifficulty::Medium ||
                                                          difficulty == ::ELevelDifficulty::Easy
                                                      ? &regularLevelBanner
                                                      : nullptr;
  if (banner != nullptr && *banner) {
    (*banner)->SetActive(true);
    Engine::Transform* t = (*banner)->transform();
    // The banner's first child becomes the level label, so the text written further down lands in
    // the banner that is shown.
    if (t->childCount() > 0) {
      if (auto* label = t->GetChild(0)->gameObject()->GetComponent<Engine::Text>()) levelNumber = label;
    }
  }
  MatchThree::MatchThreeBoard* board = Ports::LevelPlay().Board();
  const Engine::Ref<LevelHudPanel> self(this);
  // The board and this panel end with the scene; the guard covers a panel destroyed first.
  if (board != nullptr && !populated_) {
    board->RaningbowBombChargeListener += [self](float ratio) {
      if (self) self->OnUpdatedRainbowBombCharger(ratio);
    };
  }
  if (rainbowBombCharger) rainbowBombCharger->SetFillAmount(0.0f);
  if (rewardsPanel) rewardsPanel->gameObject()->SetActive(false);
  if (levelNumber) {
    if (LevelHelper::IsCurrentBonusLevelData()) {
      levelNumber->text = Localised("id_ui_273", "Bonus");
    } else {
      GameData* hub = GameData::Instance();
      // The selected index counts from zero, so index 0 reads "Level 1"; the same text results
      // when the hub or its level info is absent.
      const int32_t index = hub != nullptr && hub->levelInfo ? hub->levelInfo->SelectedLevelIndex() : 0;
      levelNumber->text = Localised("id_ui_47", "Level") + " " + std::to_string(index + 1);
    }
  }
  if (board != nullptr && !populated_) {
    board->SpellbookCollectListener += [self](int32_t count) {
      if (self) self->AddSpellBook(count);
    };
  }
  if (!populated_) {
    Rx::MessageBroker::Default()
        .Receive<ShowSpellBookThrowAnimaton>()
        .Subscribe([self](const ShowSpellBookThrowAnimaton& message) {
          if (self) self->ShowSpellBookThrowAnimation(message.throwStart, message.argBundle);
        })
        .AddTo(this);
  }
  // Set after the subscriptions, which test it, and read by CanShowSpellBookThrow as the sign that
  // the panel is ready.
  populated_ = true;
  // Each fill ends with the HUD disabled; only a later SetIsEnabled(true) lets the settings button
  // answer.
  _isEnabled = false;
  _timeEnabled = 0.0f;
}

bool LevelHudPanel::CanShowSpellBookThrow() const {
  // A character that could not play its animation would hold the throw, and the board, forever.
  const Engine::GameObject* character = eldermossDwimble_Character.get();
  const Engine::Transform* parent = character != nullptr ? character->transform()->parent() : nullptr;
  // An active character is already in a throw. The parent must be active in the hierarchy too,
  // since switching on a child of a hidden parent would not make it run.
  return populated_ && character != nullptr && !character->activeSelf() && parent != nullptr &&
         parent->gameObject()->activeInHierarchy() && character->GetComponent<EldermossThrowSpellBook>() != nullptr;
}

void LevelHudPanel::ShowSpellBookThrowAnimation(std::function<void(float)> throwStart, const ArgBundle& bundle) {
  // A request that arrives during a throw is dropped, not queued, and its throwStart is not kept;
  // CanShowSpellBookThrow lets a caller ask first.
  if (!eldermossDwimble_Character || eldermossDwimble_Character->activeSelf()) return;
  auto* thrower = eldermossDwimble_Character->GetComponent<EldermossThrowSpellBook>();
  if (thrower == nullptr) return;
  PlayHudSound(EAudioClips::ResueDwimble);
  thrower->bundle = bundle;
  thrower->throwStart = std::move(throwStart);
  thrower->levelHudPanel = this;
  // Activation comes last, so the throw component has its bundle, callback and panel before it
  // becomes active.
  eldermossDwimble_Character->SetActive(true);
}

bool LevelHudPanel::IsBossLevel() const {
  // In automation runs the manager's flag decides and the level data is not consulted.
  if (GameManager* app = GameManager::Instance(); app != nullptr && app->IsAutomationLevels) return app->IsBoosLevel;
  return IsBossAttackLevel();
}

void LevelHudPanel::ShowBossLevel() {
  GameManager* app = GameManager::Instance();
  // Automation runs never show the bar, even on a boss level.
  if (!IsBossAttackLevel() || (app != nullptr && app->IsAutomationLevels) || !bossLevelHud) return;
  bossLevelHud->SetActive(true);
  const auto level = ActiveLevel();
  const bool grimpaw = level != nullptr && level->setting.bossType == ::EBossType::Grimpaw;
  // Exactly one of the two heads is chosen; a boss type other than Grimpaw gets the general one.
  ShowPart(grimpawHeadIcon, grimpaw);
  ShowPart(bossHeadIcon, !grimpaw);
  if (auto* group = bossLevelHud->GetComponent<Engine::CanvasGroup>()) Tweening::DOFade(group, 1.0f, 0.5f);
  Engine::Transform* t = bossLevelHud->transform();
  const Engine::Ref<Engine::Transform> ref(t);
  // The punch waits for the scale to reach one, so the two tweens do not write the same scale
  // together.
  Tweening::DOScale(t, Engine::Vector3::one(), 0.3f).OnComplete([ref] {
    if (ref) Tweening::DOPunchScale(ref.get(), {0.1f, 0.1f, 0.1f}, 0.5f, 6, 1.0f);
  });
}

void LevelHudPanel::UpdateBossHealthBar(int32_t current, int32_t maximum) {
  // A maximum below 1 counts as a full bar, which avoids dividing by zero and keeps the bar from
  // being hidden below. With 5 of 10 the fill is 0.5.
  const float fill = maximum < 1 ? 1.0f : static_cast<float>(current) / static_cast<float>(maximum);
  if (bossLevelFill) bossLevelFill->SetFillAmount(fill);
  if (bossLevelPercentage) bossLevelPercentage->text.clear();
  if (bossLevelHealth) bossLevelHealth->text.clear();
  // A hit during a running head animation does not start another, so quick hits cannot pile up
  // punches. The closing tween brings the scale back to one.
  if (bossHeadIcon && !Tweening::DOTween::IsTweening(bossHeadIcon->transform())) {
    const Engine::Ref<Engine::Transform> head(bossHeadIcon->transform());
    Tweening::DOPunchScale(head.get(), {0.1f, 0.1f, 0.1f}, 1.0f, 4, 1.0f).OnComplete([head] {
      if (head) Tweening::DOScale(head.get(), Engine::Vector3::one(), 1.0f).SetEase(Tweening::Ease::Linear);
    });
  }
  // Zero or negative health takes the whole boss HUD away.
  if (fill <= 0.0f) ShowPart(bossLevelHud, false);
}

void LevelHudPanel::OnUpdatedRainbowBombCharger(float ratio) {
  if (!rainbowBombCharger) return;
  // The earlier fill tween is stopped first; otherwise two of them would pull the same fill amount
  // towards different ratios.
  Tweening::DOKill(rainbowBombCharger.get());
  Tweening::DOFillAmount(rainbowBombCharger.get(), ratio, 0.5f);
  // The comparison is strict: 0.85 itself is not yet almost charged.
  if (SpellBookAnimator) SpellBookAnimator->SetBool("AlmostCharged", ratio > 0.85f);
}

void LevelHudPanel::AddSpellBook(int32_t count) {
  // A negative count blanks the label. Zero is written as "0" but does not set off the number
  // animation.
  if (spellbookCounterText) spellbookCounterText->text = count < 0 ? std::string() : std::to_string(count);
  if (SpellBookAnimator && count > 0) SpellBookAnimator->SetTrigger("Number");
}

void LevelHudPanel::TriggerRainbowChargerFX() {
  if (SpellBookAnimator) SpellBookAnimator->SetTrigger("Charging");
  ShowPart(rainbowBombChargerFx, true);
}

void LevelHudPanel::ToggleDim(bool top, bool bottom) {
  if (!DimForAnimations) return;
  DimForAnimations->SetActive(top || bottom);
  // Switching both off hides the dim and leaves the sibling order as it was.
  if (!top && !bottom) return;
  // Later siblings draw over earlier ones. As dim, upper, lower the indices are 0, 1, 2 for both
  // parts, 1, 2, 0 for the top alone and 1, 0, 2 for the bottom alone, so an unchosen part lies
  // beneath the dim.
  const int dim = top && bottom ? 0 : 1;
  const int upper = top ? 1 + (bottom ? 0 : 1) : 0;
  const int lower = bottom ? 2 : 0;
  DimForAnimations->transform()->SetSiblingIndex(dim);
  if (topHud) topHud->transform()->SetSiblingIndex(upper);
  if (bootomHud) bootomHud->transform()->SetSiblingIndex(lower);
}

void LevelHudPanel::ShowRewardsPanel() {
  // The objectives are hidden even when there is no rewards panel to take their place.
  if (targetsPanel) targetsPanel->gameObject()->SetActive(false);
  if (!rewardsPanel) return;
  rewardsPanel->gameObject()->SetActive(true);
  if (auto* animator = rewardsPanel->GetComponent<Engine::Animator>()) animator->SetTrigger("Coins");
}

void LevelHudPanel::ToggleTargetPanel(bool show) {
  if (targetsPanel) targetsPanel->gameObject()->SetActive(show);
}

void LevelHudPanel::PlyCoinRewardAnimation() {
  Engine::Animator* animator = rewardsPanel ? rewardsPanel->GetComponent<Engine::Animator>() : nullptr;
  if (animator == nullptr) return;
  // Difficulties other than Hard and VeryHard set no multiplier trigger.
  const ::ELevelDifficulty difficulty = Difficulty();
  if (difficulty == ::ELevelDifficulty::VeryHard) animator->SetTrigger("x3");
  if (difficulty == ::ELevelDifficulty::Hard) animator->SetTrigger("x2");
}

void LevelHudPanel::RewardsFinalized() {
  if (rewardsPanel) rewardsPanel->RewardsFinalized();
}

void LevelHudPanel::OnSettingsClick() {
  // The flag covers the time between the tap and the popup's callback, when a second tap would ask
  // for another popup.
  if (!IsEnabled() || isOpeningLevelSetting) return;
  if (Ports::LevelPlay().IsLevelFinishing()) return;
  UISystem::UIPopupManager* popups = HudPopups();
  if (popups == nullptr) return;
  // Set only after the early returns, so a refused tap cannot leave the button locked, and before
  // ShowPopup, so a callback that runs at once still has the last word.
  isOpeningLevelSetting = true;
  PlayHudSound(EAudioClips::Audio_Button);
  const Engine::Ref<LevelHudPanel> self(this);
  popups->ShowPopup(
      "Harrowind.TQV.LevelSettingsPopup",
      [self](UISystem::UIBasePopup*) {
        if (self) self->isOpeningLevelSetting = false;
      },
      nullptr, false);
}

}  // namespace Harrowind::TQV
