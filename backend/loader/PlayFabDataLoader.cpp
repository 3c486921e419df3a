/*
 * Runs the backend login as a chain of asynchronous requests in which the answer to one starts the
 * next. The login payload is kept in the step and decides the road: a new player completes at once
 * on packed tables, a returning one goes through title data, duplicate check, session hand-over,
 * catalogues and post-login. Tables land in the TuningData singleton, and the manifest has to be
 * read first because the version gate and the revision's key list depend on it. A failed login,
 * table fetch or duplicate check returns without completing the step. The fetch after the first
 * level needs no step object and reports its progress through shared state.
 */
#include "backend/loader/PlayFabDataLoader.h"

#include <charconv>
#include <exception>
#include <memory>
#include <stdexcept>
#include <utility>

#include "backend/online/PlayFabService.h"
#include "foundation/data/ConvertHelper.h"
#include "platform/engine/Application.h"
#include "platform/engine/Debug.h"
#include "platform/engine/PlayerPrefs.h"
#include "platform/engine/Ref.h"
#include "platform/rx/MessageBroker.h"
#include "platform/vendors/CrashReporter.h"
#include "session/account/AccountService.h"
#include "session/hub/ArgBundle.h"
#include "session/hub/GameData.h"
#include "session/ports/SocialPort.h"
#include "session/hub/GameManager.h"
#include "session/player/PlayerData.h"
#include "tuning/build/BuildInfo.h"
#include "tuning/titledata/TuningData.h"
#include "tuning/tables/AppInformation.h"
#include "tuning/tables/TitleConstants.h"
#include "session/ports/StorePort.h"
#include "session/ports/PopupsPort.h"

namespace {

namespace CM = PlayFab::ClientModels;
using Harrowind::TQV::TuningData;
using TQV::PlayFabService::PlayFabServiceResponse;

// Looked up in the login payload's user data by IsReturningPlayer; its value picks between the two
// roads.
constexpr const char* LevelsCompleteKey = "LevelsComplete";
// The same key names the local preference and the backend user-data entry, so UpdateLegacyStatus
// can compare and fill both.
constexpr const char* LegacyKey = "LegacyGameUser";
constexpr const char* SpellbookLeaderboard = "DavudAzOvuvudu";

void Breadcrumb(const std::string& line) { Vendors::CrashReporter::Log(line); }
const char* Flag(bool value) { return value ? "True" : "False"; }

// The fallback covers three cases: no game manager yet, no text under the id, and a text that is
// empty. Login errors can therefore be shown before any localisation is loaded.
std::string Localized(const std::string& id, const std::string& fallback) {
  GameManager* manager = GameManager::Instance();
  const std::optional<std::string> text = manager ? manager->GetlocalizeString(id) : std::nullopt;
  return text && !text->empty() ? *text : fallback;
}
std::string DataRequestFailed() { return Localized("id_string_23", "Data request could not be processed"); }

bool ShowPopup(const std::string& popupClass, const ArgBundle& args) {
  return Ports::Popups().TryShowPopup(popupClass, args);
}

// Has to run after a table load, since it reads the constants from there. Without them the account
// keeps the queue setting it already had.
void AllowRequestQueueFromTuning() {
  if (const auto constants = TuningData::Instance().Get<Harrowind::TQV::TitleConstants>())
    AccountService::Instance().SetAllowRequestQueue(constants->AllowRequestQueue);
}

// The revision's bundles come first and the fixed additions after them; duplicates are not
// removed. With the bundle list {"Bundle_r7"} the request starts with Bundle_r7, followed by
// SaleDetails and the rest. Without a known revision just the additions remain.
std::vector<std::string> RevisionKeys() {
  std::vector<std::string> keys;
  if (const auto& revision = TuningData::Instance().TuningRevisionData) keys = revision->Bundles;
  const auto& added = PlayFabDataLoader::AddedTitleKeys();
  keys.insert(keys.end(), added.begin(), added.end());
  return keys;
}

std::vector<std::string> RequiredCatalogVersions() {
  return Ports::Store().RequiredCatalogVersions();
}

// Does nothing while there is no session hub or the hub has no store manager, so callers need not
// check.
void StorePostLogin() {
  GameData* hub = GameData::Instance();
  if (hub && hub->StoreManager) Ports::Store().PostLogin(*hub->StoreManager);
}

// Without a session hub the answer is dropped, and the callers still count the version as
// answered.
void HandCatalogToSession(const std::string& version, const CM::GetCatalogItemsResult& result) {
  if (GameData* hub = GameData::Instance()) hub->OnCatalogResponse(version, result);
}

// A table text that does not read is a failed load, reported as a caught exception would be.
void ThrowOnFailure(const Harrowind::TQV::TuningLoadResult& result) {
  // Turns a result value into an exception, so that one catch block per caller handles table
  // errors and other exceptions alike. The key goes into the text to show in the crash log which
  // entry failed.
  if (!result) throw std::runtime_error("tuning key " + result.key + " does not load: " + result.error);
}

void Report(const std::exception& e) { Vendors::CrashReporter::LogException(e.what()); }

// The known revision's bundles and tables out of a title-data reply; raises when they do not load.
void LoadRevisionTables(const PlayFabServiceResponse<CM::GetTitleDataResult>& response, const std::string& stage) {
  // The stage is a prefix for the breadcrumbs, telling the login's load apart from the one after
  // the first level.
  Breadcrumb(stage + " Load Tuning Start Revisioned");
  Harrowind::TQV::GetTitleDataResult tables;
  // A successful answer without a result leaves the data empty; the load below still runs and
  // decides whether that is a failure.
  if (response.Result) tables.Data = response.Result->Data;
  const auto& revision = TuningData::Instance().TuningRevisionData;
  if (!revision) throw std::runtime_error("no tuning revision is known");
  const std::vector<std::string> bundles = revision->Bundles;
  // The bundle names say which entries of the reply to load. A failure leaves by exception here,
  // so the queue setting and the closing breadcrumb are reached after a successful load alone.
  ThrowOnFailure(TuningData::Instance().Load(std::optional(bundles), std::optional(tables)));
  AllowRequestQueueFromTuning();
  Breadcrumb(stage + " Load Tuning Complete");
}

}  // namespace

