/*
 * Carries one store purchase from the request to the message the player reads. PurchaseProduct and
 * RestorePurchase queue a step that runs when the processing popup shows, and both lead to
 * OnStoreSuccess, which waits for the grant step's answer before it picks a message. The outcome
 * crosses to the confirmation popup as an ArgBundle, so the keys the Display methods write must
 * match those SetMessage reads. The Display methods open the result first and close the processing
 * popup last. Closing the result then plays the button sound, calls the bundle's "OnClose" and,
 * after a success, confirms the product to GameManager.
 */
#include "store/PurchasePopups.h"

#include <utility>

#include "foundation/core/TypeName.h"
#include "matchthree/gameevents/GameEventTrigger.h"
#include "platform/engine/Debug.h"
#include "platform/vendors/CrashReporter.h"
#include "session/hub/AudioData.h"
#include "session/hub/GameData.h"
#include "session/hub/GameManager.h"
#include "session/ports/AnalyticsPort.h"
#include "session/ports/PopupsPort.h"
#include "store/StoreManager.h"

using Harrowind::IAP::PurchaseFailureReason;

namespace {

// Falls back to the id itself when there is no GameManager or no text for the id, so a missing
// translation shows as "id_ui_17" and not as an empty label.
std::string Localized(const std::string& id) {
  const GameManager* app = GameManager::Instance();
  return app ? app->GetlocalizeString(id).value_or(id) : id;
}

void SetIdle() {
  if (GameManager* app = GameManager::Instance()) app->currentAppState = GameManager::AppState::Idle;
}

// A second result may open while the one before still plays its close: the next delivered
// purchase is granted as soon as the player closes the message of the one before.
void OpenResult(std::shared_ptr<ArgBundle> args) {
  Ports::Popups().TryShowPopupWithDuplicates(Harrowind::Utilities::FullTypeName<PurchaseConfirmationPopup>(),
                                             args ? *args : ArgBundle(), true);
}

}  // namespace

// --- the result popup

void PurchaseConfirmationPopup::OnShow() {
  // Rebind comes before the trigger so that an animator used for an earlier showing starts "Open"
  // from its initial state.
  if (baseAnimator) {
    baseAnimator->Rebind();
    baseAnimator->SetTrigger("Open");
  }
  SetMessage(argBundle ? *argBundle : ArgBundle());
  Wire(successCloseButton.get());
  Wire(failCloseButton.get());
}

// The close buttons run CloseAnimation before CloseAction, while YesButton runs them the other way
// round; either way one press does both.
void PurchaseConfirmationPopup::Wire(Engine::Button* button) {
  if (button == nullptr) return;
  // A second showing of the same template never stacks listeners.
  button->onClick.RemoveAllListeners();
  button->onClick.AddListener([this] {
    CloseAnimation();
    CloseAction();
  });
}

// Wire clears the button before it adds, so only the add request has work to do here; with add
// false the listeners stay as they are.
void PurchaseConfirmationPopup::CloseButtonListner(Engine::Button* button, bool add) {
  if (add) Wire(button);
}

// Leaves the current picture in place when the label is empty or has no sprite, so the image falls
// back to what the template set. DisplaySuccessMessage relies on this when it sends "" for a
// product without an icon.
void PurchaseConfirmationPopup::SetCoinIcon(const std::string& label) {
  if (label.empty() || !iapImage || !iapSprites) return;
  if (auto sprite = iapSprites->GetSpriteByLabel(label)) iapImage->sprite = std::move(sprite);
}

