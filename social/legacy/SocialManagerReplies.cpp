// The reply handlers of the social client's requests: each is a connection's request or error
// callback, with the manager as user data.
#include <filesystem>
#include <fstream>
#include <utility>

#include "platform/engine/Application.h"
#include "platform/engine/Debug.h"
#include "platform/system/Number.h"
#include "social/legacy/SocialInteractionRecord.h"
#include "social/legacy/SocialManager.h"
#include "social/legacy/SocialPictureFile.h"

namespace {

// The cast is unchecked, so whoever registers a handler must pass a SocialManager pointer as user
// data. Null passes through unchanged, and each handler copes with it.
SocialManager* Manager(void* userData) { return static_cast<SocialManager*>(userData); }

// Empty pieces are kept, which the pairing of lines in gotSocialInteractionsCallback relies on:
// "a\nb\n" gives "a", "b" and "", and an empty text gives one empty line. A carriage return stays
// at the end of its line.
std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  size_t from = 0;
  for (;;) {
    const size_t end = text.find('\n', from);
    lines.push_back(text.substr(from, end == std::string::npos ? std::string::npos : end - from));
    if (end == std::string::npos) break;
    from = end + 1;
  }
  return lines;
}

// The caller's callback of a request record, when the record, the callback and its user data are there.
template <typename Callback>
const Callback* Told(const SocialManager::ConnectionCallback* record) {
  // Null user data means nobody is told, even when a callback was stored.
  if (record == nullptr || record->userData == nullptr) return nullptr;
  // The pointer form of any_cast gives null instead of throwing when the stored type differs. The
  // match is exact: a bare lambda put into the record is not found, it has to be stored as the
  // std::function type.
  const auto* callback = std::any_cast<Callback>(&record->callback);
  // Calling an empty std::function throws, so one counts as no callback.
  return callback != nullptr && *callback ? callback : nullptr;
}

// The comparison is exact apart from the one form with a leading space: "SUCCESS\n" is a failure,
// and so is a reply that could not be decoded.
bool IsSuccess(const std::optional<std::string>& text) { return text && (*text == "SUCCESS" || *text == " SUCCESS"); }

}  // namespace

// The flag goes off before the caller's callback runs, and even when no record matches the
// connection. Without a manager both pointers are null, and Told accepts a null record, so most
// handlers need no test of their own.
SocialManager::Reply SocialManager::replyTo(void* userData, UrlConnection& connection, bool SocialManager::*busy) {
  SocialManager* manager = Manager(userData);
  if (manager == nullptr) return {};
  manager->*busy = false;
  return {manager, manager->findConnectionCallback(connection)};
}

// Reads one "userId:metadata" line per friend. The busy flag is cleared ahead of every early
// return, so a refused or unreadable reply does not leave it on.
void SocialManager::gotMetaDataCallback(void* userData, const std::vector<uint8_t>& bytes, UrlConnection&) {
  SocialManager* manager = Manager(userData);
  if (manager == nullptr) return;
  manager->retrievingMetaData = false;
  const std::optional<std::string> text = DecodeReply(bytes);
  if (!text || *text == "BAD_VERSION") return;
  for (const std::string& line : Lines(*text)) {
    // Only the first colon separates, so metadata may hold colons itself: "42:a:b" sets "a:b" on
    // friend 42. Lines without a colon, such as the empty one after a final newline, are skipped.
    const size_t colon = line.find(':');
    if (colon == std::string::npos) continue;
    if (const SocialFriendRef social = manager->getFriendWithId(line.substr(0, colon))) {
      social->metaData = line.substr(colon + 1);
      // Lifts the mark that gotSocialInteractionsCallback puts on a sender it had to create.
      social->hiddenDueToMissingMetadata = false;
    }
  }
  // Runs once, after the whole reply is applied, and before the callback, so the listener sees the
  // finished result. The callback stays registered for later replies.
  manager->detectSecondaryFriends();
  if (manager->metaDataUserCallback && manager->pMetaDataUserData) manager->metaDataUserCallback(manager->pMetaDataUserData);
}

