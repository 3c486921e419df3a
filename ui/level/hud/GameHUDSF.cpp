/*
 * Stands between the game and the level HUD: it registers itself for lookup, offers its operations
 * by name through a table, and passes calls on to the targets, booster, level and result panels.
 * Panels may be absent, so most calls check for theirs and otherwise do nothing or return a
 * neutral value. Score state is the part it keeps itself: SetStarValue sets the thresholds,
 * UpdateScore sets the goal for the fill, and Update moves the fill and ticks a score objective
 * once.
 */
#include "ui/level/hud/GameHUDSF.h"

#include <cmath>
#include <optional>

#include "matchthree/board/cells/EUIObjectiveTypes.h"
#include "platform/engine/Debug.h"
#include "platform/engine/ui/Canvas.h"
#include "platform/engine/ui/RectTransformUtility.h"
#include "platform/rx/MessageBroker.h"
#include "platform/system/EnumNames.h"
#include "session/hub/GameData.h"
#include "session/hub/StoreManagerIAPSuccess.h"
#include "session/ports/LevelPlayPort.h"
#include "ui/legacy/UIManager.h"
#include "ui/level/start/LevelStartTemplates.h"

namespace {

using Harrowind::TQV::MatchThree::ILevelHud;

void Show(const Engine::Ref<Engine::GameObject>& target, bool show) {
  if (target) target->SetActive(show);
}

// The centre of an element's screen rectangle; (0, 0) without one.
Engine::Vector2 ScreenCentre(const Engine::Transform* element) {
  // The cast gives null both for a null element and for a transform without a rectangle, so one
  // check covers the two.
  const auto* rect = dynamic_cast<const Engine::RectTransform*>(element);
  if (rect == nullptr) return {};
  const Engine::Canvas* canvas = rect->gameObject()->GetComponentInParent<Engine::Canvas>();
  const Engine::CameraView* camera = canvas != nullptr ? canvas->rootCanvas()->renderCamera() : nullptr;
  return Engine::RectTransformUtility::ScreenRect(rect, camera).center();
}

// Null while there is no hub or the hub has no facade yet, so callers test the result before use.
IScaleformUI* Facade() {
  GameData* hub = GameData::Instance();
  return hub != nullptr ? hub->sfUI() : nullptr;
}

}  // namespace

// ---- creation

void GameHUDSF::Awake() {
  SingletonMono::Awake();
  // The base class decides which HUD is the instance. A second one stops here, before it could
  // replace the first in the registries below.
  if (Instance() != this) return;
  ILevelHud::Register(this, this);
  UIManager::GameHUDSF.Register(this, this);
  BuildOperations();
  if (boosterPanel) boosterPanel->gameObject()->SetActive(false);
  if (boosterPanel) Show(boosterPanel->boosterTip, false);
  // Stays hidden until SetLimitInfo knows whether the level counts moves or time.
  if (targetsPanel && targetsPanel->levelType) targetsPanel->levelType->gameObject()->SetActive(false);
  if (targetsPanel && targetsPanel->movesLeftTxt) targetsPanel->movesLeftTxt->text.clear();
  Show(SkipFinalePanel, false);
  // The level designer plays without the blocker.
  Show(clickBlocker, !GameData::IsLevelDesignMode());
  if (chainBanner) chainBanner->gameObject()->SetActive(true);
}

void GameHUDSF::Start() {
  // A reference that is already wired up wins; the component on the same object is only the
  // fallback.
  if (!levelHudPanel) levelHudPanel = GetComponent<Harrowind::TQV::LevelHudPanel>();
  const Engine::Ref<GameHUDSF> self(this);
  Rx::MessageBroker::Default()
      .Receive<Harrowind::TQV::StoreManagerIAPSuccess>()
      .Subscribe([self](const Harrowind::TQV::StoreManagerIAPSuccess&) {
        // The subscription may outlive the HUD for a moment, so the handler goes through a checked
        // reference instead of a bare this. AddTo ends it together with the component.
        if (self) self->RefreshBoosterCounts();
      })
      .AddTo(this);
}

