/*
 * Fills two structs of callbacks, one for start-up and one for the session hub, with lambdas that
 * forward to the Facebook, leaderboard and social-server classes. Nothing is called while
 * installing except FacebookManager::Instance(); the work happens when a caller later runs a
 * callback. Most leaderboard callbacks go through one helper that finds or creates the manager,
 * and they do nothing more than call back when there is none.
 */
#include "social/SocialServices.h"

#include <memory>
#include <utility>

#include "backend/loader/StartupServices.h"
#include "platform/vendors/TestSocialNetwork.h"
#include "session/hub/ISocialNetworkLogin.h"
#include "session/hub/SessionServices.h"
#include "social/FacebookManager.h"
#include "social/leaderboards/LeaderboardManager.h"
#include "ui/mainmenu/profile/PlayerProfilePopup.h"
#include "ui/mainmenu/schedule/StartupPopupController.h"
#include "social/legacy/SystemShell.h"
#include "social/legacy/UrlConnection.h"
#include "social/legacy/VantorSocialManager.h"

namespace SocialServices {

namespace {
using Harrowind::TQV::LeaderboardManager;

// The manager lives on its own object, kept across scenes.
LeaderboardManager* Leaderboards() {
  // Initialize runs only when Instance() has nothing to give, so a live manager is returned as it
  // is. The result can still be null, which is why callers test it.
  if (LeaderboardManager* manager = LeaderboardManager::Instance()) return manager;
  LeaderboardManager* manager = LeaderboardManager::SafeInstance();
  if (manager) manager->Initialize(Harrowind::Utilities::SingletonType::DontDestroyOnLoad);
  return manager;
}
}  // namespace

// Besides filling services, this sets the login seam and two static hooks of the menu, so its
// effect reaches beyond the struct passed in.
void Install(StartupServices& services) {
  services.isFacebookInitialized = [] { return Vendors::TestSocialNetwork::IsInitialized(); };
  services.initializeFacebook = [](std::function<void(const std::optional<std::string>&)> done) {
    FacebookManager& manager = FacebookManager::Instance();
    // The handler needs its own token to unsubscribe, but Add returns the token only after the
    // handler is built. The shared box is captured first and filled afterwards.
    auto token = std::make_shared<System::Event<const std::optional<std::string>&>::Token>(0);
    *token = manager.onFacebookInitialized.Add([token, done = std::move(done)](const std::optional<std::string>& userId) {
      // The handler removes itself before calling done, which makes the subscription serve one
      // reply.
      FacebookManager::Instance().onFacebookInitialized.Remove(*token);
      if (done) done(userId);
    });
    // Started after subscribing, so an event raised inside Initialize itself is still heard.
    manager.Initialize();
  };
  services.activateFacebookApp = [] { Vendors::TestSocialNetwork::ActivateApp(); };
  ISocialNetworkLogin::Set(&FacebookManager::Instance());
  // The status that the manager returns is dropped here; the session hub's updateLeaderboardStatus
  // goes on to use it.
  services.processLeaderboardStatus = [](const std::map<std::string, nlohmann::ordered_json>& statuses, const std::string& groupId) {
    if (LeaderboardManager* manager = Leaderboards()) manager->ProcessLeaderboardStatus(statuses, groupId);
  };
  services.deserializeLeaderboardSave = [](const StartupServices::Records& records) {
    if (LeaderboardManager* manager = Leaderboards()) manager->DeserializeSaveData(records);
  };
  // Without a manager done is called at once, so the start-up step is not left waiting.
  services.initializeLeaderboards = [](std::function<void()> done) {
    if (LeaderboardManager* manager = Leaderboards())
      manager->InitializeLeaderboards(std::move(done));
    else if (done)
      done();
  };
  services.requestSpellbookLeaderboard = [](std::function<void()> done) {
    // Failed or not, the step goes on once the reply has come.
    LeaderboardManager::RequestLeaderBoardInfo_Spellbook([done](const LeaderboardManager::LeaderboardResult&) {
      if (done) done();
    });
  };
  // Uses Instance() rather than Leaderboards(), so opening a profile does not create the manager.
  // No manager and no board both give nullopt.
  Harrowind::TQV::PlayerProfilePopup::newestSpellBookBoard = []() -> std::optional<Harrowind::TQV::PlayerProfilePopup::SpellBookBoard> {
    const LeaderboardManager* manager = LeaderboardManager::Instance();
    const auto board = manager ? manager->GetLeaderboardInGroup(LeaderboardManager::SpellbookGroup, -1) : nullptr;
    if (!board) return std::nullopt;
    return Harrowind::TQV::PlayerProfilePopup::SpellBookBoard{board->version, board->nextReset};
  };
  Harrowind::TQV::StartupPopupController::Hooks().checkSpellBookLeaderboardWinRewards = [](int32_t version, int32_t priority) {
    if (LeaderboardManager* manager = Leaderboards()) manager->CheckSpellBookWinRewards(version, priority);
  };
}

void Install(SessionServices& services) {
  services.appVersionIntValue = [] { return SystemShell::GetAppVersionIntValue(); };
  services.createUrlConnection = [] { return std::make_shared<UrlConnection>(); };
  // Two steps: the statuses are processed first, and UpdateLeaderboardInfo runs only if that
  // yielded a status for the group.
  services.updateLeaderboardStatus = [](const std::map<std::string, nlohmann::ordered_json>& statuses, const std::string& groupId) {
    LeaderboardManager* manager = Leaderboards();
    if (!manager) return;
    if (auto status = manager->ProcessLeaderboardStatus(statuses, groupId)) manager->UpdateLeaderboardInfo(status);
  };
  // Each call builds a new client, shared with the caller through the interface type.
  services.createSocialManager = [](const std::string& baseAddress, const std::vector<uint8_t>& randomData) {
    return std::static_pointer_cast<ISocialManager>(std::make_shared<VantorSocialManager>(baseAddress, randomData));
  };
}

}  // namespace SocialServices
