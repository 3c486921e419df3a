/*
 * Carries the game's friend requests, gifts, score replies and save transfers over SocialManager.
 * An ask is stored as a callback with its user data; the network dialog's response is then parsed,
 * narrowed to known friends and sent on with interactWithFriend. Gifts and spawned items come back
 * through a server callback here, which records them before it tells the caller and empties the
 * slot. Static handlers get the manager back through their user data pointer. Save replies update
 * the boosters, and a finished download is followed by an upload of the local save.
 */
#include "social/legacy/VantorSocialManager.h"

#include <filesystem>
#include <fstream>
#include <iterator>

#include <nlohmann/json.hpp>

#include "platform/engine/Application.h"
#include "platform/system/Number.h"
#include "session/hub/BoosterInfo.h"
#include "session/hub/GameData.h"
#include "session/hub/QuenlowSaveManager.h"
#include "session/player/LevelInfo.h"
#include "session/player/SocialData.h"

namespace {

// A cast from void* adjusts nothing, so the pointer must have been stored as a
// VantorSocialManager*. With two base classes, a pointer to the ISocialManager part could come
// back wrong. Null stays null, which is why the handlers test the result.
VantorSocialManager* Vantor(void* userData) { return static_cast<VantorSocialManager*>(userData); }

}  // namespace

// Both registrations hand over this, so the manager must keep its address for as long as the base
// class may call them. New metadata marks the map for an update, since friends' level progress is
// read from it.
VantorSocialManager::VantorSocialManager(const std::string& baseUrl, const std::vector<uint8_t>& randomData)
    : SocialManager(baseUrl, randomData) {
  setLoginEventCallback([](void*, SocialServiceType, LoginEventType) {}, this);
  setMetaDataUserCallback([](void* userData) { Vantor(userData)->needMapUpdate = true; }, this);
}

// False means there is no service at that index. True means the deletion was passed to the
// service, not that it succeeded.
bool VantorSocialManager::deleteAppRequest(int32_t serviceIndex, const std::string& appRequestId) {
  const auto service = getSocialService(serviceIndex);
  if (!service) return false;
  service->deleteAppRequest(appRequestId);
  return true;
}

void VantorSocialManager::triggerInviteFriendDialog() {
  (void)getSocialService(0);
  showingFriendInvitePrompt = false;
}

void VantorSocialManager::StopGettingHighScores() {
  if (connectionCallback.urlConnection) connectionCallback.urlConnection->StopRequest();
}

// Stores the ask for requestLivesFacebookCallback to finish. There is one slot, so a new ask
// replaces a pending one, and true says no more than that it was stored.
bool VantorSocialManager::requestLives(InteractWithFriendCallback callback, void* userData) {
  requestLifeUserCallback = std::move(callback);
  pRequestLifeUserData = userData;
  (void)getSocialService(0);
  return true;
}

// Works like requestLives, but also keeps the episode index, which requestItemFacebookCallback
// later adds to the request data.
bool VantorSocialManager::requestItem(int32_t episodeIndex, InteractWithFriendCallback callback, void* userData) {
  requestItemUserCallback = std::move(callback);
  pRequestItemUserData = userData;
  (void)getSocialService(0);
  lastRequestedEpisodeIndex = episodeIndex;
  return true;
}

// The friend list is not used here: the recipients are taken from the dialog's response in
// giftLifeFacebookCallback.
bool VantorSocialManager::giftLifeToFriend(const std::vector<SocialFriendRef>&, InteractWithFriendCallback callback,
                                           void* userData) {
  giftLifeToFriendUserCallback = std::move(callback);
  pGiftLifeToFriendUserData = userData;
  (void)getSocialService(0);
  return true;
}

// Needs no dialog, since the friend is already known. The level index travels as text, and the
// callback goes straight along without a slot in this class.
bool VantorSocialManager::returnItem(const SocialFriendRef& socialFriend, int32_t levelIndex,
                                     InteractWithFriendCallback callback, void* userData) {
  return interactWithFriend({socialFriend}, ReturnItem, std::to_string(levelIndex), std::move(callback), userData);
}

bool VantorSocialManager::postScoreBragMessageToFriend(const SocialFriendRef&, int32_t, int32_t) {
  (void)getSocialService(0);
  return true;
}

bool VantorSocialManager::postProgressBragMessageToFriend(const SocialFriendRef&, int32_t) {
  (void)getSocialService(0);
  return true;
}

