#pragma once
// The client of the older social web service: the player's social-network services, one merged
// friend list with each friend's metadata and picture, the queue of interactions friends sent, and
// the requests that exchange interactions and game states with the server. In the game it is idle:
// no service is registered and nothing runs its per-frame step, so it answers from its empty state
// and sends nothing. Its reply handlers read the server's formats whenever a request is answered.
#include <any>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "social/legacy/ServerOptions.h"
#include "social/legacy/SocialService.h"
#include "social/legacy/UrlConnection.h"
#include "records/social/SocialInteraction.h"

using SocialFriendRef = std::shared_ptr<SocialFriend>;

class SocialManager {
 public:
  using InteractWithFriendCallback = std::function<void(void* userData, const std::vector<SocialFriendRef>& friends, bool success)>;
  using InteractAndUploadCallback = InteractWithFriendCallback;
  using RetrieveSocialInteractionsCallback = std::function<void(void* userData, const SocialInteraction& interaction)>;
  using UploadGamestateCallback = std::function<void(void* userData, bool success)>;
  using RetrieveGamestateForFriendCallback =
      std::function<void(void* userData, const SocialFriendRef& socialFriend, const std::vector<SocialInteraction>* interactions,
                         const std::vector<uint8_t>* bytes, int32_t offset, int32_t length)>;
  using RetrieveGamestateForUserIdCallback =
      std::function<void(void* userData, const std::string& userId, const std::vector<uint8_t>* bytes, int32_t length)>;
  using RetrieveRandomGamestateCallback = std::function<void(void* userData, const std::vector<uint8_t>* bytes, int32_t length)>;
  using LoginEventCallback = std::function<void(void* userData, SocialServiceType type, LoginEventType event)>;
  using MetaDataCallback = std::function<void(void* userData)>;

  // A request in flight: its connection, the caller's callback (one of the types above) and data.
  struct ConnectionCallback {
    std::shared_ptr<UrlConnection> urlConnection;
    std::any callback;
    void* userData = nullptr;
    std::vector<SocialFriendRef> socialFriends;
    int32_t intData = 0;
  };

  static constexpr int32_t maxMetaDataRequests = 50;
  static constexpr const char* hiddenFriendsKey = "SocialManagerHiddenFriends";
  static constexpr const char* lastSocialInteractionKey = "SocialManagerLastInteraction";
  static constexpr int64_t PollingIntervalMs = 30000;
  static constexpr uint32_t RandomDataBytes = 100;
  static constexpr float PictureTimeOutSeconds = 20.0f;
  // Friends' pictures, each named by its user id in hexadecimal, below the data folder.
  static constexpr const char* PicturesFolder = "SocialPictures";

  int64_t socialPollingTimer = 0;
  std::vector<ConnectionCallback> connectionCallbacks;
  std::shared_ptr<UrlConnection> metaDataUrlConnection;
  std::shared_ptr<UrlConnection> userImageUrlConnection;
  std::shared_ptr<UrlConnection> retrieveSocialInteractionsUrlConnection;
  std::unique_ptr<ServerOptions> serverOptions;
  std::vector<std::shared_ptr<SocialService>> socialServices;
  std::vector<SocialFriendRef> socialFriends;
  std::vector<SocialFriendRef> metaDataQueue;
  std::vector<SocialFriendRef> userImageQueue;
  std::vector<SocialInteraction> socialInteractionQueue;
  std::vector<std::string> hiddenFriends;
  std::string lastAppliedSocialInteractionId;
  int32_t dataVersion = 1;
  int32_t metaDataVersion = 1;
  bool retrievingMetaData = false;
  bool retrievingUserImage = false;
  bool interactingAndUploading = false;
  bool retrievingSocialInteractions = false;
  bool uploadingGamestate = false;
  bool retrievingGamestateForFriend = false;
  bool retrievingGamestateForUserId = false;
  bool retrievingRandomGamestate = false;
  SocialFriendRef retrievingUserImageUser;
  MetaDataCallback metaDataUserCallback;
  void* pMetaDataUserData = nullptr;
  RetrieveSocialInteractionsCallback retrievingSocialInteractionsUserCallback;
  void* pRetrievingSocialInteractionsUserData = nullptr;
  SocialFriendRef retrieveGamestateForFriendUser;
  std::string retrieveGamestateForUserIdUserId;
  LoginEventCallback loginEventUserCallback;
  void* pLoginEventUserData = nullptr;

  SocialManager(const std::string& baseUrl, const std::vector<uint8_t>& randomData);
  virtual ~SocialManager() = default;
  SocialManager(const SocialManager&) = delete;
  SocialManager& operator=(const SocialManager&) = delete;

  // The per-frame step, with this frame's duration.
  virtual void Update(float frameSeconds);

  // --- what the game asks
  bool isLoggedIn(SocialServiceType type) const;
  void logout(SocialServiceType type);
  SocialFriendRef getFriendWithId(const std::string& userId) const;
  std::shared_ptr<SocialService> getSocialService(int32_t index) const;

  // --- services and friends
  std::shared_ptr<SocialService> addSocialService(std::shared_ptr<SocialService> service);
  std::shared_ptr<SocialService> getSocialServiceWithType(SocialServiceType type) const;
  void login(SocialServiceType type);
  bool isLoggedIn() const;
  void setLoginEventCallback(LoginEventCallback callback, void* userData);
  void setMetaDataUserCallback(MetaDataCallback callback, void* userData);
  void updateFriends();
  void updateFriendUserImage(const SocialFriendRef& socialFriend);
  void updateFriendUserImages();
  void unloadFriendUserImage(const SocialFriendRef& socialFriend);
  bool isFriendHiddenByUser(const SocialFriend& socialFriend) const;
  void setFriendHidden(const SocialFriendRef& socialFriend, bool hidden);
  int32_t getFriendCount() const { return static_cast<int32_t>(socialFriends.size()); }
  SocialFriendRef getFriend(int32_t index) const;
  bool postMessage(SocialServiceType type, const std::string& message, PostMessageCallback callback, void* userData);
  bool uploadImage(SocialServiceType type, const uint8_t* imageData, int32_t length, const std::string& caption,
                   ImageUploadCallback callback, void* userData);
  void refreshAllMetaData();
  void loadHiddenFriendList() {}
  void saveHiddenFriendList();