void PurchaseConfirmationPopup::SetMessage(const ArgBundle& args) {
  // A bundle without the key counts as a success, so whoever opens a failure must put "Completed"
  // as false explicitly.
  completed = args.GetBool("Completed", true);
  const System::Object boxed = args.GetObject("ProductData");
  // A failure bundle carries no product and leaves this field untouched; completed, not product,
  // is what keeps the fly-in from running after a failure.
  if (const auto* bought = boxed.As<Harrowind::IAP::ProductData>()) product = *bought;
  if (successContainer) successContainer->SetActive(completed);
  if (failContainer) failContainer->SetActive(!completed);
  const std::string message = args.GetString("Message", "");
  // Both labels get the text; the container switched on above decides which one is seen.
  if (successInfo) successInfo->text = message;
  if (failInfo) failInfo->text = message;
  SetCoinIcon(args.GetString("CoinIcon", ""));
  if (supportButtonContainer) supportButtonContainer->SetActive(args.GetBool("Support", false));
  if (yesButtonContainer) yesButtonContainer->SetActive(true);
  if (yesButtonText) yesButtonText->text = args.GetString("YesText", "");
  if (YesButton) {
    YesButton->onClick.RemoveAllListeners();
    YesButton->onClick.AddListener([this] {
      CloseAction();
      CloseAnimation();
    });
  }
  if (statusCodeText) {
    const std::string status = args.GetString("StatusCode", "");
    // Without a status code the label is hidden as a whole.
    statusCodeText->gameObject()->SetActive(!status.empty());
    statusCodeText->text = status;
  }
}

// Every step is optional: no hub or clips means no sound, and no bundle or no "OnClose" listener
// means nothing to report. DisplaySuccessMessage puts its onConfirmSuccess under that key.
void PurchaseConfirmationPopup::CloseAction() {
  if (GameData* hub = GameData::Instance(); hub != nullptr && hub->AudioClips) hub->AudioClips->PlaySound(EAudioClips::Audio_Button);
  if (!argBundle) return;
  if (const ArgBundle::Listener listener = argBundle->GetListner("OnClose")) listener(ArgBundle());
}

void PurchaseConfirmationPopup::CloseAnimation() {
  // This has to come first: when it returns true the call ends with completed still set, so the
  // fly-in is left for a later call that gets through.
  if (TryDelayedClose(Const_CloseAnimation, -1.0f, false)) return;
  if (completed) {
    completed = false;  // cleared first: the fly-in runs once whichever close fires
    if (product) ShowCoinsAnimation(*product);
  }
  CloseWithAnimation(baseAnimator.get());
}

// Plays nothing itself; it passes the product id to GameManager, which takes over from there.
void PurchaseConfirmationPopup::ShowCoinsAnimation(const Harrowind::IAP::ProductData& bought) {
  if (GameManager* app = GameManager::Instance()) app->PurchaseConfirmed(bought.productID);
}

// Must answer for the same name that CloseAnimation gives to TryDelayedClose; other names go to
// the base class.
std::function<void()> PurchaseConfirmationPopup::MethodByName(const std::string& name) {
  if (name == Const_CloseAnimation) return [this] { CloseAnimation(); };
  return UIBasePopup::MethodByName(name);
}

// --- the processing popup

void PurchaseProcessingPopup::OnShow() {
  // Set before the step runs, so a step that calls RunWhenShown again is executed at once and not
  // stored.
  shown_ = true;
  if (!pending_) return;
  // The step is moved out and pending_ set to null before the call, because a moved-from
  // std::function has no specified content and the step may itself close this popup.
  auto step = std::move(pending_);
  pending_ = nullptr;
  step();
}

// Holds a single step: a second one given before the popup shows replaces the first.
void PurchaseProcessingPopup::RunWhenShown(std::function<void()> step) {
  if (shown_) step();
  else pending_ = std::move(step);
}

// The step may wait for the popup to show, and the store answers later still, so the popup and the
// manager are held as Ref and tested before use. The catalog version is not used.
void PurchaseProcessingPopup::PurchaseProduct(Harrowind::IAP::IAPManager* iap, const ProductData& product,
                                              const std::string& /*catalogVersion*/, GrantDelegate onSuccess,
                                              FailDelegate onFail, std::function<void()> onConfirmSuccess) {
  const Engine::Ref<Harrowind::IAP::IAPManager> wrapper(iap);
  const Engine::Ref<PurchaseProcessingPopup> self(this);
  RunWhenShown([self, wrapper, product, onSuccess = std::move(onSuccess), onFail = std::move(onFail),
                onConfirmSuccess = std::move(onConfirmSuccess)] {
    if (!self) return;
    // Covers a null iap as well as a manager that is not initialized. The purchase ends here with
    // its own message, and neither onSuccess nor onFail is called.
    if (!wrapper || !wrapper->Initialized()) {
      self->DisplayDisconnectedMessage();
      return;
    }
    wrapper->PurchaseProduct(
        product.productID,
        [self, onSuccess, onFail, onConfirmSuccess](const ProductData& bought, const std::string& transactionId,
                                                    const std::string& receipt) {
          if (!self) return;
          // OnStoreSuccess reports a refusal by reason alone, so the product and transaction id
          // that onFail also expects are bound here.
          self->OnStoreSuccess(bought, transactionId, receipt, onSuccess, onConfirmSuccess,
                               [onFail, bought, transactionId](PurchaseFailureReason reason) {
                                 if (onFail) onFail(bought, transactionId, reason);
                               });
        },
        [self, onFail](const ProductData& failed, const std::string& transactionId, PurchaseFailureReason reason) {
          if (self) self->OnStoreFailure(failed, transactionId, reason, onFail);
        });
  });
}

