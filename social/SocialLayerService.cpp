/*
 * Connects the session's social port to the concrete managers: Facebook calls go to
 * FacebookManager, sign-in to the games sign-in port and leaderboards to LeaderboardManager, which
 * is created on first need. Requests with a callback pass it down the chain or answer it here, so
 * that the step waiting for it can go on. InstallMenuHooks links the other way, giving the menu
 * its login interface and its reward check.
 */
#include "social/SocialLayerService.h"

#include <memory>
#include <utility>

#include "backend/online/LoginManager.h"
#include "platform/playfab/ClientModels.h"
#include "platform/rx/MessageBroker.h"
#include "platform/vendors/TestSocialNetwork.h"
#include "session/account/UserInventoryReloaded.h"
#include "session/hub/ISocialNetworkLogin.h"
#include "session/ports/GamesSignInPort.h"
#include "social/FacebookManager.h"
#include "social/leaderboards/LeaderboardManager.h"
#include "social/legacy/VantorSocialManager.h"
#include "ui/mainmenu/schedule/StartupPopupController.h"

namespace {
using Harrowind::TQV::LeaderboardManager;

// The manager lives on its own object, kept across scenes.
LeaderboardManager* Leaderboards() {
  // Only a manager that did not exist yet is initialised, so repeated calls do not set it up
  // again. The result can still be null, so callers check it before use.
  if (LeaderboardManager* manager = LeaderboardManager::Instance()) return manager;
  LeaderboardManager* manager = LeaderboardManager::SafeInstance();
  if (manager) manager->Initialize(Harrowind::Utilities::SingletonType::DontDestroyOnLoad);
  return manager;
}
}  // namespace

std::shared_ptr<ISocialManager> SocialLayerService::CreateSocialManager(const std::string& baseAddress,
                                                                   const std::vector<uint8_t>& randomData) {
  return std::make_shared<VantorSocialManager>(baseAddress, randomData);
}

bool SocialLayerService::IsFacebookInitialized() { return Vendors::TestSocialNetwork::IsInitialized(); }

void SocialLayerService::InitializeFacebook(std::function<void(const std::optional<std::string>&)> done) {
  FacebookManager& manager = FacebookManager::Instance();
  // The listener needs its own token to remove itself, but Add returns the token only after the
  // listener has been built. The shared holder starts at 0, is captured by the listener and gets
  // the real token once Add is done.
  auto token = std::make_shared<System::Event<const std::optional<std::string>&>::Token>(0);
  *token = manager.onFacebookInitialized.Add([token, done = std::move(done)](const std::optional<std::string>& userId) {
    // Removed before done is called, so each request is answered once and a later initialisation
    // does not run this callback again.
    FacebookManager::Instance().onFacebookInitialized.Remove(*token);
    if (done) done(userId);
  });
  // Has to come after the listener is added and its token stored, since the client may answer
  // before Initialize returns, and an earlier answer would be missed.
  manager.Initialize();
}

void SocialLayerService::ActivateFacebookApp() { Vendors::TestSocialNetwork::ActivateApp(); }

void SocialLayerService::LogFacebookEvent(const std::string& name, const std::optional<EventProperties>& properties,
                                     bool sendWithKidSafeActive) {
  // No kid-safe check is made here or in the forwards below; FacebookManager applies it, so the
  // rule stays in one place.
  FacebookManager::Instance().LogFacebookEvents(name, properties, sendWithKidSafeActive);
}

void SocialLayerService::LogFacebookLogin() { FacebookManager::Instance().facebookLoginEvent(); }

void SocialLayerService::LogFacebookTutorialComplete() { FacebookManager::Instance().logTutorialComplete(); }

void SocialLayerService::LogFacebookAdRevenue(double netPayout, const std::string& currency) {
  FacebookManager::Instance().logAdRevenue(netPayout, currency);
}

void SocialLayerService::LogFacebookPurchase(double usdPrice, const Vendors::TestStore::Product& product,
                                        const std::optional<EventProperties>& properties) {
  // The dollar price is only passed along: what FacebookManager reports is the product's localized
  // price and currency.
  FacebookManager::Instance().LogFacebookPurchaseEvents(usdPrice, product, properties);
}

bool SocialLayerService::IsGPGSLoggedIn() { return LoginManager::IsGPGSLoggedIn(); }

void SocialLayerService::InitializeLogin(std::function<void(const std::string&)> done) {
  Ports::GamesSignIn().SignIn(std::move(done));
}

std::string SocialLayerService::ServerAuthCode() { return Ports::GamesSignIn().ServerAuthCode(); }

std::string SocialLayerService::AppleIdToken() { return Ports::GamesSignIn().AppleIdToken(); }

void SocialLayerService::InitializeLeaderboards(std::function<void()> done) {
  // Without a manager done is called at once, so the waiting step is not held up. The callback is
  // moved only in the first branch and is still intact in the other.
  if (LeaderboardManager* manager = Leaderboards())
    manager->InitializeLeaderboards(std::move(done));
  else if (done)
    done();
}

void SocialLayerService::RequestSpellbookLeaderboard(std::function<void()> done) {
  // Failed or not, the step goes on once the reply has come.
  LeaderboardManager::RequestLeaderBoardInfo_Spellbook([done](const LeaderboardManager::LeaderboardResult&) {
    if (done) done();
  });
}

void SocialLayerService::DeserializeLeaderboardSave(const Records& records) {
  if (LeaderboardManager* manager = Leaderboards()) manager->DeserializeSaveData(records);
}

void SocialLayerService::ProcessLeaderboardStatus(const Statuses& statuses, const std::string& groupId) {
  if (LeaderboardManager* manager = Leaderboards()) manager->ProcessLeaderboardStatus(statuses, groupId);
}

void SocialLayerService::UpdateLeaderboardStatus(const Statuses& statuses, const std::string& groupId) {
  LeaderboardManager* manager = Leaderboards();
  if (!manager) return;
  // Goes further than ProcessLeaderboardStatus above, which drops the result: here a status that
  // was found is also used to refresh the board's information. A null status means there is
  // nothing to refresh.
  if (auto status = manager->ProcessLeaderboardStatus(statuses, groupId)) manager->UpdateLeaderboardInfo(status);
}

std::optional<ISocial::SpellBookBoard> SocialLayerService::NewestSpellBookBoard() {
  // Uses Instance rather than Leaderboards, so merely asking for the board does not create the
  // manager. A missing manager and a missing board both end as nullopt.
  const LeaderboardManager* manager = LeaderboardManager::Instance();
  const auto board = manager ? manager->GetLeaderboardInGroup(LeaderboardManager::SpellbookGroup, -1) : nullptr;
  if (!board) return std::nullopt;
  return SpellBookBoard{board->version, board->nextReset};
}

void SocialLayerService::InstallMenuHooks() {
  // Hands over the address of the singleton, so the manager has to stay alive while the menu uses
  // the login interface.
  ISocialNetworkLogin::Set(&FacebookManager::Instance());
  // The hook looks the manager up each time it runs instead of capturing it, so it can be
  // installed before the leaderboards exist.
  Harrowind::TQV::StartupPopupController::Hooks().checkSpellBookLeaderboardWinRewards = [](int32_t version, int32_t priority) {
    if (LeaderboardManager* manager = Leaderboards()) manager->CheckSpellBookWinRewards(version, priority);
  };
}
