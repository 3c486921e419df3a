#include "social/legacy/SocialManager.h"

#include <algorithm>
#include <cstring>
#include <utility>

#include "platform/engine/Time.h"
#include "session/hub/GameData.h"
#include "session/player/SocialData.h"
#include "social/legacy/SocialInteractionRecord.h"

SocialManager::SocialManager(const std::string& baseUrl, const std::vector<uint8_t>& randomData)
    : metaDataUrlConnection(std::make_shared<UrlConnection>()),
      userImageUrlConnection(std::make_shared<UrlConnection>()),
      retrieveSocialInteractionsUrlConnection(std::make_shared<UrlConnection>()),
      serverOptions(std::make_unique<ServerOptions>(baseUrl, randomData, RandomDataBytes, PollingIntervalMs, nullptr)) {}

void SocialManager::Update(float frameSeconds) {
  const auto frameTime = static_cast<int64_t>(frameSeconds * 1000.0f);
  for (const auto& service : socialServices) service->tick(frameTime);
  tickSocialPolling(frameTime);
  checkMetaDataQueue();
  checkUserImageQueue();
  for (size_t i = 0; i < connectionCallbacks.size();) {
    const std::shared_ptr<UrlConnection> connection = connectionCallbacks[i].urlConnection;
    if (connection) connection->Poll(frameSeconds);
    if (!connection || !connection->requestPending) {
      connectionCallbacks.erase(connectionCallbacks.begin() + static_cast<std::ptrdiff_t>(i));
    } else {
      ++i;
    }
  }
  metaDataUrlConnection->Poll(frameSeconds);
  userImageUrlConnection->Poll(frameSeconds);
  retrieveSocialInteractionsUrlConnection->Poll(frameSeconds);
}

// --- what the game asks

bool SocialManager::isLoggedIn(SocialServiceType type) const {
  const auto service = getSocialServiceWithType(type);
  return service && service->isLoggedIn();
}

void SocialManager::logout(SocialServiceType type) {
  if (const auto service = getSocialServiceWithType(type)) service->logout();
}

SocialFriendRef SocialManager::getFriendWithId(const std::string& userId) const {
  for (const auto& social : socialFriends)
    if (social->userId == userId) return social;
  return nullptr;
}

std::shared_ptr<SocialService> SocialManager::getSocialService(int32_t index) const {
  if (index < 0 || index >= static_cast<int32_t>(socialServices.size())) return nullptr;
  return socialServices[static_cast<size_t>(index)];
}

// --- services and friends

std::shared_ptr<SocialService> SocialManager::addSocialService(std::shared_ptr<SocialService> service) {
  if (!service) return nullptr;
  const SocialServiceType type = service->getType();
  std::erase_if(socialServices, [type](const auto& s) { return s->getType() == type; });
  service->setLoginEventHandler(&SocialManager::loginEventHandler, this);
  socialServices.push_back(service);
  return service;
}

std::shared_ptr<SocialService> SocialManager::getSocialServiceWithType(SocialServiceType type) const {
  for (const auto& service : socialServices)
    if (service->getType() == type) return service;
  return nullptr;
}

void SocialManager::login(SocialServiceType type) {
  if (const auto service = getSocialServiceWithType(type)) service->login();
}

bool SocialManager::isLoggedIn() const {
  return std::any_of(socialServices.begin(), socialServices.end(), [](const auto& s) { return s->isLoggedIn(); });
}

void SocialManager::setLoginEventCallback(LoginEventCallback callback, void* userData) {
  loginEventUserCallback = std::move(callback);
  pLoginEventUserData = userData;
}

void SocialManager::setMetaDataUserCallback(MetaDataCallback callback, void* userData) {
  metaDataUserCallback = std::move(callback);
  pMetaDataUserData = userData;
}

void SocialManager::updateFriends() {
  for (const auto& service : socialServices)
    if (service->isLoggedIn()) service->updateFriends(&SocialManager::gotFriendCallback, this);
}

void SocialManager::updateFriendUserImage(const SocialFriendRef& socialFriend) {
  if (!socialFriend || socialFriend->hiddenDueToAppNotInstalled || socialFriend == retrievingUserImageUser) return;
  if (std::find(userImageQueue.begin(), userImageQueue.end(), socialFriend) != userImageQueue.end()) return;
  userImageQueue.push_back(socialFriend);
}

void SocialManager::updateFriendUserImages() {
  for (const auto& social : socialFriends)
    if (!social->hiddenDueToAppNotInstalled) userImageQueue.push_back(social);
}

