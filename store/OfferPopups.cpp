/*
 * Runs the real-money offers from opening through purchase to close. OnShow plays the opening and
 * calls InitializePopup, which looks the items up in the shop tuning, joins them to the store's
 * bundles and wires the buy buttons; the store's start event calls InitializePopup again, so
 * filling has to be repeatable. A press goes through Buy, whose pendingTransaction flag holds off
 * a countdown's close until the store answers. Closing runs by animation to the virtual
 * DestroyPanel, which ends the popup. The out-of-coins popup shares only the pattern of the
 * animated close and leads the player to the store.
 */
#include "store/OfferPopups.h"

#include <map>
#include <utility>

#include "platform/engine/Debug.h"
#include "platform/rx/MessageBroker.h"
#include "session/account/AccountService.h"
#include "session/hub/AudioData.h"
#include "session/hub/GameData.h"
#include "session/hub/GameManager.h"
#include "session/ports/AdvertsPort.h"
#include "session/ports/AnalyticsPort.h"
#include "store/StorePopupMotion.h"
#include "store/StoreSession.h"
#include "tuning/tables/TitleConstants.h"
#include "ui/framework/popups/AnimationEvent.h"
#include "ui/framework/popups/MessageBoxHelper.h"
#include "ui/framework/popups/PopupTemplates.h"
#include "ui/framework/popups/UIPopupManager.h"

