/*
 * Works out what quitting would cost from the registered answer objects and fills the warning to
 * match. ShowLoseEventConfirm drives it: AtRisk polls the answers, ResetSlots blanks the slots,
 * and ConfigureInnerArea picks one area and fills it by the magic pot or the standard path. The
 * risk put on screen is kept in shown_, and ResetEvents works from that record instead of a new
 * reading. Answers are fetched again at each use and checked for null, since a feature may have
 * none registered.
 */
#include "ui/level/loss/LoseEventPanel.h"

#include "session/hub/TQVObjectiveEvents.h"

#include "platform/system/Format.h"
#include "tuning/helpers/LevelHelper.h"
#include "ui/level/loss/LoseEvents.h"
#include "ui/level/start/LevelStartTemplates.h"
#include "session/ports/StreakScreensPort.h"
#include "session/hub/GameManager.h"
#include "session/ports/LevelPlayPort.h"

namespace Harrowind::TQV {

namespace {

void SetShown(const Engine::Ref<Engine::GameObject>& target, bool show) {
  if (target) target->SetActive(show);
}

int32_t CollectedMoons() {
  return Ports::LevelPlay().Tally().collectedMoons;
}

}  // namespace

void LoseEventPanel::Initialize() {
  SetShown(groupPanel, true);
  SetShown(groupLoseEvent, false);
}

// The pot is asked before the level type is tested, so it can be at risk on event levels too,
// while streak and collect stay false there. A streak counts from 1 and not on bonus levels;
// collected items need a tally above 0.
LoseEventPanel::Risk LoseEventPanel::AtRisk() {
  Risk risk;
  if (const IMagicPotLoseAnswers* pot = IMagicPotLoseAnswers::Current()) risk.magicPot = pot->MagicPotApplicable();
  const auto type = LevelHelper::CurrentLevelDataType();
  const bool eventsCount = !LevelHelper::IsTypeOfTrophyRoomEvent(type) && !LevelHelper::IsTypeOfTreasureHuntEvent() &&
                           !LevelHelper::IsTypeOfTravelEvent(type);
  if (!eventsCount) return risk;
  if (const IStreakLoseAnswers* streak = IStreakLoseAnswers::Current())
    risk.streak = streak->StreakValid() && streak->StreakCount() >= 1 && !LevelHelper::IsCurrentBonusLevelData();
  if (const ICollectLoseAnswers* collect = ICollectLoseAnswers::Current())
    risk.collect = collect->CollectValid() && CollectedMoons() > 0;
  return risk;
}

bool LoseEventPanel::ShowLoseEventConfirm() {
  const Risk risk = AtRisk();
  if (!risk.Any()) return false;
  // Reached only while something is still at risk, as the test above returns first otherwise and
  // then nothing is reset.
  if (m_isPassedLoseEvent) {
    ResetEvents(shown_);
    return false;
  }
  SetShown(groupPanel, false);
  SetShown(groupLoseEvent, true);
  // The configure steps only switch slots on, so all are hidden first; a slot that is not at risk
  // would otherwise keep its earlier state.
  ResetSlots();
  ConfigureInnerArea(risk.streak, risk.collect, risk.magicPot);
  shown_ = risk;
  m_isPassedLoseEvent = true;
  return true;
}

// The pot's interface has no reset, so risk.magicPot is not read here.
void LoseEventPanel::ResetEvents(const Risk& risk) {
  IStreakLoseAnswers* streak = IStreakLoseAnswers::Current();
  ICollectLoseAnswers* collect = ICollectLoseAnswers::Current();
  if (risk.streak && streak != nullptr) streak->ResetStreak();
  if (risk.collect && collect != nullptr) collect->ResetCollected();
}

void LoseEventPanel::ResetSlots() {
  for (const IconLabelSlot* slot : {&_mpPanelCoinsSlot, &_mpPanelStreakSlot, &_mpPanelMoonSlot, &slotStreaks, &slotRailToMoon})
    slot->Show(false);
}

// The three conditions exclude each other, so one area shows at a time. Streak with collect opens
// the book area; with the pot added, only the pot area opens and its own slots list the other two.
void LoseEventPanel::ConfigureInnerArea(bool streak, bool collect, bool magicPot) {
  SetShown(eventInnerStreaks, streak && !collect && !magicPot);
  SetShown(eventInnerBookOfTreasure, collect && !magicPot);
  SetShown(_magicPotEventInnerPanel, magicPot);
  if (magicPot) ConfigureMagicPot(streak, collect);
  else ConfigureStandard(streak, collect);
}

// The coins slot is always on here; the streak and moon slots appear only for what is also at
// risk.
void LoseEventPanel::ConfigureMagicPot(bool streak, bool collect) {
  _mpPanelCoinsSlot.Show(true);
  const IMagicPotLoseAnswers* pot = IMagicPotLoseAnswers::Current();
  if (_mpPanelCoinsSlot.label && pot != nullptr) _mpPanelCoinsSlot.label->text = std::to_string(pot->MagicPotRewardCoins());
  if (streak) ConfigureStreakSlot(_mpPanelStreakSlot);
  if (collect) ConfigureCollectSlot(_mpPanelMoonSlot, std::to_string(CollectedMoons()));
}

void LoseEventPanel::ConfigureStandard(bool streak, bool collect) {
  // A streak alone shows the event's own streak bar in its area.
  if (streak && !collect) {
    if (eventInnerStreaks) Ports::StreakScreens().ShowBar(*eventInnerStreaks, {}, false);
    return;
  }
  if (streak && descLoseEvent) descLoseEvent->text = LevelStartTemplates::Localized("id_ui_31", "You will lose your streak!");
  if (streak) ConfigureStreakSlot(slotStreaks);
  if (!collect) return;
  if (descLoseEvent)
    descLoseEvent->text = streak ? LevelStartTemplates::Localized("id_ui_33", "You will lose your streak and the collected items!")
                                 : LevelStartTemplates::Localized("id_string_110", "You will lose the collected items!");
  ConfigureCollectSlot(slotRailToMoon, std::to_string(CollectedMoons()));
  // The Easter egg's word for the rail's items.
  if (const auto* egg = EventSystem::TQVObjectiveEvents::OverrideOnPeriod(); egg && descLoseEvent)
    egg->TryReplaceWord(descLoseEvent->text, descLoseEvent->text, descLoseEvent->text);
}

// The count feeds both label and sprite: a streak of 3 reads "3 / 5" and looks up "streak3".
// Without registered answers the count is 0, giving "0 / 5" and "streak0".
void LoseEventPanel::ConfigureStreakSlot(const IconLabelSlot& slot) {
  slot.Show(true);
  const IStreakLoseAnswers* streak = IStreakLoseAnswers::Current();
  const int32_t count = streak != nullptr ? streak->StreakCount() : 0;
  if (slot.label) slot.label->text = System::Format("{0} / {1}", count, 5);
  GameManager* app = GameManager::Instance();
  if (slot.icon && app != nullptr && app->objectiveSprites)
    slot.icon->sprite = app->objectiveSprites->GetSpriteByLabel(System::Format("streak{0}", count));
}

std::string LoseEventPanel::GetProcessedCollectIcon(const std::string& icon) {
  // Starts as the given icon, which is therefore the result when no override is running.
  std::string label = icon;
  if (const auto* egg = EventSystem::TQVObjectiveEvents::OverrideOnPeriod()) egg->TryGetObjectiveTarget(icon, label, icon);
  return label;
}

void LoseEventPanel::ConfigureCollectSlot(const IconLabelSlot& slot, const std::string& count) {
  slot.Show(true);
  const ICollectLoseAnswers* collect = ICollectLoseAnswers::Current();
  GameManager* app = GameManager::Instance();
  if (slot.icon && collect != nullptr && app != nullptr && app->objectiveSprites)
    slot.icon->sprite = app->objectiveSprites->GetSpriteByLabel(GetProcessedCollectIcon(collect->CollectIcon()));
  if (slot.label) slot.label->text = count;
}

}  // namespace Harrowind::TQV
