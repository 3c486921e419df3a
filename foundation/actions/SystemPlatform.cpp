/*
 * Keeps the player mode and the resolution class in one process-wide State, reached through
 * state(). IsMobilePlatform fills in a missing mode, while the class stays NONE until
 * InitResolutionClass or SetResolutionClass sets it. GetDeviceDeployName then maps the class to an
 * asset set name. GetAutoDeviceResolutionClass works from its argument alone and stores nothing,
 * so its result counts only once passed to SetResolutionClass.
 */
#include "foundation/actions/SystemPlatform.h"

#include <algorithm>
#include <array>

#include "platform/engine/Debug.h"
#include "platform/engine/Runtime.h"

namespace {

struct State {
  SystemPlatform::PLATFORM mode = SystemPlatform::PLATFORM::NONE;
  SystemPlatform::RESOLUTION_CLASS resolutionClass = SystemPlatform::RESOLUTION_CLASS::NONE;
};

State& state() {
  static State current;
  // Initialised on the first call only, so the reset handler is registered once. The handler
  // assigns in place, which keeps references returned earlier valid.
  static const bool registered = [] {
    Engine::Runtime::AddResetHandler([] { current = State{}; });
    return true;
  }();
  (void)registered;
  return current;
}

constexpr std::array<float, 4> kMemoryThresholds{0.0f, 512.0f, 1024.0f, 2048.0f};

}  // namespace

SystemPlatform::PLATFORM SystemPlatform::mode() { return state().mode; }

bool SystemPlatform::IsMobilePlatform() {
  if (state().mode == PLATFORM::NONE) SetMobilePlatform();
  return state().mode == PLATFORM::MOBILE;
}

void SystemPlatform::SetIsMobilePlatform(bool mobile) { state().mode = mobile ? PLATFORM::MOBILE : PLATFORM::WEBGLPLAYER; }
void SystemPlatform::SetMobilePlatform() { state().mode = PLATFORM::MOBILE; }
void SystemPlatform::SetWebGLPlatform() { state().mode = PLATFORM::WEBGLPLAYER; }

std::string SystemPlatform::LocalPatchPath() {
  // Goes through IsMobilePlatform, so asking for the path with no mode set also fixes the mode to
  // MOBILE.
  return std::string("manifest/") + (IsMobilePlatform() ? "Patch_Mobile" : "Patch_WebGL");
}

const std::map<std::string, SystemPlatform::RESOLUTION_CLASS, std::less<>>& SystemPlatform::deviceMap() {
  static const std::map<std::string, RESOLUTION_CLASS, std::less<>> map = [] {
    std::map<std::string, RESOLUTION_CLASS, std::less<>> m{{"iPhone2", RESOLUTION_CLASS::LOW_RES}};
    for (const char* model : {"iPhone3", "iPhone4", "iPhone5", "iPhone6", "iPhone7", "iPhone8", "iPhone9", "iPhone",
                              "iPod1", "iPod2", "iPod3", "iPod4", "iPod5", "iPod", "iPad1", "iPad2,4", "iPad2,5",
                              "iPad2,6", "iPad2,7", "iPad2", "iPad3", "iPad4,4", "iPad4,5", "iPad5", "iPad5,1",
                              "iPad5,2", "iPad5,3", "iPad5,4", "iPad6,3", "iPad6,4", "iPad6,7", "iPad6,8", "iPad"})
      m.emplace(model, RESOLUTION_CLASS::MED_RES);
    return m;
  }();
  return map;
}

std::string_view SystemPlatform::Name(RESOLUTION_CLASS value) {
  switch (value) {
    case RESOLUTION_CLASS::NONE: return "NONE";
    case RESOLUTION_CLASS::LOW_RES: return "LOW_RES";
    case RESOLUTION_CLASS::MED_RES: return "MED_RES";
    case RESOLUTION_CLASS::HIGH_RES: return "HIGH_RES";
    case RESOLUTION_CLASS::HD_RES: return "HD_RES";
  }
  return "";
}

void SystemPlatform::InitResolutionClass(std::string_view deviceModel) {
  State& s = state();
  if (s.resolutionClass == RESOLUTION_CLASS::NONE) {
    const auto& map = deviceMap();
    // Looks up the whole model text: "iPad5,3" is listed and gives MED_RES, "iPad5,9" is not and
    // gives HD_RES.
    const auto found = map.find(deviceModel);
    s.resolutionClass = found != map.end() ? found->second : RESOLUTION_CLASS::HD_RES;
  }
  Engine::Debug::Log("[ SystemPlatform ] InitResolutionClass : " + std::string(Name(s.resolutionClass)));
}

void SystemPlatform::SetResolutionClass(RESOLUTION_CLASS target, bool isForce) {
  State& s = state();
  // Forcing NONE clears the class, and the next InitResolutionClass sorts by model again.
  if (s.resolutionClass == RESOLUTION_CLASS::NONE || isForce) s.resolutionClass = target;
}

SystemPlatform::RESOLUTION_CLASS SystemPlatform::GetDeviceResolutionClass() { return state().resolutionClass; }

SystemPlatform::RESOLUTION_CLASS SystemPlatform::GetAutoDeviceResolutionClass(float ramMemory) {
  // Scans from the highest threshold down and stops at the first one reached; index i gives class
  // i + 1, raised to at least MED_RES. 1500 stops at index 2 (1024) and gives 3, HIGH_RES; 100
  // stops at index 0, and its 1 is raised to 2, MED_RES.
  for (int i = static_cast<int>(kMemoryThresholds.size()) - 1; i >= 0; --i) {
    if (kMemoryThresholds[static_cast<size_t>(i)] <= ramMemory)
      return static_cast<RESOLUTION_CLASS>(std::max(i + 1, static_cast<int>(RESOLUTION_CLASS::MED_RES)));
  }
  // Reached when not even the 0 threshold matches, as with a negative amount.
  return RESOLUTION_CLASS::HD_RES;
}

std::string SystemPlatform::GetDeviceDeployName() {
  switch (state().resolutionClass) {
    case RESOLUTION_CLASS::LOW_RES: return MOBILE_DEPLOY_IPHONE3GS;
    case RESOLUTION_CLASS::MED_RES: return MOBILE_DEPLOY_IPHONE4;
    case RESOLUTION_CLASS::HIGH_RES: return MOBILE_DEPLOY_ANDROID_HD;
    // NONE lands here together with HD_RES, so a name comes back even before a class is set.
    default: return MOBILE_DEPLOY_REVAMP;
  }
}
