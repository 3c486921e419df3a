/*
 * Runs the end of a climb-style event level: a win is shown, reported and handed to the event, a
 * loss plays one chunk and calls back. ShowWin stores its arguments in members because later
 * animation callbacks read them. On an ordinary step the victory chunk's "opened" turns the tap
 * on, the tap runs the "close" chunk, and "closed" leads through OnVictoryClosed and
 * onVictoryComplete to OnLevelComplete. Past the last step ShowWin calls OnLevelComplete directly.
 * Delayed callbacks hold a Ref to the panel and check it, since the panel may be gone before they
 * run.
 */
#include "ui/level/hud/CustomLevelResultPanel.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "foundation/actions/AnimatorController.h"
#include "foundation/actions/SetAnimatorNodes.h"
#include "foundation/data/DateUtils.h"
#include "matchthree/gameevents/GameEventTrigger.h"
#include "matchthree/play/MatchThreeGame.h"
#include "platform/engine/Debug.h"
#include "platform/rx/MessageBroker.h"
#include "platform/system/EnumNames.h"
#include "platform/system/Format.h"
#include "platform/tween/Shortcuts.h"
#include "session/account/AccountService.h"
#include "session/ports/ActStagesPort.h"
#include "session/ports/EventsPort.h"
#include "session/ports/LevelPlayPort.h"
#include "session/hub/GameData.h"
#include "session/hub/GameManager.h"
#include "session/player/LevelInfo.h"
#include "session/player/PlayerData.h"
#include "tuning/helpers/LevelHelper.h"
#include "tuning/sheets/DataTable.h"
#include "tuning/sheets/EventTable.h"
#include "tuning/titledata/TuningData.h"
#include "tuning/tables/MiniGameTuning.h"
#include "ui/framework/actions/ActionNodeContainer.h"
#include "ui/framework/popups/AnimationEvent.h"
#include "ui/framework/rewardpanels/RewardSlots.h"
#include "session/ports/StorePort.h"

namespace Harrowind::TQV {

void AnimationEventRelay::OnAnimationEvent(const Engine::AnimationEvent& animationEvent) {
  if (animationEvent.functionName != "RunAnimationEvent") return;
  if (auto* controller = GetComponent<ActionBehaviour::AnimatorController>()) controller->RunAnimationEvent(animationEvent.stringParameter);
}

}  // namespace Harrowind::TQV

namespace {

using Harrowind::TQV::ActionNodeContainer;
using Harrowind::TQV::LevelHelper;
using Harrowind::TQV::EventSystem::TQVEventType;
using Harrowind::TQV::MatchThree::MatchThreeGame;

void SetShown(const Engine::Ref<Engine::GameObject>& target, bool show) {
  if (target) target->SetActive(show);
}

}  // namespace

void CustomLevelResultPanel::Start() {
  if (buttonTap) buttonTap->SetInteractable(false);
}

void CustomLevelResultPanel::OnDestroy() { SingletonMono::OnDestroy(); }

void CustomLevelResultPanel::RunChunk(const std::string& label) const {
  if (nodeContainer) nodeContainer->ExecuteInvoke(label);
}

// A node whose controller reference was left unset gets it here, on first use, from its own
// object. Null comes back when the container or the node is missing, so callers test the result
// before merging events.
ActionBehaviour::AnimatorController* CustomLevelResultPanel::ChunkController(const std::string& label) const {
  auto* node = nodeContainer ? nodeContainer->GetNode<ActionBehaviour::SetAnimatorBase>(label) : nullptr;
  if (node && !node->animatorController) node->animatorController = node->GetComponent<ActionBehaviour::AnimatorController>();
  return node ? node->controller() : nullptr;
}

