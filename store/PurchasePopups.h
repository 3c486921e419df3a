#pragma once
// The two popups that stand around a real-money purchase. The processing popup stays on screen
// while the app store runs one purchase (it has no close control), hands a reported purchase to
// the store's grant step and turns the outcome into the result popup. The confirmation popup
// shows that result: success with the product's coin picture, or failure with a text by reason;
// closing a success flies the bought bundle into the header, once however many close paths fire.
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "foundation/assets/SpritesContainer.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"
#include "platform/engine/anim/Animator.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/Text.h"
#include "store/IAPManager.h"
#include "ui/framework/popups/UIBasePopup.h"

class PurchaseConfirmationPopup : public UISystem::UIBasePopup {
 public:
  // Set in the template.
  Engine::Ref<Engine::Animator> baseAnimator;
  Engine::Ref<Engine::Button> YesButton;
  Engine::Ref<Engine::Image> iapImage;
  Engine::Ref<Engine::GameObject> yesButtonContainer;
  Engine::Ref<Engine::GameObject> supportButtonContainer;
  Engine::Ref<Engine::Text> yesButtonText;
  Engine::Ref<Engine::GameObject> successContainer;
  Engine::Ref<Engine::Text> successInfo;
  Engine::Ref<Engine::Button> successCloseButton;
  Engine::Ref<Engine::GameObject> failContainer;
  Engine::Ref<Engine::Text> failInfo;
  Engine::Ref<Engine::Button> failCloseButton;
  std::shared_ptr<Harrowind::TQV::SpritesContainer> iapSprites;
  Engine::Ref<Engine::Text> statusCodeText;

  std::optional<Harrowind::IAP::ProductData> product;
  bool completed = false;

  void OnShow() override;
  void CloseButtonListner(Engine::Button* button, bool add) override;
  void SetCoinIcon(const std::string& label);
  void SetMessage(const ArgBundle& args);
  // The button sound, then the bundle's "OnClose".
  void CloseAction();
  // The delayed-close guard; a success starts the fly-in once; then "Close" and the close.
  void CloseAnimation();
  void ShowCoinsAnimation(const Harrowind::IAP::ProductData& bought);
  std::function<void()> MethodByName(const std::string& name) override;

 private:
  void Wire(Engine::Button* button);
};

class PurchaseProcessingPopup : public UISystem::UIBasePopup {
 public:
  using ProductData = Harrowind::IAP::ProductData;
  using PurchaseFailureReason = Harrowind::IAP::PurchaseFailureReason;
  using FailDelegate = Harrowind::IAP::IAPManager::PurchaseFailureDelegate;
  // The store's grant step for a reported purchase: it checks the receipt, grants and answers
  // nothing when the purchase stands, else why it was refused. The popup shows its result only
  // after that answer.
  using GrantDone = std::function<void(std::optional<PurchaseFailureReason> refused)>;
  using GrantDelegate =
      std::function<void(const ProductData&, const std::string& transactionId, const std::string& receipt, GrantDone done)>;

  void OnShow() override;
  void CloseButtonListner(Engine::Button*, bool) override {}

  // Starts the purchase once the popup shows (at once when it is showing).
  void PurchaseProduct(Harrowind::IAP::IAPManager* iap, const ProductData& product, const std::string& catalogVersion,
                       GrantDelegate onSuccess, FailDelegate onFail, std::function<void()> onConfirmSuccess);
  // A delivered purchase takes the same success path; onFail hears a refused grant.
  void RestorePurchase(const ProductData& product, const std::string& transactionId, const std::string& receipt,
                       const std::string& catalogVersion, GrantDelegate onSuccess, std::function<void()> onConfirmSuccess,
                       std::function<void()> onFail);
  void DisplayDisconnectedMessage();
  void DisplaySuccessMessage(const ProductData& product, std::function<void()> onConfirmSuccess);
  void DisplayFailMessage(const std::string& message, PurchaseFailureReason reason, std::function<void()> callback);
  static std::string GetPurchaseFailureMessage(PurchaseFailureReason reason);
  static const char* ReasonName(PurchaseFailureReason reason);

 private:
  void RunWhenShown(std::function<void()> step);
  void OnStoreSuccess(const ProductData& product, const std::string& transactionId, const std::string& receipt,
                      const GrantDelegate& grant, std::function<void()> onConfirmSuccess,
                      std::function<void(PurchaseFailureReason)> onRefused);
  void OnStoreFailure(const ProductData& product, const std::string& transactionId, PurchaseFailureReason reason,
                      const FailDelegate& onFail);

  bool shown_ = false;
  std::function<void()> pending_;
};