// The manifest, the revisions and the application information have to be in this list:
// LoadManifest hands the login's title data to the tuning store, and the version gate runs before
// any further title data is requested. The list is a function-local static, so the returned
// reference stays valid.
const std::vector<std::string>& PlayFabDataLoader::LoginTitleKeys() {
  static const std::vector<std::string> keys{ManifestKey,    "Revisions",    "AppInformation", "ExtraMoves",
                                             "ABVariables", "ABTestNames", "Leaderboards",  "WatchVideoLimit"};
  return keys;
}

// ExtraMoves is in the login list as well, so a returning player's session asks for it a second
// time together with the revision's bundles.
const std::vector<std::string>& PlayFabDataLoader::AddedTitleKeys() {
  static const std::vector<std::string> keys{"SaleDetails", "SalesCalendar",   "EGLVersions", "ExtraMoves",
                                             "TitleNews",   "StarterPackList", "GoldCartList"};
  return keys;
}

bool PlayFabDataLoader::VersionReaches(const std::string& appVersion, const std::string& minimum) {
  // Cuts at each dot and keeps empty parts: "3.1" gives {3, 1} and "3..1" gives {3, 0, 1}. An
  // empty text still gives one part, 0, so the result is never empty.
  const auto split = [](const std::string& text) {
    std::vector<int32_t> parts;
    size_t start = 0;
    while (true) {
      const size_t dot = text.find('.', start);
      parts.push_back(ConvertHelper::ToInt32(text.substr(start, dot == std::string::npos ? std::string::npos : dot - start), 0));
      if (dot == std::string::npos) break;
      start = dot + 1;
    }
    return parts;
  };
  const std::vector<int32_t> app = split(appVersion);
  const std::vector<int32_t> least = split(minimum);
  // The minimum's length sets the number of comparisons, so extra parts of the app version are
  // ignored: "3.1.2" against "3.1" is equal after two parts and reaches it.
  for (size_t i = 0; i < least.size(); ++i) {
    // A part the app version lacks counts as 0, which makes "3.1" reach "3.1.0" but not "3.1.1".
    const int32_t mine = i < app.size() ? app[i] : 0;
    // The first differing part decides and later ones are not looked at: "4" against "3.9.9" ends
    // at 4 > 3, and "10.0" against "9.9" at 10 > 9, where a text comparison would say the
    // opposite.
    if (mine > least[i]) return true;
    if (mine < least[i]) return false;
  }
  return true;
}

