#pragma once
// The kind of player the game runs in (mobile or web) and the device's resolution class, from its
// model or its memory, with the deployment asset set of each class. The state is kept for the
// whole run (a new engine run starts it afresh).
#include <map>
#include <string>
#include <string_view>

#include "platform/engine/SystemInfo.h"

class SystemPlatform {
 public:
  enum class PLATFORM { NONE = 0, MOBILE = 1, WEBGLPLAYER = 2 };
  enum class RESOLUTION_CLASS { NONE = 0, LOW_RES = 1, MED_RES = 2, HIGH_RES = 3, HD_RES = 4 };

  struct SaveData {
    PLATFORM mode = PLATFORM::NONE;
  };

  static constexpr const char* MOBILE_DEPLOY_COMMON = "deploy_common";
  static constexpr const char* MOBILE_DEPLOY_IPHONE3GS = "deploy_iphone3GS";
  static constexpr const char* MOBILE_DEPLOY_IPHONE4 = "deploy_iphone4";
  static constexpr const char* MOBILE_DEPLOY_IPAD1 = "deploy_ipad1";
  static constexpr const char* MOBILE_DEPLOY_IPAD2 = "deploy_ipad0";
  static constexpr const char* MOBILE_DEPLOY_IPAD3 = "deploy_ipad3";
  static constexpr const char* MOBILE_DEPLOY_ANDROID_HD = "deploy_s4";
  static constexpr const char* MOBILE_DEPLOY_REVAMP = "deploy_revamp";
  static constexpr const char* MOBILE_DEPLOY_ROOT_PATH = "";

  static PLATFORM mode();
  static bool IsDebugMode() { return false; }
  // Reading with no mode set yet makes the mode mobile.
  static bool IsMobilePlatform();
  static void SetIsMobilePlatform(bool mobile);
  static void SetMobilePlatform();
  static void SetWebGLPlatform();
  static std::string LocalPatchPath();

  // Sorts the device by its model once; every call logs the class.
  static void InitResolutionClass(std::string_view deviceModel = Engine::SystemInfo::deviceModel());
  static void SetResolutionClass(RESOLUTION_CLASS target, bool isForce);
  static RESOLUTION_CLASS GetDeviceResolutionClass();
  static RESOLUTION_CLASS GetAutoDeviceResolutionClass(float ramMemory);
  static std::string GetDeviceDeployName();

  // The device models the game knows, as the devices report them.
  static const std::map<std::string, RESOLUTION_CLASS, std::less<>>& deviceMap();
  static std::string_view Name(RESOLUTION_CLASS value);
};
