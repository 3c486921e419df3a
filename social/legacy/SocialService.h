#pragma once
// A social network as the older social client sees it: login and logout with a login-event
// handler, the player's names, picture and id, the friend report, and posting. The game registers
// none; SocialFacebook is the one network written.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "records/social/SocialInteraction.h"

enum LoginEventType : int32_t {
  LoginEventType_Login = 0,
  LoginEventType_Logout = 1,
  LoginEventType_Count = 2,
};

using LoginEventHandler = std::function<void(void* userData, SocialServiceType type, LoginEventType event)>;
using GotFriendCallback = std::function<void(void* userData, const SocialFriend& socialFriend)>;
using PostMessageCallback = std::function<void(void* userData, SocialServiceType type, bool success)>;
using ImageUploadCallback = std::function<void(void* userData, SocialServiceType type, bool success)>;
using SocialPictureRef = std::shared_ptr<const SocialPicture>;

class SocialService {
 public:
  // By service type: when one person shows through two networks, the one of smaller value is
  // hidden as secondary.
  static constexpr int32_t socialServicePriority[SocialServiceType_Count] = {2, 0, 3, 1};

  bool wantsPostMessage = false;
  bool wantsUploadImage = false;
  bool wantsUpdateFriends = false;

  virtual ~SocialService() = default;
  virtual SocialServiceType getType() const = 0;
  virtual void tick(int64_t frameTimeMs) = 0;
  virtual void login() = 0;
  virtual void logout() = 0;
  virtual bool isLoggedIn() const = 0;
  virtual void setLoginEventHandler(LoginEventHandler handler, void* userData) = 0;
  virtual std::string getFirstName() const = 0;
  virtual std::string getLastName() const = 0;
  virtual SocialPictureRef getUserImage() = 0;
  virtual SocialPictureRef getUserImage(const std::string& userId) = 0;
  virtual std::string getUserImageUrl() const = 0;
  virtual std::string getUserId() const = 0;
  virtual void updateFriends(GotFriendCallback callback, void* userData) = 0;
  virtual bool postMessage(const std::string& message, PostMessageCallback callback, void* userData) = 0;
  virtual bool uploadImage(const uint8_t* imageData, int32_t length, const std::string& caption,
                           ImageUploadCallback callback, void* userData) = 0;
  // Deletes an app request the network sent the player; networks without them answer true.
  virtual bool deleteAppRequest(const std::string& requestId) = 0;
};