bool PlayFabDataLoader::IsReturningPlayer(const Payload& payload) {
  const auto found = payload.UserData.find(LevelsCompleteKey);
  if (found == payload.UserData.end()) return false;
  const std::string& text = found->second.Value;
  int64_t value = 0;
  // from_chars stops at the first character that does not belong to the number, so success alone
  // is not enough; the end pointer must also have reached the end of the text. "3.5x" reads 3 and
  // stops at the dot.
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  const bool whole = error == std::errc() && end == text.data() + text.size() && !text.empty();
  // In doubt the player counts as returning: an empty, overflowing or partly numeric record takes
  // the remote road. Just a missing record or a clean 0 leads to the packed tables.
  return !whole || value != 0;
}

bool PlayFabDataLoader::Initalize() {
  BaseSystemInitializer::Initalize();
  AccountService& account = AccountService::Instance();
  // Any account type other than PlayFab has no login to wait for, yet it still goes through
  // Completed, so listeners receive the same messages as after a real login.
  if (account.ServiceType != AccountService::AccountServiceType::PlayFab) {
    Completed();
    return true;
  }
  Vendors::CrashReporter::SetCustomKey("env", Harrowind::TQV::BuildInfo::BuildEnvironment().value_or(""));
  Breadcrumb("Login Start");
  // The callback holds a Ref and tests it before use, because the answer can come after the step
  // is gone. The other requests of the step do the same.
  account.Login(LoginTitleKeys(), [self = Engine::Ref<PlayFabDataLoader>(this)](const auto& response) {
    if (self) self->OnLoginResponse(response);
  });
  return true;
}

void PlayFabDataLoader::OnLoginResponse(const PlayFabServiceResponse<CM::LoginResult>& response) {
  Breadcrumb(std::string("Login Response ") + Flag(response.IsSuccess()));
  if (!response.IsSuccess()) {
    const auto& error = *response.error;
    // The account service offers the retry and sends the login again.
    if (error.NoConnection()) return;
    // For a deleted account the last known master and title account ids are appended, each after a
    // space. With the ids M1 and T1 the text ends in "account M1 T1"; an id that was not stored
    // leaves just its space.
    std::string message = Localized("id_string_28", "Could not connect to account");
    if (error.playFabError && error.playFabError->Error == PlayFab::PlayFabErrorCode::AccountDeleted) {
      message += " " + Engine::PlayerPrefs::GetString("LastPlayFabMasterAccount", "");
      message += " " + Engine::PlayerPrefs::GetString("LastPlayFabTitleAccount", "");
    }
    AccountService::Instance().PopupUnrecoverableServerError(error, nullptr, message);
    return;
  }
  // A retried request answers again: the road runs once.
  if (loggedIn_) return;
  // Set on success alone, after the error branch above, so a failed answer does not block the
  // retried one from starting the road.
  loggedIn_ = true;
  const CM::LoginResult result = response.Result.value_or(CM::LoginResult{});
  // From here on payload_ holds a value, which LoadManifest, IsReturningPlayer and the OnLogin
  // calls rely on when they dereference it without a test. A missing payload becomes an empty one,
  // and that reads as a new player.
  payload_ = result.InfoResultPayload.value_or(Payload{});
  newlyCreated_ = result.NewlyCreated;
  Vendors::CrashReporter::SetUserId(AccountService::Instance().PlayFabId());
  // Must come before the gate below: the application information is taken from the tables this
  // call loads.
  LoadManifest();

  // The minimum-version gate.
  const auto information = TuningData::Instance().Get<Harrowind::TQV::AppInformation>();
  if (information && _shouldPerformVersionCheck) {
    Breadcrumb("Login Version Check");
    // An empty minimum reads as 0 and so does not hold back an ordinary version such as 3.0.9.
    if (!VersionReaches(Engine::Application::version(), information->Android_Version)) {
      Breadcrumb("Login Version Check Fail");
      // The popup is passed as a continuation so that the legacy flag is dealt with first.
      // Returning here leaves the step uncompleted, and start-up goes no further.
      UpdateLegacyStatus([] { ShowPopup("ForceUpdatePopup", ArgBundle{}); });
      return;
    }
  }
  if (IsReturningPlayer(*payload_)) {
    ReturningPlayer();
  } else {
    NewPlayer();
  }
}

