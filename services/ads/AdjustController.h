#pragma once
// The session attribution service: its token table becomes active when the first scene has
// loaded, and it starts at every login success, never in kid-safe mode. The hub reports logins,
// purchases, tutorials and advert revenue through its static event operations.
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "platform/engine/Cloneable.h"
#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"

namespace HW::Core {

class AdjustController : public Engine::Cloneable<AdjustController, Engine::MonoBehaviour> {
 public:
  // Each token is a setting of this name ("attribution-token-" + key) with the built-in value as
  // its default.
  static constexpr const char* TokenSettingPrefix = "attribution-token-";

  static inline Engine::Ref<AdjustController> instance;
  static inline int32_t environment = 1;  // sandbox 0, production 1
  static inline std::map<std::string, std::string> Parameters;
  static const std::map<std::string, std::string>& configParameters();


  static void SelectAdjustSettings();
  void Initilize(const std::optional<std::string>& userId, bool isNewlyCreated);
  static void CallSessionCallBackParamater(const std::string& playerId);
  static void LogLoginEvent();
  static void LogGameFirstOpenEvent();
  static void LogtutorialEvent();
  static void LogPurchaseEvent(const std::string& productID, double amount, const std::string& currency);
  static void LogAdRevenue(double revenue, const std::string& currency);
  static void LogAdWatchEvent() {}
  static void LogGameStartEvent() {}
  static void LogHabitatCompleteEvent() {}
  static void LogLevelCompleteEvent() {}

 protected:
  void Awake() override;
  void OnDestroy() override;
};

}  // namespace HW::Core
