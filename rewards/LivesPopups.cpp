/*
 * Runs the out-of-lives popup and the no-advert notice. Showing the first fills in its texts and
 * decides which advert button is visible; its buttons then lead either to a free life or to a paid
 * refill. Both go through the account service, whose answer is applied to the player when the
 * flying heart lands. Hub, player and tuning data are looked up afresh at each use and may be
 * absent, so each path has a fallback. The notice merely closes, and reports to its opener through
 * the close button.
 */
#include "rewards/LivesPopups.h"

#include "rewards/AdvertRest.h"
#include "rewards/RefillPopup.h"

#include <algorithm>
#include <map>
#include <utility>

#include "foundation/data/DateUtils.h"
#include "platform/engine/Debug.h"
#include "platform/engine/PlayerPrefs.h"
#include "platform/engine/SceneManager.h"
#include "session/account/AccountService.h"
#include "session/hub/AudioData.h"
#include "session/hub/GameData.h"
#include "session/hub/GameManager.h"
#include "session/player/AccountAnswer.h"
#include "session/player/LevelInfo.h"
#include "session/ports/AdvertsPort.h"
#include "session/ports/AnalyticsPort.h"
#include "tuning/titledata/TuningData.h"
#include "tuning/tables/FreeLivesData.h"
#include "tuning/tables/TitleConstants.h"
#include "ui/framework/popups/PopupTemplates.h"
#include "ui/framework/popups/UIPopupManager.h"