void PlayFabDataLoader::LoadManifest() {
  // A failure is reported and not passed on. A new player can still start on the packed tables,
  // while a returning one without a revision is stopped later in ReturningPlayer with "st1".
  try {
    Breadcrumb(std::string("Login Load Tuning Manifest ") + ManifestKey);
    Harrowind::TQV::TuningManifest::UserSegmentData segment;
    segment.userId = AccountService::Instance().PlayFabId();
    std::vector<std::string> tags;
    if (payload_->PlayerProfile) {
      // Tags arrive qualified by the title. With the title id AB12 the prefix is "title.AB12.",
      // and the tag "title.AB12.vip" becomes "vip" for the segment.
      const std::string prefix = "title." + payload_->PlayerProfile->TitleId + ".";
      for (const auto& tag : payload_->PlayerProfile->Tags) {
        std::string value = tag.TagValue;
        // Searches again from the start after each removal, so every occurrence goes, including
        // one formed by joining the ends around a removed piece. Each pass shortens the text, so
        // the loop ends.
        for (size_t at = value.find(prefix); !prefix.empty() && at != std::string::npos; at = value.find(prefix))
          value.erase(at, prefix.size());
        tags.push_back(std::move(value));
      }
    }
    segment.tags = std::move(tags);
    Harrowind::TQV::CombinedPayload combined;
    combined.TitleData = payload_->TitleData;
    ThrowOnFailure(TuningData::Instance().LoadTuningDataManifest(ManifestKey, combined, segment));
  } catch (const std::exception& e) {
    Report(e);
  }
  Breadcrumb(std::string("Login Load Tuning Manifest Complete ") + ManifestKey);
}

void PlayFabDataLoader::NewPlayer() {
  TuningData& tuning = TuningData::Instance();
  // The local tables have to be in place before the queue setting is read from them and before the
  // session's OnLogin runs.
  tuning.LoadLocalFile(true);
  tuning.SetIsTitleDataLoaded(true);
  AllowRequestQueueFromTuning();
  Breadcrumb("Local Tuning and Catalog Loaded for New User");
  if (GameData* hub = GameData::Instance()) hub->OnLogin(AccountService::Instance().PlayFabId(), *payload_, newlyCreated_);
  Breadcrumb("Login Load Player Data Complete");
  // No catalogue or post-login request is made on this road, so the step can complete within the
  // login callback. The store's own post-login work follows the completion here, whereas PostLogin
  // runs it before.
  Completed();
  StorePostLogin();
}

void PlayFabDataLoader::ReturningPlayer() {
  TuningData& tuning = TuningData::Instance();
  const std::string name = tuning.TuningRevision && tuning.TuningRevision->revision ? *tuning.TuningRevision->revision : "";
  Engine::Debug::Log("TuningRevision - " + name);
  if (tuning.TuningRevision) Vendors::CrashReporter::SetCustomKey("TuningRevision", name);
  // Both halves are needed: the revision chosen by the manifest and the data listing its bundles.
  // With either one missing, RevisionKeys would have no bundles to ask for.
  if (tuning.TuningRevision && tuning.TuningRevisionData) {
    FetchRevisionTables();
    return;
  }
  Vendors::CrashReporter::LogException("Tuning Revision could not be found " + (tuning.TuningRevision ? name : std::string("unknown")));
  // The code "st1" marks the missing revision; "st3" stands for tables that did not load. The step
  // stays uncompleted in both cases.
  OpenGenericError("st1");
}

