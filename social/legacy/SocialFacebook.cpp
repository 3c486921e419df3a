#include "social/legacy/SocialFacebook.h"

#include <utility>

#include <nlohmann/json.hpp>

#include "platform/engine/Debug.h"
#include "platform/http/HttpClient.h"
#include "platform/vendors/TestSocialNetwork.h"
#include "social/legacy/SocialPictureFile.h"

namespace {

using Network = Vendors::TestSocialNetwork;

std::string Text(const nlohmann::json& object, const char* key) {
  const auto it = object.find(key);
  if (it == object.end() || it->is_null()) return "";
  return it->is_string() ? it->get<std::string>() : it->dump();
}

std::string PictureUrl(const nlohmann::json& entry) {
  const auto picture = entry.find("picture");
  if (picture == entry.end() || !picture->is_object()) return "";
  const auto data = picture->find("data");
  if (data == picture->end() || !data->is_object()) return "";
  return Text(*data, "url");
}

}  // namespace

// The picture being fetched; the request's completion holds it, so a late one harms nothing.
struct SocialFacebook::Download {
  std::string url;
  bool finished = false;
  SocialPictureRef picture;
};

SocialFacebook::SocialFacebook() {
  Network::Init([this] {
    initComplete = true;
    if (Network::IsInitialized()) {
      Network::ActivateApp();
    } else {
      Engine::Debug::Log("Failed to Initialize the Facebook SDK");
    }
  });
}

std::string SocialFacebook::WithoutPrefix(const std::string& id) {
  const std::string prefix = UserIdPrefix;
  return id.rfind(prefix, 0) == 0 ? id.substr(prefix.size()) : id;
}

void SocialFacebook::logout() {
  Network::LogOut();
  facebookLoggedIn = false;
  if (loginEventHandler) loginEventHandler(loginEventUserData, SocialServiceType_Facebook, LoginEventType_Logout);
}

bool SocialFacebook::isLoggedIn() const { return Network::IsLoggedIn(); }

void SocialFacebook::setLoginEventHandler(LoginEventHandler handler, void* userData) {
  loginEventHandler = std::move(handler);
  loginEventUserData = userData;
}

void SocialFacebook::onSignIn() {
  if (!Network::IsLoggedIn()) {
    Engine::Debug::Log("User cancelled login");
    return;
  }
  facebookLoggedIn = true;
  Network::API("/me?fields=first_name,last_name,picture.width(100).height(100)", Network::HttpMethod::GET,
               [this](const Network::GraphResult& result) {
                 const nlohmann::json me = nlohmann::json::parse(result.RawResult, nullptr, false);
                 if (result.Error || !me.is_object()) return;
                 firstName = Text(me, "first_name");
                 lastName = Text(me, "last_name");
                 userId = UserIdPrefix + Text(me, "id");
                 pictureUrl = PictureUrl(me);
                 if (loginEventHandler) loginEventHandler(loginEventUserData, SocialServiceType_Facebook, LoginEventType_Login);
               });
}

std::vector<SocialFriend> SocialFacebook::ReadFriends(const std::string& reply) {
  std::vector<SocialFriend> friends;
  const nlohmann::json parsed = nlohmann::json::parse(reply, nullptr, false);
  if (!parsed.is_object()) return friends;
  const auto data = parsed.find("data");
  if (data == parsed.end() || !data->is_array()) return friends;
  for (const nlohmann::json& entry : *data) {
    if (!entry.is_object()) continue;
    std::string url = PictureUrl(entry);
    if (url.size() >= 4 && url.compare(url.size() - 4, 4, ".gif") == 0) url.clear();
    SocialFriend social(Text(entry, "first_name"), Text(entry, "last_name"), UserIdPrefix + Text(entry, "id"), "", "",
                        std::move(url), SocialServiceType_Facebook);
    social.hiddenDueToAppNotInstalled = !entry.contains("installed");
    friends.push_back(std::move(social));
  }
  return friends;
}

void SocialFacebook::updateFriends(GotFriendCallback callback, void* userData) {
  gotFriendUserCallback = std::move(callback);
  gotFriendUserData = userData;
  Network::API("/me/friends?fields=first_name,last_name,id,picture.width(100).height(100),installed",
               Network::HttpMethod::GET, [this](const Network::GraphResult& result) {
                 if (result.Error || result.RawResult.empty()) return;
                 for (const SocialFriend& social : ReadFriends(result.RawResult))
                   if (gotFriendUserCallback) gotFriendUserCallback(gotFriendUserData, social);
               });
}

SocialPictureRef SocialFacebook::getUserImage(const std::string&) {
  if (download_ && download_->url == pictureUrl) {
    if (!download_->finished) return SocialPictureFile::BuiltIn();
    const SocialPictureRef& picture = download_->picture;
    if (!picture || (picture->width == 8 && picture->height == 8)) return SocialPictureFile::BuiltIn();
    return picture;
  }
  download_ = std::make_shared<Download>();
  download_->url = pictureUrl;
  if (pictureUrl.empty()) {
    download_->finished = true;
    return SocialPictureFile::BuiltIn();
  }
  Http::HttpRequest request;
  request.method = "GET";
  request.url = pictureUrl;
  request.timeoutSeconds = 20;
  Http::HttpClient::Send(std::move(request), [download = download_](const Http::HttpResponse& response) {
    download->finished = true;
    if (response.status >= 200 && response.status < 300)
      download->picture = SocialPictureFile::Decode(std::vector<uint8_t>(response.body.begin(), response.body.end()));
  });
  return SocialPictureFile::BuiltIn();
}

bool SocialFacebook::postMessage(const std::string& message, const std::string& link, const std::string& linkName,
                                 const std::string& linkCaption, const std::string& picture, PostMessageCallback, void*) {
  Network::ShareLink(link, linkName + " " + linkCaption, message, picture);
  return true;
}

bool SocialFacebook::postMessageToFriend(const SocialFriend* socialFriend, const std::string& message,
                                         const std::string& link, const std::string& linkName,
                                         const std::string& linkCaption, const std::string& picture,
                                         PostMessageCallback, void*) {
  if (socialFriend == nullptr) return false;
  Network::ShareLink(link, linkName + " " + linkCaption + " to " + WithoutPrefix(socialFriend->userId), message, picture);
  return true;
}

bool SocialFacebook::sendAppRequest(const std::string& message, const std::string& title, const std::string& data) {
  Network::AppRequest(message, {}, data, title);
  return true;
}

bool SocialFacebook::sendAppRequestToFriend(const std::vector<SocialFriend>& friends, const std::string& message,
                                            const std::string& title, const std::string& data) {
  std::vector<std::string> to;
  for (const SocialFriend& social : friends) to.push_back(WithoutPrefix(social.userId));
  Network::AppRequest(message, to, data, title);
  return true;
}

bool SocialFacebook::deleteAppRequest(const std::string& requestId) {
  if (requestId.empty()) return true;
  if (!userId.empty())
    Network::API(requestId + "_" + WithoutPrefix(userId), Network::HttpMethod::DELETE,
                 [](const Network::GraphResult& result) { (void)(result.RawResult == "true"); });
  return true;
}