// Only the flag changes; the metadata callback is not told of a failure.
void SocialManager::gotMetaDataFailedCallback(void* userData, UrlConnection&) {
  if (SocialManager* manager = Manager(userData)) manager->retrievingMetaData = false;
}

void SocialManager::gotUserPictureCallback(void* userData, const std::vector<uint8_t>& bytes, UrlConnection&) {
  SocialManager* manager = Manager(userData);
  if (manager == nullptr) return;
  // Moving the friend out empties the member, so no exit below leaves it set, while the local
  // pointer keeps the friend alive to the end.
  const SocialFriendRef social = std::move(manager->retrievingUserImageUser);
  manager->retrievingUserImage = false;
  if (!social) return;
  // Decoding comes first, so bytes that are no picture are never written to disk.
  const std::shared_ptr<const SocialPicture> picture = SocialPictureFile::Decode(bytes);
  if (!picture) return;  // leaves the friend without one
  // Named by the id in hexadecimal, so a peer's id cannot reach outside the pictures folder.
  if (!social->userId.empty()) {
    const std::filesystem::path path = std::filesystem::path(Engine::Application::persistentDataPath()) / UserImagePath(social->userId);
    // With an error code the folder call reports failure without throwing, and the stream does not
    // throw by default either. If the file cannot be written, the friend still gets the picture in
    // memory.
    std::error_code ec;
    std::filesystem::create_directories(path.parent_path(), ec);
    // Stores the bytes as received, not the decoded picture, and replaces an earlier file of the
    // same friend.
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  }
  social->userImage = picture;
}

void SocialManager::gotUserPictureFailedCallback(void* userData, UrlConnection&) {
  if (SocialManager* manager = Manager(userData)) {
    manager->retrievingUserImageUser.reset();
    manager->retrievingUserImage = false;
  }
}

void SocialManager::gotSocialInteractionsCallback(void* userData, const std::vector<uint8_t>& bytes, UrlConnection&) {
  SocialManager* manager = Manager(userData);
  if (manager == nullptr) return;
  manager->retrievingSocialInteractions = false;
  const std::optional<std::string> text = DecodeReply(bytes);
  // The test for empty text must come before the look at the first character. A leading '<' marks
  // a markup page rather than records.
  if (!text || text->empty() || (*text)[0] == '<') return;
  for (const char* refused : {"BAD_VERSION", "NO_DATA", "NOT_FOUND", "NO_DATA3"})
    if (*text == refused) return;
  const std::vector<std::string> lines = Lines(*text);
  const std::string salt = manager->InteractionSalt();
  std::vector<std::pair<SocialInteraction, SocialFriendRef>> accepted;
  // Lines come in pairs, an interaction id and then its record. A last line without a partner is
  // ignored: "id\nrecord\n" splits into three lines and only the first two are used.
  for (size_t i = 0; i + 1 < lines.size(); i += 2) {
    const auto fields = SocialInteractionRecord::Split(lines[i + 1]);
    if (!fields) continue;
    int32_t type = 0;
    int32_t service = 0;
    int64_t age = 0;
    // A record with a bad number is dropped; the rest of the reply is still read.
    if (!System::Number::TryParse(fields->interactionType, type) || !System::Number::TryParse(fields->serviceType, service) ||
        !System::Number::TryParse(fields->age, age))
      continue;
    // The digest is computed over the parsed type and service, not their original text, so the
    // arguments and their order must match what the sender hashed.
    const std::string digest = SocialInteractionRecord::Digest(salt, fields->data, type, fields->userId, fields->firstName,
                                                               fields->lastName, std::to_string(service), fields->appVersion);
    // This check stands before the friend lookup, so a record with a wrong digest neither adds a
    // friend nor reaches the callback.
    if (digest != fields->digest) continue;
    SocialFriendRef sender = manager->getFriendWithId(fields->userId);
    if (!sender) {
      sender = std::make_shared<SocialFriend>(fields->firstName, fields->lastName, fields->userId, "", "", "",
                                              static_cast<SocialServiceType>(service));
      // An unknown sender joins the friend list but stays marked until a metadata reply names its
      // id. This happens whether or not a callback is set.
      sender->hiddenDueToMissingMetadata = true;
      manager->socialFriends.push_back(sender);
    }
    SocialInteraction interaction;
    interaction.interactionId = lines[i];
    interaction.socialFriend = *sender;
    interaction.interactionType = type;
    interaction.interactionData = fields->data;
    interaction.appVersion = fields->appVersion;
    interaction.age = age;
    if (manager->retrievingSocialInteractionsUserCallback && manager->pRetrievingSocialInteractionsUserData)
      manager->retrievingSocialInteractionsUserCallback(manager->pRetrievingSocialInteractionsUserData, interaction);
  }
  // Cleared only after the loop, because the callback runs once for each accepted record.
  manager->retrievingSocialInteractionsUserCallback = nullptr;
  manager->pRetrievingSocialInteractionsUserData = nullptr;
}