void SocialManager::unloadFriendUserImage(const SocialFriendRef& socialFriend) {
  if (!socialFriend) return;
  socialFriend->userImage.reset();
  std::erase(userImageQueue, socialFriend);
}

bool SocialManager::isFriendHiddenByUser(const SocialFriend& socialFriend) const {
  return std::find(hiddenFriends.begin(), hiddenFriends.end(), socialFriend.userId) != hiddenFriends.end();
}

void SocialManager::setFriendHidden(const SocialFriendRef& socialFriend, bool hidden) {
  if (!socialFriend) return;
  std::optional<size_t> at;
  for (size_t i = 0; i < hiddenFriends.size(); ++i)
    if (hiddenFriends[i] == socialFriend->userId) at = i;
  socialFriend->hiddenByUser = hidden;
  if (hidden && !at) {
    hiddenFriends.push_back(socialFriend->userId);
    saveHiddenFriendList();
  } else if (!hidden && at) {
    hiddenFriends.erase(hiddenFriends.begin() + static_cast<std::ptrdiff_t>(*at));
    saveHiddenFriendList();
  }
  detectSecondaryFriends();
}

SocialFriendRef SocialManager::getFriend(int32_t index) const {
  if (index < 0 || index >= getFriendCount()) return nullptr;
  return socialFriends[static_cast<size_t>(index)];
}

bool SocialManager::postMessage(SocialServiceType type, const std::string& message, PostMessageCallback callback,
                                void* userData) {
  for (const auto& service : socialServices)
    if (service->getType() == type && service->isLoggedIn()) return service->postMessage(message, std::move(callback), userData);
  return false;
}

bool SocialManager::uploadImage(SocialServiceType type, const uint8_t* imageData, int32_t length, const std::string& caption,
                                ImageUploadCallback callback, void* userData) {
  for (const auto& service : socialServices)
    if (service->getType() == type && service->isLoggedIn())
      return service->uploadImage(imageData, length, caption, std::move(callback), userData);
  return false;
}

void SocialManager::refreshAllMetaData() {
  for (const auto& social : socialFriends)
    if (std::find(metaDataQueue.begin(), metaDataQueue.end(), social) == metaDataQueue.end()) metaDataQueue.push_back(social);
}

void SocialManager::saveHiddenFriendList() {
  std::string joined;
  for (size_t i = 0; i < hiddenFriends.size(); ++i) joined += (i == 0 ? "" : "\n") + hiddenFriends[i];
  (void)joined;  // the list is kept nowhere
}

// --- interactions and game states

std::optional<SocialInteraction> SocialManager::popSocialInteraction() {
  if (socialInteractionQueue.empty() || retrievingSocialInteractions) return std::nullopt;
  SocialInteraction oldest = std::move(socialInteractionQueue.front());
  socialInteractionQueue.erase(socialInteractionQueue.begin());
  lastAppliedSocialInteractionId = oldest.interactionId;
  return oldest;
}

bool SocialManager::loadSocialInteractionPosition() {
  const GameData* hub = GameData::Instance();
  if (hub != nullptr && hub->socialData) lastAppliedSocialInteractionId = hub->socialData->GetLastSocialInteractionKey();
  return true;
}

bool SocialManager::saveSocialInteractionPosition() {
  const GameData* hub = GameData::Instance();
  if (hub != nullptr && hub->socialData) hub->socialData->SetLastSocialInteractionKey(lastAppliedSocialInteractionId);
  return true;
}

bool SocialManager::interactWithFriend(const std::vector<SocialFriendRef>& friends, int32_t, const std::string&,
                                       InteractWithFriendCallback, void*) {
  if (!friends.empty() && friends.front())
    if (const auto service = getSocialServiceWithType(friends.front()->friendType)) (void)service->isLoggedIn();
  return false;
}

bool SocialManager::interactAndUpload(const std::vector<SocialFriendRef>& friends, int32_t type, const std::string& data,
                                      const uint8_t*, int32_t, const std::string&, InteractAndUploadCallback, void*) {
  if (interactingAndUploading) return false;
  return interactWithFriend(friends, type, data, nullptr, nullptr);
}

bool SocialManager::uploadGamestate(const uint8_t*, int32_t, const std::string&, UploadGamestateCallback, void*) {
  if (!uploadingGamestate) (void)isLoggedIn();
  return false;
}