void GameHUDSF::Update() {
  // The fill climbs one unit per frame towards the goal that UpdateScore set, so a jump from 0 to
  // 12 takes 12 frames.
  if (currentPct < targetPct) ++currentPct;
  // Without star thresholds a score level's goal would tick before the first move.
  if (markerScore1 < 0.0f) return;
  // The tick waits for the visible fill as well as for the score, so it does not come before the
  // fill gets there. It applies only to levels with a single objective, and a currentStar of 1
  // keeps it from coming twice.
  if (currentPct < marker1Pct || currentStar >= 1 || static_cast<float>(currentScore) < markerScore1 ||
      numObjectives != 1 || !targetsPanel)
    return;
  // The slot lists are read right below, so they have to be set up first.
  targetsPanel->InitializeSlots();
  if (targetsPanel->icons.empty() || !targetsPanel->icons[0] || !targetsPanel->icons[0]->sprite ||
      targetsPanel->icons[0]->sprite->name != "Score")
    return;
  if (targetsPanel->checks[0]) targetsPanel->checks[0]->SetActive(true);
  // A score goal keeps its text beside the tick, whereas UpdateObjectiveItem hides the text of a
  // met objective.
  if (targetsPanel->targetsTxt[0]) targetsPanel->targetsTxt[0]->gameObject()->SetActive(true);
  if (IScaleformUI* facade = Facade()) facade->ObjectiveCompleteSound();
  // Closes the check above until SetStarValue or a score of 0 sets the star back.
  currentStar = 1;
}

// ---- the named table

void GameHUDSF::BuildOperations() {
  using S = const std::string&;
  // Callers pass plain values by position, so the entries with several slots gather them into
  // arrays here. The parameter order is part of the contract: a changed order or type breaks
  // callers that know the operation only by its name.
  operations_.Add("UpdateScore", [this](int32_t score) { UpdateScore(score); });
  operations_.Add("SetStarValue", [this](int32_t a, int32_t b, int32_t c) { SetStarValue(a, b, c); });
  operations_.Add("SetObjectiveInfo", [this](int32_t count, int32_t t1, int32_t t2, int32_t t3, int32_t t4, S a, S b,
                                             S c, S d) { SetObjectiveInfo(count, {t1, t2, t3, t4}, {a, b, c, d}); });
  operations_.Add("UpdateObjectiveInfo", [this](S a, S b, S c, S d, bool m1, bool m2, bool m3, bool m4) {
    UpdateObjectiveInfo({a, b, c, d}, {m1, m2, m3, m4});
  });
  operations_.Add("SetBoosterInfo", [this](int32_t count, S n1, S n2, S n3, S n4, int32_t a1, int32_t a2, int32_t a3,
                                           int32_t a4) { SetBoosterInfo(count, {n1, n2, n3, n4}, {a1, a2, a3, a4}); });
  operations_.Add("UpdateBoosterInfo", [this](S name, int32_t amount) { UpdateBoosterInfo(name, amount); });
  operations_.Add("SetLimitInfo", [this](int32_t type, int32_t remaining) { SetLimitInfo(type, remaining); });
  operations_.Add("UpdateLimitValue", [this](int32_t remaining) { UpdateLimitValue(remaining); });
  operations_.Add("SetLimitBoost", [this](bool on) { SetLimitBoost(on); });
  operations_.Add("PlayWinAnimation", [this](S text) { PlayWinAnimation(text); });
  operations_.Add("HideBoosters", [this](bool highlighted) { HideBoosters(highlighted); });
  operations_.Add("AddCoins", [this](int32_t coins) { AddCoins(coins); });
  operations_.Add("HideGameTip", [this](bool hideTip) { HideGameTip(hideTip); });
  operations_.Add("SetText", [this](S a, S b, int32_t c, S d, S e, S f, S g, S h) { SetText(a, b, c, d, e, f, g, h); });
}

// ---- small panels

