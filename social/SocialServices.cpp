#include "social/SocialServices.h"

#include <memory>
#include <utility>

#include "backend/loader/StartupServices.h"
#include "platform/vendors/TestSocialNetwork.h"
#include "session/hub/ISocialNetworkLogin.h"
#include "session/hub/SessionServices.h"
#include "social/FacebookManager.h"
#include "social/leaderboards/LeaderboardManager.h"
#include "social/legacy/SystemShell.h"
#include "social/legacy/UrlConnection.h"
#include "social/legacy/VantorSocialManager.h"

namespace SocialServices {

void Install(StartupServices& services) {
  services.isFacebookInitialized = [] { return Vendors::TestSocialNetwork::IsInitialized(); };
  services.initializeFacebook = [](std::function<void(const std::optional<std::string>&)> done) {
    FacebookManager& manager = FacebookManager::Instance();
    auto token = std::make_shared<System::Event<const std::optional<std::string>&>::Token>(0);
    *token = manager.onFacebookInitialized.Add([token, done = std::move(done)](const std::optional<std::string>& userId) {
      FacebookManager::Instance().onFacebookInitialized.Remove(*token);
      if (done) done(userId);
    });
    manager.Initialize();
  };
  services.activateFacebookApp = [] { Vendors::TestSocialNetwork::ActivateApp(); };
  ISocialNetworkLogin::Set(&FacebookManager::Instance());
  services.processLeaderboardStatus = [](const std::map<std::string, nlohmann::ordered_json>& statuses, const std::string& groupId) {
    Harrowind::TQV::LeaderboardManager::Instance().ProcessLeaderboardStatus(statuses, groupId);
  };
}

void Install(SessionServices& services) {
  services.appVersionIntValue = [] { return SystemShell::GetAppVersionIntValue(); };
  services.createUrlConnection = [] { return std::make_shared<UrlConnection>(); };
  services.createSocialManager = [](const std::string& baseAddress, const std::vector<uint8_t>& randomData) {
    return std::static_pointer_cast<ISocialManager>(std::make_shared<VantorSocialManager>(baseAddress, randomData));
  };
}

}  // namespace SocialServices
