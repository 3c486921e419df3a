#pragma once
// The device's local-notification manager and push service, as stand-ins: scheduled notifications
// are kept until cancelled and every change is written to the log and to
// "notifications.jsonl" in the data folder. The push service hands the token of the setting
// "push-token" once started. --notifications fail leaves the manager uninitialised. No network.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "platform/system/DateTime.h"

namespace Vendors {

class TestNotifications {
 public:
  enum class Mode : int32_t { Normal = 0, Fail = 1 };
  static constexpr const char* PushTokenSetting = "push-token";
  static constexpr const char* DefaultPushToken = "test-push-token-5f3a9c";

  struct Channel {
    std::string Id, Name, Description;
  };
  struct Notification {
    int32_t Id = 0;
    std::string Title;
    std::string Body;
    System::DateTime DeliveryTime;
    std::string SmallIcon, LargeIcon;
  };

  static void SetMode(Mode mode);
  static Mode CurrentMode();
  static std::string FilePath();
  // Forgets the manager's state (tests).
  static void Reset();

  // False (and uninitialised) under --notifications fail.
  static bool Initialize(const Channel& channel);
  static bool Initialized();
  static void Schedule(const Notification& notification);
  static void CancelNotification(int32_t id);
  static void CancelAllNotifications();
  static void DismissNotification(int32_t id);
  static void DismissAllNotifications();
  static std::vector<Notification> Pending();

  // Push: the token handler runs once the service starts.
  static void StartPush(std::function<void(const std::string& token)> onToken,
                        std::function<void(const std::string& message)> onMessage);
};

}  // namespace Vendors
