/*
 * Runs the popups around a round of the memory game: the start offer, the out-of-moves offer and
 * the chest reward. What one popup decides reaches the next round through the static
 * MiniGameSession, which a fresh start clears and the reward popup refills from the chest just
 * won. Both retry offers go through MiniGameTryAgain. In the reward popup the account claim comes
 * first, then the chest opens, then a tap starts the fly-in and the way home, each step started by
 * the end of the one before. Callbacks that can outlive a popup hold an Engine::Ref and test it.
 */
#include "collectibles/MiniGamePopups.h"

#include <cmath>

#include "collectibles/MemoryGame.h"
#include "collectibles/MiniGameSession.h"
#include "models/collectibles/CollectibleListViewModel.h"
#include "foundation/data/DateUtils.h"
#include "foundation/assets/SpritesContainer.h"
#include "platform/engine/Debug.h"
#include "platform/tween/Shortcuts.h"
#include "platform/tween/UiShortcuts.h"
#include "rewards/CurrencyHeader.h"
#include "rewards/EnableNumberOfRewardItems.h"
#include "session/account/AccountService.h"
#include "session/hub/ArgBundle.h"
#include "session/hub/AudioData.h"
#include "session/hub/GameData.h"
#include "session/hub/GameManager.h"
#include "session/hub/IRewardFlyIn.h"
#include "session/player/AccountAnswer.h"
#include "session/player/Bundle.h"
#include "session/player/LevelInfo.h"
#include "session/player/PlayerData.h"
#include "session/ports/AdvertsPort.h"
#include "session/ports/AnalyticsPort.h"
#include "tuning/titledata/TuningData.h"
#include "tuning/tables/MiniGameTuning.h"
#include "collectibles/AnimatedClose.h"
#include "ui/framework/popups/AnimationEvent.h"
#include "ui/framework/popups/UIPopupManager.h"
#include "ui/mainmenu/MainMenuPopup.h"
#include "ui/mainmenu/areas/MainMenuHome.h"
#include "session/ports/StorePort.h"
#include "session/ports/ScreensPort.h"
#include "session/ports/MainMenuPort.h"

