/*
 * Opens popups, story dialogues, toasts and reward animations through the screens and popups
 * ports, and connects purchases to the steps that follow them. A confirmed purchase or reward
 * starts a fly-in animation, whose completion leads to a coupon popup or an inventory refresh.
 * Much of this finishes later through callbacks, so they capture values or guarded references and
 * look up the player again when they run. When a hub, player, layer or template is missing, the
 * affected step is skipped.
 */
#include <optional>
#include <utility>
#include <vector>

#include "platform/engine/Debug.h"
#include "platform/engine/Object.h"
#include "platform/engine/Templates.h"
#include "session/account/AccountService.h"
#include "session/hub/ArgBundle.h"
#include "session/hub/GameData.h"
#include "session/hub/GameManager.h"
#include "session/hub/IRewardFlyIn.h"
#include "session/player/AccountAnswer.h"
#include "session/player/Bundle.h"
#include "tuning/titledata/TuningData.h"
#include "tuning/tables/Story.h"
#include "session/ports/StorePort.h"
#include "session/ports/ScreensPort.h"
#include "session/ports/PopupsPort.h"

namespace {

namespace Models = TQV::PlayFabService::Api::Models;

// Null while there is no hub or no player data. The pointer is borrowed from the hub, so callers
// use it at once and do not store it.
PlayerData* Player() {
  GameData* hub = GameData::Instance();
  return hub != nullptr ? hub->GetPlayerData().get() : nullptr;
}

// The key's dialogues in the tuning's story table; none when it has none.
std::optional<std::vector<Harrowind::TQV::Dialogue>> StoryDialogues(const std::string& key) {
  const Harrowind::TQV::TuningData* tuning = Harrowind::TQV::TuningData::InstanceOrNull();
  const auto story = tuning != nullptr ? tuning->Get<Harrowind::TQV::Story>() : nullptr;
  if (!story) return std::nullopt;
  const auto found = story->storyDialogues.find(key);
  // An empty list counts as no story, so the popup does not open without a line to show.
  if (found == story->storyDialogues.end() || found->second.empty()) return std::nullopt;
  return found->second;
}

// May return null, which is why callers test the layer before they use it.
IRewardFlyIn* NewLayer() {
  return Ports::Screens().SpawnRewardFlyIn(true);
}

}  // namespace

void GameManager::ShowPopup(const std::string& popupClass, const ArgBundle& args, PopupShown onShown) const {
  Ports::Popups().OpenPopup(popupClass, &args, std::move(onShown));
}

void GameManager::ShowPopup(const std::string& popupClass, const std::function<ArgBundle()>& makeArgs,
                            PopupShown onShown) const {
  // No factory means that the popup gets a null bundle, which is not the same as an empty one. A
  // given factory runs at once, before the popup opens.
  if (!makeArgs) {
    Ports::Popups().OpenPopup(popupClass, nullptr, std::move(onShown));
    return;
  }
  ShowPopup(popupClass, makeArgs(), std::move(onShown));
}

// Returns true only when the popup opens. The callback then gets true once the popup closes; in
// all other cases it gets false before this method returns, so a caller can continue from the
// callback either way.
bool GameManager::CheckStory(const std::string& key, std::function<void(const std::string&, bool)> callback,
                             const ArgBundle* additional, bool force) const {
  const PlayerData* player = Player();
  // The story switch also applies to forced calls; force only skips the player check. Without
  // force, missing player data means no story.
  if (EnbaleStory && (force || (player != nullptr && !player->GetStoryAvaliable(key)))) {
    Engine::Debug::Log("CheckStory : " + key);
    if (const auto dialogues = StoryDialogues(key)) {
      ArgBundle args;
      args.PutObject("Dialogues", *dialogues, false);
      args.PutString("StoryKey", key);
      // Tells a collection id that is present but has no value from one that is absent. The first
      // drops all the book arguments, while the second still passes them, with an empty id.
      const bool collectionIsNothing = additional != nullptr && additional->ContainsKey("CollectionId") &&
                                       !additional->GetObject("CollectionId").HasValue();
      if (additional != nullptr && !collectionIsNothing) {
        args.PutString("CollectiblesBookId", additional->GetString("CollectionId", ""));
        args.PutBool("AnimateBook", additional->GetBool("AnimateBook", false));
        const ArgBundle::Listener arrived = additional->GetListner("BookArrived");
        // The wrapper is installed even when the caller gave no listener, so the test for an empty
        // one has to happen inside it.
        args.PutListner("BookArrived", [arrived](const ArgBundle& bundle) {
          if (arrived) arrived(bundle);
        });
      }
      if (callback) {
        // Both captures are copies because the popup closes after this method and its parameters
        // are gone.
        args.PutListner("OnClose", [callback, key](const ArgBundle&) { callback(key, true); });
      }
      ShowPopup("StoryPopup", args);
      return true;
    }
  }
  if (callback) callback(key, false);
  return false;
}

Engine::GameObject* GameManager::GetToastMessage() {
  // Checks that the template exists before instantiating it, so callers have to expect null.
  if (!Engine::Templates::Has("Prefabs/ToastMessage")) return nullptr;
  return Engine::Object::Instantiate(std::string("Prefabs/ToastMessage"), nullptr);
}

