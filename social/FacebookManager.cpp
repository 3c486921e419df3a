/*
 * Turns the client library's callbacks into the manager's events and filters what may be logged. A
 * login runs from Login through the client to AuthCallback, which ends in either onLogin or
 * onLoginFailed. Profile and friend requests need a logged-in player and answer with nullopt
 * otherwise. App events need an initialised client, and kid-safe mode stops them unless the call
 * to LogFacebookEvents explicitly allows it.
 */
#include "social/FacebookManager.h"

#include <utility>

#include "platform/engine/Debug.h"
#include "platform/system/ObjectJson.h"
#include "session/account/AccountService.h"

namespace {

using Network = Vendors::TestSocialNetwork;

// Shared by the profile and the friends request. It is appended right after the question mark, so
// it has to stay a bare query string without a leading separator.
constexpr const char* kFields = "fields=first_name,last_name,picture.width(100).height(100)";

// The gate for events that have no kid-safe exception, which are purchases and ad revenue.
// LogFacebookEvents makes the two checks separately because its flag may lift only the second.
bool Blocked() { return !Network::IsInitialized() || AccountService::KidSafeActive(); }

// A missing key and a JSON null both give nullopt. Values of another type are kept as their JSON
// text, so a numeric id 8 becomes "8" instead of throwing in get.
std::optional<std::string> TextAt(const nlohmann::json& object, const char* key) {
  const auto it = object.find(key);
  if (it == object.end() || it->is_null()) return std::nullopt;
  return it->is_string() ? it->get<std::string>() : it->dump();
}

}  // namespace

void FacebookManager::Initialize() {
  // The callback looks the singleton up when it runs instead of holding a pointer to the instance
  // that started it.
  Network::Init([] { FacebookManager::Instance().onInitializedComplete(); });
}

void FacebookManager::onInitializedComplete() {
  std::optional<std::string> userId;
  if (Network::IsLoggedIn())
    if (const auto token = Network::CurrentAccessToken()) userId = token->UserId;
  // Published even when nobody is logged in, with nullopt as the id, because a start-up step waits
  // for this answer before it goes on.
  if (!onFacebookInitialized.Empty()) onFacebookInitialized(userId);
}

void FacebookManager::Login() {
  Network::LogInWithReadPermissions({"public_profile", "email"},
                                    [](const Network::LoginResult& result) { FacebookManager::Instance().AuthCallback(result); });
}

void FacebookManager::AuthCallback(const Network::LoginResult& result) {
  if (result.Error) {
    Engine::Debug::Log("FB Login error " + *result.Error);
    // Logs out before the failure is announced, so a listener that asks IsLoggedIn hears false. It
    // calls the client directly, not Logout, so onLogout is not raised for a login that failed.
    Network::LogOut();
    if (!onLoginFailed.Empty()) onLoginFailed(result.Error);
    return;
  }
  if (Network::IsLoggedIn()) {
    const auto token = Network::CurrentAccessToken();
    if (!onLogin.Empty()) onLogin(token ? token->UserId : std::string());
    return;
  }
  // No error and nobody logged in means the player cancelled; nullopt tells listeners this apart
  // from a failure with a message.
  if (!onLoginFailed.Empty()) onLoginFailed(std::nullopt);
}

void FacebookManager::Logout() {
  Network::LogOut();
  if (!onLogout.Empty()) onLogout();
}

bool FacebookManager::IsLoggedIn() const { return Network::IsLoggedIn(); }

std::optional<std::string> FacebookManager::AccessToken() const {
  if (!Network::IsLoggedIn()) return std::nullopt;
  const auto token = Network::CurrentAccessToken();
  if (!token) return std::nullopt;
  return token->TokenString;
}

void FacebookManager::getUser(std::function<void(const std::optional<std::string>&)> callback) {
  if (!IsLoggedIn()) {
    if (callback) callback(std::nullopt);
    return;
  }
  Network::API(std::string("me?") + kFields, Network::HttpMethod::GET,
               [callback = std::move(callback)](const Network::GraphResult& result) {
                 if (callback) callback(result.RawResult);
               });
}