int32_t VantorSocialManager::getLevelProgressForFriend(const SocialFriend& socialFriend) {
  const std::string& meta = socialFriend.metaData;
  int32_t progress = 0;
  // Without a colon, find gives npos and substr takes the whole text, so "7" gives 7 and "12:abc"
  // gives 12. Empty text or a prefix that is no number gives -1, which keeps it apart from a real
  // progress of 0.
  if (!System::Number::TryParse(meta.substr(0, meta.find(':')), progress)) return -1;
  return progress;
}

// Null while no GameData exists, so callers must test the result.
IScaleformUI* VantorSocialManager::sfUI() const {
  GameData* hub = GameData::Instance();
  return hub != nullptr ? hub->sfUI() : nullptr;
}

// --- reply handlers

void VantorSocialManager::uploadHighScoreCallback(void* userData, const std::vector<uint8_t>& bytes, UrlConnection& connection) {
  VantorSocialManager* manager = Vantor(userData);
  if (manager == nullptr) return;
  // The user data here is the manager; the caller's own callback and data sit in the record kept
  // for this connection.
  const ConnectionCallback* record = manager->findConnectionCallback(connection);
  if (record == nullptr || record->userData == nullptr) return;
  // The pointer form of any_cast gives null when the record holds another callback type, where the
  // reference form would throw.
  const auto* callback = std::any_cast<UploadHighScoreCallback>(&record->callback);
  // The reply must be exactly "OK". One that cannot be decoded becomes an empty string and so
  // counts as a failure.
  if (callback != nullptr && *callback) (*callback)(record->userData, DecodeReply(bytes).value_or("") == "OK");
}

// Finds the caller the same way as the success handler, but there is no body to read, so it
// reports false.
void VantorSocialManager::uploadHighScoreFailedCallback(void* userData, UrlConnection& connection) {
  VantorSocialManager* manager = Vantor(userData);
  if (manager == nullptr) return;
  const ConnectionCallback* record = manager->findConnectionCallback(connection);
  if (record == nullptr || record->userData == nullptr) return;
  const auto* callback = std::any_cast<UploadHighScoreCallback>(&record->callback);
  if (callback != nullptr && *callback) (*callback)(record->userData, false);
}

void VantorSocialManager::retrieveCallback(void* userData, const std::string&, const std::vector<uint8_t>* bytes, int32_t) {
  VantorSocialManager* manager = Vantor(userData);
  if (manager == nullptr) return;
  // Missing bytes and bytes that do not decode are treated alike.
  const std::optional<std::string> text = bytes != nullptr ? DecodeReply(*bytes) : std::nullopt;
  if (!text) {
    manager->loadingAndSyncingSave = false;
    return;
  }
  // The reply must first decode as text, as the server sends it; its bytes are then an older save.
  bool success = false;
  // "NO_DATA" means no save to apply and is reported as a failure. In the editor a downloaded save
  // is not applied either.
  if (*text != "NO_DATA" && !Engine::Application::isEditor()) {
    if (const auto game = QuenlowSaveManager::Load(*bytes, false, true)) {
      // With exceptions turned off, bad JSON gives a discarded value; find on it returns end, so
      // the booster step is skipped.
      const nlohmann::ordered_json saved = nlohmann::ordered_json::parse(*game, nullptr, false);
      const auto gd = saved.find("gd");
      GameData* hub = GameData::Instance();
      // The object test comes before the lookup of "b" because "gd" could hold any JSON type.
      if (gd != saved.end() && gd->is_object() && hub != nullptr && hub->boosterInfo) {
        const auto boosters = gd->find("b");
        if (boosters != gd->end()) hub->boosterInfo->Sync(&*boosters);
      }
      // Success means that the save loaded; it does not depend on boosters being found in it.
      success = true;
    }
  }
  // A caller that registered with null user data is not told, so the data pointer must be set even
  // if the callback ignores it.
  if (manager->loadAndSyncSaveUserCallback && manager->pLoadAndSyncSaveUserData)
    manager->loadAndSyncSaveUserCallback(manager->pLoadAndSyncSaveUserData, success);
  // The flag is still true while the callback runs. Clearing the slot afterwards makes a
  // registration good for one call, so a repeated reply tells nobody.
  manager->loadingAndSyncingSave = false;
  manager->loadAndSyncSaveUserCallback = nullptr;
  manager->pLoadAndSyncSaveUserData = nullptr;
}

