#pragma once
// The analytics state of one play session that several screens share: where the next coin change
// comes from, the power tiles the board made in this level, the adverts of this run. Every change of
// the coin balance becomes a coins-collected or coins-deducted event of the analytics hub.
#include <cstdint>
#include <map>
#include <optional>
#include <string>

#include "matchthree/board/cells/BoardEnums.h"
#include "platform/engine/Cloneable.h"
#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"
#include "platform/rx/Disposable.h"
#include "platform/system/DateTime.h"
#include "platform/system/Object.h"
#include "session/ports/EventsPort.h"

class SessionHolder : public Engine::Cloneable<SessionHolder, Engine::MonoBehaviour> {
 public:
  static inline Engine::Ref<SessionHolder> instance;

  int32_t level_id = 0;
  int32_t totalCoins = 0;
  std::string origin_type;
  std::string origin_description;
  int32_t sessionInt_ads_counter = 0;
  int32_t sessionInt_ads_shown = 0;
  int32_t sessionVideo_ads_shown = 0;
  int32_t lastIAPdays = 0;
  std::map<std::string, int32_t> boostersCount;
  std::map<std::string, int32_t> miniGameRewards;
  bool miniGameTryAgain = false;
  std::optional<System::DateTime> goldCartPurchaseEndDate;


  void UpdateTotalColletedCoins(int32_t updatedCoins);
  void ResetSessionData();
  void SetOriginType(const std::string& originType) { origin_type = originType; }
  void boosterCreated(EBlockType blockType);
  void UpdateBoosterCreatedCount(const std::string& boosterType, int32_t value) { boostersCount[boosterType] += value; }
  void AddBombCreatedAmpEvent(std::map<std::string, System::Object>& ampProps) const;
  void IncreaseInterstitialCouter(const std::optional<ILiveEvents::CurrentEvent>& currentEvent);
  void ResetInterstitialCouter(const std::optional<ILiveEvents::CurrentEvent>& currentEvent);

  // Follows the session's player's coin balance (again after each login); its current value
  // arrives at once.
  void StartCoinTracking();
  // Whole days from the store's last real-money purchase to the backend's clock, or since install
  // for a player who never bought.
  void UpdateLastPurchaseDate();
  // The running gold cart's end: its purchase date and the cart's active days; left alone without
  // a purchase date.
  void UpdateGoldCartPurchaseEndDate();

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  bool initialize = false;
  Rx::Disposable coinsSubscription_;
  Rx::Disposable purchaseSubscription_;
};
