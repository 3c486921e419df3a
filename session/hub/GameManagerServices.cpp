// The game manager's services that reach outside the game: the support mail, the store's review
// flow, the backend's player segments and the catalogue probe.
#include <exception>
#include <memory>
#include <string>

#include "foundation/diagnostics/ErrorHandler.h"
#include "platform/engine/Application.h"
#include "platform/engine/Debug.h"
#include "platform/engine/PlayerPrefs.h"
#include "platform/engine/SystemInfo.h"
#include "platform/engine/assets/AddressablesCatalog.h"
#include "platform/system/Format.h"
#include "platform/system/String.h"
#include "session/account/AccountService.h"
#include "session/hub/GameData.h"
#include "session/hub/GameManager.h"
#include "tuning/titledata/TuningData.h"

namespace {

// Builds the plain text that OpenSupport escapes into the link. The player writes above the first
// rule, and the facts for support stand between the two.
std::string SupportBody() {
  const std::string rule(54, '-');
  std::string body = "\n[Please describe your problem here] \n\n" + rule + "\n";
  // Kid-safe mode puts one flag line where the user id and the old ids would otherwise stand.
  if (AccountService::KidSafeActive()) {
    body += "KidSafe Enabled: true\n";
  } else {
    const GameData* hub = GameData::Instance();
    // With no hub, or a hub that has no user id yet, the line is still written, with nothing after
    // the colon.
    const std::optional<std::string> userId = hub != nullptr ? hub->UserId.Value() : std::nullopt;
    body += "User Id: " + userId.value_or("") + "\n";
    const std::string oldMaster = Engine::PlayerPrefs::GetString("Old_Master_Id", "");
    // The old master id decides for both lines: an old user id stored without it is not written.
    if (!oldMaster.empty()) {
      body += "Old Master Id: " + oldMaster + "\n";
      body += "Old User Id: " + Engine::PlayerPrefs::GetString("Old_User_Id", "") + "\n";
    }
  }
  body += "Device Id: " + Engine::SystemInfo::deviceUniqueIdentifier() + "\n";
  body += "Client Version: " + Engine::Application::version() + "\n";
  const auto& revision = Harrowind::TQV::TuningData::Instance().TuningRevision;
  // The revision line is left out unless both the tuning revision and the value inside it are
  // present.
  if (revision && revision->revision) body += "Revision " + *revision->revision + "\n";
  body += "Device Model: " + Engine::SystemInfo::deviceModel() + "\n";
  body += "Device OS: " + Engine::SystemInfo::operatingSystem() + "\n";
  body += "Report at: " + Harrowind::Debugger::ErrorHandler::lastPlaceWorkOn() + "\n";
  return body + rule + "\n";
}

// A mail program reads "+" as a plus sign, not a space.
std::string EscapeForMail(const std::string& text) { return System::String::Replace(System::String::EscapeURL(text), "+", "%20"); }

}  // namespace

void GameManager::OpenSupport() {
  Engine::Debug::Log("Support Calling");
  const std::string address = Engine::PlayerPrefs::GetString(SupportEmailKey, DefaultSupportEmail);
  // Subject and body are escaped separately, so an "&" or a line break inside them cannot end the
  // field early. The address goes in as stored, or as the default when none is stored.
  Engine::Application::OpenURL("mailto:" + address + "?subject=" + EscapeForMail("Dwimbles Thistlewick/feedback") +
                               "&body=" + EscapeForMail(SupportBody()));
  Engine::Debug::Log("Support Finished");
}

void GameManager::GoogleInAppReviewRequest() { StartRoutine(RequestReviews()); }

