/*
 * Fills the win popups when they open: it sets the opening trigger, works out the coin balance
 * from the arguments, shows what the level collected and logs the level as complete.
 * InitializePopup does all of this for the whole family, and the virtual OpenPanel is the step a
 * derived form changes. Coins and remaining moves come from the argument bundle, while collected
 * items and move counts come from the level's tally.
 */
#include "events/popups/EventLevelWinPopups.h"

#include <map>
#include <vector>

#include "matchthree/board/level/LevelData.h"
#include "matchthree/play/MatchThreeGame.h"
#include "matchthree/play/analytics/LevelAnalytics.h"
#include "platform/system/Format.h"
#include "session/hub/GameData.h"
#include "session/hub/GameManager.h"
#include "session/hub/TQVEventInterfaces.h"
#include "session/ports/AnalyticsPort.h"
#include "session/ports/LevelPlayPort.h"
#include "ui/framework/popups/CloseThroughAnimator.h"

namespace Harrowind::TQV {

using MatchThree::MatchThreeGame;

namespace {

// The counter's frame shows only when the level collected some.
void ShowCount(const Engine::Ref<Engine::Text>& text, int32_t count) {
  if (!text) return;
  // The frame is switched before the text is written, because the next line writes only to an
  // active label. With a count of 0 the old text stays, hidden.
  if (Engine::Transform* parent = text->transform()->parent()) parent->gameObject()->SetActive(count > 0);
  if (text->gameObject()->activeInHierarchy()) text->text = System::Format("{0}", count);
}

}  // namespace

void TrophyRoomLevelWinPopup::OpenPanel() {
  if (baseAnimator) baseAnimator->SetTrigger("Open");
}

void TrophyClimb15LevelWinPopup::OpenPanel() {
  if (baseAnimator) baseAnimator->SetTrigger("Victory");
}

void TrophyRoomLevelWinPopup::InitializePopup() {
  OpenPanel();
  const ArgBundle empty;
  // Without arguments an empty bundle stands in, so every read below falls back to 0.
  const ArgBundle& args = argBundle ? *argBundle : empty;
  const int32_t spent = args.GetInt("CoinsSpent", 0);
  coinsEarned = args.GetInt("CoinsEarned", 0);
  const int32_t movesLeft = args.GetInt("MovesLeft", 0);
  const int32_t start = args.GetInt("StartCoins", 0);
  // With 800 at the start, 300 spent and 50 earned, startCoins is 500 and endCoins 550.
  startCoins = start - spent;
  endCoins = coinsEarned + start - spent;

  const Ports::LevelTally tally = Ports::LevelPlay().Tally();
  ShowCount(rewardObjectiveText, tally.collectedMoons);
  ShowCount(spellbookCountText, tally.spellBooksCollected);

  // Without game data nothing is logged, but the coins and counters above are already set.
  if (GameData::Instance() == nullptr) return;
  const EventSystem::ITQVEventInterface* event = MatchThreeGame::CurrentTQVEvent();
  const EventSystem::EventList::Data* info = event ? event->Info() : nullptr;
  MatchThree::LevelAnalytics::Properties properties;
  properties["event_steps"] = event ? event->currStep() : 0;
  properties["total_moves"] = tally.moveLimit;
  properties["moves_left"] = movesLeft;
  properties["moves_used"] = tally.movesUsed;
  properties["extra_moves_added"] = tally.movesAddedOnPurchase;
  properties["watch_video_moves_added"] = tally.movesAddedOnVideo;
  properties["boosters_used"] = tally.boostersUsed;
  properties["boosters_Name"] = tally.boosterNames;
  properties["coins_balance"] = endCoins;
  properties["Unique_Id"] = event ? event->UniqueId() : 0;
  // The level's difficulty keys never replace one of the event's own.
  std::map<std::string, std::string> difficulty;
  if (args.GetObject("DynamicDifficulty").TryGet(difficulty))
    for (const auto& [key, value] : difficulty) properties.try_emplace(key, value);
  if (const GameManager* app = GameManager::Instance()) app->AddBoosterCountinAmpEvent(properties);
  const std::string nick = info && info->nick ? *info->nick : std::string();
  Ports::Analytics().LogLevelEvent(nick + "_levelComplete", std::move(properties));
}

}  // namespace Harrowind::TQV