  // --- interactions and game states
  int32_t getSocialInteractionCount() const { return static_cast<int32_t>(socialInteractionQueue.size()); }
  std::optional<SocialInteraction> popSocialInteraction();
  bool loadSocialInteractionPosition();
  bool saveSocialInteractionPosition();
  bool interactWithFriend(const std::vector<SocialFriendRef>& friends, int32_t type, const std::string& data,
                          InteractWithFriendCallback callback, void* userData);
  bool interactAndUpload(const std::vector<SocialFriendRef>& friends, int32_t type, const std::string& data,
                         const uint8_t* bytes, int32_t length, const std::string& metaData,
                         InteractAndUploadCallback callback, void* userData);
  bool uploadGamestate(const uint8_t* bytes, int32_t length, const std::string& metaData, UploadGamestateCallback callback,
                       void* userData);
  bool retrieveSocialInteractions(RetrieveSocialInteractionsCallback callback, void* userData);
  bool retrieveGamestateForFriend(const SocialFriendRef& socialFriend, RetrieveGamestateForFriendCallback callback,
                                  void* userData);
  bool retrieveGamestateForUserId(const std::string& userId, RetrieveGamestateForUserIdCallback callback, void* userData);
  bool retrieveRandomGamestate(RetrieveRandomGamestateCallback callback, void* userData);
  std::vector<SocialInteraction> getSocialInteractionsFromGamestateData(const std::vector<uint8_t>& bytes, int32_t length,
                                                                         int32_t& start) const;
  bool IsRetrievingImages() const { return !userImageQueue.empty() || retrievingUserImage; }
  std::string InteractionSalt() const { return serverOptions ? serverOptions->getInteractionSalt() : ""; }
  void OnApplicationPause(bool) {}
  void tickCheatDetection() {}

  // --- steps of the per-frame step; each says what it did, for the record
  bool tickSocialPolling(int64_t frameTimeMs);  // true when a poll was attempted
  std::string checkMetaDataQueue();             // the metadata request's address, empty when none was built
  void checkUserImageQueue();
  void detectSecondaryFriends();
  static SocialFriendRef detectSecondaryFriend(const SocialFriendRef& a, const SocialFriendRef& b);
  // The file a friend's picture goes to: the pictures folder and the user id in hexadecimal.
  static std::string UserImagePath(const std::string& userId);

  // --- handlers
  static void loginEventHandler(void* userData, SocialServiceType type, LoginEventType event);
  static void gotFriendCallback(void* userData, const SocialFriend& socialFriend);
  static void gotSocialInteraction(void* userData, const SocialInteraction& interaction);
  static void gotMetaDataCallback(void* userData, const std::vector<uint8_t>& bytes, UrlConnection& connection);
  static void gotMetaDataFailedCallback(void* userData, UrlConnection& connection);
  static void gotUserPictureCallback(void* userData, const std::vector<uint8_t>& bytes, UrlConnection& connection);
  static void gotUserPictureFailedCallback(void* userData, UrlConnection& connection);
  static void gotSocialInteractionsCallback(void* userData, const std::vector<uint8_t>& bytes, UrlConnection& connection);
  static void gotSocialInteractionsFailedCallback(void* userData, UrlConnection& connection);
  static void interactWithFriendCallback(void* userData, const std::vector<uint8_t>& bytes, UrlConnection& connection);
  static void interactWithFriendFailedCallback(void* userData, UrlConnection& connection);
  static void interactAndUploadCallback(void* userData, const std::vector<uint8_t>& bytes, UrlConnection& connection);
  static void interactAndUploadFailedCallback(void* userData, UrlConnection& connection);
  static void uploadGamestateCallback(void* userData, const std::vector<uint8_t>& bytes, UrlConnection& connection);
  static void uploadGamestateFailedCallback(void* userData, UrlConnection& connection);
  static void retrieveGamestateForFriendCallback(void* userData, const std::vector<uint8_t>& bytes, UrlConnection& connection);
  static void retrieveGamestateForFriendFailedCallback(void* userData, UrlConnection& connection);
  static void retrieveGamestateForUserIdCallback(void* userData, const std::vector<uint8_t>& bytes, UrlConnection& connection);
  static void retrieveGamestateForUserIdFailedCallback(void* userData, UrlConnection& connection);
  static void retrieveRandomGamestateCallback(void* userData, const std::vector<uint8_t>& bytes, UrlConnection& connection);
  static void retrieveRandomGamestateFailedCallback(void* userData, UrlConnection& connection);

  // The reply as UTF-8 text; none when it is not valid UTF-8.
  static std::optional<std::string> DecodeReply(const std::vector<uint8_t>& bytes);

 protected:
  // The record of the request the connection answered, or none.
  ConnectionCallback* findConnectionCallback(const UrlConnection& connection);

 private:
  struct Reply {
    SocialManager* manager = nullptr;
    const ConnectionCallback* record = nullptr;
  };
  // The manager a reply reaches (its user data), with its `busy` flag off, and the record of the
  // request the reply answers; neither without a manager.
  static Reply replyTo(void* userData, UrlConnection& connection, bool SocialManager::*busy);
};