void PlayFabDataLoader::FetchRevisionTables() {
  Breadcrumb("Login GetTitleData");
  TQV::PlayFabService::GetTitleDataRequestArgs request;
  request.PlayFabRequest.Keys = RevisionKeys();
  AccountService::Instance().GetTitleData(request, [self = Engine::Ref<PlayFabDataLoader>(this)](const auto& response) {
    if (!self) return;
    if (!response.IsSuccess()) {
      AccountService::Instance().PopupUnrecoverableServerError(*response.error, nullptr, DataRequestFailed());
      return;
    }
    try {
      LoadRevisionTables(response, "Login");
      // Stands inside the try, so an exception raised while the check is being sent is reported
      // and shown as "st3" too.
      self->CheckDuplicateLogin();
    } catch (const std::exception& e) {
      Report(e);
      OpenGenericError("st3");
    }
  });
}

void PlayFabDataLoader::CheckDuplicateLogin() {
  Breadcrumb("Login Check Duplicate Start.");
  AccountService& account = AccountService::Instance();
  // The first argument marks this as the initial check. Whatever the reason of an unsuccessful
  // answer, the player sees the duplicate-login message and the road ends there.
  account.CheckDuplicateLogin(true, account.TokenExpiration().Value(), [self = Engine::Ref<PlayFabDataLoader>(this)](const auto& response) {
    if (!self) return;
    if (!response.IsSuccess()) {
      ArgBundle args;
      args.PutString("Message", Localized("id_string_22", "Duplicate login detected"));
      ShowPopup("GenericConfirmPopup", args);
      Breadcrumb("Login Check Duplicate failed.  This probably shouldnt happen");
      return;
    }
    Breadcrumb("Login Check Duplicate Complete.");
    self->LoadPlayerData();
  });
}

void PlayFabDataLoader::LoadPlayerData() {
  // The session receives the payload kept since the login, at a point where the revision's tables
  // are loaded and the duplicate check has passed.
  if (GameData* hub = GameData::Instance()) hub->OnLogin(AccountService::Instance().PlayFabId(), *payload_, newlyCreated_);
  Breadcrumb("Login Load Player Data Complete");
  RequestCatalogs();
}

void PlayFabDataLoader::RequestCatalogs() {
  Breadcrumb("Login GetCatalogItems");
  // The whole list is stored before the first request goes out. Were versions added one by one, an
  // early answer for "main" could empty the list and start the post-login before "sale" was asked
  // for.
  pendingCatalogs = RequiredCatalogVersions();
  if (pendingCatalogs.empty()) {
    PostLogin();
    return;
  }
  // Loops over a copy, because an answer erases from pendingCatalogs and would invalidate the
  // iteration if it came during the loop.
  const std::vector<std::string> versions = pendingCatalogs;
  for (const std::string& version : versions) RequestCatalog(version);
}

void PlayFabDataLoader::RequestCatalog(const std::string& version) {
  Breadcrumb("Login GetCatalogItems " + version);
  TQV::PlayFabService::GetCatalogItemsRequestArgs request;
  request.PlayFabRequest.CatalogVersion = version;
  // The service's own retry prompt is switched off, since OnCatalogResponse offers the repeat
  // through its popup.
  request.ShowRetryRequestPrompt = false;
  AccountService::Instance().GetCatalogItems(request, [self = Engine::Ref<PlayFabDataLoader>(this)](const std::string& answered,
                                                                                                 const auto& response) {
    if (self) self->OnCatalogResponse(answered, response);
  });
}

