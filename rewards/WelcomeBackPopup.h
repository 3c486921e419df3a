#pragma once
// The twin gift-box popups of a player back after some days away (WelcomeBackPopup, "TotalDays")
// and of one who followed a promotion-code link (QRCodeRedeemPopup, "Promocode_Id"): a tap on the
// closed box asks the optional sticker, opens the box on the row's reward, claims it and fetches
// the inventory; 2 s after the box opens the close button lets the gift box fly the reward in.
// A failed step shows the lost-connection notice: its retry repeats the step, its close ends the
// popup with nothing claimed.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Routine.h"
#include "platform/engine/anim/Animator.h"
#include "platform/engine/ui/Button.h"
#include "session/account/FunctionModels.h"
#include "session/account/PlayFabServiceResponse.h"
#include "session/player/Bundle.h"
#include "ui/framework/popups/UIBasePopup.h"

namespace Harrowind::TQV {

class GiftBox;

class WelcomeGiftPopup : public UISystem::UIBasePopup {
 public:
  // Set in the template.
  Engine::Ref<Engine::Animator> baseAnimator;
  Engine::Ref<Engine::Button> collectReward;
  Engine::Ref<Engine::Animator> boxAnimator;
  Engine::Ref<Engine::GameObject> reward1;
  Engine::Ref<Engine::GameObject> reward2;
  Engine::Ref<Engine::GameObject> reward3;
  Engine::Ref<Engine::GameObject> Title;
  Engine::Ref<Engine::GameObject> loadingSpinner;
  Engine::Ref<GiftBox> giftBox;
  double _serverTime = 0.0;
  std::string CatalogItemId;

  // Where the routine stands, for the screens and tests that follow it.
  enum class Stage { Closed, Sticker, Claim, Inventory, Done, Failed, Ended };
  Stage stage() const { return stage_; }

  void OnShow() override;
  void CloseButtonListner(Engine::Button* button, bool add) override;
  void CloseOnBackButton() override;
  void CloseAnimation();
  void DestroyPanel();
  void OpenWelcomeGift();
  static const ::Bundle* GetBundle(const std::string& id);
  // The row of those days has a sticker and the player is past the sticker level.
  static bool HasCollectible(int32_t days);

  std::function<void()> MethodByName(const std::string& name) override;

 protected:
  virtual void ReadArguments() = 0;
  virtual int32_t DaysSent() const = 0;
  virtual void OnClaimed() const = 0;
  virtual void OnFinished() {}
  virtual std::string PromoCode() const { return {}; }

 private:
  Engine::Routine RewardRoutine(int32_t days);
  Engine::Routine WaitForAnimation(float seconds);
  // Sends the step until it succeeds or the player gives up; false when given up.
  Engine::Routine RunStep(std::function<void(std::function<void(bool)>)> send, bool& given);
  void ShowLostConnection();
  void EndWithoutClaim();

  Stage stage_ = Stage::Closed;
  std::optional<bool> stepResult_;
  std::optional<bool> retryChoice_;
  std::optional<::TQV::PlayFabService::Api::Models::CollectibleItemResult> collectible_;
};

class WelcomeBackPopup : public WelcomeGiftPopup {
 public:
  // The tier the days reach: 2 from row 2's wait, 1 from row 1's, else 0.
  static int32_t TierOf(double days);

 protected:
  void ReadArguments() override;
  int32_t DaysSent() const override { return static_cast<int32_t>(_serverTime); }
  void OnClaimed() const override;
  void OnFinished() override;
};

class QRCodeRedeemPopup : public WelcomeGiftPopup {
 public:
  std::string id;

 protected:
  void ReadArguments() override;
  int32_t DaysSent() const override { return 999; }
  void OnClaimed() const override;
  std::string PromoCode() const override { return id; }
};

}  // namespace Harrowind::TQV