bool SocialManager::retrieveSocialInteractions(RetrieveSocialInteractionsCallback, void*) { return false; }
bool SocialManager::retrieveGamestateForFriend(const SocialFriendRef&, RetrieveGamestateForFriendCallback, void*) {
  return false;
}
bool SocialManager::retrieveGamestateForUserId(const std::string&, RetrieveGamestateForUserIdCallback, void*) { return false; }
bool SocialManager::retrieveRandomGamestate(RetrieveRandomGamestateCallback, void*) { return false; }

std::vector<SocialInteraction> SocialManager::getSocialInteractionsFromGamestateData(const std::vector<uint8_t>& bytes,
                                                                                     int32_t length, int32_t& start) const {
  start = 0;
  std::vector<SocialInteraction> interactions;
  const int32_t size = std::min<int32_t>(length, static_cast<int32_t>(bytes.size()));
  if (size < 9 || std::memcmp(bytes.data(), "gift", 4) != 0) return interactions;
  start = 8;
  // The length word ends at byte 12: a shorter blob holds none.
  if (size < 12) return interactions;
  const int32_t n = static_cast<int32_t>(static_cast<uint32_t>(bytes[8]) | (static_cast<uint32_t>(bytes[9]) << 8) |
                                         (static_cast<uint32_t>(bytes[10]) << 16) | (static_cast<uint32_t>(bytes[11]) << 24));
  if (n < 1 || n > size - 12) return interactions;
  start = n + 12;
  const std::vector<uint8_t> textBytes(bytes.begin() + 12, bytes.begin() + 12 + n);
  const std::optional<std::string> text = DecodeReply(textBytes);
  if (!text) return interactions;
  const std::string salt = InteractionSalt();
  size_t from = 0;
  for (;;) {
    const size_t end = text->find('\n', from);
    const std::string line = text->substr(from, end == std::string::npos ? std::string::npos : end - from);
    if (auto interaction = SocialInteraction::deserialize(line, salt)) interactions.push_back(std::move(*interaction));
    if (end == std::string::npos) break;
    from = end + 1;
  }
  return interactions;
}

// --- steps of the per-frame step

bool SocialManager::tickSocialPolling(int64_t frameTimeMs) {
  socialPollingTimer -= frameTimeMs;
  if (socialPollingTimer >= 1) return false;
  socialPollingTimer = serverOptions->getSocialPollingInterval();
  retrieveSocialInteractions(&SocialManager::gotSocialInteraction, this);
  return true;
}

std::string SocialManager::checkMetaDataQueue() {
  if (metaDataQueue.empty() || retrievingMetaData) return "";
  const size_t n = std::min<size_t>(metaDataQueue.size(), maxMetaDataRequests);
  std::string url = serverOptions->getBaseUrl() + "/getmetadata.php?v=" + std::to_string(metaDataVersion);
  for (size_t i = 0; i < n; ++i) {
    url += "&u" + std::to_string(i) + "=" + UrlConnection::EscapeWithPercents(metaDataQueue.front()->userId);
    metaDataQueue.erase(metaDataQueue.begin());
  }
  // Built and not sent: the server's metadata is not asked for in this game.
  return url;
}

void SocialManager::checkUserImageQueue() {
  if (userImageQueue.empty() || retrievingUserImage) return;
  retrievingUserImageUser = userImageQueue.front();
  userImageQueue.erase(userImageQueue.begin());
  retrievingUserImage =
      userImageUrlConnection->NewRequest(retrievingUserImageUser->userImageUrl, &SocialManager::gotUserPictureCallback,
                                         &SocialManager::gotUserPictureFailedCallback, this, PictureTimeOutSeconds);
}

void SocialManager::detectSecondaryFriends() {
  for (const auto& social : socialFriends) social->hiddenAsSecondary = false;
  for (size_t i = 0; i < socialFriends.size(); ++i)
    for (size_t j = i + 1; j < socialFriends.size(); ++j)
      if (const SocialFriendRef secondary = detectSecondaryFriend(socialFriends[i], socialFriends[j]))
        secondary->hiddenAsSecondary = true;
}

SocialFriendRef SocialManager::detectSecondaryFriend(const SocialFriendRef& a, const SocialFriendRef& b) {
  if (a->uniqueId.empty() || a->uniqueId != b->uniqueId) return nullptr;
  if (a->hiddenDueToMissingMetadata || b->hiddenDueToMissingMetadata || a->hiddenDueToServiceLoggedOut ||
      b->hiddenDueToServiceLoggedOut)
    return nullptr;
  const auto priority = [](const SocialFriendRef& f) {
    const int32_t type = f->friendType;
    return type >= 0 && type < SocialServiceType_Count ? SocialService::socialServicePriority[type] : type;
  };
  return priority(a) < priority(b) ? a : b;
}

