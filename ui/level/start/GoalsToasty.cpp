/*
 * Shows a short notice of the level's goals at its start and closes itself after ShowSeconds.
 * OnShow takes the running level, starts the opening animation and fills the cards, the character
 * icon, the difficulty banner and the event's extra actions. Closing runs through the animator,
 * and ClosePopup then announces the end to the message broker and to the caller's "OnClose"
 * listener. The icon rules run in order, with later ones overriding earlier ones.
 */
#include "ui/level/start/GoalsToasty.h"

#include <string>

#include "matchthree/board/catalogue/CatalogueLevelTuning.h"
#include "matchthree/board/level/LevelData.h"
#include "platform/rx/MessageBroker.h"
#include "session/hub/GameData.h"
#include "session/hub/GameManager.h"
#include "session/ports/LevelPlayPort.h"
#include "tuning/helpers/LevelHelper.h"
#include "ui/framework/actions/ActionNodeContainer.h"
#include "ui/framework/popups/CloseThroughAnimator.h"
#include "ui/level/start/ObjectiveSprite.h"
#include "ui/level/start/TargetObjectCard.h"

namespace Harrowind::TQV {

namespace {
void SetShown(const Engine::Ref<Engine::GameObject>& target, bool show) {
  if (target) target->SetActive(show);
}
}  // namespace

void GoalsToasty::OnShow() {
  // Without a running level activeLevel is left as it is, and the steps that depend on it are
  // skipped when it is empty.
  if (Ports::ILevelPlay& play = Ports::LevelPlay(); play.IsLevelRunning()) activeLevel = play.ActiveLevel();
  if (baseAnimator) baseAnimator->SetTrigger("Open");
  PopulateUI();
  Invoke([this] { CloseAnimation(); }, ShowSeconds);
}

void GoalsToasty::PopulateUI() {
  // The controller's live objectives: a tutorial before the toast may already have counted
  // pieces, and the cards say what is left, as the HUD's slots beside them do.
  std::vector<MatchThree::ObjectiveInfo> objectives;
  // An empty live list counts as none, so the goals are then read from the level's own data.
  if (const auto* live = Ports::LevelPlay().LiveObjectives(); live != nullptr && !live->empty())
    objectives = *live;
  else if (activeLevel)
    objectives = activeLevel->FetchTargetObjectivesIndex(Levels::CatalogueLevelTuning{});
  if (targetGroup) {
    Engine::Transform* group = targetGroup->transform();
    // Fills four cards at most, or fewer if the group has fewer children. With two objectives and
    // four children, the first two are filled and the last two hidden.
    for (int32_t i = 0; i < 4 && i < group->childCount(); ++i) {
      Engine::GameObject* child = group->GetChild(i)->gameObject();
      const bool shown = static_cast<size_t>(i) < objectives.size();
      child->SetActive(shown);
      auto* card = child->GetComponent<TargetObjectCard>();
      if (!shown || card == nullptr) continue;
      const MatchThree::ObjectiveInfo& objective = objectives[static_cast<size_t>(i)];
      if (card->Icon) card->Icon->sprite = ObjectiveSprite(objective.type);
      // A goal of 20 with 7 counted shows "13"; with 22 counted it shows "0" and not a negative
      // number. A goal below 1 shows no number.
      const int32_t left = objective.goal - objective.count;
      if (card->Count) card->Count->text = objective.goal < 1 ? "" : std::to_string(left > 0 ? left : 0);
    }
  }
  if (activeLevel && activeLevel->setting.levelType == ::ELevelType::BossAttack) {
    SetShown(elmoskIcon, false);
    // Every boss type other than Grimpaw gets the Mordquill icon.
    SetShown(activeLevel->setting.bossType == ::EBossType::Grimpaw ? grimpawIcon : MordquillIcon, true);
  }
  const auto eventType = LevelHelper::CurrentLevelDataType();
  const bool trophyRoom = LevelHelper::IsTypeOfTrophyRoomEvent(eventType);
  // The climbs' levels show the elder, whatever the level's own boss.
  if (trophyRoom || LevelHelper::IsTypeOfTravelEvent(eventType)) {
    SetShown(elmoskIcon, true);
    SetShown(MordquillIcon, false);
    SetShown(grimpawIcon, false);
  } else if (GameManager* app = GameManager::Instance(); app != nullptr && app->IsAutomationLevels) {
    // Reached only outside the climbs. Here the flag on the app decides between boss and elder,
    // whatever the boss step above chose.
    if (app->IsBoosLevel) {
      SetShown(elmoskIcon, false);
      SetShown(MordquillIcon, true);
    } else {
      SetShown(elmoskIcon, true);
      SetShown(MordquillIcon, false);
      SetShown(grimpawIcon, false);
    }
  }
  AssaignBannerTitle();
  if (auto* nodes = GetComponent<ActionNodeContainer>()) {
    // The first match wins, so a trophy room level that also counts as a bonus level only hides
    // its reward texts.
    if (trophyRoom) nodes->ExecuteInvoke("Hide Reward Texts");
    else if (LevelHelper::IsCurrentBonusLevelData()) nodes->ExecuteInvoke("Toggle BonusLevel");
    else if (LevelHelper::IsMordquillTowerEvent(eventType)) nodes->ExecuteInvoke("ToggleRegular");
  }
}

// Switches on the one banner that fits and hides none, so it relies on the banners starting
// hidden. Medium and Easy share the regular one; without a current level nothing changes.
void GoalsToasty::AssaignBannerTitle() {
  GameData* hub = GameData::Instance();
  const auto level = hub != nullptr ? hub->CurrentActiveLevel() : nullptr;
  if (!level) return;
  switch (level->LevelDifficulty) {
    case ::ELevelDifficulty::Hard: SetShown(hardLevelBanner, true); break;
    case ::ELevelDifficulty::VeryHard: SetShown(superHardLevelBanner, true); break;
    case ::ELevelDifficulty::Medium:
    case ::ELevelDifficulty::Easy: SetShown(regularLevelBanner, true); break;
  }
}

void GoalsToasty::CloseButtonListner(Engine::Button* button, bool add) {
  if (button != nullptr && add) button->onClick.AddListener([this] { CloseAnimation(); });
}

void GoalsToasty::CloseAnimation() {
  // When the delay takes over, it comes back here by name through MethodByName, so the name must
  // stay resolvable there.
  if (TryDelayedClose(Const_CloseAnimation, -1.0f, true)) return;
  CloseThroughAnimator(baseAnimator.get(), [this] { ClosePopupClicked(); });
}

// Both the broker's subscribers and the caller's listener hear of the end before the base class
// closes the popup, so argBundle is read while the popup is still open. The listener gets an empty
// bundle.
void GoalsToasty::ClosePopup() {
  Rx::MessageBroker::Default().Publish(GoalsToastyPopupComplete{});
  if (argBundle) {
    if (auto onClose = argBundle->GetListner("OnClose")) onClose(ArgBundle());
  }
  UIBasePopup::ClosePopup();
}

std::function<void()> GoalsToasty::MethodByName(const std::string& name) {
  if (name == Const_CloseAnimation) return [this] { CloseAnimation(); };
  return UIBasePopup::MethodByName(name);
}

}  // namespace Harrowind::TQV