void GameHUDSF::ToggleSkipFinalePanel(bool visible) { Show(SkipFinalePanel, visible); }

void GameHUDSF::AddListenerSkipFinale(std::function<void()> onClick) {
  if (clickSkipFinale) clickSkipFinale->onClick.AddListener(std::move(onClick));
}

void GameHUDSF::RemoveListenerSkipFinale(Engine::UnityEvent<>::Token token) {
  if (clickSkipFinale) clickSkipFinale->onClick.RemoveListener(token);
}

void GameHUDSF::ToggleClickBlocker(bool show) { Show(clickBlocker, show); }

// ---- objectives

void GameHUDSF::SetObjectiveInfo(int32_t count, const std::array<int32_t, SlotCount>& types, const Texts& texts) {
  // Stored even without a targets panel, since Update reads it to tell a single-objective level.
  numObjectives = count;
  if (!targetsPanel) return;
  targetsPanel->Toggle(true);
  auto& slots = targetsPanel->targets;
  // Slot 0 is left visible; the others are hidden first and shown again only if used. With types
  // {5, 0, 3, 0}, slots 0 and 2 end up visible and slots 1 and 3 hidden.
  for (size_t i = 1; i < slots.size() && i < SlotCount; ++i) Show(slots[i], false);
  for (size_t i = 0; i < SlotCount && i < slots.size(); ++i) {
    // Type 0 marks an unused slot, whose icon and text stay as they were.
    if (types[i] == 0) continue;
    const auto type = static_cast<::EUIObjectiveTypes>(types[i]);
    if (targetsPanel->icons[i])
      targetsPanel->icons[i]->sprite = targetsPanel->GetObjectiveSprite(Harrowind::TQV::ObjectiveIconName(type));
    if (targetsPanel->targetsTxt[i]) targetsPanel->targetsTxt[i]->text = texts[i];
    if (i > 0) Show(slots[i], true);
  }
  if (targetsPanel->targetTxt) {
    if (Engine::Transform* frame = targetsPanel->targetTxt->transform()->parent()) frame->gameObject()->SetActive(true);
  }
  // Only a level with a boss health goal yields a value here, and its bar starts full, with the
  // goal as both current and maximum.
  if (const std::optional<int32_t> goal = Ports::LevelPlay().BossHealthGoal(); goal && levelHudPanel) {
    levelHudPanel->UpdateBossHealthBar(*goal, *goal);
  }
}

void GameHUDSF::UpdateObjectiveItem(int32_t slot, const std::string& text, bool success) {
  if (!targetsPanel || slot < 0) return;
  // A call may come before the panel has collected its slots, so this has to precede the size
  // check below.
  targetsPanel->InitializeSlots();
  const auto i = static_cast<size_t>(slot);
  if (i >= targetsPanel->targetsTxt.size() || !targetsPanel->targetsTxt[i]) return;
  Engine::Text* label = targetsPanel->targetsTxt[i].get();
  const Engine::Ref<Engine::GameObject>& check = targetsPanel->checks[i];
  // A ticked slot is final, and an unchanged text ends the call early, so success takes effect
  // only along with a new text. Going from "1" to "0" with success writes the text, shows the
  // tick, hides the label and plays the sound; later calls for that slot stop here.
  if ((check && check->activeSelf()) || label->text == text) return;
  label->text = text;
  if (success) Show(check, true);
  label->gameObject()->SetActive(!success);
  if (success) {
    if (IScaleformUI* facade = Facade()) facade->ObjectiveCompleteSound();
  }
}

void GameHUDSF::UpdateObjectiveInfo(const Texts& texts, const std::array<bool, SlotCount>& met) {
  // Each slot decides for itself whether anything changed, so the full set can be sent after every
  // move without repeating sounds.
  for (int32_t i = 0; i < SlotCount; ++i) UpdateObjectiveItem(i, texts[static_cast<size_t>(i)], met[static_cast<size_t>(i)]);
}