void CustomLevelResultPanel::ShowWin(const ArgBundle& args, bool hasReward, int32_t nextStepNum, int32_t maxStepNum,
                                     Harrowind::TQV::EventSystem::ITQVEventInterface* event) {
  gameObject()->SetActive(true);
  eventObject = event;
  bundle_ = args;
  hasReward_ = hasReward;
  nextStep_ = nextStepNum;
  maxStep_ = maxStepNum;
  type_ = LevelHelper::CurrentLevelDataType();
  if (buttonTap) {
    // The panel is reused between shows, so old listeners go first. Otherwise one tap would run
    // the close chunk once for each earlier show, and would also fire the small-win listener that
    // CheckSmallWin adds.
    buttonTap->onClick.RemoveAllListeners();
    buttonTap->onClick.AddListener([this] { OnClickTapButton(); });
  }
  if (eventStepText) eventStepText->text = bundle_.GetString("currStep", "");
  if (nextStepText) nextStepText->text = bundle_.GetString("nextStep", "");
  const Ports::LevelTally tally = Ports::LevelPlay().Tally();
  const int32_t moons = tally.collectedMoons;
  const int32_t books = tally.spellBooksCollected;
  if (rewardObjectiveText) {
    rewardObjectiveText->transform()->parent()->gameObject()->SetActive(moons > 0);
    if (moons > 0) rewardObjectiveText->text = System::Format("{0}", moons);
  }
  if (spellbookCountText) {
    spellbookCountText->transform()->parent()->gameObject()->SetActive(books > 0);
    if (books > 0) spellbookCountText->text = System::Format("{0}", books);
  }
  ShowMiniGameKey();
  if (const std::string title = bundle_.GetString("Title", ""); !title.empty() && nodeContainer)
    if (auto* banner = nodeContainer->GetComponent<Harrowind::TQV::UI::UIBannerTitle>()) banner->SetLabel(title);
  RunChunk(System::Enum::ToString(type_));
  if (const std::string intro = bundle_.GetString("intro", ""); !intro.empty()) RunChunk(intro);

  // Built before the victory chunk runs, because OnVictoryClosed calls it when that chunk closes.
  // It reads the panel's members at that moment rather than copies taken here.
  const Engine::Ref<CustomLevelResultPanel> self(this);
  onVictoryComplete = [self] {
    CustomLevelResultPanel* panel = self.get();
    if (!panel) return;
    if (!panel->hasReward_) {
      const auto row = Harrowind::TQV::DataTable::Get<Harrowind::TQV::EventTable::Data>(panel->type_);
      Ports::ActStages().ExitAtStep(panel->nextStep_, panel->maxStep_, row ? row->SmallWin : std::vector<int32_t>{});
    }
    if (!LevelHelper::IsTypeOfTrophyRoomEvent(panel->type_)) {
      panel->OnLevelComplete(panel->bundle_);
      return;
    }
    // The hand-off waits for the step text's "step over"; without it, it goes at once.
    if (auto* text = panel->ChunkController("animator text")) {
      // The flag lets this hand-off happen once. The controller keeps merged events, so a later
      // "step over" would otherwise complete the level again. It is also set when there is no
      // "step over" node and the hand-off goes at once.
      auto done = std::make_shared<bool>(false);
      text->MergeEvent("step over", [self, done] {
        if (*done || !self) return;
        *done = true;
        self->OnLevelComplete(self->bundle_);
      });
      if (panel->nodeContainer && panel->nodeContainer->GetNode("step over")) {
        panel->RunChunk("step over");
        return;
      }
      *done = true;
    }
    panel->OnLevelComplete(panel->bundle_);
  };

  // With a last step of 5, a next step of 6 takes this branch, while 5 still plays the victory
  // chunk and waits for the tap.
  if (nextStepNum > maxStepNum) {
    // The last step: the event takes over at once.
    OnLevelComplete(bundle_);
    const GameManager* app = GameManager::Instance();
    bundle_.PutInt("Spellbooks", app ? app->inLevelSpellBookCount : 0, true);
  } else {
    RunChunk("victory");
    // Registered once: the controller keeps its events across shows.
    if (auto* controller = ChunkController("victory"); controller && !victoryHeard_) {
      victoryHeard_ = true;
      controller->MergeEvent("opened", [self] {
        if (self && self->buttonTap) self->buttonTap->SetInteractable(true);
      });
      controller->MergeEvent("closed", [self] {
        if (self) self->OnVictoryClosed();
      });
    }
    bundle_.PutInt("Spellbooks", 0, true);
  }
  RunChunk(hasReward ? "fireworks_chetbox" : "fireworks_line");

  // Built after the branches above, since NumSpellbooks reads the "Spellbooks" value they put into
  // the bundle.
  LevelCompleteRequest request;
  request.LevelName = bundle_.GetString("LevelName", "");
  request.Level = bundle_.GetInt("Level", 0);
  request.UnlimitedLives = bundle_.GetBool("UnlimitedLives", false);
  request.LevelCompleted = true;
  request.NumSpellbooks = bundle_.GetInt("Spellbooks", 0);
  request.CoinsEarned = 0;
  request.CoinsSpent = bundle_.GetInt("CoinsSpent", 0);
  request.CountryCode = AccountService::Instance().PlayerCountryCode();
  request.LevelType = LevelCompleteRequest::LevelType_Trophy;
  // Trophy is the default and a matching check overwrites the value before it, so when several
  // match the last one wins.
  if (LevelHelper::IsTypeOfTreasureHuntEvent()) request.LevelType = LevelCompleteRequest::LevelType_Treasure;
  if (LevelHelper::IsTypeOfSeasonalEvent(type_)) request.LevelType = LevelCompleteRequest::LevelType_Seasonal;
  if (LevelHelper::IsTypeOfTravelEvent(type_)) request.LevelType = LevelCompleteRequest::LevelType_Travel;
  if (GameManager* app = GameManager::Instance()) app->isLTEUser = 1;
  SendLevelComplete(request);
  StartRoutine(CheckSmallWin(1.5f));
}