// The store has already delivered this purchase, so there is no call to the manager and no check
// that it is initialized; the known transaction id and receipt go straight to the grant step. The
// caller's onFail takes no reason, but the player still gets the text for it.
void PurchaseProcessingPopup::RestorePurchase(const ProductData& product, const std::string& transactionId,
                                              const std::string& receipt, const std::string& /*catalogVersion*/,
                                              GrantDelegate onSuccess, std::function<void()> onConfirmSuccess,
                                              std::function<void()> onFail) {
  const Engine::Ref<PurchaseProcessingPopup> self(this);
  RunWhenShown([self, product, transactionId, receipt, onSuccess = std::move(onSuccess),
                onConfirmSuccess = std::move(onConfirmSuccess), onFail = std::move(onFail)] {
    if (self)
      self->OnStoreSuccess(product, transactionId, receipt, onSuccess, onConfirmSuccess, [onFail](PurchaseFailureReason) {
        if (onFail) onFail();
      });
  });
}

void PurchaseProcessingPopup::OnStoreSuccess(const ProductData& product, const std::string& transactionId,
                                             const std::string& receipt, const GrantDelegate& grant,
                                             std::function<void()> onConfirmSuccess,
                                             std::function<void(PurchaseFailureReason)> onRefused) {
  Harrowind::TQV::GameEventTrigger::Trigger(Harrowind::TQV::eGameEvent::purchase);
  SetIdle();
  const Engine::Ref<PurchaseProcessingPopup> self(this);
  // The answer may come long after this method has returned, so done owns copies of the product
  // and callbacks and checks the popup through a Ref. An empty answer means granted;
  // SignatureInvalid, for example, calls onRefused and then shows the text of id_string_87.
  auto done = [self, product, onConfirmSuccess = std::move(onConfirmSuccess),
               onRefused = std::move(onRefused)](std::optional<PurchaseFailureReason> refused) {
    SetIdle();
    if (!refused) {
      if (self) self->DisplaySuccessMessage(product, onConfirmSuccess);
      return;
    }
    // The account refused the purchase: nothing was granted, and the player is told why.
    if (onRefused) onRefused(*refused);
    if (self) self->DisplayFailMessage(GetPurchaseFailureMessage(*refused), *refused, nullptr);
  };
  // Without a grant step there is nobody to refuse, so the purchase goes directly to the success
  // message.
  if (grant) grant(product, transactionId, receipt, std::move(done));
  else done(std::nullopt);
}

void PurchaseProcessingPopup::OnStoreFailure(const ProductData& product, const std::string& transactionId,
                                             PurchaseFailureReason reason, const FailDelegate& onFail) {
  // Every end of a purchase returns the application to idle, a failure too.
  SetIdle();
  // The caller is told before the message is shown, since DisplayFailMessage ends by closing this
  // popup.
  if (onFail) onFail(product, transactionId, reason);
  DisplayFailMessage(GetPurchaseFailureMessage(reason), reason, nullptr);
}

// Unlike DisplayFailMessage, this logs neither an analytics event nor an exception, because no
// purchase was started.
void PurchaseProcessingPopup::DisplayDisconnectedMessage() {
  auto args = std::make_shared<ArgBundle>();
  args->PutBool("Completed", false);
  args->PutString("Message", Localized("id_string_117"));
  args->PutString("YesText", Localized("id_ui_17"));
  SetIdle();
  OpenResult(std::move(args));
  ClosePopupClicked();
}

