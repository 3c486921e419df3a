/*
 * Runs the timed key-collection window and the popup that announces it. The state is a pair of
 * times in the player's saved record: StartEvent stores an end and clears the pause, OnShowTimeEnd
 * does the reverse, and the queries hand the record the current server time. Showing the popup
 * opens the window, and closing it refreshes the menu's widget.
 */
#include "collectibles/KeyCollectionPopup.h"

#include "foundation/data/DateUtils.h"
#include "session/account/AccountService.h"
#include "session/hub/AudioData.h"
#include "session/hub/GameData.h"
#include "session/player/PlayerData.h"
#include "session/ports/EventsPort.h"
#include "tuning/titledata/TuningData.h"
#include "tuning/tables/MiniGameTuning.h"
#include "collectibles/AnimatedClose.h"
#include "ui/framework/popups/AnimationEvent.h"

namespace Harrowind::TQV {

namespace {

constexpr int64_t kSecondsPerHour = 3600;

PlayerData* Player() {
  GameData* hub = GameData::Instance();
  return hub != nullptr && hub->playerData ? hub->playerData.get() : nullptr;
}

// The hours are widened to 64 bits before the multiplication, as 600000 hours in seconds would
// overflow 32. Without the table the length is 0, so a window or pause would end at the moment it
// starts.
int64_t Hours(int32_t MiniGameTuning::*field) {
  const auto tuning = TuningData::Instance().Get<MiniGameTuning>();
  return tuning ? static_cast<int64_t>((*tuning).*field) * kSecondsPerHour : 0;
}

// Lives at namespace scope so that Record can return a reference to it when there is no player.
const KeyCollectionData Empty{};

const KeyCollectionData& Record() {
  PlayerData* player = Player();
  return player != nullptr ? player->GetKeyCollectionData() : Empty;
}

}  // namespace

int64_t KeyCollection::Now() { return DateUtils::ToUnixTime(AccountService::Instance().GetCurrentServerTime()); }

void KeyCollection::StartEvent() {
  if (PlayerData* player = Player()) player->SaveKeyCollection(0, Now() + Hours(&MiniGameTuning::EndTime));
}

void KeyCollection::OnShowTimeEnd() {
  if (PlayerData* player = Player()) player->SaveKeyCollection(Now() + Hours(&MiniGameTuning::CoolDownTime), 0);
}

bool KeyCollection::CheckEventTime() { return Record().CheckEventTime(Now()); }

// More than a query: when the window is not running, it saves a pause counted from now before it
// answers false.
bool KeyCollection::CheckEndTime() {
  if (CheckEventTime()) return true;
  OnShowTimeEnd();
  return false;
}

bool KeyCollection::isEventActive() { return Record().isEventActive(Now()); }
int32_t KeyCollection::GetRemainTime() { return Record().GetRemainTime(Now()); }
bool KeyCollection::NextEventTime() { return Record().NextEventTime(Now()); }

// --- the popup

std::function<void()> KeyCollectionPopup::MethodByName(const std::string& name) {
  if (name == Const_CloseAnimation) return [this] { CloseAnimation(); };
  return UIBasePopup::MethodByName(name);
}

void KeyCollectionPopup::OnShow() {
  if (baseAnimator) baseAnimator->SetTrigger("Open");
  const int64_t now = KeyCollection::Now();
  // The result is the window's plain length, whatever the clock says: 4 hours give 14400 seconds.
  // The text is set once and does not count down here.
  const int64_t length = now + Hours(&MiniGameTuning::EndTime) - now;
  if (timerText) timerText->text = DateUtils::GetCompactReadableTimeDuration(static_cast<int32_t>(length));
  if (startButton) startButton->onClick.AddListener([this] { OnEventStart(); });
  // The window opens as the popup shows, whichever way it is closed.
  KeyCollection::StartEvent();
}

void KeyCollectionPopup::CloseButtonListner(Engine::Button* button, bool add) {
  if (button != nullptr && add) button->onClick.AddListener([this] { CloseAnimation(); });
}

void KeyCollectionPopup::OnEventStart() {
  if (GameData* hub = GameData::Instance(); hub != nullptr && hub->AudioClips) hub->AudioClips->PlaySound(EAudioClips::Audio_Button);
  CloseAnimation();
}

void KeyCollectionPopup::CloseAnimation() {
  // The menu's key widget shows the window the popup opened.
  AnimatedClose(*this, baseAnimator.get(), closing_, [] { Ports::LiveEvents().RefreshKeyCollectWidget(); });
}

}  // namespace Harrowind::TQV