void PlayFabDataLoader::OnCatalogResponse(const std::string& version,
                                          const PlayFabServiceResponse<CM::GetCatalogItemsResult>& response) {
  Breadcrumb(std::string("Login GetCatalogItems Response ") + Flag(response.IsSuccess()));
  const auto pending = std::find(pendingCatalogs.begin(), pendingCatalogs.end(), version);
  // An answer for a version no longer pending is ignored. Otherwise a late duplicate could find
  // the list empty and send the post-login twice.
  if (pending == pendingCatalogs.end()) return;
  if (!response.IsSuccess()) {
    // The version stays pending; the popup's way out asks for it again.
    AccountService::Instance().PopupUnrecoverableServerError(
        *response.error,
        [self = Engine::Ref<PlayFabDataLoader>(this), version] {
          if (self) self->RequestCatalog(version);
        },
        DataRequestFailed());
    return;
  }
  // An exception during the hand-over is reported, but the version is still taken off the list
  // below, so one unreadable catalogue does not hold up the login.
  try {
    Breadcrumb("Login Load Catalog Start " + version);
    HandCatalogToSession(version, response.Result.value_or(CM::GetCatalogItemsResult{}));
    Breadcrumb("Login Load Catalog End " + version);
  } catch (const std::exception& e) {
    Report(e);
  }
  pendingCatalogs.erase(std::find(pendingCatalogs.begin(), pendingCatalogs.end(), version));
  Breadcrumb("Login GetCatalogItems Catalog Response " + version);
  if (pendingCatalogs.empty()) PostLogin();
}

void PlayFabDataLoader::PostLogin() {
  Breadcrumb("Login PostLogin");
  TQV::PlayFabService::Api::Models::PostLoginRequest request;
  // The previous login time is sent when the session has player data; otherwise the request keeps
  // its default.
  if (GameData* hub = GameData::Instance(); hub && hub->playerData) request.PreviousLogin = hub->playerData->previousLogin;
  AccountService::Instance().PostLogin(request, [self = Engine::Ref<PlayFabDataLoader>(this)](const auto& response) {
    Breadcrumb(std::string("Login PostLogin Response ") + Flag(response.IsSuccess()));
    if (response.IsSuccess() && response.Result)
      Ports::Social().ProcessLeaderboardStatus(response.Result->Leaderboards, SpellbookLeaderboard);
    // Runs whether the call succeeded or not and does not need the step. Only the completion
    // depends on the step still being there, so a failed post-login cannot block start-up.
    StorePostLogin();
    Breadcrumb("Login PostLogin Sales");
    if (self) self->Completed();
  });
}

// In kid-safe mode the completion message goes out alone; otherwise TuningDataDownloaded follows
// it. The base class completes last, after the messages are published.
void PlayFabDataLoader::Completed() {
  if (AccountService::KidSafeActive()) {
    Rx::MessageBroker::Default().Publish(PlayFabDataLoaderComplete{});
  } else {
    Breadcrumb("Login Complete");
    Rx::MessageBroker::Default().Publish(PlayFabDataLoaderComplete{});
    Rx::MessageBroker::Default().Publish(TQV::PlayFabService::PlayFabService::TuningDataDownloaded{true});
  }
  BaseSystemInitializer::Completed();
}

void PlayFabDataLoader::UpdateLegacyStatus(std::function<void()> then) {
  Breadcrumb("Login Check Update Legacy Status");
  // A backend entry that already exists is left as it is, and without a payload there is nothing
  // to compare. The continuation runs in these cases too, since the caller's popup hangs on it.
  if (!payload_ || payload_->UserData.contains(LegacyKey)) {
    Breadcrumb("Login Check Update Legacy Status Skipped");
    then();
    return;
  }
  Breadcrumb("Login Update Legacy Status Send");
  const GameData* hub = GameData::Instance();
  // Without a local record the flag is derived from the save: a hub whose save file was not newly
  // created gives true and "1", a new save or no hub gives "0".
  bool legacy = hub != nullptr && !hub->NewSaveFileCreated;
  // A stored preference overrides the derived value. It is written before the request, so a later
  // attempt after a failed write sends the same answer even if the save state has changed by then.
  if (Engine::PlayerPrefs::HasKey(LegacyKey)) {
    legacy = Engine::PlayerPrefs::GetInt(LegacyKey, 0) == 1;
  } else {
    Engine::PlayerPrefs::SetInt(LegacyKey, legacy ? 1 : 0);
  }
  TQV::PlayFabService::UpdateUserDataRequestArgs request;
  request.PlayFabRequest.Data = {{LegacyKey, legacy ? "1" : "0"}};
  request.ShowRetryRequestPrompt = false;
  AccountService::Instance().UpdateUserData(request, [legacy, then = std::move(then)](const auto& response) {
    Breadcrumb(std::string("Login Update Legacy Status Response ") + Flag(response.IsSuccess()));
    if (!response.IsSuccess()) Breadcrumb("Login Check Update Legacy Status did not succeed but try again later");
    if (GameData* session = GameData::Instance(); session && session->playerData) session->playerData->LegacyGameUser = legacy;
    // Called after success and failure alike, so the update popup appears even when the flag could
    // not be written.
    then();
  });
}