namespace Harrowind::TQV {

namespace {

StoreManager* Store() {
  GameData* hub = GameData::Instance();
  return hub != nullptr ? hub->StoreManager.get() : nullptr;
}

void PlayButtonSound() {
  GameData* hub = GameData::Instance();
  if (hub != nullptr && hub->AudioClips) hub->AudioClips->PlaySound(EAudioClips::Audio_Button);
}

void LogEvent(const std::string& name, std::map<std::string, std::string> properties) {
  Ports::Analytics().LogEventWithinSession(name, properties);
}

using StorePopupMotion::CloseBy;
using StorePopupMotion::Open;

}  // namespace

// --- the shared shape

void OfferPopupBase::Awake() {
  GameData* hub = GameData::Instance();
  if (hub != nullptr && hub->StoreManager && FillsOnStoreStart()) {
    // Kept weakly, so that an open popup does not hold the store alive; OnDestroy unsubscribes
    // only if the store still exists.
    subscribedStore_ = hub->StoreManager;
    initializedToken_ = hub->StoreManager->OnInitializedSuccess.Add([this] { InitializePopup(); });
  }
  UISystem::UIBasePopup::Awake();
}

void OfferPopupBase::OnDestroy() {
  // The subscribed listener captures a bare `this`, so it must be gone before the popup is.
  if (const auto store = subscribedStore_.lock()) store->OnInitializedSuccess.Remove(initializedToken_);
  subscribedStore_.reset();
  UISystem::UIBasePopup::OnDestroy();
}

void OfferPopupBase::CloseButtonListner(Engine::Button* button, bool add) {
  if (button == nullptr || !add) return;
  button->onClick.AddListener([this] { CloseAnimation(); });
}

void OfferPopupBase::CloseAnimation() {
  // DestroyPanel is virtual: the one-time offer's override, with its OnClose call, is reached from
  // here too.
  CloseBy(*this, baseAnimator.get(), [this] { DestroyPanel(); });
}

void OfferPopupBase::DestroyPanel() { UISystem::UIBasePopup::ClosePopupClicked(); }

// Lets the close steps be called by name; other names fall through to the base popup.
std::function<void()> OfferPopupBase::MethodByName(const std::string& name) {
  if (name == Const_CloseAnimation) return [this] { CloseAnimation(); };
  if (name == "DestroyPanel") return [this] { DestroyPanel(); };
  return UISystem::UIBasePopup::MethodByName(name);
}

void OfferPopupBase::OnTimerComplete() {
  // The flag stays set when a purchase is pending, so that the failure handler of BuyTimedOffer
  // can still close the popup later.
  timerComplete = true;
  if (!pendingTransaction) CloseAnimation();
}

bool OfferPopupBase::FillView(const SaleDetails::SaleItem& item, BundleRegularView* view,
                              std::function<void(const std::string&)> buy) {
  const StoreManager* store = Store();
  const Bundle* bundle = store != nullptr ? store->GetBundleByItemId(item.ItemId) : nullptr;
  if (bundle == nullptr || view == nullptr) {
    Engine::Debug::LogWarning("The offer's bundle " + item.ItemId + " is not in the catalogue");
    return false;
  }
  view->PopulateView(*bundle, IAPCommonView::IAPCommonViewModel(item), false);
  if (view->buyButton) {
    // A refill wires the same button again. Without this, two fills would make one press start two
    // purchases.
    view->buyButton->onClick.RemoveAllListeners();
    const std::string productId = bundle->CatalogItemId;
    view->buyButton->onClick.AddListener([buy, productId] { buy(productId); });
  }
  view->SetBannerSprite(item.BannerLocKey);
  view->gameObject()->SetActive(true);
  return true;
}

void OfferPopupBase::BuyTimedOffer(const std::string& productId, std::function<void()> onSuccess) {
  // The store's answer can come after the popup was destroyed, so the callback holds a Ref and
  // tests it instead of using `this`.
  const Engine::Ref<OfferPopupBase> self(this);
  Buy(
      productId, std::move(onSuccess),
      [self](Harrowind::IAP::PurchaseFailureReason) {
        if (self && self->timerComplete) self->CloseAnimation();
      },
      {});
}

void BundleListPopup::OnShow() {
  Open(baseAnimator.get());
  InitializePopup();
}

void BundleListPopup::StartCountdown(int64_t seconds) {
  if (!timerPanel) return;
  timerPanel->gameObject()->SetActive(false);
  timerPanel->StartTimer(seconds, true);
  timerPanel->SetTimeOverCallback([this] { OnTimerComplete(); });
}

// Success comes in two steps. The first callback runs `onSuccess` and leaves the purchase pending;
// the last one, once the success is confirmed, clears the flag and closes. `onSuccess` runs even
// if the popup has gone, so it must not rely on the popup being there, while `onFailure` runs only
// for a living popup.
void OfferPopupBase::Buy(const std::string& productId, std::function<void()> onSuccess,
                         std::function<void(Harrowind::IAP::PurchaseFailureReason)> onFailure,
                         StoreManager::AnalyticsProperties analytics) {
  StoreManager* store = Store();
  if (store == nullptr) return;
  const std::string catalogVersion = store->GetCatalogVersionForItem(productId);
  // Set before the store is called: an answer given inside PurchaseProduct would otherwise be
  // overwritten and leave the popup pending.
  pendingTransaction = true;
  Engine::Ref<OfferPopupBase> self(this);
  store->PurchaseProduct(
      productId, catalogVersion,
      [self, onSuccess](const StoreManager::ProductData&, const std::string&, const std::string&) {
        Engine::Debug::Log("Transaction succeeded");
        if (onSuccess) onSuccess();
      },
      [self, onFailure](const StoreManager::ProductData&, const std::string&, Harrowind::IAP::PurchaseFailureReason reason) {
        Engine::Debug::Log("Transation failed");
        if (!self) return;
        self->pendingTransaction = false;
        if (onFailure) onFailure(reason);
      },
      [self] {
        if (!self) return;
        self->pendingTransaction = false;
        self->CloseAnimation();
      },
      std::move(analytics));
  PlayButtonSound();
}

// --- one-time offer

std::optional<OneTimeOfferPopup::OneTimeOfferPopupParams> OneTimeOfferPopup::Params() const {
  if (!argBundle || !argBundle->ContainsKey("ObjBundle")) return std::nullopt;
  const System::Object object = argBundle->GetObject("ObjBundle");
  if (const auto* params = object.As<OneTimeOfferPopupParams>()) return *params;
  return std::nullopt;
}

void OneTimeOfferPopup::OnShow() {
  Open(baseAnimator.get());
  InitializePopup();
}

// Unlike the base popup, the close button leads to a question first; CloseAnimation runs only
// after a yes.
void OneTimeOfferPopup::CloseButtonListner(Engine::Button* button, bool add) {
  if (button == nullptr || !add) return;
  button->onClick.AddListener([this] { ShowCloseConfirmPopup(); });
}

void OneTimeOfferPopup::InitializePopup() {
  if (closeButtonSpinner) {
    closeButtonSpinner->SetActive(true);
    if (closeButton) closeButton->gameObject()->SetActive(false);
    // A refill starts the wait afresh. If the old routine went on, a refill 3 seconds after
    // opening would get the close button back at 5 seconds instead of 8.
    if (spinner_) StopRoutine(spinner_);
    spinner_ = StartRoutine(CloseButtonSpinner(5.0f));
  }
  const auto params = Params();
  const auto shop = StoreSession::Shop();
  const SaleDetails::SaleItem* item = nullptr;
  // The sequence id and index come from the caller, so a missing id, a negative index or an
  // unknown item ends in a null `item` and the popup closes without recording a view.
  if (bundleView && params && !params->offerSeqId.empty() && params->offerIndex >= 0 && shop)
    item = shop->GetOfferSequenceItem(params->offerSeqId, params->offerIndex);
  if (item == nullptr) {
    CloseAnimation();
    return;
  }
  // A missing bundle does not stop the recording below: the item exists in the sequence, so the
  // view is tracked and logged. Each refill records it again.
  PopulateBundleView(*item, bundleView.get(), params->offerSeqId, params->offerIndex);
  if (PlayerData* player = StoreSession::Player()) player->TrackOneTimeOfferPopupViewed(params->offerSeqId, params->offerIndex);
  LogEvent("Smart_Adaptive_Sale", {{"sales_content_id", item->ItemId},
                                   {"sales_offer_seq", params->offerSeqId},
                                   {"sales_offer_index", std::to_string(params->offerIndex)}});
}

Engine::Routine OneTimeOfferPopup::CloseButtonSpinner(float seconds) {
  co_await Engine::Wait::Seconds(seconds);
  if (closeButtonSpinner) closeButtonSpinner->SetActive(false);
  if (closeButton) closeButton->gameObject()->SetActive(true);
  // Clears the handle of the finished routine, so that the next InitializePopup has nothing to
  // stop.
  spinner_ = {};
}

void OneTimeOfferPopup::PopulateBundleView(const SaleDetails::SaleItem& item, BundleRegularView* view,
                                           const std::string& offerSeqId, int32_t offerIndex) {
  const StoreManager* store = Store();
  const Bundle* bundle = store != nullptr ? store->GetBundleByItemId(item.ItemId) : nullptr;
  if (bundle == nullptr) return;
  // Takes the sequence and index by value, as the buttons outlive this call's arguments. The big
  // button and the view's own button share it and so start the same purchase.
  const auto buy = [this, offerSeqId, offerIndex](const std::string& productId) { OnBuyPressed(productId, offerSeqId, offerIndex); };
  if (bigBuyButton) {
    bigBuyButton->onClick.RemoveAllListeners();
    const std::string productId = bundle->CatalogItemId;
    bigBuyButton->onClick.AddListener([buy, productId] { buy(productId); });
  }
  FillView(item, view, buy);
}

void OneTimeOfferPopup::OnBuyPressed(const std::string& productId, const std::string& offerSeqId, int32_t offerIndex) {
  Engine::Ref<OneTimeOfferPopup> self(this);
  Buy(
      productId,
      [offerSeqId, productId] {
        // Recorded when the payment succeeds, not when the player confirms the result, and without
        // touching the popup, so a closed offer still counts as bought.
        if (PlayerData* player = StoreSession::Player()) player->TrackOneTimeOfferItemPurchase(offerSeqId, productId);
      },
      [self](Harrowind::IAP::PurchaseFailureReason reason) {
        // A cancelled store dialog leaves the offer for the player to decide.
        if (self && reason != Harrowind::IAP::PurchaseFailureReason::UserCancelled) self->CloseAnimation();
      },
      {{"sales_content_type", "Smart Adaptive Sale"},
       {"sales_offer_seq", offerSeqId},
       {"sales_offer_index", std::to_string(offerIndex)}});
}

void OneTimeOfferPopup::ShowCloseConfirmPopup() {
  // While the spinner stands in for the close button, that button is inactive, and a request to
  // close by another way, such as the back key, is dropped here.
  if (!closeButton || !closeButton->isActiveAndEnabled()) return;
  using UISystem::PopupTemplates::Localized;
  MessageBoxHelper::RequestParams request;
  request.title = Localized("id_ui_164", "Are you sure?");
  request.message = Localized("id_ui_285", "Do you want to miss out on this offer?");
  request.buttonYes = Localized("id_ui_155", "Close");
  request.buttonNo = Localized("id_ui_262", "Back");
  request.popupCanvas = UISystem::UIPopupManager::PopupCanvas::Normal;
  Engine::Ref<OneTimeOfferPopup> self(this);
  request.onYesClick = [self] {
    // The box takes presses until its close animation ends: the offer closes, and says so, once.
    if (!self || self->closeConfirmed_) return;
    self->closeConfirmed_ = true;
    if (const auto params = self->Params()) {
      std::map<std::string, std::string> properties{{"sales_offer_seq", params->offerSeqId},
                                                    {"sales_offer_index", std::to_string(params->offerIndex)}};
      // Read again at the press, because the tuning may have been reloaded since the offer opened.
      // If the item is gone, the event is still logged, with the sequence and index but no content
      // id.
      const auto shop = StoreSession::Shop();
      if (const auto* item = shop ? shop->GetOfferSequenceItem(params->offerSeqId, params->offerIndex) : nullptr)
        properties["sales_content_id"] = item->ItemId;
      LogEvent("Smart_Adaptive_Sale_Close", std::move(properties));
    }
    self->CloseAnimation();
  };
  request.onNoClick = [] {};
  MessageBoxHelper::Show(request);
}

void OneTimeOfferPopup::DestroyPanel() {
  // The opener hears of the close with the same arguments it passed in, before the base class ends
  // the popup.
  if (argBundle)
    if (const ArgBundle::Listener listener = argBundle->GetListner("OnClose")) listener(*argBundle);
  UISystem::UIBasePopup::ClosePopupClicked();
}

// --- remove ads

void RemoveAdsPopup::InitializePopup() {
  const auto shop = StoreSession::Shop();
  if (!shop || shop->RemoveAdsOffers.Items.empty()) {
    CloseAnimation();
    return;
  }
  // Items beyond the number of views are not shown: three items and two views fill both views and
  // drop the third.
  FillViews(shop->RemoveAdsOffers.Items, [this](const auto& item, BundleRegularView* view) { PopulateBundleView(item, view); });
  if (const GameManager* app = GameManager::Instance())
    for (const auto& title : titleTextList)
      if (title) app->LocalizeText("id_ui_317", title.get(), std::string("Remove Ads"));
  // No countdown is started for this offer, so its panel stays hidden.
  if (timerPanel) timerPanel->gameObject()->SetActive(false);
}

void RemoveAdsPopup::PopulateBundleView(const SaleDetails::SaleItem& item, BundleRegularView* view) {
  FillView(item, view, [this](const std::string& productId) { OnBuyPressed(productId); });
}

void RemoveAdsPopup::OnBuyPressed(const std::string& productId) {
  Engine::Ref<RemoveAdsPopup> self(this);
  BuyTimedOffer(productId, [self, productId] {
    // Any product bought here marks remove-ads as bought, not only the remove-ads bundle. This and
    // the message below must happen even when the popup has gone; only the logging needs the
    // living popup.
    if (PlayerData* player = StoreSession::Player()) player->SetRemoveAdSale(GameManager::RemoveAdSaleBought);
    Rx::MessageBroker::Default().Publish(StopAdsPurchased{});
    if (self) self->LogAmpEvents(productId);
  });
}

void RemoveAdsPopup::LogAmpEvents(const std::string& productId) {
  std::map<std::string, std::string> properties;
  GameData* hub = GameData::Instance();
  // The stored index counts from zero, the logged level from one; 0 stands for no level info.
  const int32_t level = hub != nullptr && hub->levelInfo ? hub->levelInfo->SelectedLevelIndex() + 1 : 0;
  const auto constants = TuningData::Instance().Get<TitleConstants>();
  // The level is left out from the cap on. With a cap of 100, index 98 is logged as level 99,
  // while index 99 gives 100, which is not below the cap, and the event has no "level_id".
  if (constants && level < constants->LevelCap) properties["level_id"] = std::to_string(level);
  const PlayerData* player = StoreSession::Player();
  properties["Total_Interstitial_Shown"] = std::to_string(player != nullptr ? player->totalInterstitialShown : 0);
  properties["Session_Interstitial_Shown"] = std::to_string(Ports::Adverts().SessionInterstitialsShown());
  properties["ProductId"] = productId;
  LogEvent("RemoveAds_Sale", std::move(properties));
}

// --- out of coins

void OutofCoinsPopup::OnShow() {
  if (AccountService::KidSafeActive() && getMoreCoinsButton) getMoreCoinsButton->gameObject()->SetActive(false);
  Open(baseAnimator.get());
  if (getMoreCoinsButton) {
    getMoreCoinsButton->onClick.RemoveAllListeners();
    getMoreCoinsButton->onClick.AddListener([this] { OnGetMoreCoinsClick(); });
  }
}

void OutofCoinsPopup::OnGetMoreCoinsClick() {
  // Checked again at the press, as the method is public and the mode may have changed since OnShow
  // hid the button.
  if (AccountService::KidSafeActive()) return;
  PlayButtonSound();
  // Starts its own close before asking for the store, so the store is not opened on top of a popup
  // that stays.
  CloseAnimation();
  if (auto* popups = UISystem::UIPopupManager::Current()) popups->ShowPopup("StorePopup", nullptr, nullptr, false);
}

void OutofCoinsPopup::CloseButtonListner(Engine::Button* button, bool add) {
  if (button == nullptr || !add) return;
  button->onClick.AddListener([this] { CloseAnimation(); });
}

// This popup derives from UIBasePopup directly, without the store subscription or purchase flags,
// and so carries its own copy of the close by animation.
void OutofCoinsPopup::CloseAnimation() {
  CloseBy(*this, baseAnimator.get(), [this] { DestroyPanel(); });
}

void OutofCoinsPopup::DestroyPanel() { UISystem::UIBasePopup::ClosePopupClicked(); }

std::function<void()> OutofCoinsPopup::MethodByName(const std::string& name) {
  if (name == Const_CloseAnimation) return [this] { CloseAnimation(); };
  if (name == "DestroyPanel") return [this] { DestroyPanel(); };
  return UISystem::UIBasePopup::MethodByName(name);
}

}  // namespace Harrowind::TQV
