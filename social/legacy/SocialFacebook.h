#pragma once
// The older social client's service for the social network, over the network's client library.
// User ids of this network are "FB_" and the network's own id; the prefix is added to every id read
// from the network and taken off every id sent to it. The game never creates one.
#include <memory>
#include <string>
#include <vector>

#include "social/legacy/SocialService.h"

class SocialFacebook : public SocialService {
 public:
  static constexpr bool FacebookEnabled = false;
  static constexpr const char* UserIdPrefix = "FB_";

  std::vector<std::string> Facebook_PERMS{"public_profile", "email"};
  bool facebookLoggedIn = false;
  bool initComplete = false;
  GotFriendCallback gotFriendUserCallback;
  void* gotFriendUserData = nullptr;
  std::string firstName;
  std::string lastName;
  std::string userId;
  std::string pictureUrl;
  LoginEventHandler loginEventHandler;
  void* loginEventUserData = nullptr;

  SocialFacebook();

  SocialServiceType getType() const override { return SocialServiceType_Facebook; }
  void tick(int64_t) override {}
  void login() override {}
  void logout() override;
  bool isLoggedIn() const override;
  void setLoginEventHandler(LoginEventHandler handler, void* userData) override;
  std::string getFirstName() const override { return firstName; }
  std::string getLastName() const override { return lastName; }
  SocialPictureRef getUserImage() override { return getUserImage(userId); }
  // The player's own picture whatever the id: the built-in one until the download has landed.
  SocialPictureRef getUserImage(const std::string& userId) override;
  std::string getUserImageUrl() const override { return pictureUrl; }
  std::string getUserId() const override { return userId; }
  void updateFriends(GotFriendCallback callback, void* userData) override;
  bool postMessage(const std::string&, PostMessageCallback, void*) override { return false; }
  bool postMessage(const std::string& message, const std::string& link, const std::string& linkName,
                   const std::string& linkCaption, const std::string& pictureUrl, PostMessageCallback callback,
                   void* userData);
  bool postMessageToFriend(const SocialFriend* socialFriend, const std::string& message, const std::string& link,
                           const std::string& linkName, const std::string& linkCaption, const std::string& pictureUrl,
                           PostMessageCallback callback, void* userData);
  bool sendAppRequest(const std::string& message, const std::string& title, const std::string& data);
  bool sendAppRequestToFriend(const std::vector<SocialFriend>& friends, const std::string& message,
                              const std::string& title, const std::string& data);
  bool deleteAppRequest(const std::string& requestId) override;
  bool uploadImage(const uint8_t*, int32_t, const std::string&, ImageUploadCallback, void*) override { return false; }
  bool hiveLoginWithFacebookSilently(const std::string&) { return false; }

  // The outcome of a sign-in on the network: reads the player's profile, then tells the handler.
  void onSignIn();
  // A friend-list reply as friends of this network.
  static std::vector<SocialFriend> ReadFriends(const std::string& reply);

  static std::string WithoutPrefix(const std::string& id);

 private:
  struct Download;
  std::shared_ptr<Download> download_;
};
