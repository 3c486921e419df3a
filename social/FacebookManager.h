#pragma once
// The game's one gateway to the social network through its client library: initialises it, logs
// the player in and out with read permissions, hands out the access token the account links,
// reads the player's profile and friends through the graph interface and sends app events for the
// analytics hub. Nothing reaches the network while the account is kid-safe.
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "foundation/core/Singleton.h"
#include "platform/system/Event.h"
#include "platform/system/Object.h"
#include "platform/vendors/TestSocialNetwork.h"
#include "platform/vendors/TestStore.h"
#include "session/hub/ISocialNetworkLogin.h"

class FacebookManager : public Harrowind::Utilities::Singleton<FacebookManager>, public ISocialNetworkLogin {
 public:
  using Properties = std::map<std::string, System::Object>;

  struct Friend {
    std::string Id;
    std::optional<std::string> FirstName;
    std::optional<std::string> LastName;
    std::optional<std::string> Picture;  // the picture's address
    std::string FullName() const { return FirstName.value_or("") + " " + LastName.value_or(""); }
  };

  // Published after a login from a connect button was linked to the backend account.
  struct FacebookLoginSuccess {};

  static inline const std::string FB_EVENT_AD_REVENUE = "ad_revenue";

  System::Event<const std::optional<std::string>&> onFacebookInitialized;
  System::Event<const std::string&> onLogin;
  System::Event<const std::optional<std::string>&> onLoginFailed;
  System::Event<> onLogout;
  System::Event<const std::optional<std::vector<Friend>>&, const std::optional<nlohmann::json>&> onReceiveFriends;
  System::Event<const std::string&> onReceiveUser;
  std::vector<Friend> friendList;

  void Initialize();
  void onInitializedComplete();
  void Login() override;
  void AuthCallback(const Vendors::TestSocialNetwork::LoginResult& result);
  void Logout() override;
  bool IsLoggedIn() const override;
  std::optional<std::string> AccessToken() const override;
  void getUser(std::function<void(const std::optional<std::string>&)> callback);
  void getFriends(
      std::function<void(const std::optional<std::vector<Friend>>&, const std::optional<nlohmann::json>&)> callback);

  void LogFacebookPurchaseEvents(double priceAmount, const Vendors::TestStore::Product& product,
                                 const std::optional<Properties>& properties);
  void LogFacebookEvents(const std::string& eventName, const std::optional<Properties>& properties,
                         bool sendWithKidSafeActive);
  void facebookLoginEvent();
  void logAdRevenue(double valueToSum, const std::string& currency);
  void logTutorialComplete();

  // Reads a friend-list reply: the friends with an "id", in order, and the raw "data" list.
  static std::vector<Friend> ReadFriends(const std::string& reply, nlohmann::json& rawData);
  // The properties as the client's parameter map.
  static nlohmann::ordered_json Parameters(const std::optional<Properties>& properties);

  // The login seam the menu uses.
  System::Event<const std::string&>& LoginSucceeded() override { return onLogin; }
  System::Event<const std::optional<std::string>&>& LoginFailed() override { return onLoginFailed; }
  System::Event<>& LoggedOut() override { return onLogout; }
};
