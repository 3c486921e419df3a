/*
 * Fills, plays and closes the event info popups and the bonus level popup. OnShow leads once to
 * InitializePopup, which checks the event found in the bundle, fills the shared texts and picture,
 * and leaves kind, steps and prize to overrides. A play press then tests the event's period: an
 * ended one leads to the expired box, a running one asks for the close and hands the event on.
 * Closing goes through the animator, and closed_ keeps the "OnClose" listener to one call. The
 * bonus level popup stands apart from this chain and works from its own bundle's entries.
 */
#include "events/screens/EventInfoPopups.h"

#include <memory>
#include <utility>
#include <vector>

#include "events/engine/TQVTimeBaseRandomLevelEvent.h"
#include "records/events/EventKeys.h"
#include "events/screens/EventObjectArg.h"
#include "matchthree/play/MatchThreeGame.h"
#include "platform/engine/Debug.h"
#include "platform/system/Format.h"
#include "session/hub/AudioData.h"
#include "session/hub/GameData.h"
#include "session/hub/GameManager.h"
#include "tuning/titledata/TuningData.h"
#include "tuning/tables/CustomLevel.h"
#include "tuning/tables/EventRewardTables.h"
#include "ui/framework/popups/CloseThroughAnimator.h"
#include "ui/framework/popups/MessageBoxHelper.h"
#include "ui/framework/popups/UIPopupManager.h"
#include "session/ports/AudioPort.h"

