/*
 * Fills and drives the event popups from the bundle each was opened with. In the level-start
 * popups OnShow takes the event, or the bonus level's record, out of argBundle first and refuses
 * to open without it; only then does the base OnShow run. InitializePopup reads what OnShow kept,
 * puts the level into currentLevelData and draws difficulty, step and title from it. The play
 * handlers drop the play button's listeners before they close the popup, so a second tap during
 * the closing starts nothing. The bundle also carries callbacks between popups, such as the hunt's
 * "Refresh" and the bonus info popup's "OnClose" and "PlayLevel".
 */
#include "events/popups/EventLevelStartPopups.h"

#include <utility>

#include "events/engine/RewardHelper.h"
#include "events/engine/TQVEventManager.h"
#include "records/events/EventKeys.h"
#include "events/screens/WidgetEndGameLoop.h"
#include "models/habitats/HabitatManager.h"
#include "platform/engine/Debug.h"
#include "platform/rx/MessageBroker.h"
#include "platform/system/Format.h"
#include "platform/tween/Shortcuts.h"
#include "session/hub/AudioData.h"
#include "session/hub/GameData.h"
#include "tuning/helpers/LevelHelper.h"
#include "ui/framework/popups/CloseThroughAnimator.h"
#include "ui/framework/popups/UIPopupManager.h"
#include "session/ports/AudioPort.h"
#include "ui/level/start/PreboosterAd.h"
#include "session/ports/MainMenuPort.h"
#include "session/ports/HabitatsPort.h"