// Asks the store for review info, then launches the review with it. Each step leaves its answer in
// a shared slot that the routine polls, and an error at either step logs its code and ends the
// routine.
Engine::Routine GameManager::RequestReviews() {
  using Review = Vendors::StoreReview;
  _reviewManager = std::make_shared<Review>();
  // The slot is empty until the store answers. The callback shares its ownership, so an answer may
  // still arrive after the routine has gone.
  auto requested = std::make_shared<std::optional<std::pair<Review::ReviewErrorCode, std::optional<Review::ReviewInfo>>>>();
  _reviewManager->RequestReviewFlow([requested](Review::ReviewErrorCode error, std::optional<Review::ReviewInfo> info) {
    *requested = std::make_pair(error, info);
  });
  // Named first: a capturing lambda made inside the co_await expression is destroyed twice by GCC.
  const std::function<bool()> requestAnswered = [requested] { return requested->has_value(); };
  co_await Engine::Wait::Until(requestAnswered);
  // The info is dereferenced for the launch below, so an answer without info stops here even if it
  // reports no error.
  if ((*requested)->first != Review::ReviewErrorCode::NoError || !(*requested)->second) {
    Engine::Debug::LogError(System::Format("The review request failed with error code {0}", static_cast<int32_t>((*requested)->first)));
    co_return;
  }
  _playReviewInfo = (*requested)->second;
  auto launched = std::make_shared<std::optional<Review::ReviewErrorCode>>();
  _reviewManager->LaunchReviewFlow(*_playReviewInfo, [launched](Review::ReviewErrorCode error) { *launched = error; });
  const std::function<bool()> launchAnswered = [launched] { return launched->has_value(); };
  co_await Engine::Wait::Until(launchAnswered);
  // The info serves one launch. It is dropped before the result is checked, so success and failure
  // both leave none behind.
  _playReviewInfo.reset();
  // The first star goes through the shared pointer and the second through the optional, which is
  // filled because the wait has ended.
  if (**launched != Review::ReviewErrorCode::NoError) {
    Engine::Debug::LogError(System::Format("The review flow failed with error code {0}", static_cast<int32_t>(**launched)));
    co_return;
  }
  Engine::Debug::Log("The review flow finished");
}

void GameManager::GetPlayerSegments(std::function<void()> callback) {
  // Only a successful reply fills this result, so a failed attempt is asked again on the next
  // call, while a success is answered from here without a request.
  if (playersegmentresult.HasValue()) {
    if (callback) callback();
    return;
  }
  // A caller waits for the answer: every way this ends calls back, segments or none.
  AccountService* account = AccountService::InstanceOrNull();
  if (account == nullptr) {
    if (callback) callback();
    return;
  }
  // The reference tests false once the manager is destroyed. A late reply then skips the members
  // but still reaches the caller.
  const Engine::Ref<GameManager> self(this);
  try {
    account->GetPlayerSegment({}, [self, callback](const auto& response) {
      if (self && response.IsSuccess() && response.Result) {
        self->playersegmentresult = *response.Result;
        // The first name of an id wins.
        for (const auto& segment : response.Result->Segments) self->playerSegment.emplace(segment.Id, segment.name);
      } else {
        Engine::Debug::LogWarning("The player segments could not be read");
      }
      if (callback) callback();
    });
  } catch (const std::exception& error) {
    Engine::Debug::LogWarning(std::string("The player segments could not be asked for: ") + error.what());
    if (callback) callback();
  }
}

void GameManager::LoadResourceLocations(const std::string& key,
                                        std::function<void(const std::vector<Engine::ResourceLocation>&)> callback) {
  StartRoutine(LoadResource(key, std::move(callback)));
}

// The key is taken by value because the routine outlives the call that started it, and a reference
// to the caller's string could dangle after the first wait.
Engine::Routine GameManager::LoadResource(std::string key, std::function<void(const std::vector<Engine::ResourceLocation>&)> callback) {
  co_await Engine::Wait::NextFrame();  // the catalogue answers like a load
  const std::vector<Engine::ResourceLocation> locations = Engine::AddressablesCatalog::Locations(key);
  // An unknown key ends here with a log line and no callback, so a caller must not wait for one.
  if (locations.empty()) {
    Engine::Debug::LogError("Failed to load catalog.");
    co_return;
  }
  Engine::Debug::LogError("Catalog loaded Resource" + std::to_string(locations.size()));
  for (const Engine::ResourceLocation& location : locations) {
    Engine::Debug::Log("Resource Location: " + location.InternalId);
    Engine::Debug::Log("Provider: " + location.ProviderId);
    Engine::Debug::Log(System::Format("Dependencies: {0}", location.Dependencies.size()));
    for (const Engine::ResourceLocation& dependency : location.Dependencies)
      Engine::Debug::LogError("Catalog Dependency: " + dependency.InternalId);
  }
  // The list belongs to this routine and is gone soon after the call, so a callback that needs it
  // later has to copy it.
  if (callback) callback(locations);
}