void CustomLevelResultPanel::SendLevelComplete(const LevelCompleteRequest& request) {
  if (GameData* hub = GameData::Instance()) hub->RequestLevelCompleteWin(request);
}

void CustomLevelResultPanel::ShowMiniGameKey() {
  // Hidden first, so that an early return leaves no key on screen from an earlier show.
  SetShown(miniGameKey, false);
  GameManager* app = GameManager::Instance();
  GameData* hub = GameData::Instance();
  const auto tuning = Harrowind::TQV::TuningData::Instance().Get<Harrowind::TQV::MiniGameTuning>();
  if (!app || !hub || !tuning || !hub->levelInfo || !hub->playerData) return;
  // The index counts from 0 and levels from 1. With an UnlockLevel of 10, index 9 is level 10 and
  // gets no key; index 10 is the first that can.
  const int32_t number = hub->levelInfo->SelectedLevelIndex() + 1;
  const int64_t now = DateUtils::ToUnixTime(AccountService::Instance().GetCurrentServerTime());
  // A fixed four here, not the tuning's key limit.
  if (number <= tuning->UnlockLevel || app->miniGameKeys > 4 || !hub->playerData->GetKeyCollectionData().isEventActive(now))
    return;
  SetShown(miniGameKey, true);
  // The count is raised before it is stored, so the player data receives the new total. From 4 it
  // goes to 5, and at 5 the check above stops it.
  ++app->miniGameKeys;
  app->showMiniGameKeyCollectAimation = true;
  hub->playerData->ResetMiniGame(app->miniGameKeys, 0);
}

void CustomLevelResultPanel::OnVictoryClosed() {
  if (LevelHelper::IsTypeOfTrophyRoomEvent(type_)) {
    // For a trophy room the first-level reward is asked first and is given onVictoryComplete; when
    // it answers true, nothing more runs here. In the other cases the completion runs at once.
    if (Ports::LiveEvents().FirstLevelReward(eventObject, onVictoryComplete)) return;
  }
  if (onVictoryComplete) onVictoryComplete();
}

void CustomLevelResultPanel::OnLevelComplete(const ArgBundle& args) {
  // The event whose level was won; the level's current one when ShowWin named none.
  Harrowind::TQV::EventSystem::ITQVEventInterface* event = eventObject ? eventObject : MatchThreeGame::CurrentTQVEvent();
  if (event) event->OnLevelComplete(&args);
  Ports::ILevelPlay& play = Ports::LevelPlay();
  Harrowind::TQV::GameEventTrigger::Trigger(Harrowind::TQV::eGameEvent::levelCompletePost,
                                            play.IsLevelRunning() ? System::Object(play.ActiveLevel()) : System::Object());
}

