/*
 * Sets itself up once on Awake from the player's key record, the mini-game tuning and the held key
 * count, then lets the time panel call back when the window runs out. Initialize both fills the
 * widget and decides its visibility; OnTimeEnds writes the next window's start to the player and
 * hides the widget.
 */
#include "events/screens/WidgetKeyCollect.h"

#include <string>

#include "records/collectibles/KeyCollectionData.h"
#include "foundation/data/DateUtils.h"
#include "platform/engine/GameObject.h"
#include "session/account/AccountService.h"
#include "session/hub/GameData.h"
#include "session/hub/GameManager.h"
#include "session/player/PlayerData.h"
#include "tuning/titledata/TuningData.h"
#include "tuning/tables/MiniGameTuning.h"

namespace Harrowind::TQV::UI {

namespace {

constexpr int64_t kSecondsPerHour = 3600;

// Server time, so the window does not follow the device clock.
int64_t Now() { return DateUtils::ToUnixTime(AccountService::Instance().GetCurrentServerTime()); }

PlayerData* Player() {
  GameData* hub = GameData::Instance();
  return hub != nullptr && hub->playerData ? hub->playerData.get() : nullptr;
}

}  // namespace

void WidgetKeyCollect::RemapReferences(const Engine::CloneMap& map) {
  map.Remap(keyCountText, timePanel, fillBar);
}

void WidgetKeyCollect::ShowParent(bool flag) {
  Engine::Transform* parent = transform()->parent();
  (parent != nullptr ? parent->gameObject() : gameObject())->SetActive(flag);
}

void WidgetKeyCollect::Initialize() {
  PlayerData* player = Player();
  keyCollectionData = player != nullptr ? &player->GetKeyCollectionData() : nullptr;
  const auto tuning = TuningData::Instance().Get<MiniGameTuning>();
  const int64_t now = Now();
  // Without a player, tuning or an active window the place in the menu is hidden and the old
  // contents are left alone.
  if (keyCollectionData == nullptr || tuning == nullptr || !keyCollectionData->isEventActive(now)) {
    ShowParent(false);
    return;
  }
  ShowParent(true);
  const int32_t limit = tuning->KeyLimit;
  const GameManager* app = GameManager::Instance();
  const int32_t keys = app != nullptr ? app->miniGameKeys : 0;
  if (timePanel) {
    const Engine::Ref<WidgetKeyCollect> self(this);
    timePanel->SetTimeOverCallback([self] {
      if (self) self->OnTimeEnds();
    });
    timePanel->TimerValue = keyCollectionData->GetRemainTime(now);
    // A panel already started counts from the new value at once.
    if (timePanel->IsCounting()) timePanel->StartTimer(timePanel->TimerValue, false);
  }
  // With 3 keys of 5 the bar stands at 0.6. A limit of 0 or less gives a full bar and avoids the
  // division.
  if (fillBar) fillBar->SetFillAmount(limit > 0 ? static_cast<float>(keys) / static_cast<float>(limit) : 1.0f);
  if (keyCountText) keyCountText->text = std::to_string(keys) + "/" + std::to_string(limit);
  // Comes last, so a player who already holds enough keys overrides the earlier showing; 5 of 5
  // hides the widget.
  if (keys >= limit) ShowParent(false);
}

void WidgetKeyCollect::OnTimeEnds() {
  if (PlayerData* player = Player()) {
    const auto tuning = TuningData::Instance().Get<MiniGameTuning>();
    // The pause is tuned in hours and widened to 64 bits before the multiplication: 2 hours become
    // 7200 seconds. Missing tuning means no pause.
    const int64_t pause = tuning ? static_cast<int64_t>(tuning->CoolDownTime) * kSecondsPerHour : 0;
    // Stores the current time plus the pause, with a key count of 0.
    player->SaveKeyCollection(Now() + pause, 0);
  }
  ShowParent(false);
}

}  // namespace Harrowind::TQV::UI
