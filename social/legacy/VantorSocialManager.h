#pragma once
// The game's own social operations over the older social client: asking friends for lives or
// items, gifting, spawning and returning items, high scores, the save's upload and download, and
// the invite-friends prompt. The session hub builds one and keeps it for the run; the game below
// the social layer reaches it through ISocialManager. With no service registered the requests
// send nothing, and the network dialogs whose replies its handlers read are never opened.
#include <cstdint>
#include <string>
#include <vector>

#include "session/hub/ISocialManager.h"
#include "social/legacy/SocialManager.h"

class IScaleformUI;

struct HighScore {
  SocialFriendRef socialFriend;
  int32_t score = 0;
};

enum VantorInteractionTypes : int32_t {
  RequestLife = 0,
  RequestItem = 1,
  GiveLife = 2,
  GiveItem = 3,
  SpawnItem = 4,
  ReturnItem = 5,
  GiveBooster = 6,
  GiveCurrency = 7,
  GiveClothing = 8,
};

class VantorSocialManager : public SocialManager, public ISocialManager {
 public:
  using GetHighScoresCallback =
      std::function<void(void* userData, const std::vector<HighScore>& scores, int32_t level, bool success)>;
  using LoadAndSyncSaveCallback = std::function<void(void* userData, bool success)>;
  using UploadSaveCallback = std::function<void(void* userData, bool success)>;
  using UploadHighScoreCallback = std::function<void(void* userData, bool success)>;

  InteractWithFriendCallback requestLifeUserCallback;
  void* pRequestLifeUserData = nullptr;
  InteractWithFriendCallback requestItemUserCallback;
  void* pRequestItemUserData = nullptr;
  int32_t lastRequestedEpisodeIndex = -1;
  InteractWithFriendCallback giftLifeToFriendUserCallback;
  void* pGiftLifeToFriendUserData = nullptr;
  InteractWithFriendCallback giftItemToFriendUserCallback;
  void* pGiftItemToFriendUserData = nullptr;
  std::vector<SocialFriendRef> giftItemToFriendUsers;
  std::string giftItemToFriendRequestData;
  int32_t lastGiftedEpisodeIndex = -1;
  InteractWithFriendCallback spawnItemForFriendUserCallback;
  void* pSpawnItemForFriendUserData = nullptr;
  int32_t lastSpawnedEpisodeIndex = -1;
  bool loadingAndSyncingSave = false;
  LoadAndSyncSaveCallback loadAndSyncSaveUserCallback;
  void* pLoadAndSyncSaveUserData = nullptr;
  bool uploadingSave = false;
  UploadSaveCallback uploadSaveUserCallback;
  void* pUploadSaveUserData = nullptr;
  bool needMapUpdate = false;
  bool shouldTriggerFriendInvite = false;
  bool showingFriendInvitePrompt = false;
  ConnectionCallback connectionCallback;  // the high-score request's; never set

  VantorSocialManager(const std::string& baseUrl, const std::vector<uint8_t>& randomData);

  // --- what the game asks (ISocialManager)
  using SocialManager::isLoggedIn;
  bool isLoggedIn(SocialServiceType type) const override { return SocialManager::isLoggedIn(type); }
  void logout(SocialServiceType type) override { SocialManager::logout(type); }
  const SocialFriend* getFriendWithId(const std::string& userId) const override {
    return SocialManager::getFriendWithId(userId).get();
  }
  bool deleteAppRequest(int32_t serviceIndex, const std::string& appRequestId) override;
  void triggerInviteFriendDialog() override;
  void StopGettingHighScores() override;
  bool isShowingFriendInvitePrompt() const override { return showingFriendInvitePrompt; }
  void setShowingFriendInvitePrompt(bool showing) override { showingFriendInvitePrompt = showing; }

  // --- the game's operations without a caller
  bool requestLives(InteractWithFriendCallback callback, void* userData);
  bool requestItem(int32_t episodeIndex, InteractWithFriendCallback callback, void* userData);
  bool giftLifeToFriend(const std::vector<SocialFriendRef>& friends, InteractWithFriendCallback callback, void* userData);
  bool returnItem(const SocialFriendRef& socialFriend, int32_t levelIndex, InteractWithFriendCallback callback,
                  void* userData);
  bool postScoreBragMessageToFriend(const SocialFriendRef& socialFriend, int32_t levelIndex, int32_t score);
  bool postProgressBragMessageToFriend(const SocialFriendRef& socialFriend, int32_t levelIndex);
  bool downloadAndSyncSave(LoadAndSyncSaveCallback, void*) { return false; }
  bool uploadSave(bool, UploadSaveCallback, void*) { return false; }
  static int32_t getLevelProgressForFriend(const SocialFriend& socialFriend);
  bool isMapUpdateNeeded() const { return needMapUpdate; }
  void setMapUpdated() { needMapUpdate = false; }
  void setShouldTriggerFriendInvite(bool value) { shouldTriggerFriendInvite = value; }
  void debugPushSocialInteraction(const SocialInteraction& interaction) { socialInteractionQueue.push_back(interaction); }
  IScaleformUI* sfUI() const;

  // --- reply handlers
  static void uploadHighScoreCallback(void* userData, const std::vector<uint8_t>& bytes, UrlConnection& connection);
  static void uploadHighScoreFailedCallback(void* userData, UrlConnection& connection);
  static void retrieveCallback(void* userData, const std::string& userId, const std::vector<uint8_t>* bytes, int32_t length);
  static void downloadAndSyncSaveCallback(void* userData, bool success);
  static void uploadCallback(void* userData, bool success);
  static void loginSyncCallback(void* userData, bool success);
  // A network app-request reply: its recipients, each as "FB_" + id, and the request id; false
  // when it names none.
  static bool parseFacebookResponse(const std::string& response, std::string& requestId, std::vector<std::string>& friendIds);
  void requestLivesFacebookCallback(const std::string& response);
  void requestItemFacebookCallback(const std::string& response);
  void giftLifeFacebookCallback(const std::string& response);
  void spawnItemFacebookCallback(const std::string& response);
  void inviteFacebookCallback(const std::string& response);
  static void giftLifeServerCallback(void* userData, const std::vector<SocialFriendRef>& friends, bool success);
  static void giftItemServerCallback(void* userData, const std::vector<SocialFriendRef>& friends, bool success);
  static void spawnItemServerCallback(void* userData, const std::vector<SocialFriendRef>& friends, bool success);

 private:
  // The known friends among the recipients; none when the reply names no recipient.
  std::optional<std::vector<SocialFriendRef>> Recipients(const std::string& response, std::string& requestId) const;
};