void PurchaseProcessingPopup::DisplaySuccessMessage(const ProductData& product, std::function<void()> onConfirmSuccess) {
  auto args = std::make_shared<ArgBundle>();
  args->PutBool("Completed", true);
  args->PutString("Message", Localized("id_ui_140"));
  args->PutString("YesText", Localized("id_ui_17"));
  const GameData* hub = GameData::Instance();
  const StoreManager* store = hub ? hub->StoreManager.get() : nullptr;
  // An unknown product gives "", which SetCoinIcon ignores, so the template's coin picture stays.
  if (store) args->PutString("CoinIcon", store->GetCoinIcon(product.productID).value_or(""));
  // The confirmation popup needs the product to know which id to confirm when it closes.
  args->PutObject("ProductData", product);
  if (onConfirmSuccess) args->PutListner("OnClose", [onConfirmSuccess](const ArgBundle&) { onConfirmSuccess(); });
  OpenResult(std::move(args));
  ClosePopupClicked();
}

void PurchaseProcessingPopup::DisplayFailMessage(const std::string& message, PurchaseFailureReason reason,
                                                 std::function<void()> callback) {
  // Analytics hears of every failure shown here, a cancelled purchase included; the crash reporter
  // is spared cancellations, which are the player's choice and not an error. The key is set before
  // the exception is logged so that it is in place for that report.
  std::map<std::string, std::string> properties{{"Error", ReasonName(reason)}};
  Ports::Analytics().LogEventWithinSession("IAP_Fail", properties);
  if (reason != PurchaseFailureReason::UserCancelled) {
    Vendors::CrashReporter::SetCustomKey("TransactionFailReason", ReasonName(reason));
    Vendors::CrashReporter::LogException("TransactionFailed " + message);
  }
  auto args = std::make_shared<ArgBundle>();
  args->PutBool("Completed", false);
  args->PutString("Message", message);
  args->PutString("YesText", Localized("id_ui_17"));
  if (callback) args->PutListner("OnClose", [callback](const ArgBundle&) { callback(); });
  OpenResult(std::move(args));
  ClosePopupClicked();
}

// Gives fixed names for logs, independent of the player's language. The switch has no default, so
// a compiler can warn about a new enumerator; the last return serves values outside the enum.
const char* PurchaseProcessingPopup::ReasonName(PurchaseFailureReason reason) {
  switch (reason) {
    case PurchaseFailureReason::PurchasingUnavailable: return "PurchasingUnavailable";
    case PurchaseFailureReason::ExistingPurchasePending: return "ExistingPurchasePending";
    case PurchaseFailureReason::ProductUnavailable: return "ProductUnavailable";
    case PurchaseFailureReason::SignatureInvalid: return "SignatureInvalid";
    case PurchaseFailureReason::UserCancelled: return "UserCancelled";
    case PurchaseFailureReason::PaymentDeclined: return "PaymentDeclined";
    case PurchaseFailureReason::DuplicateTransaction: return "DuplicateTransaction";
    case PurchaseFailureReason::Unknown: return "Unknown";
  }
  return "Unknown";
}

// Reasons without a case of their own, ProductUnavailable and Unknown, keep id_string_84. The ids
// do not follow the order of the cases: PaymentDeclined gives id_string_89 and
// DuplicateTransaction id_string_88.
std::string PurchaseProcessingPopup::GetPurchaseFailureMessage(PurchaseFailureReason reason) {
  const char* id = "id_string_84";
  switch (reason) {
    case PurchaseFailureReason::PurchasingUnavailable: id = "id_string_85"; break;
    case PurchaseFailureReason::ExistingPurchasePending: id = "id_string_86"; break;
    case PurchaseFailureReason::SignatureInvalid: id = "id_string_87"; break;
    case PurchaseFailureReason::UserCancelled: id = "id_string_90"; break;
    case PurchaseFailureReason::PaymentDeclined: id = "id_string_89"; break;
    case PurchaseFailureReason::DuplicateTransaction: id = "id_string_88"; break;
    default: break;
  }
  return Localized(id);
}