// The checks come before the wait, so a step without a small win ends the routine with nothing
// changed on screen. The reward row is looked up by currStep() + 1, but whether a chest appears
// depends on the displayed step being in the sheet's SmallWin list: with a list of 3 and 6, a
// displayed step of 3 brings the chest and 4 does not.
Engine::Routine CustomLevelResultPanel::CheckSmallWin(float wait) {
  if (type_ != TQVEventType::TrophyRoomClimb2nd || !eventObject) co_return;
  const auto table = Harrowind::TQV::TuningData::Instance().Get<Harrowind::TQV::TrophyRoomReward>("TrophyRoomRewardList");
  const Harrowind::TQV::TrophyRoomReward::Data* row = table ? table->GetReward(type_, eventObject->currStep() + 1) : nullptr;
  const auto sheet = Harrowind::TQV::DataTable::Get<Harrowind::TQV::EventTable::Data>(type_);
  const int32_t shown = eventObject->StepDisplayNum();
  if (!sheet || sheet->SmallWin.empty() || std::find(sheet->SmallWin.begin(), sheet->SmallWin.end(), shown) == sheet->SmallWin.end())
    co_return;
  co_await Engine::Wait::Seconds(wait);
  smallWinRow_ = row;
  // The tap is taken away while the chest drops and opens; the exit callback below gives it back
  // with the claim added.
  if (buttonTap) buttonTap->SetInteractable(false);
  SetShown(SmallWinChest, true);
  if (smallWinReward) {
    smallWinReward->gameObject()->SetActive(true);
    if (row) smallWinReward->Refresh(Ports::Store().GetBundleByItemId(row->RewardId.value_or("")));
  }
  const Engine::Ref<CustomLevelResultPanel> self(this);
  if (SmallWinChestAnimator) {
    if (auto* events = SmallWinChestAnimator->GetComponent<AnimationEvent>()) {
      events->RemoveCallBack();
      events->OnExit([self] {
        CustomLevelResultPanel* panel = self.get();
        if (!panel) return;
        // With the animator stopped, its clip cannot write over the tweens that follow. Moving the
        // reward under the panel, with its world position kept, also spares it from the chest's
        // shrinking to zero.
        if (panel->SmallWinChestAnimator) panel->SmallWinChestAnimator->SetEnabled(false);
        if (panel->smallWinReward) panel->smallWinReward->transform()->SetParent(panel->transform(), true);
        if (!panel->buttonTap) return;
        panel->buttonTap->SetInteractable(true);
        panel->buttonTap->onClick.AddListener([self] {
          CustomLevelResultPanel* owner = self.get();
          if (!owner) return;
          if (owner->smallWinReward) {
            Engine::Transform* reward = owner->smallWinReward->transform();
            Tweening::DOLocalMove(reward, {0.0f, 1200.0f, 0.0f}, 1.0f).OnComplete([self] {
              if (self && self->smallWinReward) self->IdleAnimation(self->smallWinReward->gameObject(), -50.0f, 0.7f);
            });
          }
          if (owner->SmallWinChest) Tweening::DOScale(owner->SmallWinChest->transform(), Engine::Vector3::zero(), 1.0f);
          owner->SmallWinReward(owner->smallWinRow_);
        });
      });
    }
    // The chest's first child drops into place and the animator opens the chest on landing.
    // Without a child there is nothing to drop, so it opens at once.
    if (SmallWinChest && SmallWinChest->transform()->childCount() > 0)
      Tweening::DOLocalMove(SmallWinChest->transform()->GetChild(0), Engine::Vector3::zero(), 0.5f)
          .SetEase(Tweening::Ease::OutBounce)
          .OnComplete([self] {
            if (self && self->SmallWinChestAnimator) self->SmallWinChestAnimator->SetTrigger("Open");
          });
    else
      SmallWinChestAnimator->SetTrigger("Open");
  }
  // One subscription lasts as long as the panel, so it is not made again for a later chest.
  if (!levelStartHeard_) {
    levelStartHeard_ = true;
    Rx::MessageBroker::Default()
        .Receive<Harrowind::TQV::OnTrophyRoomLevelStart>()
        .Subscribe([self](const Harrowind::TQV::OnTrophyRoomLevelStart&) {
          if (self && self->smallWinReward) self->smallWinReward->gameObject()->SetActive(false);
        })
        .AddTo(this);
  }
}

// Calls itself with the distance negated after each move, so the target swings between two
// heights. From y 1200 with -50 it goes to 1150, then +50 brings it back. The swing has no end of
// its own and stops once the panel or the target is gone, which the Refs detect.
void CustomLevelResultPanel::IdleAnimation(Engine::GameObject* target, float distance, float duration) {
  if (!target) return;
  const Engine::Ref<CustomLevelResultPanel> self(this);
  const Engine::Ref<Engine::GameObject> object(target);
  Engine::Transform* transform = target->transform();
  Tweening::DOLocalMoveY(transform, transform->localPosition().y + distance, duration).OnComplete([self, object, distance, duration] {
    if (self && object) self->IdleAnimation(object.get(), -distance, duration);
  });
}

void CustomLevelResultPanel::SmallWinReward(const Harrowind::TQV::TrophyRoomReward::Data* row) {
  // The row is null when no tuning row matched the step; then nothing is claimed.
  if (!row) return;
  // The inventory is fetched again only once the claim has answered.
  Ports::LiveEvents().ClaimSmallWin(row->idx, [] {
    if (GameData* hub = GameData::Instance()) hub->RequestGetUserInventory(nullptr, true);
  });
}

void CustomLevelResultPanel::ShowFailure(std::function<void()> callback) {
  gameObject()->SetActive(true);
  const Engine::Ref<CustomLevelResultPanel> self(this);
  // The callback runs before the panel is hidden and could destroy it, so self is checked
  // afterwards.
  std::function<void()> done = [self, callback] {
    if (callback) callback();
    if (self) self->gameObject()->SetActive(false);
  };
  // The fail chunk is part of every panel; a panel without one still reports the loss.
  if (!nodeContainer || !nodeContainer->ExecuteThen("fail_level", [done](ActionBehaviour::ActionState) { done(); })) {
    Engine::Debug::LogError("[CustomLevelResultPanel] no \"fail_level\" chunk");
    done();
  }
}

void CustomLevelResultPanel::OnClickTapButton() {
  // Turned off first so that a second tap cannot run the close chunk again.
  if (buttonTap) buttonTap->SetInteractable(false);
  RunChunk("close");
}