namespace Harrowind::TQV {

using EventSystem::TQVBaseEvent;
using EventSystem::TQVEventType;
using EventSystem::TQVTimeBaseEvent;

namespace {

// Without a GameManager, or when the id has no string, the fallback is shown, so a label is not
// left blank by a missing translation.
std::string Localized(const std::string& id, const std::string& fallback) {
  GameManager* app = GameManager::Instance();
  return app != nullptr ? app->GetlocalizeString(id, fallback).value_or(fallback) : fallback;
}

void PlayErrorSound() {
  GameData* hub = GameData::Instance();
  if (hub != nullptr && hub->AudioClips) hub->AudioClips->PlaySound(EAudioClips::Audio_Error, 0);
}

void OpenPopup(const std::string& popupClass, std::shared_ptr<ArgBundle> args) {
  if (UISystem::UIPopupManager* popups = UISystem::UIPopupManager::Current())
    popups->ShowPopup(popupClass, nullptr, std::move(args), false);
}

std::shared_ptr<ArgBundle> WithEvent(TQVBaseEvent& event) {
  auto args = std::make_shared<ArgBundle>();
  // Stored as a reference to the base type, whatever the event's class; a reader has to cast back
  // down, as InitializePopup does.
  args->PutObject("TQVEventObject", Engine::Ref<TQVBaseEvent>(&event));
  return args;
}

bool IsTrophyRoom(TQVEventType type) {
  return type == TQVEventType::TrophyRoomClimb || type == TQVEventType::TrophyRoomClimb2nd ||
         type == TQVEventType::TrophyRoomReset || type == TQVEventType::TrophyRoomReset2nd;
}

}  // namespace

// ---- the shared fill and close

void EventInfoPopupBase::RemapReferences(const Engine::CloneMap& map) {
  UIBasePopup::RemapReferences(map);
  map.Remap(baseAnimator, playButton, timerPanel, title, description, eventStepText, eventSplash, container,
            prizeBanner);
}

void EventInfoPopupBase::OnShow() {
  if (!initialized) InitializePopup();
}

void EventInfoPopupBase::InitializePopup() {
  // Set before the checks, so a refused popup is not filled by a later OnShow either.
  initialized = true;
  TQVBaseEvent* given = EventObjectOf(argBundle.get());
  // A dynamic_cast of null gives null, so a missing event and one of another class fail the same
  // test, and IsOwnKind is asked only about a real event.
  auto* event = dynamic_cast<TQVTimeBaseEvent*>(given);
  if (event == nullptr || !IsOwnKind(*event)) {
    // Every opener hands the event of the popup's kind; anything else is refused before it shows.
    Engine::Debug::LogError(System::Format("{0}: no event of its kind under TQVEventObject ({1})", ClassName(),
                                           given != nullptr ? TQVBaseEvent::TypeName(given->eventType) : std::string("none")));
    // Nothing may be played while the refused popup goes. ClosePopup is called directly, without
    // the close clip, and still lets "OnClose" hear of it.
    if (playButton) playButton->onClick.RemoveAllListeners();
    ClosePopup();
    return;
  }
  tqvEvent = Engine::Ref<TQVTimeBaseEvent>(event);
  if (baseAnimator) baseAnimator->SetTrigger("Open");
  if (playButton) playButton->onClick.AddListener([this] { OnPlayClick(); });

  const EventSystem::EventList::Data* info = event->Info();
  // An event without its list row keeps the designed texts and picture, but still gets its steps,
  // timer and prize below.
  if (info != nullptr) {
    if (title && info->title) title->text = Localized(*info->title, *info->title);
    if (description && info->desc) description->text = Localized(*info->desc, *info->desc);
    const std::string type = TQVBaseEvent::TypeName(info->type);
    ShowSplash(type + "_Info");
    if (container)
      if (ActionBehaviour::BaseNode* node = container->GetNode(type)) node->Execute(true);
  }
  const ArgBundle::Listener onOpen = argBundle ? argBundle->GetListner("OnOpen") : ArgBundle::Listener();
  // Only an opener that listens for "OnOpen" has the event marked at opening; otherwise the mark
  // waits, for the climbs until play is pressed. The listener itself runs after the steps and the
  // timer are set.
  if (onOpen) event->ToggleMark(true);
  ShowSteps(*event);
  if (timerPanel) timerPanel->StartTimer(event->TimeSeconds(), true);
  if (onOpen) onOpen(*argBundle);
  ShowPrize(*event);
}

void EventInfoPopupBase::ShowSplash(const std::string& label) {
  // A label without a picture leaves the designed sprite in place instead of blanking it.
  if (!splashGroup || !eventSplash) return;
  std::shared_ptr<const Engine::Sprite> splash;
  if (splashGroup->TryGetSpriteByLabel(label, splash) && splash) eventSplash->sprite = splash;
}

std::string EventInfoPopupBase::Title() const {
  const TQVTimeBaseEvent* event = tqvEvent.get();
  const EventSystem::EventList::Data* info = event ? event->Info() : nullptr;
  if (info == nullptr || !info->title) return {};
  return Localized(*info->title, *info->title);
}

void EventInfoPopupBase::ShowExpiredBox(std::function<void()> onClosed) {
  // The box answers later, when this popup may already be gone, so the callback holds a reference
  // and tests it before closing.
  Engine::Ref<EventInfoPopupBase> self(this);
  MessageBoxHelper::Show(Title(), Localized("id_ui_179", "Event Date is expired!!"), Localized("id_ui_176", "Quit Event"),
                         [self, onClosed = std::move(onClosed)](const ArgBundle&) {
                           if (onClosed) onClosed();
                           if (self) self->CloseAnimation();
                         },
                         nullptr);
}

void EventInfoPopupBase::CloseButtonListner(Engine::Button* button, bool add) {
  if (button != nullptr && add) button->onClick.AddListener([this] { CloseAnimation(); });
}

void EventInfoPopupBase::CloseAnimation() {
  if (closed_) return;
  // The delayed close is asked for by name: MethodByName maps Const_CloseAnimation back to this
  // method. When the delay takes the request, nothing plays yet.
  if (TryDelayedClose(Const_CloseAnimation, -1.0f, true)) return;
  CloseThroughAnimator(baseAnimator.get(), [this] { ClosePopupClicked(); });
}

void EventInfoPopupBase::ClosePopup() {
  if (closed_) return;
  // Set before the listener runs, so a close asked for from inside "OnClose" returns at once and
  // the listener is not called twice.
  closed_ = true;
  if (argBundle)
    if (const auto onClose = argBundle->GetListner("OnClose")) onClose(*argBundle);
  UIBasePopup::ClosePopup();
}

std::function<void()> EventInfoPopupBase::MethodByName(const std::string& name) {
  if (name == Const_CloseAnimation) return [this] { CloseAnimation(); };
  return UIBasePopup::MethodByName(name);
}

// ---- the climbs

void ClimbEventInfoPopup::RemapReferences(const Engine::CloneMap& map) {
  EventInfoPopupBase::RemapReferences(map);
  map.Remap(trophyBanner5, trophyBanner10, trophyBanner15, trophyBanner);
}

// Only exact counts match: 10 steps give trophyBanner10, while 7 fall through to trophyBanner,
// which may be null and then sends ShowSteps to the text.
TrophyRoomStepsBanner* ClimbEventInfoPopup::ChooseBanner(int32_t maxStep) const {
  switch (maxStep) {
    case 5: return trophyBanner5.get();
    case 10: return trophyBanner10.get();
    case 15: return trophyBanner15.get();
    default: return trophyBanner.get();
  }
}

void ClimbEventInfoPopup::ShowSteps(TQVTimeBaseEvent& event) {
  const int32_t shown = event.StepDisplayNum();
  const int32_t steps = event.maxStep();
  TrophyRoomStepsBanner* chosen = ChooseBanner(steps);
  // One pass shows the chosen banner and hides the others. With no banner chosen, every one
  // present is hidden and the step text takes over.
  for (TrophyRoomStepsBanner* banner : {trophyBanner5.get(), trophyBanner10.get(), trophyBanner15.get(), trophyBanner.get()})
    if (banner != nullptr) banner->gameObject()->SetActive(banner == chosen);
  if (chosen != nullptr) {
    chosen->ShowSteps(shown, steps);
    if (eventStepText) eventStepText->gameObject()->SetActive(false);
  } else if (eventStepText) {
    eventStepText->gameObject()->SetActive(true);
    eventStepText->text = Localized("id_ui_105", "Step") + System::Format(" {0}/{1}", shown, steps);
  }
}

void ClimbEventInfoPopup::ShowPrize(TQVTimeBaseEvent& event) {
  const auto table = TuningData::Instance().Get<TrophyRoomReward>();
  const TrophyRoomReward::Data* row = table ? table->GetReward(event.eventType, event.maxStep()) : nullptr;
  if (row == nullptr) {
    // Without its row the last step still promises its chest.
    if (prizeBanner) prizeBanner->ShowPrizeBadge(std::string(), std::nullopt);
    return;
  }
  if (LogsGroupReward()) Engine::Debug::Log("Group Reward " + row->RewardId.value_or(""));
  if (prizeBanner) prizeBanner->ShowPrizeBadge(row->RewardId.value_or(""), row->weights);
}

void ClimbEventInfoPopup::OnPlayClick() {
  // pressed_ is never reset, so a popup takes one play press in its life, whichever way that press
  // ends.
  if (pressed_) return;
  pressed_ = true;
  if (playButton) playButton->onClick.RemoveAllListeners();
  Ports::Audio().PlayButtonSound();
  TQVTimeBaseEvent* event = tqvEvent.get();
  if (event == nullptr) return;
  if (event->IsInvalidPeriod()) {
    // The quit is put off until the box closes, so the event is held by a reference and tested
    // again then.
    const Engine::Ref<TQVTimeBaseEvent> held(event);
    ShowExpiredBox([held] {
      if (held) held->OnLevelQuit();
    });
    return;
  }
  // PlayAction follows in the same call and does not wait for the close clip, so the next popup or
  // level is asked for while this one is closing.
  CloseAnimation();
  PlayAction(*event);
  event->ToggleMark(true);
}

bool TrophyRoomEventInfoPopup::IsOwnKind(TQVTimeBaseEvent& event) const { return IsTrophyRoom(event.eventType); }

void TrophyRoomEventInfoPopup::PlayAction(TQVTimeBaseEvent& event) { event.StartActivateEventLevel(); }

bool MordquillTowerEventInfoPopup::IsOwnKind(TQVTimeBaseEvent& event) const {
  // Both the type tag and the class must fit; an event tagged as the tower but built from another
  // class is refused.
  return event.eventType == TQVEventType::MordquillTower && dynamic_cast<EventSystem::TQVTimeBaseRandomLevelEvent*>(&event);
}

void MordquillTowerEventInfoPopup::ShowLevelStartPopup(TQVTimeBaseEvent& event) { OpenPopup(LevelStartPopup, WithEvent(event)); }

bool WobbertsFortuneSpringInfo::IsOwnKind(TQVTimeBaseEvent& event) const {
  return event.eventType == TQVEventType::TravelEvent && dynamic_cast<EventSystem::TQVTimeBaseRandomLevelEvent*>(&event);
}

void WobbertsFortuneSpringInfo::PlayAction(TQVTimeBaseEvent& event) { OpenPopup(MapPopup, WithEvent(event)); }

// ---- the treasure hunt

void TreasureHuntInfoPopup::RemapReferences(const Engine::CloneMap& map) {
  EventInfoPopupBase::RemapReferences(map);
  map.Remap(attemptRemainsText, treasureBanner);
}

bool TreasureHuntInfoPopup::IsOwnKind(TQVTimeBaseEvent& event) const { return event.eventType == TQVEventType::TreasureHunt; }

// A missing event, record or counter counts as 0 digs, which makes a play press lead to the
// out-of-digs popup.
int32_t TreasureHuntInfoPopup::attemptRemains() const {
  TQVTimeBaseEvent* event = tqvEvent.get();
  const EventSystem::EventVariantDataSet* record = event ? event->SaveData() : nullptr;
  const Variant* digs = record ? record->TryGet("currCounter") : nullptr;
  return digs ? digs->asInt() : 0;
}

void TreasureHuntInfoPopup::RefreshAttempRemains() {
  if (attemptRemainsText) attemptRemainsText->text = System::Format("{0}", attemptRemains());
}

void TreasureHuntInfoPopup::ShowSteps(TQVTimeBaseEvent& event) {
  if (treasureBanner) {
    treasureBanner->gameObject()->SetActive(true);
    treasureBanner->ShowSteps(event.StepDisplayNum(), event.maxStep());
  }
  if (eventStepText) eventStepText->gameObject()->SetActive(false);
  RefreshAttempRemains();
}

// The hunt has one final reward, so the event is not consulted. Without a row the banner stays as
// designed, unlike the climbs, which then show a chest without an id.
void TreasureHuntInfoPopup::ShowPrize(TQVTimeBaseEvent&) {
  const auto table = TuningData::Instance().Get<TreasureHuntReward>();
  const TreasureHuntReward::Data* row = table ? table->GetFinalReward() : nullptr;
  if (row != nullptr && prizeBanner) prizeBanner->ShowPrizeBadge(row->RewardId.value_or(""), row->weights);
}

void TreasureHuntInfoPopup::OnPlayClick() {
  TQVTimeBaseEvent* event = tqvEvent.get();
  if (event == nullptr) return;
  // Digs are tested before the listeners are removed, so this button still works once the player
  // comes back with more.
  if (attemptRemains() < 1) {
    if (!argBundle) argBundle = std::make_shared<ArgBundle>();
    const Engine::Ref<TreasureHuntInfoPopup> self(this);
    // "Refresh" is put into this popup's own bundle, which is then handed on, so the next popup
    // finds the listener beside the event and the opener's entries.
    argBundle->PutListner("Refresh", [self](const ArgBundle&) {
      if (self) self->RefreshAttempRemains();
    }, true);
    PlayErrorSound();
    OpenPopup(OutOfDigsPopup, argBundle);
    return;
  }
  Ports::Audio().PlayButtonSound();
  // Removing the listeners is what limits the hunt to one play; there is no pressed_ flag here.
  if (playButton) playButton->onClick.RemoveAllListeners();
  if (event->IsInvalidPeriod()) {
    ShowExpiredBox([] { MatchThree::MatchThreeGame::ReturnToMap(MatchThree::MatchThreeGame::ExitGame::Quit); });
    return;
  }
  CloseAnimation();
  event->StartActivateEventLevel();
}

// ---- the bonus level

void BonusLevelInfoPopup::RemapReferences(const Engine::CloneMap& map) {
  UIBasePopup::RemapReferences(map);
  map.Remap(baseAnimator, playButton, Title, Desc);
}

void BonusLevelInfoPopup::OnShow() {
  if (baseAnimator) baseAnimator->SetTrigger("Open");
  // The open trigger fires on each show, but the listener is added once; a second one would start
  // the level twice on a single press.
  if (wired_ || !playButton) return;
  wired_ = true;
  playButton->onClick.AddListener([this] { OnPlayClick(); });
}

void BonusLevelInfoPopup::OnPlayClick() {
  // Both buttons go dead before the start, so neither a second play nor a close press can cut in
  // while the level is being started.
  if (playButton) playButton->onClick.RemoveAllListeners();
  if (closeButton) closeButton->onClick.RemoveAllListeners();
  Ports::Audio().PlayButtonSound();
  // The start goes first: "OnClose" then knows the level is on its way.
  if (argBundle) {
    // "PlayLevel" wins over "LevelInfo" when both are given. The level is loaded here only if the
    // entry is a CustomLevel::Info with level data; with neither, the popup just closes.
    if (const auto playLevel = argBundle->GetListner("PlayLevel")) {
      playLevel(ArgBundle());
    } else if (CustomLevel::Info info; argBundle->GetObject("LevelInfo").TryGet(info) && info.levelData()) {
      if (GameData* hub = GameData::Instance()) hub->LoadSceneFromScaleform(info.levelData(), false, false);
    }
  }
  CloseAnimation();
}

void BonusLevelInfoPopup::CloseButtonListner(Engine::Button* button, bool add) {
  if (button != nullptr && add) button->onClick.AddListener([this] { CloseAnimation(); });
}

void BonusLevelInfoPopup::CloseAnimation() {
  if (closed_) return;
  CloseThroughAnimator(baseAnimator.get(), [this] { DestroyPanel(); });
}

void BonusLevelInfoPopup::DestroyPanel() {
  if (closed_) return;
  closed_ = true;
  if (argBundle)
    if (const auto onClose = argBundle->GetListner("OnClose")) onClose(*argBundle);
  // The base version is named on purpose: this class's own ClosePopupClicked leads to
  // CloseAnimation, which returns as soon as closed_ is set, and the popup would stay.
  UIBasePopup::ClosePopupClicked();
}

std::function<void()> BonusLevelInfoPopup::MethodByName(const std::string& name) {
  if (name == Const_CloseAnimation) return [this] { CloseAnimation(); };
  // The end of the close can also be reached by name, and the closed_ test in DestroyPanel makes a
  // repeated call harmless.
  if (name == "DestroyPanel") return [this] { DestroyPanel(); };
  return UIBasePopup::MethodByName(name);
}

}  // namespace Harrowind::TQV