// --- login and friend reports

void SocialManager::loginEventHandler(void* userData, SocialServiceType type, LoginEventType event) {
  auto* manager = static_cast<SocialManager*>(userData);
  if (manager == nullptr) return;
  if (event == LoginEventType_Logout) {
    for (const auto& social : manager->socialFriends)
      if (social->friendType == type && !social->isHidden()) social->hiddenDueToServiceLoggedOut = true;
    manager->detectSecondaryFriends();
  } else if (event == LoginEventType_Login) {
    for (const auto& service : manager->socialServices) {
      if (service->getType() != type) continue;
      manager->updateFriendUserImage(std::make_shared<SocialFriend>("", "", service->getUserId(), "", "",
                                                                    service->getUserImageUrl(), SocialServiceType_Facebook));
      service->updateFriends(&SocialManager::gotFriendCallback, manager);
    }
  }
  if (manager->loginEventUserCallback && manager->pLoginEventUserData)
    manager->loginEventUserCallback(manager->pLoginEventUserData, type, event);
}

void SocialManager::gotFriendCallback(void* userData, const SocialFriend& reported) {
  auto* manager = static_cast<SocialManager*>(userData);
  if (manager == nullptr) return;
  SocialFriendRef record;
  for (const auto& social : manager->socialFriends)
    if (social->isDuplicateOf(reported)) record = social;
  if (record) {
    record->firstName = reported.firstName;
    record->lastName = reported.lastName;
    record->userImageUrl = reported.userImageUrl;
    record->metaData = reported.metaData;
  } else {
    record = std::make_shared<SocialFriend>(reported);
    manager->socialFriends.push_back(record);
  }
  record->hiddenByUser = manager->isFriendHiddenByUser(*record);
  const auto service = manager->getSocialServiceWithType(record->friendType);
  record->hiddenDueToServiceLoggedOut = !(service && service->isLoggedIn());
  record->hiddenDueToMissingMetadata = true;
  manager->metaDataQueue.push_back(record);
  if (!record->hiddenDueToAppNotInstalled) manager->userImageQueue.push_back(record);
}

void SocialManager::gotSocialInteraction(void* userData, const SocialInteraction& interaction) {
  auto* manager = static_cast<SocialManager*>(userData);
  if (manager == nullptr) return;
  for (const SocialInteraction& queued : manager->socialInteractionQueue)
    if (queued.matches(interaction)) return;
  manager->socialInteractionQueue.push_back(interaction);
}

SocialManager::ConnectionCallback* SocialManager::findConnectionCallback(const UrlConnection& connection) {
  for (ConnectionCallback& record : connectionCallbacks)
    if (record.urlConnection.get() == &connection) return &record;
  return nullptr;
}

std::string SocialManager::UserImagePath(const std::string& userId) {
  static const char* hex = "0123456789abcdef";
  std::string name;
  for (const char c : userId) {
    name.push_back(hex[static_cast<uint8_t>(c) >> 4]);
    name.push_back(hex[static_cast<uint8_t>(c) & 0x0F]);
  }
  return std::string(PicturesFolder) + "/" + name + ".jpg";
}

std::optional<std::string> SocialManager::DecodeReply(const std::vector<uint8_t>& bytes) {
  size_t i = 0;
  while (i < bytes.size()) {
    const uint8_t c = bytes[i];
    size_t n = c < 0x80 ? 1 : (c >> 5) == 0x6 ? 2 : (c >> 4) == 0xE ? 3 : (c >> 3) == 0x1E ? 4 : 0;
    if (n == 0 || i + n > bytes.size()) return std::nullopt;
    uint32_t cp = n == 1 ? c : c & (0xFF >> (n + 1));
    for (size_t k = 1; k < n; ++k) {
      if ((bytes[i + k] & 0xC0) != 0x80) return std::nullopt;
      cp = (cp << 6) | (bytes[i + k] & 0x3F);
    }
    const bool overlong = (n == 2 && cp < 0x80) || (n == 3 && cp < 0x800) || (n == 4 && cp < 0x10000);
    if (overlong || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return std::nullopt;
    i += n;
  }
  return std::string(bytes.begin(), bytes.end());
}