std::vector<FacebookManager::Friend> FacebookManager::ReadFriends(const std::string& reply, nlohmann::json& rawData) {
  std::vector<Friend> friends;
  rawData = nlohmann::json::array();
  // The last argument turns exceptions off: malformed text yields a discarded value, which is not
  // an object, so the next check returns no friends and leaves rawData an empty array.
  const nlohmann::json parsed = nlohmann::json::parse(reply, nullptr, false);
  if (!parsed.is_object()) return friends;
  const auto data = parsed.find("data");
  if (data == parsed.end() || !data->is_array()) return friends;
  // The raw list is taken before filtering, so it can be longer than the result: four elements of
  // which two have an id give a raw size of 4 and two friends.
  rawData = *data;
  for (const nlohmann::json& element : *data) {
    if (!element.is_object()) continue;
    const std::optional<std::string> id = TextAt(element, "id");
    if (!id) continue;
    Friend entry;
    entry.Id = *id;
    entry.FirstName = TextAt(element, "first_name");
    entry.LastName = TextAt(element, "last_name");
    const auto picture = element.find("picture");
    if (picture != element.end() && picture->is_object()) {
      // The address sits two levels down, as picture.data.url. If a level is missing the friend is
      // still kept, only without a picture.
      const auto pictureData = picture->find("data");
      if (pictureData != picture->end() && pictureData->is_object()) entry.Picture = TextAt(*pictureData, "url");
    }
    friends.push_back(std::move(entry));
  }
  return friends;
}

void FacebookManager::getFriends(
    std::function<void(const std::optional<std::vector<Friend>>&, const std::optional<nlohmann::json>&)> callback) {
  if (!IsLoggedIn()) {
    if (callback) callback(std::nullopt, std::nullopt);
    if (!onReceiveFriends.Empty()) onReceiveFriends(std::nullopt, std::nullopt);
    return;
  }
  // The reply handler writes friendList through this, so the manager has to exist until the reply
  // arrives. A reply that cannot be read replaces the earlier list with an empty one, which
  // callers can tell from the nullopt of a player who is not logged in.
  Network::API(std::string("me/friends?") + kFields, Network::HttpMethod::GET,
               [this, callback = std::move(callback)](const Network::GraphResult& result) {
                 nlohmann::json raw;
                 friendList = ReadFriends(result.RawResult, raw);
                 // Copied before anyone is told, so a callback that changes friendList does not
                 // alter what the event's listeners receive after it.
                 const std::optional<std::vector<Friend>> list = friendList;
                 const std::optional<nlohmann::json> rawList = raw;
                 if (callback) callback(list, rawList);
                 if (!onReceiveFriends.Empty()) onReceiveFriends(list, rawList);
               });
}

nlohmann::ordered_json FacebookManager::Parameters(const std::optional<Properties>& properties) {
  // Absent properties become an empty object rather than JSON null, so the client is handed a map
  // either way.
  return properties ? System::PropertiesToJson(*properties) : nlohmann::ordered_json::object();
}

void FacebookManager::LogFacebookPurchaseEvents(double, const Vendors::TestStore::Product& product,
                                                const std::optional<Properties>& properties) {
  if (Blocked()) return;
  // The store's price, not the caller's amount, is what the network hears.
  Network::LogPurchase(product.metadata.localizedPrice, product.metadata.isoCurrencyCode, Parameters(properties));
}

void FacebookManager::LogFacebookEvents(const std::string& eventName, const std::optional<Properties>& properties,
                                        bool sendWithKidSafeActive) {
  if (!Network::IsInitialized()) return;
  if (AccountService::KidSafeActive() && !sendWithKidSafeActive) return;
  Network::LogAppEvent(eventName, std::nullopt, Parameters(properties));
}

void FacebookManager::facebookLoginEvent() { LogFacebookEvents("login", std::nullopt, false); }

void FacebookManager::logAdRevenue(double valueToSum, const std::string& currency) {
  if (Blocked()) return;
  // The client takes the value as a float, so it is narrowed here: 0.5 stays exact, while 0.1 is
  // rounded to the nearest float.
  Network::LogAppEvent(FB_EVENT_AD_REVENUE, static_cast<float>(valueToSum), nlohmann::ordered_json{{"currency", currency}});
}

void FacebookManager::logTutorialComplete() { LogFacebookEvents("fb_mobile_tutorial_completion", std::nullopt, false); }