void GameManager::CreateAddingItemsAnimation(const std::string& id, BundleCallback onComplete, int32_t count,
                                             int32_t earned, bool showEarned, bool destroy,
                                             std::shared_ptr<const Engine::Sprite> sprite) const {
  // Without a layer nothing is animated and onComplete is not called, so a caller cannot count on
  // it to go on.
  if (IRewardFlyIn* layer = NewLayer())
    layer->PlayAnimation(id, std::move(onComplete), count, earned, showEarned, destroy, std::move(sprite));
}

void GameManager::CreateAddingItemsAnimation(const std::string& id, Engine::GameObject* target,
                                             BundleCallback onComplete) const {
  if (IRewardFlyIn* layer = NewLayer()) layer->PlayAnimation(id, target, std::move(onComplete));
}

void GameManager::PurchaseConfirmed(const std::string& productId) {
  const Bundle* bundle = Ports::Store().GetBundleByItemId(productId);
  IRewardFlyIn* layer = NewLayer();
  // Set before the layer check, so the purchase is remembered even when nothing can be animated.
  // It is a copy, independent of the store's own bundle, and an unknown product clears the
  // previous one.
  lastPurchaseBundle = bundle != nullptr ? std::make_shared<Bundle>(*bundle) : nullptr;
  if (layer == nullptr) return;
  // The animation may end after this object is destroyed; the reference then tests false and the
  // completion is skipped.
  const Engine::Ref<GameManager> self(this);
  layer->PurchasedConfirmed(productId, [self](const ArgBundle* args) {
    if (self) self->RealMoneyPurchaseAnimatonCompleted(args);
  }, 0.0f, nullptr);
}

void GameManager::RealMoneyPurchaseAnimatonCompleted(const ArgBundle* /*args*/) const {
  // The typed empty function selects the overload that takes a factory, and the popup therefore
  // opens with a null bundle.
  if (CoinCoupon) ShowPopup("CoinsCouponRewardPopup", std::function<ArgBundle()>(), nullptr);
}

// Plays the same animation as a purchase but leaves lastPurchaseBundle alone, and its completion
// asks for the inventory instead of showing the coupon.
void GameManager::RewardAddSuccess(const Bundle& bundle) {
  IRewardFlyIn* layer = NewLayer();
  if (layer == nullptr) return;
  const Engine::Ref<GameManager> self(this);
  layer->PurchasedConfirmed(bundle.CatalogItemId, [self](const ArgBundle* args) {
    if (self) self->PurchaseAnimationComplete(args);
  }, 0.0f, nullptr);
}

void GameManager::PurchaseAnimationComplete(const ArgBundle* /*args*/) const {
  if (GameData* hub = GameData::Instance()) hub->RequestGetUserInventory(nullptr, true);
}

// The callback runs when the inventory answer arrives and gets a null bundle. Without a hub no
// request is made and the callback is dropped.
void GameManager::UpdateInventory(BundleCallback callback) const {
  GameData* hub = GameData::Instance();
  if (hub == nullptr) return;
  hub->RequestGetUserInventory([callback = std::move(callback)](const PlayFab::ClientModels::GetUserInventoryResult&) {
    if (callback) callback(nullptr);
  }, true);
}

void GameManager::ShowRemoveAdPopup() {
  PlayerData* player = Player();
  if (player == nullptr) return;
  const int32_t shown = player->totalInterstitialShown;
  // Two rhythms: in any state but hidden the popup comes at each multiple of 7 interstitials,
  // while in the hidden state it comes at a multiple of 3 and then marks the sale as shown. At 6
  // it opens only from the hidden state, at 7 only from the others, and a count of 0 matches both.
  if (showRemoveAdSale != RemoveAdSaleHidden) {
    if (shown % 7 == 0) ShowPopup("RemoveAdsPopup", ArgBundle());
    return;
  }
  if (shown % 3 == 0) {
    ShowPopup("RemoveAdsPopup", ArgBundle());
    player->SetRemoveAdSale(RemoveAdSaleShown);
  }
}

// Adds coins through the account service's cheat request, so the amount changes there first and
// reaches the player here only with the answer.
void GameManager::PurchaseCoins(int32_t coins, BundleCallback callback, bool showBalance) const {
  Models::CheatAddCurrencyRequest request;
  request.Amount = coins;
  request.CurrencyCode = PlayerData::CURRENCY_CO;
  AccountService::Instance().CheatAddCurrency(
      request, [callback = std::move(callback), showBalance](
                   const TQV::PlayFabService::PlayFabServiceResponse<Models::CheatAddCurrencyResult>& response) {
        // A failed or empty answer ends here, without a balance change and without the callback.
        if (!response.IsSuccess() || !response.Result) return;
        if (showBalance) {
          // Looked up now and not before the request, because the player data may have gone or
          // been replaced while waiting.
          if (PlayerData* player = Player()) {
            // The balances must be applied before the total is read, or the display would show the
            // amount from before the addition. With showBalance false both steps are left out, but
            // the callback still runs.
            ApplyAccountAnswer(*player, AccountAnswer().WithBalances(response.Result->Currencies));
            player->SetDisplayCoins(player->TotalCoins());
          }
        }
        if (callback) callback(nullptr);
      });
}