namespace Harrowind::TQV {

using EventSystem::TQVBaseEvent;
using EventSystem::TQVEventType;
using EventSystem::TQVTimeBaseEvent;
using EventSystem::TQVTimeBaseRandomLevelEvent;
namespace Shared = EventLevelStart;

namespace {

void PlayErrorSound() {
  if (GameData* hub = GameData::Instance(); hub && hub->AudioClips) hub->AudioClips->PlaySound(EAudioClips::Audio_Error);
}

::ELevelDifficulty DifficultyOf(const LevelList::Record& level) {
  // A null record counts as Medium, so the title banner and the advert check get a difficulty even
  // when the event has no level.
  return level ? level->LevelDifficulty : ::ELevelDifficulty::Medium;
}

// The advert offer of the event popups that show one: the placement first, then the offer's own
// check; the climbs ask by their own table and hand the offer the event.
void OfferClimbAdvert(LevelStartPopup& popup, const TQVTimeBaseEvent& event) {
  // A template without an advert widget simply has no offer.
  if (!popup.preboosterAd) return;
  PreboosterAd& offer = *popup.preboosterAd;
  offer.SetAdPlacement(PreboosterAd::PreLevelBoosterTrophyRoom);
  // The check reads AdPlacementName(), so the placement has to be set first. Steps count from one
  // here: an event with currStep() 0 asks for step 1.
  if (!PreboosterAd::CheckPreLevelBoosterAd(event.eventType, event.currStep() + 1, offer.AdPlacementName())) return;
  // The event is handed over only once the check has passed, so an offer that stays hidden holds
  // no event.
  offer.SetTQVEvent(&event);
  offer.gameObject()->SetActive(true);
}

// Unlike the climbs' offer, this check also weighs the level's difficulty, so
// popup.currentLevelData must be set before the call; the offer is not given the event.
void OfferLoopAdvert(LevelStartPopup& popup, const TQVTimeBaseEvent& event, const char* placement) {
  if (!popup.preboosterAd) return;
  PreboosterAd& offer = *popup.preboosterAd;
  offer.SetAdPlacement(placement);
  if (PreboosterAd::CheckPreLevelBoosterEGLAd(event.eventType, event.currStep() + 1, DifficultyOf(popup.currentLevelData),
                                              offer.AdPlacementName()))
    offer.gameObject()->SetActive(true);
}

}  // namespace

// ---- the climbs

bool ClimbLevelStartPopup::KeepOrRefuse(const std::string& popupName) {
  // Whatever TakeEvent finds becomes the popup's event. On false the popup has already been
  // refused, and the caller must return without running the base OnShow.
  tqvEvent = TakeEvent();
  if (tqvEvent) return true;
  Shared::Refuse(*this, popupName);
  return false;
}

// Draws the climb from the event kept by KeepOrRefuse. The level goes into currentLevelData first,
// because the difficulty banner and later the advert offer read it from there.
void ClimbLevelStartPopup::InitializePopup() {
  TQVTimeBaseRandomLevelEvent* event = tqvEvent.get();
  if (event == nullptr) return;
  currentLevelData = event->CurrLevelData;
  StartLevelLoad(true);
  AssaignBannerTitle(DifficultyOf(currentLevelData));
  if (timerPanel) timerPanel->StartTimer(event->TimeSeconds(), true);

  // BannerSize rounds up to a banner that exists: 8 steps give 10. A length that fits none, such
  // as 12, gives 0 and leaves trophyBanner null, so the step is shown as text instead.
  const int32_t size = Shared::BannerSize(event->maxStep());
  trophyBanner = size == 5 ? &trophyBanner5 : size == 10 ? &trophyBanner10 : size == 15 ? &trophyBanner15 : nullptr;
  // All three roots are set, not just the chosen one; with trophyBanner null no address matches
  // and every banner is hidden.
  for (const Shared::StepBanner* each : {&trophyBanner5, &trophyBanner10, &trophyBanner15})
    if (each->root) each->root->SetActive(each == trophyBanner);
  // A chosen banner whose root is missing from the template also falls through to the step text.
  if (trophyBanner != nullptr && trophyBanner->root) {
    trophyBanner->Mark(event->StepDisplayNum(), event->maxStep());
    if (eventStepText) eventStepText->gameObject()->SetActive(false);
  } else if (eventStepText) {
    eventStepText->gameObject()->SetActive(true);
    eventStepText->text = Shared::StepText(event->StepDisplayNum(), event->maxStep());
  }

  Shared::ShowSplash(splashGroup, eventSplash, event->eventType, "_LevelStart");
  Shared::SetBannerTitle(*this, Title());
  if (argBundle && argBundle->GetBool("TryAgain", false)) Shared::SetRetryText(*this, "id_ui_51", "Try Again");
  // The hook runs once level, banner and title are in place, but before the small-win animation
  // and the advert offer.
  OnInitialized();
  ShowSmallWinAnimation();
  OfferClimbAdvert(*this, *event);
}

// Maps a reward's item class to the booster slot that shows it. Any other class gives null, which
// the caller must expect.
BoosterButton* ClimbLevelStartPopup::GetBoosterButton(const std::string& itemClass) const {
  if (itemClass == "RowColumnHomingBombsBooster") return booster1.get();
  if (itemClass == "AreaBombsBooster") return booster2.get();
  if (itemClass == "ColorBombBooster") return booster3.get();
  return nullptr;
}

// Follows the reward from the bundle to a slot: the row under "Reward_Data" names a RewardId, that
// id gives a bundle, and the class of the bundle's first item picks the button. A break anywhere
// in the chain just means no animation; items after the first are not looked at.
void ClimbLevelStartPopup::ShowSmallWinAnimation() {
  if (!argBundle || !argBundle->GetBool("Small_Win", false)) return;
  const TrophyRoomReward::Data* row = nullptr;
  if (!argBundle->GetObject("Reward_Data").TryGet(row) || row == nullptr || !row->RewardId) return;
  const Bundle* bundle = RewardHelper::GetBundleByItemId(*row->RewardId);
  if (bundle == nullptr || !bundle->Items || bundle->Items->empty()) return;
  // The event grants the reward; the popup only shows which booster it was.
  if (BoosterButton* button = GetBoosterButton(bundle->Items->front().ItemClass))
    if (auto* animator = button->GetComponent<Engine::Animator>()) animator->SetTrigger("Reward");
}

// KeepEvent is asked for the travel base class, so an event of another kind comes back empty; the
// result is then held as the climbs' common type.
Engine::Ref<TQVTimeBaseRandomLevelEvent> TravelEventLevelStartPopup::TakeEvent() const {
  return Engine::Ref<TQVTimeBaseRandomLevelEvent>(Shared::KeepEvent<EventSystem::TQVTravelBaseEvent>(argBundle.get()).get());
}

void TravelEventLevelStartPopup::OnShow() {
  if (!KeepOrRefuse("TravelEventLevelStartPopup")) return;
  // The travel level is the session's current one before the base looks at it (no streak bar).
  currentLevelData = tqvEvent->CurrLevelData;
  if (GameData* hub = GameData::Instance()) hub->UpdateActiveLevelData(currentLevelData);
  LevelStartPopup::OnShow();
}

// Looks in two places. An event in the bundle wins if its type is a trophy-room one; otherwise,
// when the bundle says "StartLevelCustom", the type of the current level selects the event from
// the manager. An empty result makes KeepOrRefuse close the popup.
Engine::Ref<TQVTimeBaseRandomLevelEvent> TrophyRoomLevelStartPopup::TakeEvent() const {
  // The class alone is not enough here: travel and tower events are random-level events too, so
  // the event type decides.
  const std::function<bool(const TQVTimeBaseRandomLevelEvent&)> trophy = [](const TQVTimeBaseRandomLevelEvent& e) {
    return LevelHelper::IsTypeOfTrophyRoomEvent(e.eventType);
  };
  if (auto kept = Shared::KeepEvent<TQVTimeBaseRandomLevelEvent>(argBundle.get(), trophy)) return kept;
  if (argBundle && argBundle->GetBool("StartLevelCustom", false)) {
    const TQVEventType type = LevelHelper::CurrentLevelDataType();
    if (LevelHelper::IsTypeOfTrophyRoomEvent(type))
      return Engine::Ref<TQVTimeBaseRandomLevelEvent>(EventSystem::TQVEventManager::Get<TQVTimeBaseRandomLevelEvent>(type));
  }
  return {};
}

void TrophyRoomLevelStartPopup::OnShow() {
  if (!KeepOrRefuse("TrophyRoomLevelStartPopup")) return;
  LevelStartPopup::OnShow();
}

void TrophyRoomLevelStartPopup::OnInitialized() { Rx::MessageBroker::Default().Publish(OnTrophyRoomLevelStart{}); }

// ---- the treasure hunt

void TreasureHuntLevelStartPopup::OnShow() {
  tqvEvent = Shared::KeepEvent<EventSystem::TQVTreasureHuntEvent>(argBundle.get());
  if (!tqvEvent) {
    Shared::Refuse(*this, "TreasureHuntLevelStartPopup");
    return;
  }
  LevelStartPopup::OnShow();
}

// Closing by button also gives up the event's level. QuitEventLevel comes after CloseAnimation and
// empties tqvEvent, so another tap while the popup closes does not quit twice.
void TreasureHuntLevelStartPopup::CloseButtonListner(Engine::Button* button, bool add) {
  if (button == nullptr || !add) return;
  button->onClick.AddListener([this] {
    Ports::Audio().PlayButtonSound();
    CloseAnimation();
    QuitEventLevel();
  });
}

// Same order as the climbs, but with one fixed chest banner, no choice by length and no advert
// offer. The digs are written last, without the pulse.
void TreasureHuntLevelStartPopup::InitializePopup() {
  EventSystem::TQVTreasureHuntEvent* event = tqvEvent.get();
  if (event == nullptr) return;
  currentLevelData = event->CurrLevelData;
  StartLevelLoad(true);
  AssaignBannerTitle(DifficultyOf(currentLevelData));
  if (timerPanel) timerPanel->StartTimer(event->TimeSeconds(), true);
  if (chestBoxBanner.root) {
    chestBoxBanner.root->SetActive(true);
    chestBoxBanner.Mark(event->StepDisplayNum(), event->maxStep());
  }
  Shared::ShowSplash(splashGroup, eventSplash, event->eventType, "_LevelStart");
  Shared::SetBannerTitle(*this, Title());
  if (argBundle && argBundle->GetBool("TryAgain", false)) Shared::SetRetryText(*this, "id_ui_259", "Dig Again");
  if (argBundle) {
    // The bundle can outlive this popup, so the callback holds a Ref and tests it; once the popup
    // is destroyed the refresh does nothing.
    const Engine::Ref<TreasureHuntLevelStartPopup> self(this);
    // The out-of-digs popup gets this bundle and calls it once digs were added.
    argBundle->PutListner("Refresh", ArgBundle::Callback([self](const ArgBundle&) {
                            if (self) self->Refreash(true);
                          }),
                          true);
  }
  Refreash(false);
}

std::string TreasureHuntLevelStartPopup::Title() const { return Shared::Title(tqvEvent.get()); }

// The event is let go after the quit, so a repeated call finds nothing, and a level start that is
// still waiting finds no event either.
void TreasureHuntLevelStartPopup::QuitEventLevel() {
  if (EventSystem::TQVTreasureHuntEvent* event = tqvEvent.get()) event->OnLevelQuit(nullptr);
  tqvEvent = {};
}

// Writes the digs left. With isAnimation the text also grows to 1.5 in 0.4 s and shrinks back to
// 1.0 in another 0.4 s; the second tween starts from the first one's completion, so the two never
// run together.
void TreasureHuntLevelStartPopup::Refreash(bool isAnimation) {
  if (!attemptRemainsText || !tqvEvent) return;
  attemptRemainsText->text = System::Format("{0}", tqvEvent->attemptRemains);
  if (!isAnimation) return;
  Engine::Transform* text = attemptRemainsText->transform();
  Tweening::DOScale(text, 1.5f, 0.4f).SetEase(Tweening::Ease::OutBack).OnComplete([text] {
    Tweening::DOScale(text, 1.0f, 0.4f).SetEase(Tweening::Ease::InBack);
  });
}

// The checks run from the mildest outcome to the final one: no digs leaves the popup open and its
// button working, an ended period closes it, and only then is a dig spent. Spending earlier would
// cost the player a dig for a level that does not start.
void TreasureHuntLevelStartPopup::OnPlayClick() {
  EventSystem::TQVTreasureHuntEvent* event = tqvEvent.get();
  if (event == nullptr) return;
  if (event->attemptRemains < 1) {
    // Treasure levels take no life: only digs are checked.
    PlayErrorSound();
    // The popup's own bundle is passed on, since it carries the "Refresh" listener that updates
    // the dig count here.
    if (UISystem::UIPopupManager* popups = UISystem::UIPopupManager::Current())
      popups->ShowPopup("Harrowind.TQV.OutofDigsPopup", nullptr, argBundle, false);
    return;
  }
  if (event->IsInvalidPeriod()) {
    if (playButton) playButton->onClick.RemoveAllListeners();
    CloseAnimation();
    // The box's callback runs after this popup has begun to close, so it captures its own Ref to
    // the event instead of reading the member through the popup.
    const Engine::Ref<EventSystem::TQVTreasureHuntEvent> kept = tqvEvent;
    Shared::ShowExpiredBox(Title(), [kept] {
      if (kept) kept->OnLevelQuit(nullptr);
    });
    return;
  }
  // The button is locked before the attempt is counted. Two quick taps with 3 digs therefore leave
  // 2, not 1.
  if (playButton) {
    playButton->SetInteractable(false);
    playButton->onClick.RemoveAllListeners();
  }
  Ports::Audio().PlayButtonSound();
  event->OnLevelAttempt(nullptr);
  if (digAniController) digAniController->SetTrigger("Dig");
  StartRoutine(WaitDigThenLoad());
}

// Waits in three stages: a frame for the trigger to take effect, the length of the dig, then
// waitTime. A dig of 0.8 s with the default waitTime of 1 s loads the level after about 1.8 s.
Engine::Routine TreasureHuntLevelStartPopup::WaitDigThenLoad() {
  // The dig plays through its state first; the level loads a moment after it has ended.
  co_await Engine::Wait::NextFrame();
  // Without the frame waited above, the animator could still report its earlier state and the wait
  // would end at once. With no animator this is false straight away and only waitTime passes.
  const std::function<bool()> digging = [this] {
    return digAniController && digAniController->GetCurrentAnimatorStateInfo(0).name == "Dig";
  };
  co_await Engine::Wait::While(digging);
  co_await Engine::Wait::Seconds(waitTime);
  FireLoadGame();
}

void TreasureHuntLevelStartPopup::FireLoadGame() {
  Engine::Debug::Log("FireLoadGame");
  CloseAnimation();
  // With "StartLevelCustom" the level is already loaded behind the popup, so play goes on with it
  // instead of having the event load one.
  if (argBundle && argBundle->GetBool("StartLevelCustom", false)) {
    Shared::StartLoadedLevel(argBundle.get());
    return;
  }
  // If the popup was closed by its button during the dig, tqvEvent is empty by now and no level
  // starts from here.
  if (EventSystem::TQVTreasureHuntEvent* event = tqvEvent.get()) event->StartActivateEventLevel();
}

void TreasureHuntLevelStartPopup::OnLoadLevelComplete(bool, MatchThree::LevelData& level) { UpdateObjectiveTargets(level); }

// ---- the seasonal events

void SeasonalEventLevelStartPopup::OnShow() {
  tqvEvent = Shared::KeepEvent<EventSystem::TQVSeasonalEvent>(argBundle.get());
  if (!tqvEvent) {
    Shared::Refuse(*this, "SeasonalEventLevelStartPopup");
    return;
  }
  LevelStartPopup::OnShow();
}

// The event may have no level. The popup then still opens with its splash and a single play
// caption, and OnPlayClick refuses the start.
void SeasonalEventLevelStartPopup::InitializePopup() {
  EventSystem::TQVSeasonalEvent* event = tqvEvent.get();
  if (event == nullptr) return;
  currentLevelData = event->CurrLevelData;
  Shared::ShowSplash(splashGroup, eventSplash, event->eventType, "_Info");
  if (currentLevelData) {
    StartLevelLoad(true);
    AssaignBannerTitle(DifficultyOf(currentLevelData));
    if (eventStepText) eventStepText->text = Shared::StepText(event->StepDisplayNum(), event->maxStep());
    const EventSystem::EventList::Data* info = event->Info();
    Shared::SetBannerTitle(*this, info && info->title ? Shared::Localized(*info->title, "") : std::string());
    OfferLoopAdvert(*this, *event, PreboosterAd::PreLevelBoosterSeasonal);
  } else {
    // No level to preview: the regular play caption alone, not the three on top of each other.
    for (size_t i = 0; i < playText.size(); ++i)
      if (playText[i]) playText[i]->gameObject()->SetActive(i == 0);
  }
  // Has to come after the step text was written, because a small win overwrites it.
  CheckSmallReward();
}

// Replaces the step text by the milestone caption. The ordinary banner is hidden only when there
// is a reward object to take its place.
void SeasonalEventLevelStartPopup::CheckSmallReward() {
  if (!tqvEvent || !tqvEvent->HasSmallWin()) return;
  if (eventStepText) eventStepText->text = Shared::Localized("id_ui_383", "Milestone Mayhem");
  if (smallWinRewardObject) {
    smallWinRewardObject->SetActive(true);
    if (banner) banner->SetActive(false);
  }
}

void SeasonalEventLevelStartPopup::OnPlayClick() {
  if (!currentLevelData) {
    Engine::Debug::LogError("EventLevelData is null. it's not able to start the level");
    return;
  }
  // A failed lives check returns before the listeners are removed, so the button still works once
  // the player has lives again.
  if (!Shared::CheckLives()) return;
  if (playButton) playButton->onClick.RemoveAllListeners();
  Ports::Audio().PlayButtonSound();
  CloseAnimation();
  // The event itself refuses an ended period with its expired box.
  if (tqvEvent) tqvEvent->StartEventLevel();
  // A hint that was triggered in this popup is marked valid only on the way into a level; closing
  // the popup leaves it unmarked.
  if (smartHint && smartHint->IsTriggered) smartHint->IsValid = true;
}

void SeasonalEventLevelStartPopup::OnLoadLevelComplete(bool, MatchThree::LevelData& level) { UpdateObjectiveTargets(level); }

// ---- the end-game loop

void EndGameLoopLevelStartPopup::OnCreate() {
  // The rank button is wired here rather than in InitializePopup, so filling the popup does not
  // add a second listener.
  LevelStartPopup::OnCreate();
  if (rankButtonFrame) rankButtonFrame->SetActive(Ports::Habitats().IsEventHabitat());
  if (rankButton) rankButton->onClick.AddListener([this] { OnClickRankButton(); });
}

void EndGameLoopLevelStartPopup::OnShow() {
  tqvEvent = Shared::KeepEvent<EventSystem::TQVEndGameLoop>(argBundle.get());
  if (!tqvEvent) {
    Shared::Refuse(*this, "EndGameLoopLevelStartPopup");
    return;
  }
  LevelStartPopup::OnShow();
}

void EndGameLoopLevelStartPopup::OnClickRankButton() {
  // The rank screen takes over from here; a tap on play during the closing animation must not
  // start a level as well.
  if (playButton) playButton->onClick.RemoveAllListeners();
  CloseAnimation();
  Ports::MainMenu().OnClickedRankButton();
}

void EndGameLoopLevelStartPopup::InitializePopup() {
  EventSystem::TQVEndGameLoop* event = tqvEvent.get();
  if (event == nullptr) return;
  currentLevelData = event->CurrLevelData;
  StartLevelLoad(true);
  AssaignBannerTitle(DifficultyOf(currentLevelData));
  if (eventStepText) eventStepText->text = Shared::StepText(event->StepDisplayNum(), event->maxStep());
  const EventSystem::EventList::Data* info = event->Info();
  Shared::SetBannerTitle(*this, info && info->title ? Shared::Localized(*info->title, "") : std::string());
  // The event draws its own progress into the widget; the popup only hands it over.
  if (progressBar) event->RefreshUI(progressBar.get());
  OfferLoopAdvert(*this, *event, PreboosterAd::PreLevelBoosterEGL);
}

// The popup closes before the loop is checked, so an ended loop gets no message. Unlike the
// seasonal popup, this one loads the event's level itself instead of asking the event to start it.
void EndGameLoopLevelStartPopup::OnPlayClick() {
  if (!Shared::CheckLives()) return;
  if (playButton) playButton->onClick.RemoveAllListeners();
  Ports::Audio().PlayButtonSound();
  CloseAnimation();
  // A loop that ended meanwhile only closes.
  if (!tqvEvent || !tqvEvent->IsValid()) return;
  Shared::LoadLevel(tqvEvent->CurrLevelData);
  if (smartHint && smartHint->IsTriggered) smartHint->IsValid = true;
}

void EndGameLoopLevelStartPopup::OnLoadLevelComplete(bool, MatchThree::LevelData& level) { UpdateObjectiveTargets(level); }

// ---- the bonus level

void BonusLevelStartPopup::OnShow() {
  CustomLevel::Info given;
  if (!argBundle || !argBundle->GetObject("LevelInfo").TryGet(given)) {
    Engine::Debug::LogWarning("[BonusLevel] BonusLevelStartPopup: no bonus level under LevelInfo");
    if (playButton) playButton->onClick.RemoveAllListeners();
    // The qualified call goes straight to the base popup's close and skips any override. The play
    // listeners are dropped first, as there is no level to start.
    UISystem::UIBasePopup::ClosePopupClicked();
    return;
  }
  // Must be stored before the base OnShow, because InitializePopup returns at once while it is
  // empty.
  bonusLevelInfo = given;
  LevelStartPopup::OnShow();
}

void BonusLevelStartPopup::CloseButtonListner(Engine::Button* button, bool add) {
  if (button == nullptr || !add) return;
  button->onClick.AddListener([] { Ports::Audio().PlayButtonSound(); });
  button->onClick.AddListener([this] { CloseAnimation(); });
}

void BonusLevelStartPopup::InitializePopup() {
  if (!bonusLevelInfo) return;
  currentLevelData = bonusLevelInfo->levelData();
  if (currentLevelData) {
    StartLevelLoad(true);
    // Makes the bonus level the session's active one, so code that asks for the current level sees
    // it rather than the main level.
    if (GameData* hub = GameData::Instance()) hub->UpdateActiveLevelData(currentLevelData);
    AssaignBannerTitle(DifficultyOf(currentLevelData));
  }
  // The banner names the bonus level, not the next main level.
  Shared::SetBannerTitle(*this, Shared::Localized("id_bonus_level", "Bonus Level"));
  if (infoBtn) {
    // Clearing first keeps a single listener, however often the popup is filled.
    infoBtn->onClick.RemoveAllListeners();
    infoBtn->onClick.AddListener([this] { OnInfoClick(); });
  }
}

// After a failed load the level has no targets worth showing, so the objectives stay as they were.
void BonusLevelStartPopup::OnLoadLevelComplete(bool success, MatchThree::LevelData& level) {
  if (success) UpdateObjectiveTargets(level);
}

// Swaps this popup for the info popup. The callbacks outlive this popup, so everything they need
// is copied out first: the record to reopen with, the level to play, and a Ref that tells whether
// the popup still exists.
void BonusLevelStartPopup::OnInfoClick() {
  if (infoBtn) infoBtn->onClick.RemoveAllListeners();
  const CustomLevel::Info record = bonusLevelInfo.value_or(CustomLevel::Info{});
  const LevelList::Record level = currentLevelData;
  const Engine::Ref<BonusLevelStartPopup> self(this);
  // Its play closes it too: only a close without play brings this popup back.
  auto played = std::make_shared<bool>(false);
  auto args = std::make_shared<ArgBundle>();
  // Both callbacks share the played flag. Closing without play leaves it false and opens a new
  // start popup with the same record; after play it is true and the close does nothing more.
  args->AddListner("OnClose", [record, played](const ArgBundle&) {
    if (*played) return;
    auto again = std::make_shared<ArgBundle>();
    again->PutObject("LevelInfo", record, true);
    if (UISystem::UIPopupManager* popups = UISystem::UIPopupManager::Current())
      popups->ShowPopup(PopupClass, nullptr, again, false);
  });
  args->AddListner("PlayLevel", [self, level, played](const ArgBundle&) {
    *played = true;
    // A popup that still exists plays through PlayLevel, which also marks its smart hint. Once it
    // is gone, the captured level is loaded directly.
    if (self)
      self->PlayLevel();
    else
      Shared::LoadLevel(level);
  });
  if (UISystem::UIPopupManager* popups = UISystem::UIPopupManager::Current())
    popups->ShowPopup(InfoPopupClass, nullptr, args, false);
  CloseAnimation();
}

void BonusLevelStartPopup::OnPlayClick() {
  if (playButton) playButton->onClick.RemoveAllListeners();
  Ports::Audio().PlayButtonSound();
  CloseAnimation();
  PlayLevel();
}

// Shared by the play button and the info popup's "PlayLevel". It closes nothing, so each caller
// sees to its own popup.
void BonusLevelStartPopup::PlayLevel() {
  Shared::LoadLevel(currentLevelData);
  if (smartHint && smartHint->IsTriggered) smartHint->IsValid = true;
}

// ---- the trophy room's fail popup

void TrophyRoomLevelFailPopup::InitializePopup() {
  // A missing bundle is read as an empty one: every number is then 0 and the countdown ends
  // without a change.
  const ArgBundle empty;
  const ArgBundle& args = argBundle ? *argBundle : empty;
  const int32_t curr = args.GetInt("currStep", 0);
  const int32_t max = args.GetInt("maxStep", 0);
  UpdateStepNum(curr, max);
  // "DelayStart" holds back only the opening animation; the countdown below runs on its own time
  // from this call.
  const float delay = args.GetFloat("DelayStart", 0);
  if (delay > 0.0f) {
    Invoke([this] {
      if (baseAnimator) baseAnimator->SetTrigger("Open");
    }, delay);
  } else if (baseAnimator) {
    baseAnimator->SetTrigger("Open");
  }
  StartRoutine(CountDown(curr, args.GetInt("nextStep", 0), max));
}

void TrophyRoomLevelFailPopup::UpdateStepNum(int32_t curr, int32_t max) {
  if (eventStepText) eventStepText->text = Shared::StepText(curr, max);
}

// Steps down until curr reaches end. From 7 to 5 the text turns to 6 after 0.45 s and to 5 after
// 1.35 s, then the loop ends. When end is equal or higher, the number stays as it was.
Engine::Routine TrophyRoomLevelFailPopup::CountDown(int32_t curr, int32_t end, int32_t max) {
  co_await Engine::Wait::Seconds(Interval / 2.0f);
  while (end < curr) {
    --curr;
    UpdateStepNum(curr, max);
    if (eventStepText) {
      Engine::Transform* text = eventStepText->transform();
      // The text jumps to 1.8 and settles at 1.5. Delay and tween take 0.35 s together, well
      // within the 0.9 s interval, so each pulse ends before the next begins.
      text->SetLocalScale({1.8f, 1.8f, 1.0f});
      Tweening::DOScale(text, 1.5f, 0.3f).SetDelay(0.05f).SetEase(Tweening::Ease::OutBack);
    }
    co_await Engine::Wait::Seconds(Interval);
  }
}

}  // namespace Harrowind::TQV