void PlayFabDataLoader::OpenGenericError(const std::string& statusCode) {
  ArgBundle args;
  args.PutString("Message", DataRequestFailed());
  args.PutBool("Support", true);
  args.PutString("StatusCode", statusCode);
  ShowPopup("GenericConfirmPopup", args);
}

std::function<bool()> PlayFabDataLoader::LoadTuningAndCatalog() {
  struct State {
    bool done = false;
    std::vector<std::string> pending;
  };
  // Shared by the returned test and the callbacks, so it lives as long as any of them, even if the
  // caller drops the test early.
  auto state = std::make_shared<State>();
  const auto requestCatalogs = [state] {
    try {
      state->pending = RequiredCatalogVersions();
      // With no version required no callback will come, so the end has to be set here.
      if (state->pending.empty()) state->done = true;
      const std::vector<std::string> versions = state->pending;
      for (const std::string& version : versions) {
        Breadcrumb("Level 1 End GetCatalogItems " + version);
        TQV::PlayFabService::GetCatalogItemsRequestArgs request;
        request.PlayFabRequest.CatalogVersion = version;
        request.ShowRetryRequestPrompt = false;
        AccountService::Instance().GetCatalogItems(request, [state](const std::string& answered, const auto& response) {
          Breadcrumb(std::string("Login GetCatalogItems Response ") + Flag(response.IsSuccess()));
          if (!response.IsSuccess()) {
            // No way out is passed to the popup, unlike in OnCatalogResponse, so a failed version
            // is not requested again from here.
            AccountService::Instance().PopupUnrecoverableServerError(*response.error, nullptr, DataRequestFailed());
          } else {
            try {
              Breadcrumb("Level 1 End Load Catalog Start " + answered);
              HandCatalogToSession(answered, response.Result.value_or(CM::GetCatalogItemsResult{}));
              Breadcrumb("Level 1 End Load Catalog End " + answered);
            } catch (const std::exception& e) {
              Report(e);
            }
          }
          // A failed version is answered too: the map must not wait behind its popup.
          std::erase(state->pending, answered);
          if (state->pending.empty()) state->done = true;
        });
      }
    } catch (const std::exception& e) {
      Report(e);
      // Ends the wait when the requests cannot be sent, since the missing answers would otherwise
      // keep the test true.
      state->done = true;
    }
  };
  if (TuningData::LoadLocalTuning() || !TuningData::Instance().TuningRevisionData) {
    // Without a known revision there are no remote tables to fetch; the catalogues still come.
    AllowRequestQueueFromTuning();
    requestCatalogs();
  } else {
    TQV::PlayFabService::GetTitleDataRequestArgs request;
    request.PlayFabRequest.Keys = RevisionKeys();
    AccountService::Instance().GetTitleData(request, [state, requestCatalogs](const auto& response) {
      if (!response.IsSuccess()) {
        AccountService::Instance().PopupUnrecoverableServerError(*response.error, nullptr, DataRequestFailed());
        // Failed title data ends the wait without asking for catalogues. Tables that arrive but do
        // not load are merely reported, and the catalogues are still requested.
        state->done = true;
        return;
      }
      try {
        LoadRevisionTables(response, "Level 1 End");
      } catch (const std::exception& e) {
        Report(e);
      }
      requestCatalogs();
    });
  }
  return [state] { return !state->done; };
}
