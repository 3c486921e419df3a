#pragma once
// The social network's client-library stand-in. It initialises, logs in with read permissions as
// one fixed test user (a frame after the call, as a login dialog would), logs out, answers graph
// reads and deletes from replies a test sets (else an empty "data" list), and logs share and
// app-request dialogs without showing one. App and purchase events go to the log and the
// analytics file. The mode comes from `--social-network` or the stored setting of that name:
// none never initialises and every login reports that the network is not available; fail reports
// a login error. It reaches no network.
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace Vendors {

class TestSocialNetwork {
 public:
  enum class Mode : int32_t { Normal = 0, None = 1, Fail = 2 };
  enum class HttpMethod : int32_t { GET = 0, POST = 1, DELETE = 2 };

  static constexpr const char* TestUserId = "1000000000000001";
  static constexpr const char* TestAccessToken = "test-social-access-token";
  static constexpr const char* NotAvailableError = "The social network is not available";
  static constexpr const char* LoginError = "The test login failed";

  struct AccessToken {
    std::string TokenString;
    std::string UserId;
  };
  // A login with no error while nobody is logged in is a cancel.
  struct LoginResult {
    std::optional<std::string> Error;
  };
  struct GraphResult {
    std::optional<std::string> Error;
    std::string RawResult;
  };

  static void SetMode(Mode mode);
  static Mode CurrentMode();
  // Reads the mode from the command line's text, else the stored setting; unknown texts are normal.
  static Mode ParseMode(const std::string& text);

  // The completion runs at once; in mode none the client stays uninitialised.
  static void Init(std::function<void()> onInitComplete);
  static bool IsInitialized();
  static void ActivateApp();

  static void LogInWithReadPermissions(const std::vector<std::string>& permissions,
                                       std::function<void(const LoginResult&)> done);
  static void LogOut();
  static bool IsLoggedIn();
  static std::optional<AccessToken> CurrentAccessToken();

  // Answers at once from the reply set for the query (path and parameters as given), else
  // {"data": []}.
  static void API(const std::string& query, HttpMethod method, std::function<void(const GraphResult&)> done);
  static void SetGraphReply(const std::string& query, std::string reply);

  static void ShareLink(const std::string& link, const std::string& title, const std::string& description,
                        const std::string& photoUrl);
  static void AppRequest(const std::string& message, const std::vector<std::string>& to, const std::string& data,
                         const std::string& title);

  // valueToSum none: the event carries no value to sum.
  static void LogAppEvent(const std::string& name, std::optional<float> valueToSum,
                          const nlohmann::ordered_json& parameters);
  static void LogPurchase(double amount, const std::string& currency, const nlohmann::ordered_json& parameters);

  // Back to a fresh client: uninitialised, logged out, no replies set, mode normal.
  static void Reset();
};

}  // namespace Vendors
