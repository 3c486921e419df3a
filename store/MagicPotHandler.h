#pragma once
// The coin pot on the main menu: activates the pot when its rules hold, shows its widget with the
// countdown while it runs, saves the player's pot record when it changed, and buys the pot through
// the store. The account pays the pot's coins when it redeems the purchase; the grant call after
// it only reports what was paid, for the fly-in.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"
#include "platform/rx/Disposable.h"
#include "platform/system/DateTime.h"
#include "ui/framework/widgets/Widget.h"
#include "ui/level/loss/LoseEvents.h"

class PlayerData;

namespace KTZ::TQV::Playfab {
class MagicPotData;
class MagicPotPlayerData;
}  // namespace KTZ::TQV::Playfab

namespace KTZ::TQV::MagicPot {

class IMagicPotHandler {
 public:
  virtual ~IMagicPotHandler() = default;
  virtual bool CanBePurchased() const = 0;
  virtual int32_t GetDiscountPercentage(int32_t coins) const = 0;
  virtual void Purchase(std::function<void(bool)> onComplete) = 0;
};

class WidgetMagicPot : public KTZ::Framework::UI::Widget {};

class MagicPotHandler : public Engine::MonoBehaviour, public IMagicPotHandler {
 public:
  static constexpr const char* ArgKey_Handler = "MagicPotHandler";

  Engine::Ref<WidgetMagicPot> _widgetMagicPot;
  std::string _coinsRewardId;

  static Playfab::MagicPotPlayerData* MagicPot();
  static std::shared_ptr<const Playfab::MagicPotData> MagicPotData();
  static System::DateTime Now();
  static double DaysSinceLastIAPPurchase();

  void ActivateMagicPot();
  void UpdateWidgetState();
  void ShowWidget();
  void HideWidget();
  void ShowPopup();

  bool CanBePurchased() const override;
  // (coin value − price) / coin value in whole percent; 0 without the pot's product or a value.
  int32_t GetDiscountPercentage(int32_t coins) const override;
  void Purchase(std::function<void(bool)> onComplete) override;

 protected:
  void Start() override;
  void Update() override;
  void OnDestroy() override;

 private:
  void GrantCoins(std::function<void(bool)> onComplete);
  Rx::Disposable coinsSubscription_;
};

// What the lose panel shows of the pot: whether a give-up breaks its streak, and what the next
// win would pay.
class MagicPotLoseAnswers : public Harrowind::TQV::IMagicPotLoseAnswers {
 public:
  bool MagicPotApplicable() const override;
  int32_t MagicPotRewardCoins() const override;
  // Registers the one instance with the lose panel.
  static void Install();
};

}  // namespace KTZ::TQV::MagicPot