void GameHUDSF::UpdateBossHealth(int32_t current, int32_t maximum) {
  if (levelHudPanel) levelHudPanel->UpdateBossHealthBar(current, maximum);
}

// ---- counter and score

void GameHUDSF::SetLimitInfo(int32_t limitType, int32_t remaining) {
  // Limit type 1 counts moves and any other value counts time, for the caption and the picture
  // alike.
  if (!targetsPanel) return;
  if (targetsPanel->movesLeftTxt) targetsPanel->movesLeftTxt->text = std::to_string(remaining);
  if (targetsPanel->levelType) {
    targetsPanel->levelType->text = limitType == 1 ? Harrowind::TQV::LevelStartTemplates::Localized("id_hud_moves", MovesText)
                                                   : Harrowind::TQV::LevelStartTemplates::Localized("id_hud_time", TimeText);
    targetsPanel->levelType->gameObject()->SetActive(true);
  }
  if (targetsPanel->levelTypeImg) {
    auto sprite = targetsPanel->GetLevelTypeSprite(limitType == 1 ? "moves" : "time");
    targetsPanel->levelTypeImg->sprite = sprite;
    // The picture takes on the sprite's own size, as the two sprites may differ; without a sprite
    // the old size is kept.
    if (sprite) targetsPanel->levelTypeImg->rectTransform()->SetSizeDelta({sprite->rect.width, sprite->rect.height});
  }
}

void GameHUDSF::UpdateLimitValue(int32_t remaining) {
  if (targetsPanel && targetsPanel->movesLeftTxt) targetsPanel->movesLeftTxt->text = std::to_string(remaining);
}

// Starts a new level's score: fill and star go back to zero before the new thresholds apply.
void GameHUDSF::SetStarValue(int32_t s1, int32_t s2, int32_t s3) {
  currentPct = 0;
  currentStar = 0;
  markerScore1 = static_cast<float>(s1);
  markerScore2 = static_cast<float>(s2);
  markerScore3 = static_cast<float>(s3);
  // The fill runs from 0 to 50, half a percentage. With thresholds 1000 and 4000 the share is 25
  // percent, and the integer division makes that 12.
  marker1Pct = static_cast<float>(static_cast<int32_t>(std::min(std::ceil(markerScore1 / markerScore3 * 100.0f), 100.0f)) / 2);
}

void GameHUDSF::UpdateScore(int32_t score) {
  currentScore = score;
  // A score of 0 means a fresh start, so the fill drops at once instead of staying at its old
  // height.
  if (score == 0) {
    currentPct = 0;
    currentStar = 0;
  }
  // Has to round the same way as marker1Pct, or the fill could stop short of the marker. With a
  // third threshold of 4000, a score of 1000 gives 25 * 0.5 = 12.5, cut to 12, just enough to
  // reach a marker of 12. SetStarValue must have set that threshold before.
  targetPct = static_cast<int32_t>(std::min(std::ceil(static_cast<float>(score) / markerScore3 * 100.0f), 100.0f) * 0.5f);
}

void GameHUDSF::PlayWinAnimation(const std::string&) {
  // No animation is played here, so its completion is reported at once and the flow that waits for
  // it can go on.
  if (IScaleformUI* facade = Facade()) facade->OnWinAnimationComplete();
}

void GameHUDSF::SetText(const std::string&, const std::string&, int32_t, const std::string& movesText,
                        const std::string& objectiveText, const std::string& timeText, const std::string&,
                        const std::string&) {
  // Only stored: the caption changes with the next SetLimitInfo, so the texts have to arrive
  // before it.
  MovesText = movesText;
  TimeText = timeText;
  if (targetsPanel && targetsPanel->targetTxt) targetsPanel->targetTxt->text = objectiveText;
}

// ---- screen points

Engine::Vector2 GameHUDSF::getRainbowBombChargerLocation() const {
  // Without the panel or the spawn area the result is (0, 0), which a caller cannot tell from a
  // real point in that corner.
  return levelHudPanel && levelHudPanel->SpellBockSpawnArea ? ScreenCentre(levelHudPanel->SpellBockSpawnArea.get())
                                                            : Engine::Vector2{};
}