void VantorSocialManager::downloadAndSyncSaveCallback(void* userData, bool success) {
  VantorSocialManager* manager = Vantor(userData);
  if (manager == nullptr || !success) return;
  GameData* hub = GameData::Instance();
  if (hub == nullptr) return;
  // The save is written before the file is read back, and the upload sends the file's raw bytes.
  // Binary mode keeps them unchanged on platforms that translate line ends.
  hub->Save(false, true, false);
  std::ifstream in(std::filesystem::path(Engine::Application::persistentDataPath()) / "save.dat", std::ios::binary);
  const std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  // The metadata is the highest completed level as plain text, for example "12", a form
  // getLevelProgressForFriend can read. Without level info it is "0".
  const std::string metaData = hub->levelInfo ? std::to_string(hub->levelInfo->GetHighestLevelComplete()) : "0";
  manager->uploadingSave = manager->uploadGamestate(bytes.data(), static_cast<int32_t>(bytes.size()), metaData,
                                                    &VantorSocialManager::uploadCallback, manager);
}

// Ends the upload begun in downloadAndSyncSaveCallback. The flag and slot are cleared on failure
// too, so a failed upload does not leave uploadingSave set.
void VantorSocialManager::uploadCallback(void* userData, bool success) {
  VantorSocialManager* manager = Vantor(userData);
  if (manager == nullptr) return;
  if (manager->uploadSaveUserCallback && manager->pUploadSaveUserData)
    manager->uploadSaveUserCallback(manager->pUploadSaveUserData, success);
  manager->uploadingSave = false;
  manager->uploadSaveUserCallback = nullptr;
  manager->pUploadSaveUserData = nullptr;
}

void VantorSocialManager::loginSyncCallback(void* userData, bool success) {
  if (success)
    if (VantorSocialManager* manager = Vantor(userData)) manager->needMapUpdate = true;
}

// Both outputs are emptied first, so nothing from an earlier call remains. Text that is not a JSON
// object gives false without throwing. An id may be a string or a number: "5" and 6 become "FB_5"
// and "FB_6". The request id is read after the recipients, so it stays empty on false, and a reply
// without one still succeeds.
bool VantorSocialManager::parseFacebookResponse(const std::string& response, std::string& requestId,
                                                std::vector<std::string>& friendIds) {
  requestId.clear();
  friendIds.clear();
  const nlohmann::json parsed = nlohmann::json::parse(response, nullptr, false);
  if (!parsed.is_object()) return false;
  if (const auto to = parsed.find("to"); to != parsed.end() && to->is_array())
    for (const auto& entry : *to) friendIds.push_back("FB_" + (entry.is_string() ? entry.get<std::string>() : entry.dump()));
  if (friendIds.empty()) return false;
  if (const auto request = parsed.find("request"); request != parsed.end())
    requestId = request->is_string() ? request->get<std::string>() : request->dump();
  return true;
}

// Keeps two cases apart that callers treat differently: no value means the reply named nobody,
// while an empty list means it named people of whom none is a known friend. If "FB_5" is known and
// "FB_6" is not, the list holds one friend.
std::optional<std::vector<SocialFriendRef>> VantorSocialManager::Recipients(const std::string& response,
                                                                            std::string& requestId) const {
  std::vector<std::string> ids;
  if (!parseFacebookResponse(response, requestId, ids)) return std::nullopt;
  std::vector<SocialFriendRef> known;
  // The class name picks the base version, which returns a shared reference; this class's own
  // override returns a raw pointer.
  for (const std::string& id : ids)
    if (SocialFriendRef social = SocialManager::getFriendWithId(id)) known.push_back(std::move(social));
  return known;
}

void VantorSocialManager::requestLivesFacebookCallback(const std::string& response) {
  std::string requestId;
  const auto friends = Recipients(response, requestId);
  if (!friends) {
    // The empty list and false tell the caller that the ask failed. Clearing the slot then keeps a
    // later reply from telling it again.
    if (requestLifeUserCallback) requestLifeUserCallback(pRequestLifeUserData, {}, false);
    requestLifeUserCallback = nullptr;
    pRequestLifeUserData = nullptr;
    return;
  }
  if (friends->empty()) return;  // none known: the ask stays pending
  // The caller's callback itself goes with the interaction, so the slot is emptied here and no
  // handler of this class takes part in the answer.
  interactWithFriend(*friends, RequestLife, requestId, requestLifeUserCallback, pRequestLifeUserData);
  requestLifeUserCallback = nullptr;
  pRequestLifeUserData = nullptr;
}

void VantorSocialManager::requestItemFacebookCallback(const std::string& response) {
  std::string requestId;
  const auto friends = Recipients(response, requestId);
  if (!friends) {
    if (requestItemUserCallback) requestItemUserCallback(pRequestItemUserData, {}, false);
    requestItemUserCallback = nullptr;
    pRequestItemUserData = nullptr;
    return;
  }
  if (friends->empty()) return;
  // The data joins the request id and the episode index: "r1" and 4 give "r1,4".
  interactWithFriend(*friends, RequestItem, requestId + "," + std::to_string(lastRequestedEpisodeIndex),
                     requestItemUserCallback, pRequestItemUserData);
  requestItemUserCallback = nullptr;
  pRequestItemUserData = nullptr;
}