void SocialManager::gotSocialInteractionsFailedCallback(void* userData, UrlConnection&) {
  if (SocialManager* manager = Manager(userData)) {
    manager->retrievingSocialInteractionsUserCallback = nullptr;
    manager->pRetrievingSocialInteractionsUserData = nullptr;
    manager->retrievingSocialInteractions = false;
  }
}

// This kind of request has no busy flag, so the record is looked up here rather than through
// replyTo.
void SocialManager::interactWithFriendCallback(void* userData, const std::vector<uint8_t>& bytes, UrlConnection& connection) {
  SocialManager* manager = Manager(userData);
  if (manager == nullptr) return;
  const ConnectionCallback* record = manager->findConnectionCallback(connection);
  if (record == nullptr) {
    Engine::Debug::Log("Interact with Friend Callback: No connection");
    return;
  }
  const std::optional<std::string> text = DecodeReply(bytes);
  const bool success = IsSuccess(text);
  // A version refusal and an undecodable reply are not logged, yet the caller still hears of both
  // as failures.
  if (!success && text && *text != "BAD_VERSION") Engine::Debug::Log("Interact with Friend Callback: (" + *text + ")");
  if (const auto* callback = Told<InteractWithFriendCallback>(record)) (*callback)(record->userData, record->socialFriends, success);
}

void SocialManager::interactWithFriendFailedCallback(void* userData, UrlConnection& connection) {
  SocialManager* manager = Manager(userData);
  if (manager == nullptr) return;
  const ConnectionCallback* record = manager->findConnectionCallback(connection);
  if (const auto* callback = Told<InteractWithFriendCallback>(record)) (*callback)(record->userData, record->socialFriends, false);
}

void SocialManager::interactAndUploadCallback(void* userData, const std::vector<uint8_t>& bytes, UrlConnection& connection) {
  const auto [manager, record] = replyTo(userData, connection, &SocialManager::interactingAndUploading);
  if (const auto* callback = Told<InteractAndUploadCallback>(record))
    (*callback)(record->userData, record->socialFriends, IsSuccess(DecodeReply(bytes)));
}

void SocialManager::interactAndUploadFailedCallback(void* userData, UrlConnection& connection) {
  const auto [manager, record] = replyTo(userData, connection, &SocialManager::interactingAndUploading);
  if (const auto* callback = Told<InteractAndUploadCallback>(record)) (*callback)(record->userData, record->socialFriends, false);
}

void SocialManager::uploadGamestateCallback(void* userData, const std::vector<uint8_t>& bytes, UrlConnection& connection) {
  const auto [manager, record] = replyTo(userData, connection, &SocialManager::uploadingGamestate);
  const std::optional<std::string> text = DecodeReply(bytes);
  // Stricter than IsSuccess: the form with a leading space counts as a failure here.
  if (const auto* callback = Told<UploadGamestateCallback>(record)) (*callback)(record->userData, text && *text == "SUCCESS");
}

