/*
 * Presents a won level, reports it and then returns to the map. Showing the popup reads the win's
 * numbers from the argument bundle, sends the completion request built from them and, for an
 * ordinary level, moves the player on, in that order. The close button starts the claim: coins fly
 * one after another to the counter, and the last arrival begins the close animation. On a bonus
 * level an advert can double the coins before that. Latches for initialising, claiming, starting
 * the close and closing keep a repeated click or a late callback from doing a step twice.
 */
#include "ui/level/win/LevelCompletePopup.h"

#include <map>

#include "platform/engine/FrameDeadlines.h"
#include "foundation/data/TimestampHelper.h"
#include "session/hub/TQVEventInterfaces.h"
#include "session/hub/TQVObjectiveEvents.h"
#include "session/ports/AdvertsPort.h"
#include "session/ports/AnalyticsPort.h"
#include "session/ports/LevelPlayPort.h"
#include "tuning/titledata/TuningData.h"
#include "tuning/tables/EventList.h"

#include <cmath>
#include <cstddef>
#include <string>
#include <utility>

#include "foundation/actions/AnimatorController.h"
#include "foundation/data/DateUtils.h"
#include "foundation/actions/Sequence.h"
#include "matchthree/gameevents/GameEventTrigger.h"
#include "matchthree/play/MatchThreeGame.h"
#include "platform/engine/Debug.h"
#include "platform/engine/Random.h"
#include "platform/engine/Templates.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/Time.h"
#include "platform/system/Format.h"
#include "platform/tween/Shortcuts.h"
#include "platform/tween/UiShortcuts.h"
#include "session/account/AccountService.h"
#include "session/account/FunctionModels.h"
#include "session/hub/AudioData.h"
#include "session/hub/GameData.h"
#include "session/hub/GameManager.h"
#include "session/player/LevelInfo.h"
#include "session/player/PlayerData.h"
#include "session/player/Preferences.h"
#include "tuning/helpers/LevelHelper.h"
#include "tuning/titledata/TuningData.h"
#include "tuning/tables/MiniGameTuning.h"
#include "ui/framework/actions/ActionNodeContainer.h"
#include "ui/framework/actions/TimedTweenActions.h"
#include "ui/framework/widgets/ToastMessage.h"
#include "ui/framework/popups/CloseThroughAnimator.h"
#include "session/ports/StreakScreensPort.h"
#include "ui/level/win/WinTemplates.h"
#include "session/ports/PopupsPort.h"

