#pragma once
// The store's banner tiles that lead to other offers: the featured sale (from the sale's theme),
// the weekend sale, the starter pack, remove-ads, and the rewarded-advert and offer-wall tiles.
// Each is a component on its own template, wired when it starts.
#include <cstdint>
#include <string>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/Text.h"
#include "store/ThemeData.h"
#include "tuning/tables/SalesCalendar.h"
#include "ui/framework/widgets/TimerPanel.h"

class StorePackBanner : public Engine::MonoBehaviour {
 public:
  Engine::Ref<Engine::GameObject> banner;
  Engine::Ref<Engine::Button> viewButton;
  Engine::Ref<Harrowind::TQV::UI::TimerPanel> timerPanel;
  std::vector<Engine::Ref<Engine::Text>> titleTextList;

 protected:
  void ShowBanner(bool show) {
    if (banner) banner->SetActive(show);
  }
  // Counts down `seconds` with the panel shown; at zero the banner hides.
  void CountDown(int64_t seconds);
  void WireView(std::function<void()> onClick);
};

class StorePackFeatureSale : public StorePackBanner {
 public:
  Harrowind::TQV::ThemeData::ThemeContents theme;
  const Harrowind::TQV::SaleDetails* sale = nullptr;  // the calendar's, kept while the store shows
  void SetTheme(const Harrowind::TQV::ThemeData::ThemeContents& contents, const Harrowind::TQV::SaleDetails* details);

 protected:
  void Start() override;
};

class StorePackRemoveAds : public StorePackBanner {
 public:
  void OnTimerComplete() { ShowBanner(false); }

 protected:
  void Start() override;
};

class StorePackStarterPackSale : public StorePackBanner {
 public:
  void SetTimer();

 protected:
  void Start() override;
};

class StorePackWeekendSale : public StorePackBanner {
 protected:
  void Start() override;
};

class StorePackAdWatch : public Engine::MonoBehaviour {
 public:
  std::string ItemId;
  Engine::Ref<Engine::Button> adWatchButton;
  Engine::Ref<Engine::GameObject> banner;

  void OnWatchVideoClick();
  void OnRewardSuccess();
  void OnRewardFailure();

 protected:
  void Awake() override;
  void Start() override;
};

class StorePackOfferwall : public Engine::MonoBehaviour {
 public:
  enum class OfferWallPlacement : int32_t { None = 0, Home = 1, Store = 2 };
  std::string ItemId;
  OfferWallPlacement placementType = OfferWallPlacement::Store;
  Engine::Ref<Engine::Button> adWatchButton;

  void OnOfferwallClick();

 protected:
  void Start() override;
};