Engine::Vector2 GameHUDSF::getBossHeadLocation() const {
  return levelHudPanel && levelHudPanel->bossHeadIcon ? ScreenCentre(levelHudPanel->bossHeadIcon->transform())
                                                      : Engine::Vector2{};
}

Engine::Vector2 GameHUDSF::getTargetLocation(int32_t slot) const {
  // The negative check comes before the cast to size_t, which would turn -1 into a huge index.
  if (!targetsPanel || slot < 0 || slot >= targetsPanel->SlotCount()) return {};
  const auto& target = targetsPanel->targets[static_cast<size_t>(slot)];
  return target ? ScreenCentre(target->transform()) : Engine::Vector2{};
}

Engine::Vector2 GameHUDSF::getRewardLocation(int32_t target) const {
  // The reward slots have their own list, so this index is checked against that list and not
  // against the objective slots.
  if (!rewardsPanel || target < 0 || static_cast<size_t>(target) >= rewardsPanel->targets.size()) return {};
  const auto& rect = rewardsPanel->targets[static_cast<size_t>(target)];
  return rect ? ScreenCentre(rect.get()) : Engine::Vector2{};
}

// ---- the level HUD panel

void GameHUDSF::InitializeLevelHud() {
  if (!levelHudPanel) return;
  levelHudPanel->UnHidePopup();
  levelHudPanel->InitializePopup();
}
// Without a level HUD panel the level counts as one without a boss.
bool GameHUDSF::IsBossLevel() const { return levelHudPanel && levelHudPanel->IsBossLevel(); }
bool GameHUDSF::IsBossAttackMode() const { return levelHudPanel && levelHudPanel->IsBossAttackMode; }
void GameHUDSF::ShowBossLevel() {
  if (levelHudPanel) levelHudPanel->ShowBossLevel();
}
void GameHUDSF::ToggleDim(bool top, bool bottom) {
  if (levelHudPanel) levelHudPanel->ToggleDim(top, bottom);
}
void GameHUDSF::CreateMovesAddingAnimation(int32_t count, std::function<void(const ArgBundle*)> onComplete,
                                           const std::string& id) {
  if (levelHudPanel) levelHudPanel->CreateMovesAddingAnimation(count, std::move(onComplete), id);
}
void GameHUDSF::TriggerRainbowChargerFX() {
  if (levelHudPanel) levelHudPanel->TriggerRainbowChargerFX();
}
void GameHUDSF::ShowRewardsPanel() {
  if (levelHudPanel) levelHudPanel->ShowRewardsPanel();
}
void GameHUDSF::ToggleTargetPanel(bool show) {
  if (levelHudPanel) levelHudPanel->ToggleTargetPanel(show);
}
// The event is passed as a bare pointer and the panel calls its completion hook when it closes,
// possibly long after this call has returned, so the event must live until then.
void GameHUDSF::ShowWin(const ArgBundle& args, bool hasReward, int32_t nextStepNum, int32_t maxStepNum,
                        Harrowind::TQV::EventSystem::ITQVEventInterface* event) {
  if (customLevelResultPanel) customLevelResultPanel->ShowWin(args, hasReward, nextStepNum, maxStepNum, event);
}
void GameHUDSF::ShowFailure(std::function<void()> callback) {
  // Without a result panel the callback runs at once, because the flow after a lost level waits
  // for it. The move happens only in the first branch, so the callback is still whole in the
  // second.
  if (customLevelResultPanel) customLevelResultPanel->ShowFailure(std::move(callback));
  else if (callback) callback();
}
void GameHUDSF::PlyCoinRewardAnimation() {
  if (levelHudPanel) levelHudPanel->PlyCoinRewardAnimation();
}
void GameHUDSF::RewardsFinalized() {
  if (levelHudPanel) levelHudPanel->RewardsFinalized();
}