namespace Harrowind::TQV {

namespace {

using MatchThree::MatchThreeGame;
using Models = TQV::PlayFabService::Api::Models::LevelCompleteRequest;

// The toast with the claimed amount; Showcoins leaves it out when the template is not there.
constexpr const char* kShowCount = "Prefabs/Show_Count";

void PlaySound(EAudioClips clip) {
  GameData* hub = GameData::Instance();
  if (hub != nullptr && hub->AudioClips) hub->AudioClips->PlaySound(clip, 0);
}

void SetShown(const Engine::Ref<Engine::GameObject>& target, bool show) {
  if (target) target->SetActive(show);
}

// Borrowed from the hub, which keeps ownership. Null while there is no hub or no player data, so
// callers test it.
PlayerData* Player() {
  GameData* hub = GameData::Instance();
  return hub != nullptr && hub->playerData ? hub->playerData.get() : nullptr;
}

}  // namespace

bool LevelCompletePopup::IsSeasonal() const {
  return LevelHelper::IsTypeOfSeasonalEvent(LevelHelper::CurrentLevelDataType());
}

bool LevelCompletePopup::IsBonus() const {
  return Ports::LevelPlay().IsBonusLevel();
}

void LevelCompletePopup::Start() {
  UIBasePopup::Start();
  const bool bonus = IsBonus();
  // The end-game loop comes with its live event. A seasonal win pays the event one coin.
  if (IsSeasonal()) {
    ArgBundle coins;
    coins.PutInt("Seasonal_coins", 1);
    if (auto* event = EventSystem::TQVEventLookup::Get(LevelHelper::CurrentLevelDataType()).timeBased) event->OnLevelComplete(&coins);
  } else if (auto* nodes = GetComponent<ActionNodeContainer>()) {
    // Reached for levels that are not seasonal: a seasonal win runs neither toggle, even if the
    // level also counts as a bonus one.
    nodes->ExecuteInvoke(bonus ? "Toggle Bonus" : "Toggle Regular");
  }
  SetShown(CharImage, false);
  if (!WatchAdButton) return;
  // Hidden first, then brought in by the toggle chunk below on a bonus level outside kid-safe
  // mode. Otherwise it stays hidden and gets no listener.
  WatchAdButton->gameObject()->SetActive(false);
  if (!bonus || AccountService::KidSafeActive()) return;
  WatchAdButton->onClick.AddListener([this] { OnWatchVideoClick(); });
  if (auto* nodes = GetComponent<ActionNodeContainer>()) nodes->ExecuteInvoke("Toggle WatchAd-Coins x2");
}

// A close click does not close at once: it starts the claim, and the end of the claim closes the
// popup.
void LevelCompletePopup::CloseButtonListner(Engine::Button* button, bool /*add*/) {
  if (button != nullptr) button->onClick.AddListener([this] { Claim(); });
}

// The order matters. InitializePopup fills the fields and counts the key that SendLevelComplete
// sends, and MoveNextLevel comes last because the key check reads the number of the selected
// level, which must still be the won one.
void LevelCompletePopup::OnShow() {
  InitializePopup();
  StartRoutine(EnablePanel());
  SendLevelComplete();
  const auto level = Ports::LevelPlay().ActiveLevel();
  GameEventTrigger::Trigger(eGameEvent::levelCompletePost, level ? System::Object(level) : System::Object());
  GameData* hub = GameData::Instance();
  if (hub != nullptr && hub->preferences) hub->preferences->SetLevelFailCounter(0);
  const bool bonus = IsBonus();
  GameManager* app = GameManager::Instance();
  if (!bonus && app != nullptr) app->showNewLevelAnimation = true;
  if (hub == nullptr || !hub->levelInfo) return;
  if (bonus) {
    if (PlayerData* player = Player()) {
      // A bonus win stores its own index under "Curr" and leaves the ordinary progress where it
      // was.
      player->bonusLevelData["Curr"].SetasInt(hub->levelInfo->SelectedLevelIndex());
      player->SaveBonusLevelData();
    }
  } else if (!GameData::IsNoNextLevelMode && !LevelHelper::IsCurrentEventLevelData()) {
    // Skipped in the no-next-level mode and for levels that come from event data, since neither is
    // a step of the ordinary progress.
    hub->levelInfo->MoveNextLevel();
  }
}

void LevelCompletePopup::InitializePopup() {
  // A second run would add another key and log the win again.
  if (isInitialized) return;
  isInitialized = true;
  // A won level earns a key while the key window is open and the keys are not yet complete.
  SetShown(miniGameKeyObject, false);
  GameManager* keys = GameManager::Instance();
  const auto tuning = TuningData::Instance().Get<MiniGameTuning>();
  GameData* session = GameData::Instance();
  if (keys != nullptr && tuning && session != nullptr && session->levelInfo && session->playerData) {
    const int32_t number = session->levelInfo->SelectedLevelIndex() + 1;
    const int64_t now = DateUtils::ToUnixTime(AccountService::Instance().GetCurrentServerTime());
    // Strictly above the unlock level and strictly below the limit. With UnlockLevel 20 and
    // KeyLimit 3, level 20 earns nothing, level 21 can earn the first key, and a player who holds
    // two gets the third and then no more.
    if (number > tuning->UnlockLevel && keys->miniGameKeys < tuning->KeyLimit &&
        session->playerData->GetKeyCollectionData().isEventActive(now)) {
      SetShown(miniGameKeyObject, true);
      AddRewardDividers();
      // Counted before SendLevelComplete reads miniGameKeys, so the request already includes the
      // key won here.
      ++keys->miniGameKeys;
      keys->showMiniGameKeyCollectAimation = true;
    }
  }
  Ports::Analytics().LevelCompletePopupOpened();
  // Without a bundle an empty one stands in, so the reads below take their defaults and the popup
  // shows zeros.
  const ArgBundle args = argBundle ? *argBundle : ArgBundle();
  Ports::LevelPlay().LogLevelComplete(args);
  startStars = args.GetInt("StartStars", 0);
  // A bonus level earns no star, so OnStarsRewarded then writes the same number the popup opened
  // with.
  endStars = IsBonus() ? startStars : startStars + 1;
  coinsEarned = args.GetInt("CoinsEarned", 0);
  coinsSpent = args.GetInt("CoinsSpent", 0);
  movesLeft = args.GetInt("MovesLeft", 0);
  objectiveCount = args.GetInt("ObjectiveCount", 0);
  spellbooksCount = args.GetInt("SpellbooksCount", 0);
  level = args.GetInt("Level", 0);
  levelName = args.GetString("LevelName", "");
  unlimitedLives = args.GetBool("UnlimitedLives", false);
  // StartCoins does not yet have the level's spending taken off. With 500 at the start, 100 spent
  // and 60 earned, the counter opens at 400 and endCoins is 460.
  startCoins = args.GetInt("StartCoins", 0) - coinsSpent;
  endCoins = startCoins + coinsEarned;
  if (rewardCoinsText) rewardCoinsText->text = std::to_string(coinsEarned);
  if (playerCoinsText) playerCoinsText->text = std::to_string(startCoins);
  if (playerStarsText) playerStarsText->text = std::to_string(startStars);
  ShowStreakRow();
  if (rewardObjectiveText) {
    const bool railShown =
        LevelHelper::IsValidEventInLevel(EventSystem::TQVEventType::CollectObjective) && objectiveCount > 0;
    rewardObjectiveText->text = std::to_string(objectiveCount);
    // The text's parent is the whole row, so an empty reward takes its row away and not just its
    // number.
    rewardObjectiveText->transform()->parent()->gameObject()->SetActive(railShown);
    if (railShown) AddRewardDividers();
  }
  if (spellbooksText) {
    spellbooksText->text = std::to_string(spellbooksCount);
    const bool shown = Ports::LevelPlay().IsLeaderboardLevel() && spellbooksCount > 0;
    spellbooksText->transform()->parent()->gameObject()->SetActive(shown);
    if (shown) AddRewardDividers();
  }
  SetShown(CharImage, true);
}

// A win in the loop's habitat brings one serum; the request names the loop's cap when it has one.
namespace {
// A cap of zero or less counts as none and leaves EGLCap at its default. The type set here is
// provisional: SendLevelComplete may replace it with bonus or seasonal, while NumSerum stays at 1.
void AddEndGameLoopWin(Models& request) {
  const auto loop = EventSystem::TQVEventLookup::Get(EventSystem::TQVEventType::EndGameLoop);
  request.LevelType = Models::LevelType_EndGameLoop;
  request.NumSerum = 1;
  if (loop.timeBased != nullptr)
    if (const VariantDataSet* record = loop.timeBased->SaveData())
      if (const Variant* cap = record->TryGet("cap"); cap != nullptr && cap->asInt() > 0) request.EGLCap = cap->asInt();
}

// A loop level's win: the loop counts its serum and moves on.
void CountEndGameLoopWin() {
  const auto loop = EventSystem::TQVEventLookup::Get(EventSystem::TQVEventType::EndGameLoop);
  if (loop.hooks != nullptr) {
    ArgBundle serums;
    serums.PutInt("Serums", 1);
    loop.hooks->OnLevelComplete(&serums);
  }
}
}  // namespace

// Has to follow InitializePopup, which fills the members copied here. It runs before an advert can
// double coinsEarned, so the request carries the single amount; OnDoubledCoinsShown asks for the
// rest.
void LevelCompletePopup::SendLevelComplete() {
  Models request;
  request.Level = level;
  request.LevelName = levelName;
  request.LevelCompleted = true;
  request.UnlimitedLives = unlimitedLives;
  request.CoinsEarned = coinsEarned;
  request.CoinsSpent = coinsSpent;
  request.NumSpellbooks = spellbooksCount;
  request.CountryCode = AccountService::Instance().PlayerCountryCode();
  GameManager* app = GameManager::Instance();
  request.MiniGameKeys = app != nullptr ? app->miniGameKeys : 0;
  // The level type: the last of these that holds.
  if (LevelHelper::IsEndGameLoopEventHabitat()) AddEndGameLoopWin(request);
  if (IsBonus()) request.LevelType = Models::LevelType_BonusLevel;
  // Tested last, so a level that is both bonus and seasonal is sent as seasonal.
  if (IsSeasonal()) request.LevelType = Models::LevelType_Seasonal;
  if (LevelHelper::IsTypeOfEndGameLoopEvent()) CountEndGameLoopWin();
  if (IsBonus()) {
    // Passes on the key count from the request, so the two cannot differ.
    if (PlayerData* player = Player()) player->ResetMiniGame(request.MiniGameKeys, 0);
  }
  if (GameData* hub = GameData::Instance()) hub->RequestLevelCompleteWin(request);
  // Written on each win, so one without spellbooks also clears a flag left over from an earlier
  // win.
  if (app != nullptr) app->showSpellBookCollectAnimation = request.NumSpellbooks > 0;
  if (LevelHelper::IsValidEventInLevel(EventSystem::TQVEventType::CollectObjective)) LogRailCollect();
}

void LevelCompletePopup::LogRailCollect() const {
  std::map<std::string, std::string> properties{{"level_id", std::to_string(level)},
                                                {"Moons_Collected", std::to_string(objectiveCount)}};
  // While an Easter egg is still ahead or running, whether it is on.
  if (const auto schedule = TuningData::Instance().Get<EventSystem::EventList>())
    for (const auto& egg : schedule->FetchEventList(EventSystem::TQVEventType::EasterEgg)) {
      const auto end = egg ? egg->GetEndDateTimeUTC() : std::nullopt;
      // Events without an end are skipped, and an end equal to the current server time counts as
      // over. The first event left is logged, and the break leaves out those after it.
      if (!end || *end <= TimestampHelper::CurrentServerTime()) continue;
      const auto* override = EventSystem::TQVObjectiveEvents::Override();
      properties[egg->nick.value_or("")] = override && override->IsOnPeriod() ? "true" : "false";
      break;
    }
  Ports::Analytics().LogEventWithinSession("Rail_To_Moon_Collect", properties);
}

// The streak bar shows the count before this win; EnablePanel animates it to the new one.
void LevelCompletePopup::ShowStreakRow() {
  // The order of the tests matters: groupStreak is checked before it is dereferenced, and ShowBar
  // runs only on a level where the streak event is valid. Its answer then decides whether the row
  // is shown.
  const bool shown = groupStreak && LevelHelper::IsValidEventInLevel(EventSystem::TQVEventType::Streak) &&
                     Ports::StreakScreens().ShowBar(*groupStreak, {}, true);
  SetShown(groupStreak, shown);
}

// The fireworks run as a routine of their own, so the streak bar below waits for its own delay and
// not for them.
Engine::Routine LevelCompletePopup::EnablePanel() {
  co_await Engine::Wait::Seconds(OpenDelay);
  if (baseAnimator) baseAnimator->SetTrigger("Open");
  // Fireworks and flying coins only show: a run nobody watches does not stop for their frames.
  Engine::FrameDeadlines::ShownOnly(*this, StartRoutine(PlayFireWorks()));
  AssaignBannerTitle();
  if (groupStreak && groupStreak->activeSelf()) {
    co_await Engine::Wait::Seconds(StreakUpdateDelay);
    // Checked again because the row may have been destroyed during the wait.
    if (groupStreak) Ports::StreakScreens().UpdateBar(*groupStreak);
  }
}

Engine::Routine LevelCompletePopup::PlayFireWorks() {
  for (int32_t pass = 0; pass < FireworkPasses; ++pass) {
    // An empty slot still takes its step and its sound, so the rhythm does not change with the
    // number of fireworks set. Three slots and two passes would make six explosions.
    for (const auto& firework : fireWorks) {
      if (firework) firework->Play();
      co_await Engine::Wait::Seconds(FireworkStep);
      PlaySound(EAudioClips::Explosion);
    }
    // Gives up a frame per pass, so an empty list does not rush through the passes within one
    // frame.
    co_await Engine::Wait::NextFrame();
  }
  co_await Engine::Wait::NextFrame();
}

void LevelCompletePopup::AssaignBannerTitle() {
  GameData* hub = GameData::Instance();
  // Medium stands in when there is no level info, which leaves both multiplier labels hidden, as
  // on an Easy level.
  const ::ELevelDifficulty difficulty =
      hub != nullptr && hub->levelInfo ? hub->levelInfo->LevelDifficulty() : ::ELevelDifficulty::Medium;
  SetShown(x2Reward, difficulty == ::ELevelDifficulty::Hard);
  SetShown(x3Reward, difficulty == ::ELevelDifficulty::VeryHard);
}

void LevelCompletePopup::OnStarsRewarded() {
  if (playerStarsText) playerStarsText->text = std::to_string(endStars);
}

// Each call turns on the next divider in list order, and the key, objective and spellbook rows
// each ask for one when shown. Two rows therefore light the first two dividers; once all are on, a
// call does nothing. activeInHierarchy counts the parents too, so the dividers' parent has to be
// active or the same divider is picked again.
void LevelCompletePopup::AddRewardDividers() {
  for (const auto& divider : _rewardDividers) {
    if (divider && !divider->activeInHierarchy()) {
      divider->SetActive(true);
      return;
    }
  }
}

void LevelCompletePopup::ToggleCloseButton(bool enable) {
  if (closeButton) closeButton->SetEnabled(enable);
}

// ---- the advert for double coins

void LevelCompletePopup::OnWatchVideoClick() {
  Engine::Debug::Log("WatchVideo Button Click");
  if (WatchAdButton) WatchAdButton->SetInteractable(false);
  // A claim during the advert would start the flight with the undoubled amount. Closing stays
  // blocked until OnDoubledCoinsShown or OnRewardFailed allows it again.
  ToggleCloseButton(false);
  if (auto* nodes = GetComponent<ActionNodeContainer>()) nodes->ExecuteInvoke("Click WatchAd");
  Ports::Adverts().WatchForReward("BonusLevelCoins", ClassName(), *this, &LevelCompletePopup::OnRewardSuccess,
                                   &LevelCompletePopup::OnRewardFailure, &LevelCompletePopup::OnRewardFailed);
}

// Changes the amounts at once but leaves the visible number to OnDoubledCoinsShown. A win of 40
// gives an extra of 40 and coinsEarned of 80.
void LevelCompletePopup::OnRewardSuccess(const ArgBundle& /*result*/) {
  Engine::Debug::Log("WatchVideo Success");
  const int32_t extra = coinsEarned;
  coinsEarned = 2 * extra;
  endCoins = startCoins + coinsEarned;
  auto* controller = WatchAdButton ? WatchAdButton->GetComponent<ActionBehaviour::AnimatorController>() : nullptr;
  // With no animator controller there is no exit event to wait for, so the doubled coins show
  // straight away.
  if (controller == nullptr) {
    OnDoubledCoinsShown(extra);
    return;
  }
  // The event may fire after the popup is gone, so the callback holds a Ref and tests it instead
  // of capturing this.
  const Engine::Ref<LevelCompletePopup> self(this);
  for (const auto& event : controller->m_ExitAnimationEvents) {
    if (!event || !event->HasId("x2")) continue;
    event->AddEvent([self, extra] {
      if (LevelCompletePopup* popup = self.get()) popup->OnDoubledCoinsShown(extra);
    });
    break;
  }
  // Triggered after the event is attached, so even a very short animation finds its callback in
  // place.
  controller->SetTrigger("x2");
}

void LevelCompletePopup::OnDoubledCoinsShown(int32_t extra) {
  if (rewardCoinsText) rewardCoinsText->text = std::to_string(coinsEarned);
  // The count from the extra up to the doubled coins sits under the chunk that brought the button in.
  const auto* nodes = GetComponent<ActionNodeContainer>();
  ActionBehaviour::BaseNode* chunk = nodes != nullptr ? nodes->GetNode("Toggle WatchAd-Coins x2") : nullptr;
  if (auto* count = chunk != nullptr ? chunk->gameObject()->GetComponentInChildren<UINumberTweenAction>(true) : nullptr) {
    // For a win of 40 the number runs from 40 to 80. A Sequence on the same object is preferred as
    // the starter; without one the tween action runs by itself.
    count->start = extra;
    count->end = coinsEarned;
    if (auto* run = count->GetComponent<ActionBehaviour::Sequence>()) run->ExecuteInvoke();
    else count->ExecuteInvoke();
  }
  SetShown(WatchAdButton ? Engine::Ref<Engine::GameObject>(WatchAdButton->gameObject()) : Engine::Ref<Engine::GameObject>(),
           false);
  ToggleCloseButton(true);
  TQV::PlayFabService::Api::Models::WatchAdRewardRequest request;
  request.CurrencyCode = PlayerData::CURRENCY_CO;
  // Asks for the extra alone. The first 40 went out with the level-complete request, so sending
  // the doubled 80 would make 120 in total.
  request.Amount = extra;
  // The callback captures nothing, so a reply that comes after the popup has closed does not touch
  // it.
  AccountService::Instance().GetWatchAdReward(request, [](const TQV::PlayFabService::PlayFabServiceResponse<bool>& reply) {
    // A call can succeed and still carry false or no result; both count as a refusal.
    if (!reply.IsSuccess() || !reply.Result.value_or(false)) {
      Engine::Debug::LogError("Bonus Coins Adding Failed");
      return;
    }
    // The new balance arrives with the inventory, through the message broker.
    AccountService::Instance().GetUserInventory(nullptr);
  });
}

void LevelCompletePopup::OnRewardFailure(const ArgBundle& /*result*/) {
  Engine::Debug::LogError("WatchVideo Failure");
  Ports::Popups().ShowPopup("NoAdAvailablePopup", ArgBundle());
  // Ends through OnRewardFailed, so the buttons are restored in one place for both kinds of
  // failure.
  OnRewardFailed(ArgBundle());
}

// Puts back what OnWatchVideoClick turned off, so the player can try again or claim the single
// coins.
void LevelCompletePopup::OnRewardFailed(const ArgBundle& /*result*/) {
  if (WatchAdButton) WatchAdButton->SetInteractable(true);
  ToggleCloseButton(true);
}

// ---- the claim

void LevelCompletePopup::Claim() {
  if (claimed_) return;
  // Set before the flight is launched, because without a coin template the claim ends and the
  // close begins inside this same call.
  claimed_ = true;
  // As the last sibling the star is drawn over the others.
  if (StarObject) StarObject->transform()->SetAsLastSibling();
  // The counter goes back to the balance before the reward, and each landing coin then raises it
  // by one.
  if (playerCoinsText) playerCoinsText->text = std::to_string(startCoins);
  if (baseAnimator) baseAnimator->SetBool("Claim", true);
  CreateAddingItemsAnimation("Coins", CoinsCollector.get(), [this] { OnClaimComplete(); }, FlyingCoins);
  if (closeButton) closeButton->onClick.RemoveAllListeners();
}

void LevelCompletePopup::CreateAddingItemsAnimation(const std::string& id, Engine::GameObject* target,
                                                    std::function<void()> onEnd, int32_t count) {
  // Another id does nothing at all: its onEnd is not called either.
  if (id != "Coins") return;
  if (!Engine::Templates::Has(WinTemplates::FlyingCoin)) {
    // Nothing to fly: the claim still ends.
    if (onEnd) onEnd();
    // No flight will bring the coin count down to zero here, so the close is started directly.
    OnCoinArrived(target);
    return;
  }
  Engine::Vector3 around;
  if (rewardCoinsText && rewardCoinsText->transform()->parent() != nullptr)
    around = rewardCoinsText->transform()->parent()->localPosition();
  Coins coins;
  for (int32_t i = 0; i < count; ++i) {
    Engine::GameObject* coin = Instantiate(WinTemplates::FlyingCoin, transform());
    const float angle = Engine::Random::Range(0.0f, 6.2831853f);
    // The square root spreads the coins evenly over a disc of radius 25. A random 0.25 gives 12.5,
    // so a quarter of the coins fall within half the radius, which is a quarter of the area;
    // without the root they would crowd the centre.
    const float radius = std::sqrt(Engine::Random::value()) * 25.0f;
    coin->transform()->SetLocalPosition({around.x + std::cos(angle) * radius, around.y + std::sin(angle) * radius, around.z});
    coins.emplace_back(coin);
    // The coins are all counted before the first one flies, so an early arrival cannot bring the
    // count to zero. With three coins the arrivals leave 2, 1 and 0, and the last one closes the
    // popup.
    ++animatinosCoinsCount;
  }
  PlaySound(EAudioClips::CoinAppear);
  Engine::FrameDeadlines::ShownOnly(*this, StartRoutine(Showcoins(std::move(coins), Engine::Ref<Engine::GameObject>(target), std::move(onEnd))));
}

Engine::Routine LevelCompletePopup::Showcoins(Coins coins, Engine::Ref<Engine::GameObject> target, std::function<void()> onEnd) {
  if (!coins.empty() && coins.front() && Engine::Templates::Has(kShowCount)) {
    const Engine::Vector3 first = coins.front()->transform()->localPosition();
    Engine::GameObject* count = Instantiate(kShowCount, transform());
    count->transform()->SetLocalPosition({first.x, first.y - 400.0f, 0.0f});
    if (auto* toast = count->GetComponent<ToastMessage>()) toast->ShowCount("+" + std::to_string(coinsEarned));
  }
  for (const auto& coin : coins) {
    co_await Engine::Wait::Seconds(Engine::Random::Range(0.05f, 0.1f));
    // A coin without a picture child misses its tweens but stays in the list, so CoinsMove still
    // sends it off and it still counts.
    if (!coin || coin->transform()->childCount() == 0) continue;
    Engine::Transform* picture = coin->transform()->GetChild(0);
    if (auto* image = picture->gameObject()->GetComponent<Engine::Image>()) Tweening::DOFade(image, 1.0f, 1.5f);
    Tweening::DOScale(picture, 1.0f, 1.0f);
    Tweening::DOLocalMoveY(picture, coin->transform()->localPosition().y - 200.0f, 0.5f)
        .SetDelay(Engine::Random::Range(0.2f, 0.3f));
  }
  CoinsMove(std::move(coins), std::move(target), std::move(onEnd));
}

// Sends off one random coin and packs the rest into next, which calls this method again; the
// flight decides when that happens. onEnd runs when the list is empty, which is when the last coin
// has released its next and not when it lands.
void LevelCompletePopup::CoinsMove(Coins coins, Engine::Ref<Engine::GameObject> target, std::function<void()> onEnd) {
  if (coins.empty()) {
    if (onEnd) onEnd();
    return;
  }
  // A valid index only as long as the integer Range leaves out its upper bound.
  const auto pick = static_cast<size_t>(Engine::Random::Range(0, static_cast<int32_t>(coins.size())));
  Engine::Ref<Engine::GameObject> coin = coins[pick];
  coins.erase(coins.begin() + static_cast<std::ptrdiff_t>(pick));
  const Engine::Ref<LevelCompletePopup> self(this);
  // Mutable because a run gives the remaining coins away, so whoever holds it must call it once at
  // most. The Ref ends the chain quietly if the popup is gone.
  auto next = [self, coins = std::move(coins), target, onEnd = std::move(onEnd)]() mutable {
    if (auto* popup = self.get()) popup->CoinsMove(std::move(coins), target, std::move(onEnd));
  };
  Engine::FrameDeadlines::ShownOnly(*this, StartRoutine(MakeAnimationMovingCurve(std::move(coin), std::move(target), std::move(next), 0.0f, "Coin")));
}

Engine::Routine LevelCompletePopup::MakeAnimationMovingCurve(Engine::Ref<Engine::GameObject> coin,
                                                             Engine::Ref<Engine::GameObject> target, std::function<void()> next,
                                                             float delay, std::string id) {
  co_await Engine::Wait::Seconds(delay);
  if (!coin || !target) {
    // A lost coin still counts as arrived, so the flight can end.
    if (next) next();
    if (--animatinosCoinsCount <= 0) OnCoinArrived(nullptr);
    co_return;
  }
  // The coin keeps its place on screen while its local origin becomes the target, which is why the
  // position curves below end at 0.
  coin->transform()->SetParent(target->transform(), true);
  const Engine::Vector3 at = coin->transform()->localPosition();
  const Engine::Vector3 scale = coin->transform()->localScale();
  Engine::AnimationCurve x({Engine::Keyframe(0.0f, at.x), Engine::Keyframe(0.5f, -1.0f), Engine::Keyframe(1.0f, 0.0f)});
  Engine::AnimationCurve y({Engine::Keyframe(0.0f, at.y), Engine::Keyframe(1.0f, 0.0f)});
  // The size holds until nine tenths of the flight and shrinks to nothing in the last tenth.
  Engine::AnimationCurve sx({Engine::Keyframe(0.9f, scale.x), Engine::Keyframe(1.0f, 0.0f)});
  Engine::AnimationCurve sy({Engine::Keyframe(0.9f, scale.y), Engine::Keyframe(1.0f, 0.0f)});
  Engine::FrameDeadlines::ShownOnly(*this, StartRoutine(PlayMovingAnimation(std::move(x), std::move(y), std::move(sx), std::move(sy),
                                                                           std::move(coin), std::move(next), std::move(id), 0.0f)));
}

Engine::Routine LevelCompletePopup::PlayMovingAnimation(Engine::AnimationCurve x, Engine::AnimationCurve y,
                                                        Engine::AnimationCurve sx, Engine::AnimationCurve sy,
                                                        Engine::Ref<Engine::GameObject> coin, std::function<void()> next,
                                                        std::string id, float delayTime) {
  co_await Engine::Wait::Seconds(delayTime);
  float t = 0.0f;
  while (coin) {
    // t reaches 1 at the end of the flight, so a CoinSpeed of 2 would make it last half a second.
    t += Engine::Time::deltaTime() * CoinSpeed;
    Engine::Transform* moved = coin->transform();
    moved->SetLocalPosition({x.Evaluate(t), y.Evaluate(t), 0.0f});
    moved->SetLocalScale({sx.Evaluate(t), sy.Evaluate(t), 0.0f});
    // The next coin leaves while this one is still on its way.
    if (id == "Coin" && next && t >= Engine::Random::Range(0.1f, 0.2f)) {
      Engine::Debug::Log("Coins Playing");
      // Taken out of next before the call, so the fallback after the loop cannot launch the
      // following coin a second time.
      std::function<void()> go = std::move(next);
      next = nullptr;
      go();
    }
    if (t > 1.0f) break;
    co_await Engine::Wait::NextFrame();
  }
  // Still set when the coin was destroyed before it released the next one. Without this call the
  // remaining coins would not start and the count would not reach zero.
  if (next) next();
  // MakeAnimationMovingCurve made the target the coin's parent, so it is found there. A lost coin
  // gives null, which skips the flash.
  Engine::GameObject* target = coin ? coin->transform()->parent()->gameObject() : nullptr;
  if (target != nullptr && Engine::Templates::Has(WinTemplates::ArrivalFlash)) {
    Engine::GameObject* flash = Instantiate(WinTemplates::ArrivalFlash, target->transform());
    flash->transform()->SetLocalPosition({0.0f, 0.0f, 0.0f});
    Destroy(flash, 2.0f);
  }
  if (id == "Coin") {
    PlaySound(EAudioClips::CoinAdd);
    // One per coin, whatever the reward is: from 400 the counter shows 401, 402 and so on until
    // OnCoinArrived writes the real total.
    ++startCoins;
    if (playerCoinsText) playerCoinsText->text = std::to_string(startCoins);
  }
  if (coin) Destroy(coin.get(), 0.4f);
  // A coin that was destroyed on its way is taken off here as well, so the close does not depend
  // on each coin landing.
  if (--animatinosCoinsCount <= 0) OnCoinArrived(target);
}

void LevelCompletePopup::OnCoinArrived(Engine::GameObject* /*target*/) {
  // The last coin shows the balance the player really has.
  PlayerData* player = Player();
  if (playerCoinsText && player != nullptr) playerCoinsText->text = std::to_string(player->TotalCoins());
  // After the back key the coins in the air may still end here; CloseAnimation then finds its
  // latch set and returns.
  CloseAnimation();
}

void LevelCompletePopup::CloseOnBackButton() {
  // The back key skips whatever is left of the presentation.
  CloseAnimation();
}

void LevelCompletePopup::CloseAnimation() {
  // closeStarted_ covers the time the animation plays and closing_ the teardown itself, so the
  // back key and the last coin cannot both start a close.
  if (closing_ || closeStarted_) return;
  closeStarted_ = true;
  CloseThroughAnimator(baseAnimator.get(), [this] { DestroyPanel(); });
}

void LevelCompletePopup::DestroyPanel() {
  // Needs a guard of its own because MethodByName hands this method out directly, past the latch
  // in CloseAnimation.
  if (closing_) return;
  closing_ = true;
  UIBasePopup::ClosePopupClicked();
  PlayOutroCinematic();
  MatchThreeGame::ReturnToMap(MatchThreeGame::ExitGame::Win);
}

void LevelCompletePopup::PlayOutroCinematic() {
  GameData* hub = GameData::Instance();
  const auto* row = hub != nullptr && hub->levelInfo ? hub->levelInfo->CurrentLevelData() : nullptr;
  Engine::Debug::Log("Player wants to play next level - IS THERE AN OUTRO CINEMATIC FOR LEVEL=" +
                     (row != nullptr ? row->lvName : std::string()));
}

// Methods are looked up by text here, so a name changed in this list must change wherever it is
// asked for. Names it does not know go to the base class.
std::function<void()> LevelCompletePopup::MethodByName(const std::string& name) {
  if (name == "DestroyPanel") return [this] { DestroyPanel(); };
  // The back key of the level scene closes this popup through its close animation.
  if (name == Const_CloseAnimation) return [this] { CloseAnimation(); };
  return UIBasePopup::MethodByName(name);
}

}  // namespace Harrowind::TQV