void SocialManager::uploadGamestateFailedCallback(void* userData, UrlConnection& connection) {
  const auto [manager, record] = replyTo(userData, connection, &SocialManager::uploadingGamestate);
  if (const auto* callback = Told<UploadGamestateCallback>(record)) (*callback)(record->userData, false);
}

void SocialManager::retrieveGamestateForFriendCallback(void* userData, const std::vector<uint8_t>& bytes,
                                                       UrlConnection& connection) {
  const auto [manager, record] = replyTo(userData, connection, &SocialManager::retrievingGamestateForFriend);
  if (manager == nullptr || !manager->retrieveGamestateForFriendUser) return;
  int32_t start = 0;
  const auto length = static_cast<int32_t>(bytes.size());
  // The call moves start past the interactions, and the rest is the game state: with 500 bytes and
  // start at 120, the caller gets offset 120 and length 380. The list is local, so the callback
  // must copy what it wants to keep.
  const std::vector<SocialInteraction> interactions = manager->getSocialInteractionsFromGamestateData(bytes, length, start);
  if (const auto* callback = Told<RetrieveGamestateForFriendCallback>(record))
    (*callback)(record->userData, manager->retrieveGamestateForFriendUser, &interactions, &bytes, start, length - start);
}

// Null interactions and null bytes are how the caller recognises a failure.
void SocialManager::retrieveGamestateForFriendFailedCallback(void* userData, UrlConnection& connection) {
  const auto [manager, record] = replyTo(userData, connection, &SocialManager::retrievingGamestateForFriend);
  if (const auto* callback = Told<RetrieveGamestateForFriendCallback>(record))
    (*callback)(record->userData, manager->retrieveGamestateForFriendUser, nullptr, nullptr, 0, 0);
}

void SocialManager::retrieveGamestateForUserIdCallback(void* userData, const std::vector<uint8_t>& bytes,
                                                       UrlConnection& connection) {
  const auto [manager, record] = replyTo(userData, connection, &SocialManager::retrievingGamestateForUserId);
  if (manager == nullptr) return;
  // The id is taken out before the callback runs, so a callback that starts another lookup does
  // not have its new id wiped afterwards. The clear is needed because a moved-from string has
  // unspecified content.
  const std::string userId = std::move(manager->retrieveGamestateForUserIdUserId);
  manager->retrieveGamestateForUserIdUserId.clear();
  if (const auto* callback = Told<RetrieveGamestateForUserIdCallback>(record))
    (*callback)(record->userData, userId, &bytes, static_cast<int32_t>(bytes.size()));
}

void SocialManager::retrieveGamestateForUserIdFailedCallback(void* userData, UrlConnection& connection) {
  const auto [manager, record] = replyTo(userData, connection, &SocialManager::retrievingGamestateForUserId);
  if (manager == nullptr) return;
  const std::string userId = std::move(manager->retrieveGamestateForUserIdUserId);
  manager->retrieveGamestateForUserIdUserId.clear();
  // Null bytes mean failure; an empty but successful reply arrives as a valid pointer with length
  // 0.
  if (const auto* callback = Told<RetrieveGamestateForUserIdCallback>(record)) (*callback)(record->userData, userId, nullptr, 0);
}

// The bytes are handed on undecoded, and the pointer is to be used only during the call.
void SocialManager::retrieveRandomGamestateCallback(void* userData, const std::vector<uint8_t>& bytes, UrlConnection& connection) {
  const auto [manager, record] = replyTo(userData, connection, &SocialManager::retrievingRandomGamestate);
  if (const auto* callback = Told<RetrieveRandomGamestateCallback>(record))
    (*callback)(record->userData, &bytes, static_cast<int32_t>(bytes.size()));
}

void SocialManager::retrieveRandomGamestateFailedCallback(void* userData, UrlConnection& connection) {
  const auto [manager, record] = replyTo(userData, connection, &SocialManager::retrievingRandomGamestate);
  if (const auto* callback = Told<RetrieveRandomGamestateCallback>(record)) (*callback)(record->userData, nullptr, 0);
}