namespace Harrowind::TQV {

namespace {

// Seconds CoinTryAgain waits between taking the coins locally and asking the account to spend
// them.
constexpr float kSpendDelay = 2.0f;

// Null until both the hub and its player data exist. The pointer is borrowed, so code that runs
// later, such as an account reply, asks again instead of keeping it.
PlayerData* Player() {
  GameData* hub = GameData::Instance();
  return hub != nullptr && hub->playerData ? hub->playerData.get() : nullptr;
}

void Sound(EAudioClips clip) {
  if (GameData* hub = GameData::Instance(); hub != nullptr && hub->AudioClips) hub->AudioClips->PlaySound(clip);
}

// Takes a pointer to the member rather than the clip itself, so the clip is read only after the
// hub and its AudioClips are known to exist.
void Clip(AudioData::Clip AudioData::*clip) {
  if (GameData* hub = GameData::Instance(); hub != nullptr && hub->AudioClips) hub->AudioClips->PlaySound(hub->AudioClips->*clip);
}

// Counts from one: selected index 50 is level 51. Without level data the answer is 1.
int32_t PlayerLevel() {
  const GameData* hub = GameData::Instance();
  const auto levels = hub != nullptr ? hub->GetLevelInfo() : nullptr;
  return (levels ? levels->selectedLevelIndex : 0) + 1;
}

// Falls back to the plain word twice: when there is no manager and when the lookup has no text.
std::string MovesWord() {
  const GameManager* app = GameManager::Instance();
  return app != nullptr ? app->GetlocalizeString("id_ui_322", std::string("moves")).value_or("moves") : std::string("moves");
}

// Null when the table or the row for the layout is missing; callers then leave their texts
// untouched.
const MiniGameTuning::BoardDetails* Details(const std::string& boardType) {
  const auto tuning = TuningData::Instance().Get<MiniGameTuning>();
  return tuning ? tuning->GetBoardDetails(boardType) : nullptr;
}

void ShowPopup(const std::string& popup) {
  if (auto* popups = UISystem::UIPopupManager::Current()) popups->ShowPopup(popup, nullptr, std::make_shared<ArgBundle>(), false);
}

void SetShown(const Engine::Ref<Engine::GameObject>& object, bool shown) {
  if (object) object->SetActive(shown);
}

// Switches the object above the component, so whatever shares that parent appears or vanishes with
// it. A component without a parent is left as it is.
void ShowParent(Engine::Component* component, bool shown) {
  if (component != nullptr && component->transform()->parent() != nullptr) component->transform()->parent()->gameObject()->SetActive(shown);
}

// Counts one play, skip or replay and saves the counters; another id only saves.
void MiniGameProgress(const std::string& counter) {
  PlayerData* player = Player();
  if (player == nullptr) return;
  // A player without counters gets a default set first, since an empty optional must not be
  // dereferenced.
  if (!player->miniGameProgress) player->miniGameProgress.emplace();
  auto& progress = *player->miniGameProgress;
  if (counter == MiniGameTuning::play) ++progress.TotalPlays;
  else if (counter == MiniGameTuning::skip) ++progress.TotalSkps;
  else if (counter == MiniGameTuning::replayCoins) ++progress.ReplayCoins;
  else if (counter == MiniGameTuning::replayAds) ++progress.ReplayAds;
  player->SaveMiniGameProgress();
}


}  // namespace

void LoadMiniGameScene(const std::string& scene) {
  if (GameData* hub = GameData::Instance()) hub->LoadSceneFromScaleform(scene, false, true);
}

bool MiniGameRewardHasSticker(const MiniGameReward::Data& reward) {
  return reward.Collectible && reward.Collectible->HasCollectible();
}

// The board on the table wins over the player's level, so texts and events describe the round
// really played. If a Board_12 is in play and the selection moves on to level 51, the answer is
// still "Board_12"; only without a board does the level decide.
std::string MiniGameBoardInPlay() {
  if (const MemoryGame* game = MemoryGame::instance.get(); game != nullptr && game->currentBoard)
    return System::Enum::ToString(game->currentBoard->boardType);
  return MiniGameStartPopup::GetBoard(PlayerLevel());
}

// Works on a copy of the counters, or on default ones without a player. Callers count with
// MiniGameProgress first, so an event already includes the play, skip or retry it reports.
std::map<std::string, std::string> MiniGameCounters(const std::string& boardType) {
  std::map<std::string, std::string> properties{{"level_id", std::to_string(PlayerLevel())}};
  const PlayerData* player = Player();
  const auto progress = player != nullptr && player->miniGameProgress ? *player->miniGameProgress : MiniGameTuning::MiniGameProgress();
  properties["TotalPlays"] = std::to_string(progress.TotalPlays);
  properties["TotalSkip"] = std::to_string(progress.TotalSkps);
  properties["ReplayCoins"] = std::to_string(progress.ReplayCoins);
  properties["ReplayAds"] = std::to_string(progress.ReplayAds);
  properties["Board_Type"] = boardType;
  return properties;
}

void LogMiniGameEvent(const std::string& name, std::map<std::string, std::string> properties) {
  Ports::Analytics().LogEventWithinSession(name, properties);
}

// --- the try-agains

int32_t MiniGameTryAgain::RetryCoins() {
  // Without the table the price reads as 0, both on the buttons and in the charge.
  const auto tuning = TuningData::Instance().Get<MiniGameTuning>();
  return tuning ? tuning->RetryCoins : 0;
}

// Charges in two stages. The coins leave the local balance at once, and after kSpendDelay the
// account is asked; its reply either sets the real balances or gives the coins back. With 500
// coins and a price of 100 the header goes to 400, and a refused payment returns it to 500.
// onSpent runs just before the new round loads, rebind after a refusal, and neither runs once the
// popup is gone.
void MiniGameTryAgain::CoinTryAgain(UISystem::UIBasePopup& popup, Engine::Button* coinButton, CurrencyHeader* header,
                                    const std::string& type, std::function<void()> onSpent, std::function<void()> rebind) {
  Sound(EAudioClips::Audio_Button);
  PlayerData* player = Player();
  const int32_t price = RetryCoins();
  // A player with exactly the price may pay. This way out comes before the button is unbound and
  // the retry is counted, so the offer can be tapped again after coins are bought.
  if (player == nullptr || player->TotalCoins() < price) {
    ShowPopup("OutofCoinsPopup");
    return;
  }
  // From here to the reply a second tap must not charge again, so the button goes deaf; rebind
  // gives it its listener back if the payment fails.
  if (coinButton != nullptr) coinButton->onClick.RemoveAllListeners();
  MiniGameProgress(MiniGameTuning::replayCoins);
  // Taken at once so that the header counts down; the account's answer below settles it.
  ApplyAccountAnswer(*player, AccountAnswer().WithChange(PlayerData::CURRENCY_CO, -price));
  player->SetDisplayCoins(player->TotalCoins());
  if (header != nullptr) header->PlayCoinsReduceAnimation();
  auto properties = MiniGameCounters(MiniGameBoardInPlay());
  properties["Coins"] = std::to_string(price);
  properties["origin_type"] = MiniGameSession::origin_type;
  properties["Type"] = type;
  LogMiniGameEvent("Mini_Game_Try_again_Coins", properties);
  // The delay and the request both take time in which the popup may be closed, so the lambdas hold
  // this reference and test it before touching the popup.
  const Engine::Ref<UISystem::UIBasePopup> self(&popup);
  popup.Invoke(
      [self, price, onSpent = std::move(onSpent), rebind = std::move(rebind)] {
        if (!self) return;
        AccountService::Instance().SpendCurrency(
            "retry_minigame", price, PlayerData::CURRENCY_CO,
            [self, price, onSpent, rebind](const ::TQV::PlayFabService::PlayFabServiceResponse<
                                           ::TQV::PlayFabService::Api::Models::SpendCurrencyResult>& reply) {
              // Looked up anew because the reply arrives later and the player data of the tap may
              // be gone.
              PlayerData* owner = Player();
              if (!reply.IsSuccess() || !reply.Result) {
                // Nothing was spent: the coins come back and the offer stands again.
                Engine::Debug::LogWarning("[MiniGame] the try-again could not be paid: the coins are given back");
                if (owner != nullptr) {
                  ApplyAccountAnswer(*owner, AccountAnswer().WithChange(PlayerData::CURRENCY_CO, price));
                  owner->SetDisplayCoins(owner->TotalCoins());
                }
                if (self && rebind) rebind();
                return;
              }
              // Set before the scene loads, because MemoryGame::RewardTypeFor grades a try-again
              // differently from a first game.
              MiniGameSession::miniGameTryAgain = true;
              if (owner != nullptr) {
                // These are the account's own balances, not another change, so the price taken
                // earlier is not deducted twice.
                ApplyAccountAnswer(*owner, AccountAnswer().WithBalances(reply.Result->Currencies));
                owner->SetDisplayCoins(owner->TotalCoins());
              }
              if (self && onSpent) onSpent();
              // Not tied to the popup: the coins are spent, so the round starts even if the popup
              // has closed meanwhile.
              LoadMiniGameScene("MiniGame");
            });
      },
      kSpendDelay);
}

// The counter and the event record that an advert was asked for, whichever callback follows. The
// wrappers drop the port's arguments and accept empty callbacks; type tells the popups apart in
// the event, while caller goes to the adverts port.
void MiniGameTryAgain::AdvertTryAgain(const std::string& type, const std::string& caller, std::function<void()> success,
                                      std::function<void()> failure) {
  MiniGameProgress(MiniGameTuning::replayAds);
  Sound(EAudioClips::Audio_Button);
  Ports::Adverts().ShowAdPlacement(
      "OutOfMoves", caller, [success](const ArgBundle&) { if (success) success(); },
      [failure](const ArgBundle&) { if (failure) failure(); });
  auto properties = MiniGameCounters(MiniGameBoardInPlay());
  properties["origin_type"] = MiniGameSession::origin_type;
  properties["Type"] = type;
  LogMiniGameEvent("Mini_Game_Try_again_Video", properties);
}

// --- the start popup

std::function<void()> MiniGameStartPopup::MethodByName(const std::string& name) {
  // Resolves a method given as a string; names this popup does not know go on to the base class.
  if (name == Const_CloseAnimation) return [this] { CloseAnimation(); };
  return UIBasePopup::MethodByName(name);
}

void MiniGameStartPopup::OnShow() {
  Clip(&AudioData::openMiniGamePopup);
  if (baseAnimator) baseAnimator->SetTrigger("Open");
  if (playOnButton) playOnButton->onClick.AddListener([this] { OnPlayOnClick(); });
  if (skipButton) skipButton->onClick.AddListener([this] { OnSkipClick(); });
  UpdateHUD();
}

void MiniGameStartPopup::CloseButtonListner(Engine::Button* button, bool add) {
  if (button != nullptr && add) button->onClick.AddListener([this] { CloseAnimation(); });
}

// The enum name is also the key of the tuning rows, so level 50 looks up "Board_12" and level 51
// "Board_16".
std::string MiniGameStartPopup::GetBoard(int32_t level) { return System::Enum::ToString(MemoryGame::BoardTypeForLevel(level)); }

void MiniGameStartPopup::UpdateHUD() {
  const GameManager* app = GameManager::Instance();
  const int64_t end = app != nullptr ? app->miniGameEndTime : 0;
  // Measured against the server's time, not the device clock.
  const System::TimeSpan left = DateUtils::ToDateTime(end) - AccountService::Instance().GetCurrentServerTime();
  if (timerPanel) {
    timerPanel->gameObject()->SetActive(true);
    // floor rounds towards the past: 59.9 seconds left start the timer at 59, and an end half a
    // second ago gives -1 instead of 0.
    timerPanel->StartTimer(static_cast<int64_t>(std::floor(left.TotalSeconds())), true);
  }
  // Kept in the field before the early return, because the start and skip events read it even when
  // the layout has no row.
  boardType = GetBoard(PlayerLevel());
  const auto* d = Details(boardType);
  if (d == nullptr) return;
  const std::string moves = MovesWord();
  if (bronzeMovesText) bronzeMovesText->text = ">" + std::to_string(d->BronzeChest) + " " + moves;
  // Silver stops one move short of bronze: with SilverChest 14 and BronzeChest 20 the text reads
  // "14-19 moves".
  if (silverMovesText) silverMovesText->text = std::to_string(d->SilverChest) + "-" + std::to_string(d->BronzeChest - 1) + " " + moves;
  if (goldMovesText) goldMovesText->text = "<" + std::to_string(d->GoldChest) + " " + moves;
}

void MiniGameStartPopup::OnPlayOnClick() {
  if (answered_) return;
  // One flag serves both play and skip, so the first tap decides and further taps while the popup
  // closes count and load nothing.
  answered_ = true;
  // A fresh game must forget the last round. With a leftover try-again after a silver chest, 20
  // moves on a board whose bronze starts at 20 would be graded "Silver" instead of "Bronze".
  MiniGameSession::miniGameTryAgain = false;
  MiniGameSession::miniGameRewards.clear();
  Sound(EAudioClips::Audio_Button);
  Ports::MainMenu().ResetMiniGame();
  MiniGameProgress(MiniGameTuning::play);
  LoadMiniGameScene("MiniGame");
  CloseAnimation();
  LogMiniGameEvent("Mini_Game_Level_Start", MiniGameCounters(boardType));
}

void MiniGameStartPopup::OnSkipClick() {
  if (answered_) return;
  answered_ = true;
  Sound(EAudioClips::Audio_Button);
  MiniGameProgress(MiniGameTuning::skip);
  if (argBundle) {
    // The opener may pass an "OnSkip" listener; it gets an empty bundle and runs before the popup
    // starts to close.
    if (const auto skip = argBundle->GetListner("OnSkip")) skip(ArgBundle());
  }
  LogMiniGameEvent("Mini_Game_Skip", MiniGameCounters(boardType));
  CloseAnimation();
}

void MiniGameStartPopup::CloseAnimation() { AnimatedClose(*this, baseAnimator.get(), closing_); }

// Points a clone's fields at its own children instead of the original's; a reference added to the
// class has to join this list as well.
void MiniGameStartPopup::RemapReferences(const Engine::CloneMap& map) {
  Component::RemapReferences(map);
  map.Remap(baseAnimator, playOnButton, skipButton, timerPanel, bronzeMovesText, silverMovesText, goldMovesText);
}

// --- out of moves

std::function<void()> MiniGameOutofMoves::MethodByName(const std::string& name) {
  if (name == Const_CloseAnimation) return [this] { CloseAnimation(); };
  return UIBasePopup::MethodByName(name);
}

void MiniGameOutofMoves::OnShow() {
  Clip(&AudioData::levelfailClip);
  if (baseAnimator) baseAnimator->SetTrigger("Open");
  if (continueButton) continueButton->onClick.AddListener([this] { OnContinueClick(); });
  // Bound through its own method because a refused payment has to restore this one listener and no
  // other.
  BindCoins();
  if (tryagianAd) tryagianAd->onClick.AddListener([this] { OnTryAgainWatchVideoClick(); });
  if (closeButton) closeButton->onClick.AddListener([this] { ReturnToHome(); });
  if (tryAgainCoinsText) tryAgainCoinsText->text = std::to_string(MiniGameTryAgain::RetryCoins());
  LogMiniGameEvent("Mini_Game_Out_Of_Moves", {{"level_id", std::to_string(PlayerLevel())},
                                              {"Board_Type", MiniGameBoardInPlay()},
                                              {"origin_type", MiniGameSession::origin_type}});
  // In kid-safe mode the advert offer disappears with its parent, while the coin offer stays.
  if (AccountService::KidSafeActive()) ShowParent(tryagianAd.get(), false);
}

// Adds without clearing, so it may run only while the button has no listener; otherwise one tap
// would charge twice. CoinTryAgain clears the button before it can ever call this again.
void MiniGameOutofMoves::BindCoins() {
  if (tryagainCoins) tryagainCoins->onClick.AddListener([this] { OnTryAgainCoinsClick(); });
}

void MiniGameOutofMoves::CloseButtonListner(Engine::Button* button, bool add) {
  if (button != nullptr && add) button->onClick.AddListener([this] { CloseAnimation(); });
}

void MiniGameOutofMoves::OnContinueClick() {
  Sound(EAudioClips::Audio_Button);
  LoadMiniGameScene("WorldMap");
}

void MiniGameOutofMoves::ReturnToHome() { OnContinueClick(); }

void MiniGameOutofMoves::OnTryAgainCoinsClick() {
  const Engine::Ref<MiniGameOutofMoves> self(this);
  // A paid retry closes the popup and a refused one binds the button again. "Out_Of_Moves"
  // separates these retries in the events from those of the reward popup.
  MiniGameTryAgain::CoinTryAgain(*this, tryagainCoins.get(), currencyHeader.get(), "Out_Of_Moves",
                                 [self] { if (self) self->CloseAnimation(); },
                                 [self] { if (self) self->BindCoins(); });
}

void MiniGameOutofMoves::OnTryAgainWatchVideoClick() {
  const Engine::Ref<MiniGameOutofMoves> self(this);
  MiniGameTryAgain::AdvertTryAgain("Out_Of_Moves", "MiniGameOutofMoves", [self] { if (self) self->OnRewardSuccess(); },
                                   [self] { if (self) self->OnRewardFailure(); });
}

void MiniGameOutofMoves::OnRewardSuccess() {
  LoadMiniGameScene("MiniGame");
  CloseAnimation();
}

void MiniGameOutofMoves::CloseAnimation() { AnimatedClose(*this, baseAnimator.get(), closing_); }

void MiniGameOutofMoves::RemapReferences(const Engine::CloneMap& map) {
  Component::RemapReferences(map);
  map.Remap(baseAnimator, currencyHeader, continueButton, tryagainCoins, tryagianAd, tryAgainCoinsText);
}

// --- the chest

void MiniGameChest::AssaignMovesText() {
  // Relies on chestType, which InitializePopup sets before calling; a type that is none of the
  // three leaves the text alone.
  if (!movesText) return;
  const auto* d = Details(MiniGameBoardInPlay());
  if (d == nullptr) return;
  const std::string moves = MovesWord();
  if (chestType == MemoryGame::bronzeReward) {
    movesText->text = ">" + std::to_string(d->BronzeChest) + " " + moves;
  } else if (chestType == MemoryGame::silverReward) {
    // In a try-again the silver range loses its upper end, ">14 moves" instead of "14-19 moves",
    // because a long round such as 25 moves can still earn silver there.
    movesText->text = MiniGameSession::miniGameTryAgain
                          ? ">" + std::to_string(d->SilverChest) + " " + moves
                          : std::to_string(d->SilverChest) + "-" + std::to_string(d->BronzeChest - 1) + " " + moves;
  } else if (chestType == MemoryGame::goldReward) {
    movesText->text = "<" + std::to_string(d->GoldChest) + " " + moves;
  }
}

void MiniGameChest::MovetoCenter() {
  ShowParent(movesText.get(), false);
  // Clears what an earlier call left, so a missing reward or bundle leaves no old row behind.
  bundle = nullptr;
  rewardItems.clear();
  currentCombo = nullptr;
  if (rewardDetails) {
    bundle = Ports::Store().GetBundleByItemId(rewardDetails->CatalogItemId);
    if (bundle == nullptr) Engine::Debug::LogWarning("[MiniGame] no bundle for the reward " + rewardDetails->CatalogItemId);
  }
  // Without a bundle currentCombo stays null. The chest is still presented, and OpenChest then
  // skips the row.
  if (bundle != nullptr)
    currentCombo = EnableNumberOfRewardItems::SetRewardSprite(*bundle, {combo1.get(), combo2.get(), combo3.get(), combo4.get(), combo5.get()},
                                                              rewardItems);
  // The row waits inside the closed chest and comes out as it opens.
  SetShown(currentCombo, false);
  StartRoutine(Present());
}

Engine::Routine MiniGameChest::Present() {
  co_await Engine::Wait::Seconds(0.3f);
  if (group) group->alpha = 1.0f;
  // Neither tween is awaited, so the chest grows and travels to the centre at the same time, over
  // one second.
  Tweening::DOScale(transform(), 1.0f, 1.0f);
  Tweening::DOLocalMove(transform(), Engine::Vector3::zero(), 1.0f).SetEase(Tweening::Ease::OutBack);
}

void MiniGameChest::CheckStickerReward() {
  // Unlike the popup's method of the same name, which only tests the reward, this one collects an
  // item and shows the first one in the answer. The answer comes later, hence the self test; a
  // null or empty one assigns no picture.
  if (!hasCollectable) return;
  PlayerData* player = Player();
  if (player == nullptr || !player->CollectibleProgress) return;
  const Engine::Ref<MiniGameChest> self(this);
  player->CollectibleProgress->CollectItem(::TQV::PlayFabService::Api::Models::DefaultRewardCollectible(),
                                           [self](const ::TQV::PlayFabService::Api::Models::GrantCollectibleRewardResult* result) {
                                             if (!self || result == nullptr || !result->Collectibles || result->Collectibles->Items.empty()) return;
                                             const auto& first = result->Collectibles->Items.front();
                                             self->AssaignStickerSprite(first.collectionId, first.id);
                                           });
}

void MiniGameChest::AssaignStickerSprite(const std::string& collectionId, const std::string& itemId) {
  const GameManager* app = GameManager::Instance();
  // The manager's collectibles come first and the shared view model is the fallback; books may
  // still be null after both.
  const auto books = app != nullptr && app->CollectiblesData ? app->CollectiblesData : CollectibleListViewModel::Instance();
  const auto sticker = books ? books->GetItemView(collectionId, itemId) : nullptr;
  SetShown(stickerContainer, true);
  if (!stickerImage) return;
  // Hidden until the right picture has arrived, so neither an old nor an empty image shows in the
  // meantime.
  stickerImage->gameObject()->SetActive(false);
  // The order matters: each test guards the one after it. On failure the container stays visible
  // and only the image is hidden.
  if (!sticker || sticker->itemId.empty() || !sticker->asset || !sticker->asset->RuntimeKeyIsValid()) {
    Engine::Debug::LogWarning("[MiniGame] no sticker picture for " + collectionId + "/" + itemId);
    return;
  }
  // A load that is under way or finished is reused; a new one starts only when the asset has no
  // valid load.
  if (!sticker->asset->IsValid()) sticker->asset->LoadAssetAsync();
  StartRoutine(ShowStickerWhenLoaded(sticker));
}

// The sticker is taken by value on purpose: the routine is suspended while the picture loads, and
// its own shared pointer keeps the view alive meanwhile.
Engine::Routine MiniGameChest::ShowStickerWhenLoaded(std::shared_ptr<CollectibleViewModel::ItemView> sticker) {
  // A load that becomes invalid also ends the wait, which could otherwise go on for ever; the
  // picture test below then leaves the image hidden.
  const std::function<bool()> settled = [sticker] { return !sticker->asset->IsValid() || sticker->asset->IsDone(); };
  co_await Engine::Wait::Until(settled);
  auto picture = sticker->GetAsset();
  if (!picture || !stickerImage) co_return;
  stickerImage->sprite = picture;
  stickerImage->gameObject()->SetActive(true);
}

// A chain in which each tween's end starts the next: the chest drops for 1 second, the reward row
// slides out for 1 second, the closed chest fades for 0.5 seconds, and then claimCallback runs,
// about 2.5 seconds in all. Without a row the second step is skipped and it takes about 1.5. The
// sticker is requested first, so its picture can load during the drop.
void MiniGameChest::OpenChest(std::function<void()> claimCallback) {
  CheckStickerReward();
  Tweening::DOScale(transform(), 1.3f, 1.0f);
  const Engine::Ref<MiniGameChest> self(this);
  // std::function copies its lambdas, so the callback sits in one shared slot: clearing it in one
  // copy clears it for all of them.
  auto once = std::make_shared<std::function<void()>>(std::move(claimCallback));
  Tweening::DOLocalMove(transform(), Engine::Vector3(0.0f, -800.0f, 0.0f), 1.0f).SetEase(Tweening::Ease::OutBack).OnComplete([self, once] {
    if (!self) return;
    Sound(EAudioClips::EpisodeComplete);
    SetShown(self->chestOpenSprite, true);
    if (self->hasCollectable && self->stickerContainer) {
      // Joins the reward items so that ClaimRewards hides the sticker together with the rest.
      self->rewardItems.push_back(self->stickerContainer);
      self->stickerContainer->SetActive(true);
      // Out of the chest's mouth: the rows below leave no room for it under them.
      Tweening::DOLocalMove(self->stickerContainer->transform(), Engine::Vector3(0.0f, 330.0f, 0.0f), 1.0f);
    }
    const auto fade = [self, once] {
      if (!self) return;
      const auto done = [self, once] {
        if (!self) return;
        self->opened_ = true;
        if (*once) {
          // Taken out and cleared before the call, so that it cannot run a second time even if the
          // callback leads back here. Moving alone does not guarantee an empty function.
          auto callback = std::move(*once);
          *once = nullptr;
          callback();
        }
        self->TrackAmplitudeEvent();
      };
      if (self->chestSprite) Tweening::DOFade(self->chestSprite.get(), 0.0f, 0.5f).OnComplete(done);
      else done();
    };
    // A reward with no row still opens the chest and goes on.
    SetShown(self->currentCombo, true);
    if (self->currentCombo) Tweening::DOLocalMove(self->currentCombo->transform(), Engine::Vector3(0.0f, -500.0f, 0.0f), 1.0f).OnComplete(fade);
    else fade();
  });
}

// Runs on the tap to continue, after the account has accepted the claim. The callback follows even
// when there is no reward or no fly-in layer, since it is what takes the player home.
void MiniGameChest::ClaimRewards(std::function<void()> callback) {
  if (rewardDetails) {
    if (IRewardFlyIn* layer = Ports::Screens().SpawnRewardFlyIn(true))
      layer->PurchasedConfirmed(rewardDetails->CatalogItemId, nullptr, 1.0f, nullptr);
  }
  for (const auto& item : rewardItems) SetShown(item, false);
  StartRoutine(AfterFlyIn(std::move(callback)));
}

Engine::Routine MiniGameChest::AfterFlyIn(std::function<void()> callback) {
  // A fixed second, not tied to the real end of the fly-in: a longer animation needs a longer wait
  // here.
  co_await Engine::Wait::Seconds(1.0f);
  if (callback) callback();
}

void MiniGameChest::TrackAmplitudeEvent() {
  auto properties = MiniGameCounters(MiniGameBoardInPlay());
  properties["Reward"] = chestType;
  properties["Type"] = "Reward_Popup";
  LogMiniGameEvent("Mini_Game_Reward", properties);
}

void MiniGameChest::RemapReferences(const Engine::CloneMap& map) {
  map.Remap(movesText, chestSprite, chestOpenSprite, group);
  for (auto* combo : {&combo1, &combo2, &combo3, &combo4, &combo5, &currentCombo}) map.Remap(*combo);
  for (auto& item : rewardItems) map.Remap(item);
  map.Remap(stickerContainer, stickerImage);
}

// --- the reward popup

std::function<void()> MiniGameRewardPopup::MethodByName(const std::string& name) {
  if (name == Const_CloseAnimation) return [this] { CloseAnimation(); };
  return UIBasePopup::MethodByName(name);
}

void MiniGameRewardPopup::OnShow() {
  Clip(&AudioData::episodeCompleteClip);
  if (baseAnimator) baseAnimator->SetTrigger("Open");
  BindContinue();
  BindCoins();
  if (tryagianAd) {
    const Engine::Ref<MiniGameRewardPopup> self(this);
    tryagianAd->onClick.AddListener([self] {
      if (!self) return;
      MiniGameTryAgain::AdvertTryAgain("Reward_Popup", "MiniGameRewardPopup", [self] { if (self) self->OnRewardSuccess(); },
                                       [self] { if (self) self->OnRewardFailure(); });
    });
  }
  if (closeButton) closeButton->onClick.AddListener([this] { ReturnToHome(); });
  InitializePopup();
}

void MiniGameRewardPopup::BindContinue() {
  if (continueButton) continueButton->onClick.AddListener([this] { OnContinueClick(); });
}

void MiniGameRewardPopup::BindCoins() {
  if (!tryagainCoins) return;
  const Engine::Ref<MiniGameRewardPopup> self(this);
  // Passes itself on as rebind, so every refused payment restores exactly the one listener that
  // CoinTryAgain removed.
  tryagainCoins->onClick.AddListener([self] {
    if (!self) return;
    MiniGameTryAgain::CoinTryAgain(*self, self->tryagainCoins.get(), self->currencyHeader.get(), "Reward_Popup",
                                   [self] { if (self) self->CloseAnimation(); },
                                   [self] { if (self) self->BindCoins(); });
  });
}

void MiniGameRewardPopup::CloseButtonListner(Engine::Button* button, bool add) {
  if (button != nullptr && add) button->onClick.AddListener([this] { CloseAnimation(); });
}

void MiniGameRewardPopup::InitializePopup() {
  // Everything below hangs on this string. Without a known tier chest stays null, currentChest is
  // not set here and the chest steps are skipped.
  rewardType = argBundle ? argBundle->GetString("RewardType", "") : std::string();
  const Engine::Ref<MiniGameChest>* chest = rewardType == MemoryGame::bronzeReward   ? &bronzeChest
                                            : rewardType == MemoryGame::silverReward ? &silverChest
                                            : rewardType == MemoryGame::goldReward   ? &goldChest
                                                                                     : nullptr;
  if (chest != nullptr && *chest) {
    (*chest)->gameObject()->SetActive(true);
    // Falls back to content when there is no holder. The true keeps the chest where it stands on
    // screen, and MovetoCenter later glides it to the new parent's zero point.
    if (const auto& place = chestHolder ? chestHolder : content) (*chest)->transform()->SetParent(place->transform(), true);
    currentChest = *chest;
    currentChest->chestType = rewardType;
    // Gold is the best chest, so nothing extra is offered; AddTryAgainRewards likewise lists no
    // chest after gold.
    SetShown(extraContent, rewardType != MemoryGame::goldReward);
  }
  // Must come before AddTryAgainRewards, which replaces the chests possible in this round with
  // those of the next. The chest just won is never hidden, even if it is bronze.
  if (MiniGameSession::miniGameTryAgain && !MiniGameSession::MayYield(MemoryGame::bronzeReward) && bronzeChest &&
      bronzeChest != currentChest)
    bronzeChest->gameObject()->SetActive(false);
  const auto table = TuningData::Instance().Get<MiniGameReward>();
  const MiniGameReward::Data* drawn = table ? table->GetReward(rewardType) : nullptr;
  // Copied once and shared with the chest below, so the id that Claim sends belongs to the same
  // reward the chest displays.
  rewardDetails = drawn != nullptr ? std::optional<MiniGameReward::Data>(*drawn) : std::nullopt;
  if (currentChest) {
    // The details go in before the last two calls: the sticker test reads the popup's copy and
    // MovetoCenter looks up its bundle from the chest's.
    currentChest->rewardDetails = rewardDetails;
    currentChest->hasCollectable = CheckStickerReward();
    currentChest->AssaignMovesText();
    currentChest->MovetoCenter();
  }
  if (tryAgainCoinsText) tryAgainCoinsText->text = std::to_string(MiniGameTryAgain::RetryCoins());
  AddTryAgainRewards();
  if (AccountService::KidSafeActive()) ShowParent(tryagianAd.get(), false);
}

bool MiniGameRewardPopup::CheckStickerReward() const { return rewardDetails && MiniGameRewardHasSticker(*rewardDetails); }

// A try-again can only keep or better the chest: after bronze all three are possible, after silver
// only silver and gold, after gold none. So 20 moves on a board whose bronze starts at 20 give
// "Silver" after a silver chest.
void MiniGameRewardPopup::AddTryAgainRewards() {
  MiniGameSession::miniGameRewards.clear();
  if (rewardType == MemoryGame::bronzeReward) MiniGameSession::miniGameRewards[MemoryGame::bronzeReward] = 1;
  if (rewardType == MemoryGame::bronzeReward || rewardType == MemoryGame::silverReward) {
    MiniGameSession::miniGameRewards[MemoryGame::silverReward] = 1;
    MiniGameSession::miniGameRewards[MemoryGame::goldReward] = 1;
  }
}

void MiniGameRewardPopup::OnContinueClick() {
  if (continueButton) continueButton->onClick.RemoveAllListeners();
  Sound(EAudioClips::Audio_Button);
  Claim();
}

void MiniGameRewardPopup::Claim() {
  // claiming_ covers the time a request is on its way and rewardsClaim the time after success, so
  // a chest is never asked for twice at once or again once granted. A refusal clears only
  // claiming_, and CloseOnBackButton can then send the claim again.
  if (claiming_ || rewardsClaim) return;
  claiming_ = true;
  ::TQV::PlayFabService::Api::Models::ClaimMiniGameRewardRequest request;
  request.RewardId = rewardDetails ? rewardDetails->CatalogItemId : std::string();
  const Engine::Ref<MiniGameRewardPopup> self(this);
  AccountService::Instance().ClaimMiniGameRewards(request, [self](const ::TQV::PlayFabService::PlayFabServiceResponse<bool>& reply) {
    if (!self) return;
    self->claiming_ = false;
    // A reply that succeeds but carries no result counts as a refusal too.
    if (!reply.IsSuccess() || !reply.Result.value_or(false)) {
      Engine::Debug::LogWarning("[MiniGame] the chest could not be claimed");
      return;
    }
    // Set before the chest starts to open, so a back press during the animation goes home instead
    // of claiming.
    self->rewardsClaim = true;
    ShowParent(self->continueButton.get(), false);
    SetShown(self->extraContent, false);
    if (self->currentChest) self->currentChest->OpenChest([self] { if (self) self->ShowTaptoContinue(); });
    if (GameManager* app = GameManager::Instance()) app->UpdateInventory(nullptr);
  });
}

// Before the claim, back works like continue, so the chest is collected rather than lost;
// afterwards it only leaves.
void MiniGameRewardPopup::CloseOnBackButton() {
  if (rewardsClaim) ReturnToHome();
  else OnContinueClick();
}

void MiniGameRewardPopup::OnRewardSuccess() {
  // Together with the chests listed by AddTryAgainRewards this makes the next round count as a
  // try-again, so it has to be set before the scene loads.
  MiniGameSession::miniGameTryAgain = true;
  LoadMiniGameScene("MiniGame");
  CloseAnimation();
}

void MiniGameRewardPopup::ReturnToHome() {
  Sound(EAudioClips::Audio_Button);
  LoadMiniGameScene("WorldMap");
}

void MiniGameRewardPopup::ShowTaptoContinue() {
  SetShown(extraContent, false);
  if (taptoContinueButton) {
    taptoContinueButton->gameObject()->SetActive(true);
    const Engine::Ref<MiniGameRewardPopup> self(this);
    // Cleared first, so a repeated call still leaves one listener.
    taptoContinueButton->onClick.RemoveAllListeners();
    taptoContinueButton->onClick.AddListener([self] {
      if (!self || !self->currentChest) return;
      // One tap is enough: a second would start another fly-in and a second trip home.
      if (self->taptoContinueButton) self->taptoContinueButton->onClick.RemoveAllListeners();
      self->currentChest->ClaimRewards([self] { if (self) self->ReturnToHome(); });
    });
  }
  ShowParent(continueButton.get(), false);
}

void MiniGameRewardPopup::CloseAnimation() { AnimatedClose(*this, baseAnimator.get(), closing_); }

void MiniGameRewardPopup::RemapReferences(const Engine::CloneMap& map) {
  Component::RemapReferences(map);
  map.Remap(baseAnimator, currencyHeader, bronzeChest, silverChest, goldChest, currentChest, continueButton,
            tryagainCoins, tryagianAd, taptoContinueButton, tryAgainCoinsText, extraContent, chestHolder);
}

}  // namespace Harrowind::TQV
