#pragma once
// The start-up step that logs in to the backend and loads what the game needs from it: the tuning
// manifest and revision, the minimum-version gate, the revision's tables, the duplicate-login
// check, the player's data, the store catalogues and the post-login call. A player without a
// completed level starts on the tables and catalogue packed with the app; the remote ones come
// after the first level through LoadTuningAndCatalog. With the offline account it completes at once.
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "backend/loader/BaseSystemInitializer.h"
#include "platform/playfab/LoginModels.h"
#include "session/account/PlayFabServiceResponse.h"

class PlayFabDataLoader : public BaseSystemInitializer {
 public:
  // Published on the message broker each time the step completes.
  struct PlayFabDataLoaderComplete {};

  static constexpr const char* ManifestKey = "TuningManifest_Android";
  static const std::vector<std::string>& LoginTitleKeys();
  // Asked for after the revision's bundle keys.
  static const std::vector<std::string>& AddedTitleKeys();

  std::vector<std::string> pendingCatalogs;
  bool _shouldPerformVersionCheck = true;

  bool Initalize() override;
  void Completed() override;

  // Fetches the remote tables and catalogues after the first level; the test answers true while
  // that goes on.
  static std::function<bool()> LoadTuningAndCatalog();

  // Whether the app version reaches the minimum: parts compared in order, unreadable parts as 0.
  static bool VersionReaches(const std::string& appVersion, const std::string& minimum);
  // "LevelsComplete" is there and is not a whole 0.
  static bool IsReturningPlayer(const PlayFab::ClientModels::GetPlayerCombinedInfoResultPayload& payload);

 private:
  using Payload = PlayFab::ClientModels::GetPlayerCombinedInfoResultPayload;

  void OnLoginResponse(const TQV::PlayFabService::PlayFabServiceResponse<PlayFab::ClientModels::LoginResult>& response);
  void LoadManifest();
  void NewPlayer();
  void ReturningPlayer();
  void FetchRevisionTables();
  void CheckDuplicateLogin();
  void LoadPlayerData();
  void RequestCatalogs();
  void RequestCatalog(const std::string& version);
  void OnCatalogResponse(const std::string& version,
                         const TQV::PlayFabService::PlayFabServiceResponse<PlayFab::ClientModels::GetCatalogItemsResult>& response);
  void PostLogin();
  void UpdateLegacyStatus(std::function<void()> then);
  static void OpenGenericError(const std::string& statusCode);

  std::optional<Payload> payload_;
  bool newlyCreated_ = false;
  bool loggedIn_ = false;
};
