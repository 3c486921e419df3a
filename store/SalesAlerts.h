#pragma once
// The menu's alerts for running offers: the starter pack's button with its countdown, an ordinary
// sale's button with its countdown, and one themed countdown per featured sale, each refreshed
// once a second. Beside them, the starter pack's popup of the segment's offer items.
#include <map>
#include <string>
#include <vector>

#include "events/engine/IEventUIFrame.h"
#include "platform/engine/Cloneable.h"
#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Routine.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/Text.h"
#include "store/OfferPopups.h"
#include "store/ThemeData.h"

namespace Harrowind::TQV {

class FeatureSaleTimer : public Engine::Cloneable<FeatureSaleTimer, UI::IEventUIFrame> {
 public:
  ThemeData::ThemeContents Theme;
  std::optional<SaleDetails> Sale;

  void SetTheme(const ThemeData::ThemeContents& theme, const SaleDetails& sale, std::function<void()> onEnd);
  void ShowFeaturedSalePopup();


 protected:
  void Awake() override;
};

class SalesAlertController : public Engine::MonoBehaviour {
 public:
  Engine::Ref<Engine::GameObject> StarterPackContainer;
  Engine::Ref<Engine::Text> StarterPackTimerText;
  Engine::Ref<Engine::Button> StarterPackButton;
  Engine::Ref<Engine::GameObject> SalesContainer;
  Engine::Ref<Engine::Text> SalesTimerText;
  Engine::Ref<Engine::Button> SalesButton;
  Engine::Ref<Engine::GameObject> FeaturedSalesTimerContainer;
  std::map<std::string, Engine::Ref<FeatureSaleTimer>> FeatureSaleTimers;

  void RemoveFeatureTimer(const std::string& saleId);
  void OnTapSalesButton();
  void OnTapStarterPackButton();
  // One pass of each routine; the routines repeat them every second.
  void RefreshStarterPack();
  void RefreshSale();

 protected:
  void Start() override;

 private:
  Engine::Routine StarterPackRoutine();
  Engine::Routine SaleRoutine();
};

class StarterPackMultiPopup : public BundleListPopup {
 public:
  // Published after a starter pack was bought; the store rebuilds on it.
  struct StarterPackOfferPurchasedEvent {};

  void InitializePopup() override;
  void PopulateBundleView(const SaleDetails::SaleItem& item, BundleRegularView* view);
  void OnBuyPressed(const std::string& productId);
};

}  // namespace Harrowind::TQV