void VantorSocialManager::giftLifeFacebookCallback(const std::string& response) {
  std::string requestId;
  const auto friends = Recipients(response, requestId);
  if (!friends) {
    if (giftLifeToFriendUserCallback) giftLifeToFriendUserCallback(pGiftLifeToFriendUserData, {}, false);
    giftLifeToFriendUserCallback = nullptr;
    pGiftLifeToFriendUserData = nullptr;
    return;
  }
  if (friends->empty()) return;
  // The caller's callback must stay in its slot here, because giftLifeServerCallback reads it when
  // the server answers and clears it then.
  interactWithFriend(*friends, GiveLife, requestId + ",1", &VantorSocialManager::giftLifeServerCallback, this);
}

void VantorSocialManager::spawnItemFacebookCallback(const std::string& response) {
  std::string requestId;
  const auto friends = Recipients(response, requestId);
  if (!friends) {
    if (spawnItemForFriendUserCallback) spawnItemForFriendUserCallback(pSpawnItemForFriendUserData, {}, false);
    return;
  }
  if (friends->empty()) return;
  // Sends the data as "r1,4" for request "r1" and episode 4. The caller is told later, by
  // spawnItemServerCallback.
  interactWithFriend(*friends, SpawnItem, requestId + "," + std::to_string(lastSpawnedEpisodeIndex),
                     &VantorSocialManager::spawnItemServerCallback, this);
}

void VantorSocialManager::inviteFacebookCallback(const std::string& response) {
  std::string requestId;
  std::vector<std::string> ids;
  parseFacebookResponse(response, requestId, ids);
}

namespace {

// Each friend a gift went to, in the session's gift records.
void RecordGifts(const std::vector<SocialFriendRef>& friends, bool lives) {
  GameData* hub = GameData::Instance();
  // Without a hub or its social data nothing is recorded, and the caller is still told the result.
  if (hub == nullptr || !hub->socialData) return;
  for (const SocialFriendRef& social : friends) {
    // Empty references are skipped because the next step reads the friend's id through them.
    if (!social) continue;
    if (lives) {
      hub->socialData->GiftLifeToFriend(social->userId);
    } else {
      hub->socialData->GiftItemToFriend(social->userId);
    }
  }
}

}  // namespace

void VantorSocialManager::giftLifeServerCallback(void* userData, const std::vector<SocialFriendRef>& friends, bool success) {
  VantorSocialManager* manager = Vantor(userData);
  if (manager == nullptr) return;
  // Recorded before the caller is told, so its callback already sees the new gift records. A
  // failed gift leaves them unchanged.
  if (success) RecordGifts(friends, true);
  if (manager->giftLifeToFriendUserCallback && manager->pGiftLifeToFriendUserData)
    manager->giftLifeToFriendUserCallback(manager->pGiftLifeToFriendUserData, friends, success);
  manager->giftLifeToFriendUserCallback = nullptr;
  manager->pGiftLifeToFriendUserData = nullptr;
}

void VantorSocialManager::giftItemServerCallback(void* userData, const std::vector<SocialFriendRef>& friends, bool success) {
  VantorSocialManager* manager = Vantor(userData);
  if (manager == nullptr) return;
  if (success) {
    RecordGifts(friends, false);
    // A successful item gift also asks for a map update, which the life and spawn handlers do not.
    manager->needMapUpdate = true;
  }
  if (manager->giftItemToFriendUserCallback && manager->pGiftItemToFriendUserData)
    manager->giftItemToFriendUserCallback(manager->pGiftItemToFriendUserData, friends, success);
  manager->giftItemToFriendUserCallback = nullptr;
  manager->pGiftItemToFriendUserData = nullptr;
  // The list of recipients is dropped on success and failure alike, together with the slot.
  manager->giftItemToFriendUsers.clear();
}

void VantorSocialManager::spawnItemServerCallback(void* userData, const std::vector<SocialFriendRef>& friends, bool success) {
  VantorSocialManager* manager = Vantor(userData);
  if (manager == nullptr) return;
  // A spawned item is recorded in the same way as a gifted one.
  if (success) RecordGifts(friends, false);
  if (manager->spawnItemForFriendUserCallback && manager->pSpawnItemForFriendUserData)
    manager->spawnItemForFriendUserCallback(manager->pSpawnItemForFriendUserData, friends, success);
  manager->spawnItemForFriendUserCallback = nullptr;
  manager->pSpawnItemForFriendUserData = nullptr;
}
