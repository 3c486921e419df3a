/*
 * Fills the popup from the title constants and the store, then reacts to the buy button, the sale
 * countdown and the store's initialised event. InitializePopup is the centre: OnShow and that
 * event both run it, so it must cope with being repeated. OnBuyPressed and OnTimerComplete share
 * pendingTransaction and timerComplete, which keep a countdown that ends during a purchase from
 * closing the popup under it. Both lead to CloseAnimation, as do the close buttons.
 */
#include "store/GoldCartPopup.h"

#include "platform/engine/Debug.h"
#include "session/hub/AudioData.h"
#include "session/hub/GameData.h"
#include "session/hub/GameManager.h"
#include "store/StoreManager.h"
#include "tuning/titledata/TuningData.h"
#include "tuning/tables/TitleConstants.h"
#include "ui/framework/popups/CloseThroughAnimator.h"

namespace Harrowind::TQV {

namespace {

StoreManager* Store() {
  GameData* hub = GameData::Instance();
  return hub != nullptr ? hub->StoreManager.get() : nullptr;
}

// Returns a copy, with the default values when the tuning or its table is absent, so callers need
// no null check.
TitleConstants Constants() {
  const TuningData* tuning = TuningData::InstanceOrNull();
  const auto constants = tuning != nullptr ? tuning->Get<TitleConstants>() : nullptr;
  return constants ? *constants : TitleConstants();
}

void SetText(const Engine::Ref<Engine::Text>& text, const std::string& value) {
  if (text) text->text = value;
}

void SetLocalized(const Engine::Ref<Engine::Text>& text, const std::string& id) {
  if (const GameManager* app = GameManager::Instance(); app != nullptr && text) app->LocalizeText(id, text.get());
}

void SetShown(const Engine::Ref<Engine::GameObject>& object, bool on) {
  if (object) object->SetActive(on);
}

}  // namespace

void GoldCartPopup::Awake() {
  if (StoreManager* store = Store()) {
    const Engine::Ref<GoldCartPopup> self(this);
    // The token is kept so that OnDestroy can take this listener off the store's event again.
    initializedToken_ = store->OnInitializedSuccess.Add([self] { if (self) self->OnIAPInitializedSuccess(); });
  }
  UISystem::UIBasePopup::Awake();
}

void GoldCartPopup::OnDestroy() {
  // The store is looked up afresh because it may be gone by now, and then there is nothing to
  // unsubscribe from.
  if (StoreManager* store = Store(); store != nullptr && initializedToken_) store->OnInitializedSuccess.Remove(*initializedToken_);
  initializedToken_.reset();
  UISystem::UIBasePopup::OnDestroy();
}

void GoldCartPopup::OnShow() {
  if (baseAnimator) baseAnimator->SetTrigger("Open");
  InitializePopup();
}

void GoldCartPopup::CloseButtonListner(Engine::Button* button, bool) {
  if (button == nullptr) return;
  const Engine::Ref<GoldCartPopup> self(this);
  button->onClick.AddListener([self] { if (self) self->CloseAnimation(); });
}

void GoldCartPopup::InitializePopup() {
  if (!bundleView) return;
  const TitleConstants constants = Constants();
  // This must be set before either state is shown, since both write it into their texts. An
  // instant 500 and 100 a day over 30 days make 500 + 100 * 30 = 3500.
  totalRewardAcross30_days = constants.GoldCartInstantReward + constants.GoldCartDailyReward * constants.GoldCartActiveDays;
  StoreManager* store = Store();
  // One state at a time: a run after a purchase hides what the run before it showed.
  if (store != nullptr && store->IsGoldCartPurchaseActive()) {
    DisablePrePurchaseUI();
    EnablePostPurchaseUI();
  } else {
    DisablePostPurchaseUI();
    EnablePrePurchaseUI();
  }
  const bool saleActive = store != nullptr && store->IsScheduledSaleActive();
  const SegmentShopDetails::ShopItem* item = store != nullptr ? store->GoldCartItem() : nullptr;
  // A missing store also leaves the item null, so either case closes the popup. The test comes
  // after the choice of state, so it applies during a running purchase too.
  if (item == nullptr) {
    CloseAnimation();
    return;
  }
  const Engine::Ref<GoldCartPopup> self(this);
  BundleViewHelper::PopulateGoldCartView(item, bundleView.get(), true, saleActive, [self](const std::string& productId) {
    if (self) self->OnBuyPressed(productId);
  });
  // The end of the view's countdown reaches OnTimerComplete through this pointer.
  bundleView->timerResponder = this;
}

void GoldCartPopup::EnablePrePurchaseUI() {
  SetShown(prePurchaseUI, true);
  EnablePrePurchaseContent();
}

void GoldCartPopup::EnablePrePurchaseContent() {
  SetShown(prePurchaseContent, true);
  if (prePurchaseAnimator) prePurchaseAnimator->SetTrigger("Open");
  const TitleConstants constants = Constants();
  SetLocalized(ObtainTotalRewardText, "id_ui_335");
  SetText(TotalCoinReardText, std::to_string(totalRewardAcross30_days));
  if (const GameManager* app = GameManager::Instance(); app != nullptr && CoinsAcrossText)
    app->LocalizeTextFormat("id_ui_336", CoinsAcrossText.get(), std::to_string(constants.GoldCartActiveDays));
  SetText(DailyRewardCoinAmountText, std::to_string(constants.GoldCartDailyReward));
  SetText(InstantCoinAmountText, std::to_string(constants.GoldCartInstantReward));
}

void GoldCartPopup::EnablePostPurchaseUI() {
  SetShown(postPurchaseUI, true);
  EnablePostPurchaseContent();
  // InitializePopup can come here many times, and closeBound_ keeps the listener from being added
  // again on each run.
  if (postPurchaseCloseButton && !closeBound_) {
    closeBound_ = true;
    const Engine::Ref<GoldCartPopup> self(this);
    postPurchaseCloseButton->onClick.AddListener([self] { if (self) self->CloseAnimation(); });
  }
}

void GoldCartPopup::EnablePostPurchaseContent() {
  SetShown(postPurchaseContent, true);
  if (postPurchaseAnimator) postPurchaseAnimator->SetTrigger("Open");
  const TitleConstants constants = Constants();
  const GameManager* app = GameManager::Instance();
  // The instant reward counts as collected from the start, so this is never just the daily claims:
  // 500 at once and 200 claimed give 700. Without a game manager the daily part is 0.
  const int32_t collected = constants.GoldCartInstantReward + (app != nullptr ? app->gcDailyRewardCollected : 0);
  SetLocalized(DailyRewardInfoText, "id_ui_339");
  SetText(PostPurchaseDailyRewadText, std::to_string(constants.GoldCartDailyReward));
  SetText(RewardCollectedStatusText, std::to_string(collected) + "/" + std::to_string(totalRewardAcross30_days));
  SetShown(statusLoadingBar, true);
  if (progressBar) progressBar->SetResizeBar(collected, collected, totalRewardAcross30_days, 0.5f, std::string("{0}/{1}"));
}

void GoldCartPopup::DisablePrePurchaseUI() {
  SetShown(prePurchaseUI, false);
  DisablePrePurchaseContent();
}

void GoldCartPopup::DisablePrePurchaseContent() { SetShown(prePurchaseContent, false); }

void GoldCartPopup::DisablePostPurchaseUI() {
  SetShown(postPurchaseUI, false);
  DisablePostPurchaseContent();
}

void GoldCartPopup::DisablePostPurchaseContent() {
  SetShown(postPurchaseContent, false);
  // The bar has a switch of its own, so it is turned off here as well as the content, matching
  // EnablePostPurchaseContent, which turns both on.
  SetShown(statusLoadingBar, false);
}

void GoldCartPopup::OnBuyPressed(const std::string& productId) {
  StoreManager* store = Store();
  if (store == nullptr) return;
  const std::string catalogVersion = store->GetCatalogVersionForItem(productId);
  // The flag goes up before the call because the failure callback can run inside PurchaseProduct.
  // Set afterwards, it would overwrite the callback's false and hold the popup open.
  pendingTransaction = true;
  const Engine::Ref<GoldCartPopup> self(this);
  // The first callback, for success, only logs. The second, for failure, lowers the flag and
  // leaves the popup open for another try, unless the countdown has ended meanwhile. The third
  // lowers the flag and closes.
  store->PurchaseProduct(
      productId, catalogVersion,
      [](const auto&, const std::string&, const std::string&) { Engine::Debug::Log("Transaction succeeded"); },
      [self](const auto&, const std::string&, auto) {
        Engine::Debug::Log("Transation failed");
        if (!self) return;
        self->pendingTransaction = false;
        if (self->timerComplete) self->CloseAnimation();
      },
      [self] {
        if (!self) return;
        self->pendingTransaction = false;
        self->CloseAnimation();
      });
  if (GameData* hub = GameData::Instance(); hub != nullptr && hub->AudioClips) hub->AudioClips->PlaySound(EAudioClips::Audio_Button);
}

void GoldCartPopup::OnTimerComplete(BundleRegularView* view) {
  // The view's countdown also ends at once when it has no sale date: no sale timer ran out then.
  if (view != nullptr && !view->EndDate()) return;
  // This is recorded even while a purchase is pending, so that the failure callback can carry out
  // the close that is held back here.
  timerComplete = true;
  if (!pendingTransaction) CloseAnimation();
}

void GoldCartPopup::CloseAnimation() {
  // A true result means the close has been taken over, so this call must not start the animation
  // too. The name passed is the one that MethodByName resolves to this method.
  if (TryDelayedClose(Const_CloseAnimation, -1.0f, true)) return;
  const Engine::Ref<GoldCartPopup> self(this);
  // The panel is destroyed in the callback, not here, which leaves the animator its turn first.
  // The popup may be gone by then, hence the Ref.
  CloseThroughAnimator(baseAnimator.get(), [self] { if (self) self->DestroyPanel(); });
}

// Names that this class does not know go on to the base, so its own methods can still be found by
// name.
std::function<void()> GoldCartPopup::MethodByName(const std::string& name) {
  if (name == Const_CloseAnimation) return [this] { CloseAnimation(); };
  return UIBasePopup::MethodByName(name);
}

}  // namespace Harrowind::TQV