namespace Harrowind::TQV {

namespace Models = ::TQV::PlayFabService::Api::Models;

namespace {

// The pointer is borrowed from the hub and is null without a hub or a player; callers check it and
// look it up again inside callbacks instead of keeping it.
PlayerData* Player() {
  GameData* hub = GameData::Instance();
  return hub != nullptr ? hub->playerData.get() : nullptr;
}

// Null while the tuning data or its table is absent; callers then use a cost of 0.
std::shared_ptr<const TitleConstants> Constants() {
  const TuningData* tuning = TuningData::InstanceOrNull();
  return tuning != nullptr ? tuning->Get<TitleConstants>() : nullptr;
}

// One life flies into the header; then the account's balances reach the player.
template <typename Result>
void FlyLivesIn(const Result& result, bool fill) {
  const GameManager* app = GameManager::Instance();
  // The result is captured by copy, because the animation may land after the account's response is
  // gone.
  const auto land = [result, fill](const ArgBundle*) {
    Engine::Debug::Log("Adding Life");
    PlayerData* player = Player();
    if (player == nullptr) return;
    AccountAnswer answer;
    answer.WithBalances(result.Currencies);
    if (fill) answer.WithLife(AccountAnswer::Life::Refilled);
    ApplyAccountAnswer(*player, answer);
    // Must follow ApplyAccountAnswer, so that the displayed coins are taken from the new total.
    player->SetDisplayCoins(player->TotalCoins());
  };
  // Without the game manager there is nothing to animate, so the balances are applied at once.
  if (app == nullptr) {
    land(nullptr);
    return;
  }
  app->CreateAddingItemsAnimation("Heart", land, 1, 1, false, true, nullptr);
}

}  // namespace

// --- out of lives

void OutofLifesPopup::RemapReferences(const Engine::CloneMap& map) {
  RefillPopup::RemapReferences(map);
  map.Remap(title, currentLiveInfo, heartIcon);
}

void OutofLifesPopup::OnShow() {
  if (baseAnimator) baseAnimator->SetTrigger("Open");
  PopulateUI();
  // Kids-safe mode hides both advert buttons and returns before CheckWatchVideo, which could
  // otherwise bring one of them back.
  if (Engine::PlayerPrefs::GetInt("KidsSafeEnabled", 0) != 0) {
    if (watchVideoButton) watchVideoButton->gameObject()->SetActive(false);
    if (watchVideoDisabledButton) watchVideoDisabledButton->SetActive(false);
    return;
  }
  if (watchVideoButton) watchVideoButton->gameObject()->SetActive(true);
  CheckWatchVideo();
}

void OutofLifesPopup::PopulateUI() {
  BindButtons();
  const auto constants = Constants();
  if (refillCostText) refillCostText->text = std::to_string(constants ? constants->HeartRefillCost : 0);
  // Past this point is the add-lives form. Any other value, or no arguments, leaves the title,
  // heart, count and info line as the template set them. With 3 lives the info line reads "You
  // have 3 lives" in the fallback texts.
  if (!argBundle || argBundle->GetInt("AddMoreLives", 0) != 1) return;
  const PlayerData* player = Player();
  const std::string lives = std::to_string(player != nullptr ? player->Lives() : 0);
  if (title) title->text = UISystem::PopupTemplates::Localized("id_string_5", "More Lives");
  if (heartIcon) heartIcon->SetSprite("Icon_Heart");
  if (currentLiveText) currentLiveText->text = lives;
  if (currentLiveInfo)
    currentLiveInfo->text = UISystem::PopupTemplates::Localized("id_string_6", "You have") + " " + lives + " " +
                            UISystem::PopupTemplates::Localized("id_string_20", "lives");
}

void OutofLifesPopup::CheckWatchVideo() {
  // CheckAdLimit returns true while adverts are still allowed.
  if (!Ports::Adverts().CheckAdLimit()) {
    if (watchVideoButton) watchVideoButton->gameObject()->SetActive(false);
    return;
  }
  AdvertRest::Show(*this, watchVideoButton, watchVideoDisabledButton, timerCounter);
}

void OutofLifesPopup::OnRewardSuccess() {
  // The callback captures nothing of the popup, so it can arrive after the popup has closed.
  AccountService::Instance().AddLives(1, [](const ::TQV::PlayFabService::PlayFabServiceResponse<Models::AddLivesResult>& response) {
    if (response.IsSuccess() && response.Result) FlyLivesIn(*response.Result, false);
  });
  GameData* hub = GameData::Instance();
  const TuningData* tuning = TuningData::InstanceOrNull();
  const auto table = tuning != nullptr ? tuning->Get<FreeLivesData>() : nullptr;
  // Each free life of the day rests the advert longer, up to the table's last entry.
  if (hub != nullptr && hub->preferences && table && !table->NonBuyers.empty()) {
    int32_t counter = hub->preferences->FreeLiveCounter();
    const auto length = static_cast<int32_t>(table->NonBuyers.size());
    // With a table of 15, 30, 60, counter 0 gives 15 minutes and stores 1. Counter 3 is cut to 2,
    // gives 60 minutes and stores 3 again, so the counter settles at the table's length. A
    // negative counter is treated as 0.
    if (counter >= length) counter = length - 1;
    counter = std::max(counter, 0);
    const int32_t minutes = table->NonBuyers[static_cast<size_t>(counter)];
    hub->preferences->SetFreeLiveCounter(counter + 1);
    hub->preferences->SetLifeRefillLocalTime(System::DateTime::Now().AddMinutes(minutes));
  }
  CloseAnimation();
}

std::string OutofLifesPopup::GetOriginType() {
  // Every scene other than the main menu is reported as a level.
  return Engine::SceneManager::GetActiveScene().name() == "MainMenu" ? "Main_Menu" : "Main_Levels";
}

void OutofLifesPopup::OnBuyButtonClick() {
  const auto constants = Constants();
  const int32_t cost = constants ? constants->HeartRefillCost : 0;
  const std::string currency = constants ? constants->HeartRefillCurrency : std::string(PlayerData::CURRENCY_CO);
  PlayerData* player = Player();
  const int32_t balance = player != nullptr ? player->GetCurrencyValue(currency) : 0;
  Engine::Debug::Log("Currency " + std::to_string(balance));
  PlayButtonSound();
  // A balance equal to the cost is enough: at a price of 100, 99 coins lead to the out-of-coins
  // popup and 100 to the refill.
  if (balance < cost) {
    if (GameManager* app = GameManager::Instance()) app->purchaseView = "Lives_Buy";
    if (UISystem::UIPopupManager* popups = UISystem::UIPopupManager::Current())
      popups->ShowPopup("OutofCoinsPopup", nullptr, std::make_shared<ArgBundle>(), false);
    CloseAnimation();
    return;
  }
  // Disabled before the request goes out, so that a second tap cannot send another refill while
  // the answer is pending.
  if (buyButton) buyButton->SetInteractable(false);
  // Lets the callback find out whether the popup still exists. The event and the new lives are
  // handled either way; just the closing depends on it.
  const Engine::Ref<OutofLifesPopup> self(this);
  AccountService::Instance().RefillLives(
      cost, PlayerData::CURRENCY_CO, [self, cost](const ::TQV::PlayFabService::PlayFabServiceResponse<Models::RefillLivesResult>& response) {
        // A refused refill changes nothing; the popup stays with its button spent.
        if (!response.IsSuccess() || !response.Result) return;
        GameData* hub = GameData::Instance();
        const PlayerData* player = Player();
        // Read before FlyLivesIn applies the new balances, since the cost is subtracted by hand
        // below. With 100 coins and a cost of 100 the event says total 100, balance 0; read
        // afterwards, the cost could be taken off twice.
        const int32_t coins = player != nullptr ? player->TotalCoins() : 0;
        std::map<std::string, std::string> properties{
            {"level_id", std::to_string(hub != nullptr && hub->levelInfo ? hub->levelInfo->SelectedLevelIndex() + 1 : 0)},
            {"balance_coins", std::to_string(coins - cost)},
            {"total_coins", std::to_string(coins)},
            {"coins_used", std::to_string(cost)},
            {"Origin_Type", GetOriginType()},
            {"Origin_Description", "Purchase_Lives"}};
        if (hub != nullptr && hub->CurrentActiveLevel()) properties["level_name"] = hub->CurrentActiveLevel()->lvName;
        if (player != nullptr && player->HabitatProgress.CurrentHabitat) properties["habitat"] = *player->HabitatProgress.CurrentHabitat;
        Ports::Analytics().LogEventWithinSession("get_3_lives", properties);
        FlyLivesIn(*response.Result, true);
        if (OutofLifesPopup* popup = self.get()) popup->CloseAnimation();
      });
}


// --- no advert

void NoAdAvailablePopup::RemapReferences(const Engine::CloneMap& map) {
  map.Remap(baseAnimator, ContinueButton);
}

void NoAdAvailablePopup::OnShow() {
  // A second opening starts its animation from the beginning.
  if (baseAnimator) {
    // Rebind resets the animator and the zero-length update applies that pose at once, so the
    // trigger starts from it rather than from the end of the last closing.
    baseAnimator->Rebind();
    baseAnimator->Update(0.0f);
    baseAnimator->SetTrigger("Open");
  }
  InitializePopup();
}

void NoAdAvailablePopup::InitializePopup() {
  if (!ContinueButton) return;
  // Cleared first, so that showing the popup again does not stack a second listener.
  ContinueButton->onClick.RemoveAllListeners();
  ContinueButton->onClick.AddListener([this] { CloseAnimation(); });
}

// The close button gets both the closing animation and CloseAction, whereas Continue gets the
// animation alone; that is why Continue never calls "OnClose".
void NoAdAvailablePopup::CloseButtonListner(Engine::Button* button, bool add) {
  if (button == nullptr || !add) return;
  if (closeActionToken_ != 0) button->onClick.RemoveListener(closeActionToken_);
  button->onClick.AddListener([this] { CloseAnimation(); });
  closeActionToken_ = button->onClick.AddListener([this] { CloseAction(); });
}

void NoAdAvailablePopup::CloseAction() {
  if (!argBundle) return;
  // "OnClose" is optional: an empty listener is skipped, and a present one is called with an empty
  // bundle.
  if (const ArgBundle::Listener listener = argBundle->GetListner("OnClose")) listener(ArgBundle());
}

void NoAdAvailablePopup::CloseAnimation() { CloseWithAnimation(baseAnimator.get()); }

void NoAdAvailablePopup::DestroyPanel() { UISystem::UIBasePopup::ClosePopupClicked(); }

// Maps method names given as text to calls on this object, so these strings must stay in step with
// whoever asks for them. Unknown names go to the base class.
std::function<void()> NoAdAvailablePopup::MethodByName(const std::string& name) {
  if (name == Const_CloseAnimation) return [this] { CloseAnimation(); };
  if (name == "DestroyPanel") return [this] { DestroyPanel(); };
  return UISystem::UIBasePopup::MethodByName(name);
}

}  // namespace Harrowind::TQV
