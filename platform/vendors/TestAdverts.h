#pragma once
// The advert mediation service's stand-in, reached as its client library would be: ad units are
// loaded, asked whether they are ready and shown; what happens is reported through the handlers a
// client registers. An advert is a full-screen "test advert" with a close control: a rewarded one
// earns its reward after three seconds (closed before, it earns nothing) and closes itself then.
// --ads none: nothing ever loads; --ads fail: a ready advert fails to display. No network.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace Vendors {

class TestAdverts {
 public:
  enum class Mode : int32_t { Normal = 0, None = 1, Fail = 2 };
  static constexpr float ShowSeconds = 3.0f;
  // What one impression of a test advert earns, in US dollars.
  static constexpr double TestRevenue = 0.0125;
  static constexpr const char* NetworkName = "TestNetwork";

  struct AdInfo {
    std::string NetworkName;
    std::string AdFormat;  // "REWARDED" or "INTER"
    std::string NetworkPlacement;
    double Revenue = 0.0;
  };
  struct ErrorInfo {
    int32_t Code = 0;
    std::string Message;
  };
  struct Reward {
    std::string Label;
    int32_t Amount = 0;
  };
  using AdHandler = std::function<void(const std::string& adUnitId, const AdInfo&)>;
  using ErrorHandler = std::function<void(const std::string& adUnitId, const ErrorInfo&)>;
  using DisplayErrorHandler = std::function<void(const std::string& adUnitId, const ErrorInfo&, const AdInfo&)>;
  using RewardHandler = std::function<void(const std::string& adUnitId, const Reward&, const AdInfo&)>;

  // The service's events; a client sets the ones it handles.
  struct Handlers {
    std::function<void()> initialized;
    AdHandler rewardedLoaded;
    ErrorHandler rewardedLoadFailed;
    AdHandler rewardedDisplayed;
    DisplayErrorHandler rewardedDisplayFailed;
    AdHandler rewardedClicked;
    AdHandler rewardedHidden;
    AdHandler rewardedRevenuePaid;
    RewardHandler rewardedReceivedReward;
    AdHandler interstitialLoaded;
    ErrorHandler interstitialLoadFailed;
    AdHandler interstitialDisplayed;
    AdHandler interstitialClicked;
    AdHandler interstitialHidden;
    DisplayErrorHandler interstitialDisplayFailed;
    AdHandler interstitialRevenuePaid;
  };

  static void SetMode(Mode mode);
  static Mode CurrentMode();
  static Handlers& Events();
  // Forgets the handlers, loaded adverts, the test devices and the initialisation (tests).
  static void Reset();

  static void SetTestDeviceAdvertisingIdentifiers(std::vector<std::string> ids);
  static const std::vector<std::string>& TestDeviceAdvertisingIdentifiers();
  // Reports "initialised" at once.
  static void InitializeSdk();
  static bool IsInitialized();

  static void LoadRewardedAd(const std::string& adUnitId);
  static bool IsRewardedAdReady(const std::string& adUnitId);
  static void ShowRewardedAd(const std::string& adUnitId);
  static void LoadInterstitial(const std::string& adUnitId);
  static bool IsInterstitialReady(const std::string& adUnitId);
  static void ShowInterstitial(const std::string& adUnitId);

  // An advert is on the screen.
  static bool IsShowing();
  // Closes the advert on the screen as its close control does.
  static void CloseShowing();
  // The mediation debugger: every unit asked for with its state, also written to the log.
  static std::vector<std::string> ShowMediationDebugger();
};

}  // namespace Vendors
