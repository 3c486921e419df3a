/*
 * Runs an HTTP backend on the loopback interface that keeps player accounts as JSON objects in
 * memory and as one file per account. A request enters the Post handler, which parses the body,
 * takes the mutex and calls Answer; that either logs a player in or finds the account behind a
 * credential and lets Operate act on it. Answer restores the account when an operation throws and
 * writes the file when the account changed, so operations may fail halfway. Game functions go
 * through the shared grant rules, which see the account through Ledger. Refusals travel as
 * exceptions and become the service's error envelope in the handler. Tables are read once at
 * construction, before the server starts to listen.
 */
#include "testing/backend/LocalBackendServer.h"

#include <httplib.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <charconv>
#include <chrono>
#include <cstdio>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <limits>
#include <map>
#include <mutex>
#include <random>
#include <sstream>
#include <stdexcept>
#include <thread>

#include <nlohmann/json.hpp>

#include "testing/backend/StorePurchaseRedeem.h"
#include "testing/backend/UtcText.h"
#include "backend/grants/GrantRules.h"
#include "platform/system/Exceptions.h"
#include "tuning/tables/AutomationLevelList.h"
#include "tuning/tables/AutomationLevelSet.h"
#include "tuning/tables/BoosterList.h"
#include "tuning/tables/Collectibles.h"
#include "tuning/tables/DailyLoginReward.h"
#include "tuning/tables/HabitatServerData.h"
#include "tuning/tables/RewardList.h"
#include "tuning/tables/ExtraMoves.h"
#include "tuning/tables/LeaderboardsData.h"
#include "tuning/tables/LevelList.h"
#include "tuning/tables/TitleConstants.h"
#include "tuning/tables/TitleNews.h"
#include "testing/backend/BackendLimits.h"
#include "testing/backend/ServerThread.h"

namespace Testing {
namespace {

using Json = nlohmann::ordered_json;
namespace fs = std::filesystem;

// The one path that Answer checks against entity tokens instead of session tickets. It also
// prefixes the per-function counters.
constexpr const char* Function = "/CloudScript/ExecuteFunction";

// A request the server refuses: the service's error envelope.
struct Refusal : std::runtime_error {
  // The message goes to the base class, so the reply reads it back through what(). The base is
  // runtime_error, not logic_error, which lets a refusal thrown inside the grant rules pass
  // RunFunction's handlers unchanged.
  Refusal(int32_t http, std::string error, int32_t code, const std::string& message)
      : std::runtime_error(message), http(http), error(std::move(error)), code(code) {}
  // The HTTP status of the reply, repeated in the envelope as "code".
  int32_t http;
  std::string error;
  // The service's own error number, sent as "errorCode"; it is separate from the HTTP status.
  int32_t code;
};

Refusal BadParams(const std::string& message) { return Refusal(400, "InvalidParams", 1000, message); }

std::string Now() { return UtcText(std::chrono::system_clock::now()); }

// The engine and its seed are shared by all callers, hence the lock around each draw. One digit
// carries 4 bits, so 16 digits make a 64-bit id. The engine yields 64-bit values and 16 divides
// that range evenly, so the remainder favours no digit.
std::string RandomHex(size_t digits) {
  static std::mutex lock;
  static std::random_device device;
  static std::mt19937_64 engine(device());
  const std::lock_guard hold(lock);
  static const char* hex = "0123456789ABCDEF";
  std::string out;
  for (size_t i = 0; i < digits; ++i) out += hex[engine() % 16];
  return out;
}

// The body's fields, each read only with its own type.
std::optional<std::string> Text(const Json& body, const char* key, bool required = false) {
  // On a value that is no object, find returns end(), so the field then counts as missing.
  const auto it = body.find(key);
  if (it == body.end() || it->is_null()) {
    // With required set, the result is certain to hold a value, which is why callers dereference
    // it directly. An empty text still passes; callers that cannot use one test for it themselves.
    if (required) throw BadParams(std::string(key) + " is required");
    return std::nullopt;
  }
  if (!it->is_string()) throw BadParams(std::string(key) + " must be a text");
  return it->get<std::string>();
}
// A missing or null field gives the fallback, which is not held to the range. PurchaseItem relies
// on this: its fallback of -1 lies below its minimum of 0 and so marks a price that was not sent.
int32_t Whole(const Json& body, const char* key, int32_t fallback, int32_t min = std::numeric_limits<int32_t>::min(),
              int32_t max = std::numeric_limits<int32_t>::max()) {
  const auto it = body.find(key);
  if (it == body.end() || it->is_null()) return fallback;
  if (!it->is_number_integer()) throw BadParams(std::string(key) + " must be a whole number");
  // The parser stores non-negative numbers as unsigned. They are compared as uint64_t because a
  // value above the int64_t range would read as negative and slip under max. For example,
  // 3000000000 exceeds 2147483647 and is refused, while -5 takes the signed branch and is held
  // against min.
  if (it->is_number_unsigned() ? it->get<uint64_t>() > static_cast<uint64_t>(max)
                               : (it->get<int64_t>() < min || it->get<int64_t>() > max))
    throw BadParams(std::string(key) + " is out of range");
  return static_cast<int32_t>(it->get<int64_t>());
}
bool Flag(const Json& body, const char* key, bool fallback) {
  const auto it = body.find(key);
  if (it == body.end() || it->is_null()) return fallback;
  if (!it->is_boolean()) throw BadParams(std::string(key) + " must be a flag");
  return it->get<bool>();
}
// A missing or null list comes back empty. The callers that filter by keys take an empty list to
// mean every key, so a request that names none gets them all.
std::vector<std::string> Texts(const Json& body, const char* key) {
  std::vector<std::string> out;
  const auto it = body.find(key);
  if (it == body.end() || it->is_null()) return out;
  if (!it->is_array()) throw BadParams(std::string(key) + " must be a list");
  for (const auto& v : *it) {
    if (!v.is_string()) throw BadParams(std::string(key) + " must hold texts");
    out.push_back(v.get<std::string>());
  }
  return out;
}

// FNV-1a of the device key: the account file's name, so that the key is no file name.
std::string FileNameOf(const std::string& key) {
  // Loading goes by the "Key" field inside each file, not by the file's name. The name matters to
  // Store, which must reach the same file for the same key each time; another hash would leave the
  // old file beside the new one.
  uint64_t h = 1469598103934665603ull;
  for (const unsigned char c : key) h = (h ^ c) * 1099511628211ull;
  // Sixteen hex digits and the terminator need 17 bytes.
  char buf[24];
  std::snprintf(buf, sizeof buf, "%016llx", static_cast<unsigned long long>(h));
  return std::string(buf) + ".json";
}

// Adds in 64 bits so that the sum of two 32-bit amounts cannot wrap before it is checked. A result
// below 0 or above 2147483647 returns false and leaves the balance as it was: 2147483647 plus 1 is
// refused, and so is 5 minus 6. Callers choose whether that is an error.
bool AddChecked(int32_t& balance, int64_t change) {
  const int64_t next = static_cast<int64_t>(balance) + change;
  if (next < 0 || next > std::numeric_limits<int32_t>::max()) return false;
  balance = static_cast<int32_t>(next);
  return true;
}

}  // namespace

// Everything the handler works on. After construction the tables stay as they are, while accounts,
// credentials and counters change under the mutex.
struct LocalBackendServer::Impl {
  Options options;
  httplib::Server server;
  ServerThread listening;
  // Held by the handler for the whole of Answer and by Count. The methods below take no lock
  // themselves, so they must be called with it held once the server listens. It is mutable for
  // const readers.
  mutable std::mutex mutex;
  // Title-data key to the table's JSON text, kept as text because clients receive it that way.
  // Table parses it again on each call.
  std::map<std::string, std::string> titleData;
  Json catalog = Json::array();
  std::string catalogVersion;
  std::map<std::string, Json> accounts;        // by account key ("device:<id>", "games:<code>")
  std::map<std::string, std::string> tickets;  // session ticket -> account key
  std::map<std::string, std::string> tokens;   // entity token -> account key
  // Covers both kinds of credential. KeepLogin and the constructor add an entry here together with
  // the one in tickets or tokens, and Answer refuses a credential that has none.
  std::map<std::string, int64_t> expiries;     // ticket or token -> Unix seconds it lapses at
  // Calls by request path, and game functions a second time under path, colon and function name.
  std::map<std::string, int32_t> counts;
  // The tables the shared grant rules read: this backend's own title data.
  Harrowind::Grants::GrantTuning grantTuning;

  explicit Impl(Options o) : options(std::move(o)) {
    if (options.tablesFolder.empty()) options.tablesFolder = BuiltInTablesFolder();
    // With an error code passed in, a folder that cannot be opened gives an empty loop instead of
    // an exception.
    std::error_code ec;
    fs::create_directories(options.accountsFolder, ec);
    for (const auto& entry : fs::directory_iterator(options.tablesFolder, ec)) {
      if (entry.path().extension() != ".json") continue;
      std::ifstream in(entry.path());
      const std::string text((std::istreambuf_iterator<char>(in)), {});
      const std::string key = entry.path().stem().string();
      // The catalogue is kept parsed and stays out of titleData, so GetTitleData does not list it.
      // Text that does not parse leaves the catalogue an empty array.
      if (key == "Catalog") {
        const Json parsed = Json::parse(text, nullptr, false);
        if (parsed.is_object()) {
          catalogVersion = parsed.value("CatalogVersion", "");
          if (parsed.contains("Catalog") && parsed["Catalog"].is_array()) catalog = parsed["Catalog"];
        }
      } else {
        titleData[key] = text;
      }
    }
    // Built before ServeOneRevision adds its own entries, so the rule tables come from the files
    // alone.
    grantTuning = GrantTuning();
    if (!titleData.contains("TuningManifest_Android")) ServeOneRevision();
    for (const auto& entry : fs::directory_iterator(options.accountsFolder, ec)) {
      std::ifstream in(entry.path());
      const Json account = Json::parse(in, nullptr, false);
      // Parsing without exceptions gives a discarded value for broken text. That is no object, so
      // a half-written file is passed over and the start goes on.
      if (!account.is_object() || !account.contains("Key") || !account["Key"].is_string()) continue;
      const std::string key = account["Key"].get<std::string>();
      accounts[key] = account;
      // A restarted server keeps the logins it handed out, as the real service does, each until
      // it lapses (one kept without its time gets a full lifetime from now).
      const Json expires = account.contains("Expires") && account["Expires"].is_object() ? account["Expires"] : Json::object();
      // Both credential lists share the single "Expires" object, which maps the credential itself
      // to its time. Entries that are no text are ignored.
      for (const char* field : {"Tickets", "Tokens"})
        if (account.contains(field) && account[field].is_array())
          for (const auto& held : account[field])
            if (held.is_string()) {
              const std::string credential = held.get<std::string>();
              (std::string(field) == "Tickets" ? tickets : tokens)[credential] = key;
              const auto it = expires.find(credential);
              expiries[credential] = it != expires.end() && it->is_number_integer()
                                         ? it->get<int64_t>()
                                         : SecondsOf(Clock() + BackendLimits::LoginLifetime);
            }
    }
  }

  // Tests can supply their own time here. It governs when logins lapse; the dates written through
  // Now and the recharge times follow the system clock.
  std::chrono::system_clock::time_point Clock() const {
    return options.clock ? options.clock() : std::chrono::system_clock::now();
  }
  static int64_t SecondsOf(std::chrono::system_clock::time_point t) {
    return std::chrono::duration_cast<std::chrono::seconds>(t.time_since_epoch()).count();
  }

  // The account's last few logins, each with the time it lapses at; older ones lapse at once.
  void KeepLogin(Json& account, const char* field, const std::string& credential, int64_t expires,
                 std::map<std::string, std::string>& held) {
    constexpr size_t kKept = 4;
    if (!account.contains(field) || !account[field].is_array()) account[field] = Json::array();
    if (!account.contains("Expires") || !account["Expires"].is_object()) account["Expires"] = Json::object();
    // Taken after both members exist. An ordered object keeps its members in one vector, so adding
    // "Expires" later could move the list and leave this reference dangling.
    Json& list = account[field];
    list.push_back(credential);
    account["Expires"][credential] = expires;
    expiries[credential] = expires;
    // New credentials go to the back, so the front is the oldest. With four held, a fifth login
    // makes the size 5 and one pass drops the first, removing it from the lookup map, the expiries
    // and the account, so that a restart does not bring it back.
    while (list.size() > kKept) {
      if (list.front().is_string()) {
        const std::string lapsed = list.front().get<std::string>();
        held.erase(lapsed);
        expiries.erase(lapsed);
        account["Expires"].erase(lapsed);
      }
      list.erase(list.begin());
    }
  }

  // A table built from its title-data text; nothing when the text is missing or does not read.
  template <typename T, typename Make>
  std::shared_ptr<const T> Built(const std::string& key, Make make) const {
    const auto it = titleData.find(key);
    if (it == titleData.end()) return nullptr;
    // Whatever make throws for broken text turns into a null table, so one bad file does not keep
    // the server from starting.
    try {
      return make(it->second);
    } catch (const std::exception&) {
      return nullptr;
    }
  }
  Harrowind::Grants::GrantTuning GrantTuning() const {
    namespace T = Harrowind::TQV;
    Harrowind::Grants::GrantTuning tuning;
    tuning.constants = Built<T::TitleConstants>("TitleConstants", [](const std::string& text) { return T::TitleConstants::Create(text); });
    const auto levelSet = Built<T::AutomationLevelSet>("AutomationLevelSet", [](const std::string& text) { return T::AutomationLevelSet::Create(text); });
    const auto levelList = Built<T::AutomationLevelList>("AutomationLevelList", [](const std::string& text) { return T::AutomationLevelList::Create(text); });
    // The level list is made from three other tables, so those come first. One that is missing or
    // does not read is handed over as a null pointer.
    tuning.levels = Built<T::LevelList>("LevelList", [&](const std::string& text) {
      return T::LevelList::Create(text, tuning.constants.get(), levelSet.get(), levelList.get());
    });
    tuning.extraMoves = Built<T::ExtraMoves>("ExtraMoves", [](const std::string& text) { return T::ExtraMoves::Create(text); });
    tuning.boosters = Built<T::BoosterList>("BoosterList", [](const std::string& text) { return T::BoosterList::Create(text); });
    tuning.leaderboards = Built<T::LeaderboardsData>("Leaderboards", [](const std::string& text) { return T::LeaderboardsData::Create(text); });
    tuning.habitats = Built<T::HabitatServerData>("HabitatData", [](const std::string& text) { return T::HabitatServerData::Create(text); });
    tuning.surveys = Built<T::SurveyData>("SurveyData", [](const std::string& text) { return T::SurveyData::Create(text); });
    tuning.miniGameRewards = Built<T::MiniGameReward>("MiniGameReward", [](const std::string& text) { return T::MiniGameReward::Create(text); });
    tuning.dailyRewards = Built<T::DailyLoginReward>("DailyLoginReward", [](const std::string& text) { return T::DailyLoginReward::Create(text); });
    tuning.welcomeBack = Built<T::WelcomeBackData>("WelcomeBackRewardList", [](const std::string& text) { return T::WelcomeBackData::Create(text); });
    // Each event's reward table, read once.
    auto rewardTables = std::make_shared<std::map<std::string, std::shared_ptr<const T::RewardList>>>();
    // The key's form decides whether a table is an event's reward table: a non-empty answer means
    // it is. The list is stored under the title-data key itself, not under the name the test
    // returned.
    for (const auto& [key, text] : titleData)
      if (const std::string table = Harrowind::Grants::GrantRules::EventRewardTableKey(key); !table.empty())
        if (auto list = Built<T::RewardList>(key, [](const std::string& t) { return T::RewardList::Create(t); })) (*rewardTables)[key] = list;
    // The lambda holds its own share of the map, which therefore lives as long as the tuning that
    // carries the lambda. An unknown key gives null.
    tuning.eventRewards = [rewardTables](const std::string& rewardKey) -> std::shared_ptr<const T::RewardList> {
      const auto it = rewardTables->find(rewardKey);
      return it == rewardTables->end() ? nullptr : it->second;
    };
    tuning.collectibles = Built<T::Collectibles>("Collectibles", [](const std::string& text) { return T::Collectibles::CreateSupported(text); });
    tuning.news = Built<T::TitleNews>("TitleNews", [](const std::string& text) { return T::TitleNews::Create(text); });
    tuning.debugGrants = options.debugGrants;
    return tuning;
  }

  // Tables without a manifest are served as one revision for every client version: a manifest
  // naming it, and a single bundle holding every table (the production variant of a table that
  // has environment variants under its plain key).
  void ServeOneRevision() {
    Json bundle = Json::object();
    for (const auto& [key, text] : titleData) {
      // Development and QA variants stay out of the bundle, though GetTitleData still serves them
      // under their full names.
      if (key.ends_with("_Dev") || key.ends_with("_QA")) continue;
      if (!key.ends_with("_Prod")) {
        bundle[key] = text;
        continue;
      }
      // Removes the five characters of "_Prod", so "Shop_Prod" is bundled as "Shop". Where a plain
      // "Shop" table exists too, that one is kept and the variant is left out.
      const std::string plain = key.substr(0, key.size() - 5);
      if (!titleData.contains(plain)) bundle[plain] = text;
    }
    // Written after the loop because it adds to the map the loop walks. The three entries form a
    // chain: the manifest names revision "local", "Revisions" lists the bundles of "local", and
    // the bundle holds the tables as texts.
    titleData["TuningBundle_Local"] = bundle.dump();
    titleData["TuningManifest_Android"] = Json{{"TuningRevisions", Json::array({{{"clientVersion", "0.0.0"}, {"revision", "local"}}})},
                                               {"UpgradeNews", Json::array()}}
                                              .dump();
    titleData["Revisions"] = Json{{"Revisions", {{"local", {{"Bundles", Json::array({"TuningBundle_Local"})}}}}}}.dump();
  }

  // A missing table gives null and an unreadable one a discarded value. Callers test is_array,
  // which fails for both.
  Json Table(const std::string& key) const {
    const auto it = titleData.find(key);
    return it == titleData.end() ? Json() : Json::parse(it->second, nullptr, false);
  }

  // The account goes to a neighbouring file first and takes its final name by a rename, which
  // replaces the old file in one step. A write that fails partway throws before the rename and
  // leaves the previous account file in place.
  void Store(const Json& account) {
    const fs::path path = fs::path(options.accountsFolder) / FileNameOf(account["Key"].get<std::string>());
    const fs::path temp = path.string() + ".new";
    // Owner-only from its creation: the file holds the device login's credential.
    const int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    if (fd < 0) throw std::runtime_error("cannot write " + temp.string());
    const std::string bytes = account.dump(1);
    size_t written = 0;
    // One write call may take fewer bytes than asked, so the loop continues from where it stopped.
    // An error or a zero result ends it, and the size check below turns that into an exception.
    while (written < bytes.size()) {
      const ssize_t n = ::write(fd, bytes.data() + written, bytes.size() - written);
      if (n <= 0) break;
      written += static_cast<size_t>(n);
    }
    ::close(fd);
    if (written != bytes.size()) throw std::runtime_error("cannot write " + temp.string());
    fs::rename(temp, path);
  }

  Json NewAccount(const std::string& key, const std::string& origination) {
    Json account{{"Key", key},
                 {"PlayFabId", RandomHex(16)},
                 {"EntityId", RandomHex(16)},
                 {"Created", Now()},
                 {"Origination", origination},
                 {"LastLogin", nullptr},
                 {"Currencies", Json::object()},
                 {"Inventory", Json::array()},
                 {"UserData", Json::object()},
                 {"ReadOnlyData", Json::object()},
                 {"DataVersion", 0},
                 {"Statistics", Json::object()},
                 {"Facebook", false}};
    // Each currency with a text code gets an entry, even at 0. Ledger's HasCurrency goes by the
    // presence of the entry, so a currency left out here would be skipped when a container is
    // opened through the rules.
    const Json currencies = Table("VirtualCurrency");
    if (currencies.is_array())
      for (const auto& c : currencies)
        if (c.is_object() && c.contains("CurrencyCode") && c["CurrencyCode"].is_string())
          account["Currencies"][c["CurrencyCode"].get<std::string>()] =
              c.contains("InitialDeposit") && c["InitialDeposit"].is_number_integer() ? c["InitialDeposit"].get<int32_t>() : 0;
    return account;
  }

  // Returns a reference into the map, which stays valid while other accounts are added. An unknown
  // key throws, and the handler answers that with status 500.
  Json& AccountOf(const std::string& key) { return accounts.at(key); }

  // The next recharge in the service's form: the next increment and the seconds until it.
  Json RechargeTimes(const Json& account) const {
    Json times = Json::object();
    const Json currencies = Table("VirtualCurrency");
    if (!currencies.is_array()) return times;
    for (const auto& c : currencies) {
      if (!c.is_object() || !c.contains("RechargeMax") || !c["RechargeMax"].is_number_integer()) continue;
      const int32_t max = c["RechargeMax"].get<int32_t>();
      const int32_t rate = c.contains("RechargeRate") && c["RechargeRate"].is_number_integer() ? c["RechargeRate"].get<int32_t>() : 0;
      if (max <= 0 || rate <= 0) continue;
      // The rate counts increments per day: a rate of 48 gives 86400 / 48 = 1800 seconds. The time
      // reported is a full interval from now, whatever the balance. Currencies without a positive
      // rate and maximum are left out, which also keeps the division from zero.
      const int32_t seconds = 86400 / rate;
      times[c["CurrencyCode"].get<std::string>()] = {
          {"RechargeMax", max},
          {"RechargeTime", UtcText(std::chrono::system_clock::now() + std::chrono::seconds(seconds))},
          {"SecondsToRecharge", seconds}};
    }
    (void)account;
    return times;
  }

  // Copies the records whose keys were asked for. A key the store lacks is simply absent from the
  // answer and is no error.
  static Json DataOf(const Json& store, const std::vector<std::string>& keys) {
    Json out = Json::object();
    for (const auto& [key, record] : store.items())
      if (keys.empty() || std::find(keys.begin(), keys.end(), key) != keys.end()) out[key] = record;
    return out;
  }

  // Collects the extra sections a login asked for by flag. A section whose flag is missing or
  // false does not appear, and a value that is no object gives an empty payload. The key lists
  // narrow a section only when its flag is set.
  Json Payload(const Json& account, const Json& info) {
    Json payload = Json::object();
    if (!info.is_object()) return payload;
    const auto asked = [&](const char* key) { return Flag(info, key, false); };
    if (asked("GetUserAccountInfo")) {
      Json accountInfo{{"PlayFabId", account["PlayFabId"]},
                       {"Created", account["Created"]},
                       {"TitleInfo", {{"DisplayName", ""}, {"Created", account["Created"]}, {"FirstLogin", account["Created"]}}}};
      if (account.value("Facebook", false)) accountInfo["FacebookInfo"] = {{"FacebookId", "facebook-" + account["PlayFabId"].get<std::string>()}};
      payload["AccountInfo"] = accountInfo;
    }
    if (asked("GetPlayerProfile"))
      payload["PlayerProfile"] = {{"PlayerId", account["PlayFabId"]}, {"Created", account["Created"]}, {"Origination", account["Origination"]}};
    if (asked("GetTitleData")) {
      const auto keys = Texts(info, "TitleDataKeys");
      Json data = Json::object();
      for (const auto& [key, text] : titleData)
        if (keys.empty() || std::find(keys.begin(), keys.end(), key) != keys.end()) data[key] = text;
      payload["TitleData"] = data;
    }
    if (asked("GetUserData")) {
      payload["UserData"] = DataOf(account["UserData"], Texts(info, "UserDataKeys"));
      payload["UserDataVersion"] = account["DataVersion"];
    }
    if (asked("GetUserReadOnlyData")) payload["UserReadOnlyData"] = DataOf(account["ReadOnlyData"], Texts(info, "UserReadOnlyDataKeys"));
    if (asked("GetUserVirtualCurrency")) {
      payload["UserVirtualCurrency"] = account["Currencies"];
      payload["UserVirtualCurrencyRechargeTimes"] = RechargeTimes(account);
    }
    if (asked("GetUserInventory")) payload["UserInventory"] = account["Inventory"];
    return payload;
  }

  // Finds or creates the account, issues one ticket and one token with a common expiry, and stores
  // the result. It calls Store itself because Answer returns from the sign-in paths before
  // reaching its own change check.
  Json Login(const std::string& key, const Json& body, const std::string& origination) {
    const std::string title = *Text(body, "TitleId", true);
    if (title.empty()) throw BadParams("TitleId is required");
    const bool create = Flag(body, "CreateAccount", false);
    bool created = false;
    if (!accounts.count(key)) {
      // Without the "CreateAccount" flag an unknown key is refused before anything is added to the
      // map.
      if (!create) throw Refusal(400, "AccountNotFound", 1001, "no account for this sign-in");
      accounts[key] = NewAccount(key, origination);
      created = true;
    }
    Json& account = AccountOf(key);
    const std::string ticket = account["PlayFabId"].get<std::string>() + "-" + RandomHex(32);
    const std::string token = RandomHex(48);
    tickets[ticket] = key;
    tokens[token] = key;
    const auto expiry = Clock() + BackendLimits::LoginLifetime;
    KeepLogin(account, "Tickets", ticket, SecondsOf(expiry), tickets);
    KeepLogin(account, "Tokens", token, SecondsOf(expiry), tokens);
    Json result{{"PlayFabId", account["PlayFabId"]},
                {"SessionTicket", ticket},
                {"NewlyCreated", created},
                {"LastLoginTime", account["LastLogin"].is_null() ? Json("0001-01-01T00:00:00Z") : account["LastLogin"]},
                {"EntityToken",
                 {{"EntityToken", token},
                  {"TokenExpiration", UtcText(expiry)},
                  {"Entity", {{"Id", account["EntityId"]}, {"Type", "title_player_account"}}}}}};
    if (body.contains("InfoRequestParameters")) result["InfoResultPayload"] = Payload(account, body["InfoRequestParameters"]);
    // Both dates move after the result is built, because the result reports the previous login.
    // "PreviousLogin" keeps that time for AbsenceDays, which would otherwise compare the current
    // login with itself.
    account["PreviousLogin"] = account["LastLogin"];
    account["LastLogin"] = Now();
    Store(account);
    return result;
  }

  // Points into the catalogue, which does not change after construction, so the pointer stays good
  // while accounts are edited.
  const Json* CatalogItem(const std::string& id) const {
    for (const auto& item : catalog)
      if (item.value("ItemId", "") == id) return &item;
    return nullptr;
  }

  // New instances of a catalogue item (a bundle's contents, or the item itself), added to the
  // inventory; bundled currencies are added too.
  Json Grant(Json& account, const std::string& itemId) {
    Json granted = Json::array();
    const Json* item = CatalogItem(itemId);
    if (!item) throw Refusal(400, "ItemNotFound", 1047, "no item " + itemId);
    if (item->contains("Bundle") && (*item)["Bundle"].is_object()) {
      const Json& bundle = (*item)["Bundle"];
      if (bundle.contains("BundledItems") && bundle["BundledItems"].is_array())
        for (const auto& id : bundle["BundledItems"])
          if (id.is_string())
            for (auto& instance : Grant(account, id.get<std::string>())) granted.push_back(instance);
      if (bundle.contains("BundledVirtualCurrencies") && bundle["BundledVirtualCurrencies"].is_object())
        for (const auto& [code, amount] : bundle["BundledVirtualCurrencies"].items())
          if (amount.is_number_integer()) {
            int32_t balance = account["Currencies"].value(code, 0);
            // The result is not examined: an amount that would take the balance out of range
            // leaves it unchanged, and the rest of the bundle is still granted. Add, by contrast,
            // refuses the whole call.
            AddChecked(balance, amount.get<int64_t>());
            account["Currencies"][code] = balance;
          }
      return granted;
    }
    Json instance{{"ItemId", itemId},
                  {"ItemInstanceId", RandomHex(16)},
                  {"ItemClass", item->value("ItemClass", "")},
                  {"CatalogVersion", catalogVersion},
                  {"DisplayName", item->value("DisplayName", "")},
                  {"PurchaseDate", Now()}};
    // "RemainingUses" is set only for items with a use count. ConsumeItem reads a missing value as
    // 0 and so refuses to consume such an item.
    if (item->contains("Consumable") && (*item)["Consumable"].is_object() && (*item)["Consumable"].contains("UsageCount"))
      instance["RemainingUses"] = (*item)["Consumable"]["UsageCount"];
    account["Inventory"].push_back(instance);
    granted.push_back(instance);
    return granted;
  }

  static Json Currency(const Json& account, const std::string& code, int32_t change) {
    return Json{{"VirtualCurrency", code}, {"Balance", account["Currencies"].value(code, 0)}, {"BalanceChange", change}};
  }
  // Takes up to `amount`, never below 0; what was taken.
  static int32_t Take(Json& account, const std::string& code, int32_t amount) {
    const int32_t balance = account["Currencies"].value(code, 0);
    const int32_t taken = std::max(0, std::min(balance, amount));
    account["Currencies"][code] = balance - taken;
    return taken;
  }
  // Works for negative changes too. A result below 0 or above the 32-bit range throws, and the
  // balance keeps its old value.
  static void Add(Json& account, const std::string& code, int32_t amount) {
    int32_t balance = account["Currencies"].value(code, 0);
    if (!AddChecked(balance, amount)) throw BadParams("the amount is out of range");
    account["Currencies"][code] = balance;
  }
  static int32_t ConvertWhole(const std::string& text) {
    int32_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    return error == std::errc() && end == text.data() + text.size() ? value : 0;
  }
  void SetUserData(Json& account, const std::string& key, const std::string& value) {
    account["UserData"][key] = {{"Value", value}, {"LastUpdated", Now()}, {"Permission", "Private"}};
  }

  // A store purchase, checked and granted by StorePurchaseRedeem; a refusal is the service's error.
  Json RedeemPurchase(Json& account, const Json& p) {
    const StorePurchaseRules rules{options.storeKey, [this](const std::string& key) { return Table(key); },
                                   [this](const std::string& id) { return CatalogItem(id); },
                                   [this](Json& a, const std::string& id) { Grant(a, id); }, [] { return Now(); }};
    auto answer = RedeemStorePurchase(account, p, rules);
    if (const auto* refused = std::get_if<StorePurchaseRefusal>(&answer)) throw Refusal(400, refused->error, refused->code, refused->message);
    return std::get<Json>(std::move(answer));
  }

  // The stored account as the shared grant rules see it.
  struct Ledger : Harrowind::Grants::GrantLedger {
    // Keeps references only, so a ledger must not outlive the account it was given. RunFunction
    // passes a working copy, and nothing written here reaches the real account until that copy is
    // moved over it.
    Ledger(Impl& server, Json& account) : server(server), account(account) {}
    Impl& server;
    Json& account;

    bool HasCurrency(const std::string& code) const override { return account["Currencies"].contains(code); }
    int32_t Balance(const std::string& code) const override { return account["Currencies"].value(code, 0); }
    int32_t RechargeMax(const std::string& code) const override { return server.RechargeMax(code); }
    void ChangeCurrency(const std::string& code, int32_t change) override { Add(account, code, change); }
    void RefillLives() override {
      // Raises the balance to the recharge maximum and does not lower a higher one: with a maximum
      // of 5, a balance of 2 becomes 5 and a balance of 7 stays 7.
      account["Currencies"]["HE"] = std::max(server.RechargeMax("HE"), account["Currencies"].value("HE", 0));
    }
    // Ids the catalogue lacks are passed over, as offline.
    void GrantItems(const std::vector<std::string>& itemIds) override {
      for (const auto& id : itemIds)
        if (server.CatalogItem(id)) server.Grant(account, id);
    }
    std::optional<std::string> HeldItem(const std::string& instanceId) const override {
      for (const auto& item : account["Inventory"])
        if (item.value("ItemInstanceId", "") == instanceId) return item.value("ItemId", "");
      return std::nullopt;
    }
    // Returns false without touching the account when the instance is not held or its item is no
    // container. Otherwise the container leaves the inventory and its contents come in; contents
    // unknown to the catalogue or currencies the account does not have are passed over.
    bool OpenContainer(const std::string& instanceId) override {
      const auto itemId = HeldItem(instanceId);
      const Json* item = itemId ? server.CatalogItem(*itemId) : nullptr;
      if (!item || !item->contains("Container") || !(*item)["Container"].is_object()) return false;
      const Json container = (*item)["Container"];
      Json& inventory = account["Inventory"];
      for (auto it = inventory.begin(); it != inventory.end(); ++it)
        if (it->value("ItemInstanceId", "") == instanceId) {
          // Erasing invalidates the iterator, so the loop ends at once.
          inventory.erase(it);
          break;
        }
      if (container.contains("ItemContents") && container["ItemContents"].is_array())
        for (const auto& id : container["ItemContents"])
          if (id.is_string() && server.CatalogItem(id.get<std::string>())) server.Grant(account, id.get<std::string>());
      if (container.contains("VirtualCurrencyContents") && container["VirtualCurrencyContents"].is_object())
        for (const auto& [code, amount] : container["VirtualCurrencyContents"].items())
          if (amount.is_number_integer() && HasCurrency(code)) Add(account, code, amount.get<int32_t>());
      return true;
    }
    std::vector<std::string> UnlockedBoosters() const override {
      // No stored list counts as an empty one, and text that does not parse gives no boosters.
      const Json list = Json::parse(UserData("ItemsUnlocked").value_or("[]"), nullptr, false);
      std::vector<std::string> out;
      if (list.is_array())
        for (const auto& v : list)
          if (v.is_string()) out.push_back(v.get<std::string>());
      return out;
    }
    // The rules write the list into "ItemsUnlocked" themselves.
    void SetUnlockedBoosters(const std::vector<std::string>&) override {}
    // The player's plays and completions per level, which the next login brings back.
    std::optional<std::string> CountPlay(const std::string& levelName, bool completed) override {
      Json progress = Json::parse(UserData("LevelProgress").value_or("{}"), nullptr, false);
      if (!progress.is_object()) progress = Json::object();
      Json& record = progress[levelName];
      if (!record.is_object()) record = Json::object();
      record["ltp"] = record.value("ltp", 0) + 1;
      record["ltc"] = record.value("ltc", 0) + (completed ? 1 : 0);
      return progress.dump();
    }
    static std::optional<std::string> Read(const Json& store, const std::string& key) {
      if (!store.is_object() || !store.contains(key) || !store[key].is_object()) return std::nullopt;
      return store[key].value("Value", "");
    }
    // An empty value removes the record, so a later Read gives no value instead of an empty text.
    static void Write(Json& store, const std::string& key, const std::string& value) {
      if (value.empty()) store.erase(key);
      else store[key] = {{"Value", value}, {"LastUpdated", Now()}, {"Permission", "Private"}};
    }
    std::optional<std::string> UserData(const std::string& key) const override { return Read(account["UserData"], key); }
    void SetUserData(const std::string& key, const std::string& value) override { Write(account["UserData"], key, value); }
    std::optional<std::string> ReadOnlyData(const std::string& key) const override { return Read(account["ReadOnlyData"], key); }
    void SetReadOnlyData(const std::string& key, const std::string& value) override { Write(account["ReadOnlyData"], key, value); }
    void AddStatistic(const std::string& name, int32_t value) override {
      int32_t total = account["Statistics"].value(name, 0);
      // A total that would leave the range from 0 to 2147483647 stays as it was.
      AddChecked(total, value);
      account["Statistics"][name] = total;
    }
    bool KeepsAttempts() const override { return true; }
    int64_t NowSeconds() const override {
      return std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch()).count();
    }
    int32_t AbsenceDays() const override {
      // The date is read as a text only after is_string has confirmed it, because asking a null
      // for a text throws, and "PreviousLogin" is null after a first login. Whole days count: from
      // 2027-03-01T12:00:00 to 2027-03-04T11:00:00 is 255600 seconds, which gives 2. A missing or
      // later earlier date gives 0.
      const auto before = UtcSeconds(account.value("PreviousLogin", Json("")).is_string() ? account.value("PreviousLogin", "") : "");
      const auto now = UtcSeconds(account.value("LastLogin", Json("")).is_string() ? account.value("LastLogin", "") : "");
      return before && now && *now > *before ? static_cast<int32_t>((*now - *before) / 86400) : 0;
    }
  };

  // The game's functions by the shared grant rules; the envelope's "Data", or a refusal marked for
  // the caller. The rules work on a copy, so that a refused claim leaves the account as it was.
  Json RunFunction(Json& account, const std::string& name, const Json& p) {
    Json working = account;
    Ledger ledger(*this, working);
    std::optional<Harrowind::Grants::GrantAnswer> answer;
    try {
      answer = Harrowind::Grants::GrantRules::Run(name, p, ledger, grantTuning);
    } catch (const System::ArgumentException& e) {
      throw BadParams(e.what());
    } catch (const std::logic_error& e) {
      return CustomError(Harrowind::Grants::GrantRules::RefusedClaim, e.what());
    }
    if (answer) {
      if (answer->error) return CustomError(answer->error->code, answer->error->message);
      // The real account changes here and nowhere earlier, after the answer is known to carry no
      // error.
      account = std::move(working);
      return answer->data;
    }
    // A claim this backend has no rule for is refused, never answered as a success.
    throw Refusal(400, "CloudScriptNotFound", 1136, "no function " + name);
  }

  // "2027-03-01T12:00:00..." as seconds since the epoch (UTC); none for another text.
  static std::optional<int64_t> UtcSeconds(const std::string& text) {
    std::tm tm{};
    // The fixed part of the form has 19 characters; fractions or a zone after it are ignored. All
    // six numbers must be read.
    if (text.size() < 19 || std::sscanf(text.c_str(), "%4d-%2d-%2dT%2d:%2d:%2d", &tm.tm_year, &tm.tm_mon, &tm.tm_mday, &tm.tm_hour,
                                        &tm.tm_min, &tm.tm_sec) != 6)
      return std::nullopt;
    // The tm fields count years from 1900 and months from 0, so 2027-03 becomes 127 and 2. The
    // conversion uses timegm because mktime would apply the machine's time zone.
    tm.tm_year -= 1900;
    tm.tm_mon -= 1;
    return static_cast<int64_t>(timegm(&tm));
  }

  // A value the client writes is kept only up to its cap, and all of them together up to theirs.
  static const std::string& CappedValue(const std::string& key, const std::string& value) {
    if (value.size() > BackendLimits::MaxStoredValueBytes)
      throw BadParams("the value of " + key + " is longer than " + std::to_string(BackendLimits::MaxStoredValueBytes) + " bytes");
    return value;
  }
  // Counts key and value bytes, without the dates and permissions: a key "Level" with the value
  // "12" adds 7. Read-only data does not count.
  static size_t StoredBytes(const Json& account) {
    size_t bytes = 0;
    for (const auto& [key, record] : account["UserData"].items())
      if (record.is_object() && record.contains("Value") && record["Value"].is_string())
        bytes += key.size() + record["Value"].get_ref<const std::string&>().size();
    return bytes;
  }
  // A write may shrink an account kept from before the cap, never grow one past it.
  static void CheckStoredData(const Json& account, size_t before) {
    const size_t bytes = StoredBytes(account);
    // With a cap of 100, going from 90 to 101 is refused and so is 120 to 121, but 120 to 110 is
    // accepted although it is still above the cap.
    if (bytes > BackendLimits::MaxStoredDataBytes && bytes > before)
      throw BadParams("the player data would be larger than " + std::to_string(BackendLimits::MaxStoredDataBytes) + " bytes");
  }

  // A function's refusal in the game's envelope, marked for RunFunction's caller.
  static Json CustomError(int32_t code, const std::string& message) {
    return Json{{"__error", {{"code", code}, {"message", message}}}};
  }

  // Gives 0 for a currency that is unknown or has no whole-number maximum, so RefillLives then
  // leaves the balance alone.
  int32_t RechargeMax(const std::string& code) const {
    const Json currencies = Table("VirtualCurrency");
    if (currencies.is_array())
      for (const auto& c : currencies)
        if (c.is_object() && c.value("CurrencyCode", "") == code && c.contains("RechargeMax") && c["RechargeMax"].is_number_integer())
          return c["RechargeMax"].get<int32_t>();
    return 0;
  }

  // Ranks the accounts that have the statistic and returns up to max entries from start. When
  // around is given, the page begins at that player: at index 4 with a max of 10 it covers
  // positions 4 to 13. A player without the statistic leaves start as passed. Positions count from
  // 0.
  Json Leaderboard(const std::string& statistic, int32_t start, int32_t max, const std::string* around) const {
    std::vector<const Json*> ranked;
    // Accounts without the statistic are left out here because the comparison below reads it
    // through a const reference, where the key has to exist.
    for (const auto& [key, account] : accounts)
      if (account["Statistics"].contains(statistic)) ranked.push_back(&account);
    // A stable sort keeps equal scores in account-key order, so positions do not shift between
    // calls.
    std::stable_sort(ranked.begin(), ranked.end(), [&](const Json* a, const Json* b) {
      return (*a)["Statistics"][statistic].get<int32_t>() > (*b)["Statistics"][statistic].get<int32_t>();
    });
    if (around) {
      for (size_t i = 0; i < ranked.size(); ++i)
        if ((*ranked[i])["PlayFabId"] == *around) start = static_cast<int32_t>(i);
    }
    Json entries = Json::array();
    for (size_t i = static_cast<size_t>(std::max(start, 0)); i < ranked.size() && entries.size() < static_cast<size_t>(max); ++i) {
      const Json& a = *ranked[i];
      entries.push_back({{"PlayFabId", a["PlayFabId"]},
                         {"DisplayName", ""},
                         {"Position", static_cast<int32_t>(i)},
                         {"StatValue", a["Statistics"][statistic]},
                         {"Profile", {{"PlayerId", a["PlayFabId"]}}}});
    }
    return Json{{"Leaderboard", entries}, {"Version", 0}};
  }

  // Sign-ins are answered before the credential check, since they are what hands out credentials.
  // For the rest it guards the account with a copy: Operate works on the real one, a throw brings
  // the copy back, and a difference afterwards triggers the write.
  Json Answer(const std::string& path, const httplib::Request& request, const Json& body) {
    if (!body.is_object()) throw BadParams("the body is no JSON object");
    if (path == "/Client/LoginWithAndroidDeviceID") {
      const std::string device = *Text(body, "AndroidDeviceId", true);
      if (device.empty()) throw BadParams("AndroidDeviceId is required");
      return Login("device:" + device, body, "Android");
    }
    if (path == "/Client/LoginWithGooglePlayGamesServices") {
      const std::string code = *Text(body, "ServerAuthCode", true);
      if (code.empty()) throw BadParams("ServerAuthCode is required");
      // An account linked to this games code earlier is used first, so a player who began on a
      // device reaches the same account. Only without a link does the code become an account key
      // of its own.
      const auto linked = std::find_if(accounts.begin(), accounts.end(), [&](const auto& a) { return a.second.value("GamesCode", "") == code; });
      return Login(linked != accounts.end() ? linked->first : "games:" + code, body, "GooglePlay");
    }
    const bool function = path == Function;
    const auto& credentials = function ? tokens : tickets;
    // A function call needs the entity token and the other calls need the session ticket. One does
    // not work in place of the other, as each header is looked up in its own map.
    const auto holder = credentials.find(request.get_header_value(function ? "X-EntityToken" : "X-Authorization"));
    if (holder == credentials.end()) throw Refusal(401, "NotAuthenticated", 1074, "this call needs a valid login");
    const auto expiry = expiries.find(holder->first);
    // The second at which a login lapses is already too late, as the comparison includes equality.
    if (expiry == expiries.end() || SecondsOf(Clock()) >= expiry->second)
      throw Refusal(401, "NotAuthenticated", 1074, "the login has expired; log in again");
    Json& account = AccountOf(holder->second);
    const Json before = account;
    Json answer;
    try {
      answer = Operate(path, account, body);
    } catch (...) {
      // A refused call changes nothing, also what it had changed before it was refused.
      account = before;
      throw;
    }
    if (account != before) Store(account);
    return answer;
  }

  // Carries out one authenticated call and returns the envelope's "data". It may throw after it
  // has changed the account, because Answer undoes the change. Paths are compared in turn, and one
  // that matches none ends in a 404.
  Json Operate(const std::string& path, Json& account, const Json& body) {
    if (path == "/Client/GetUserData" || path == "/Client/GetUserReadOnlyData") {
      const Json& store = account[path == "/Client/GetUserData" ? "UserData" : "ReadOnlyData"];
      return Json{{"Data", DataOf(store, Texts(body, "Keys"))}, {"DataVersion", account["DataVersion"]}};
    }
    if (path == "/Client/UpdateUserData") {
      // Measured before the first edit, since CheckStoredData needs the old size to tell growth
      // from shrinking.
      const size_t storedBefore = StoredBytes(account);
      if (body.contains("Data") && !body["Data"].is_null()) {
        if (!body["Data"].is_object()) throw BadParams("Data must be an object");
        for (const auto& [key, value] : body["Data"].items()) {
          if (value.is_null()) account["UserData"].erase(key);
          else if (value.is_string()) SetUserData(account, key, CappedValue(key, value.get<std::string>()));
          else throw BadParams("Data values must be texts");
        }
      }
      // Removals follow the writes, so a key named in both ends up removed. The size check comes
      // after both and judges the final state, which lets one call free space and fill it.
      for (const auto& key : Texts(body, "KeysToRemove")) account["UserData"].erase(key);
      CheckStoredData(account, storedBefore);
      account["DataVersion"] = account["DataVersion"].get<int64_t>() + 1;
      return Json{{"DataVersion", account["DataVersion"]}};
    }
    if (path == "/Client/GetTitleData") {
      const auto keys = Texts(body, "Keys");
      Json data = Json::object();
      for (const auto& [key, text] : titleData)
        if (keys.empty() || std::find(keys.begin(), keys.end(), key) != keys.end()) data[key] = text;
      return Json{{"Data", data}};
    }
    if (path == "/Client/GetCatalogItems") {
      // A request without a version means the current one; any other version gets an empty
      // catalogue, not an error.
      const std::string version = Text(body, "CatalogVersion").value_or(catalogVersion);
      return Json{{"Catalog", version == catalogVersion ? catalog : Json::array()}};
    }
    if (path == "/Client/GetUserInventory")
      return Json{{"Inventory", account["Inventory"]},
                  {"VirtualCurrency", account["Currencies"]},
                  {"VirtualCurrencyRechargeTimes", RechargeTimes(account)}};
    if (path == "/Client/PurchaseItem") {
      const std::string itemId = *Text(body, "ItemId", true);
      const std::string currency = *Text(body, "VirtualCurrency", true);
      // A price that was not sent becomes -1 and is then compared with the catalogue's price like
      // any other.
      const int32_t price = Whole(body, "Price", -1, 0);
      const Json* item = CatalogItem(itemId);
      if (!item) throw Refusal(400, "ItemNotFound", 1047, "no item " + itemId);
      const Json prices = item->value("VirtualCurrencyPrices", Json::object());
      if (!prices.contains(currency)) throw Refusal(400, "WrongVirtualCurrency", 1052, "the item has no price in " + currency);
      if (prices[currency] != price) throw Refusal(400, "WrongPrice", 1053, "the price is not the item's");
      // This has to precede Take, which would quietly accept less than the price. If Grant throws
      // afterwards, Answer returns the currency.
      if (account["Currencies"].value(currency, 0) < price) throw Refusal(400, "InsufficientFunds", 1059, "not enough " + currency);
      Take(account, currency, price);
      return Json{{"Items", Grant(account, itemId)}};
    }
    if (path == "/Client/ConsumeItem") {
      const std::string id = *Text(body, "ItemInstanceId", true);
      const int32_t count = Whole(body, "ConsumeCount", 0, 1);
      // Whole holds a JSON 0 against the maximum only, because it parses as unsigned, so the lower
      // bound is enforced here. The same test refuses a missing count, for which the fallback is
      // 0.
      if (count < 1) throw BadParams("ConsumeCount must be 1 or more");
      Json& inventory = account["Inventory"];
      for (auto it = inventory.begin(); it != inventory.end(); ++it) {
        if ((*it).value("ItemInstanceId", "") != id) continue;
        const int32_t left = (*it).value("RemainingUses", 0) - count;
        if (left < 0) throw Refusal(400, "NoRemainingUses", 1062, "the item has too few uses left");
        // The last use removes the instance. The iterator is invalid after that, and the return
        // below uses only id and left.
        if (left == 0) inventory.erase(it);
        else (*it)["RemainingUses"] = left;
        return Json{{"ItemInstanceId", id}, {"RemainingUses", left}};
      }
      throw Refusal(400, "ItemNotFound", 1047, "no item instance " + id);
    }
    if (path == "/Client/UnlockContainerInstance") {
      const std::string id = *Text(body, "ContainerItemInstanceId", true);
      Json& inventory = account["Inventory"];
      for (auto it = inventory.begin(); it != inventory.end(); ++it) {
        if ((*it).value("ItemInstanceId", "") != id) continue;
        const Json* item = CatalogItem((*it).value("ItemId", ""));
        if (!item || !item->contains("Container")) throw Refusal(400, "InvalidContainerItem", 1017, "not a container");
        const Json container = (*item)["Container"];
        // The container goes first, which ends the iterator's life, and Grant then appends to the
        // same array. The branch therefore returns from inside the loop and does not go on
        // searching.
        inventory.erase(it);
        Json granted = Json::array();
        if (container.contains("ItemContents") && container["ItemContents"].is_array())
          for (const auto& content : container["ItemContents"])
            if (content.is_string())
              for (auto& g : Grant(account, content.get<std::string>())) granted.push_back(g);
        Json currencies = Json::object();
        if (container.contains("VirtualCurrencyContents") && container["VirtualCurrencyContents"].is_object())
          for (const auto& [code, amount] : container["VirtualCurrencyContents"].items())
            if (amount.is_number_integer()) {
              // An amount that does not fit throws, and Answer then restores the container and
              // takes back what was already granted.
              Add(account, code, amount.get<int32_t>());
              currencies[code] = amount;
            }
        return Json{{"UnlockedItemInstanceId", id}, {"GrantedItems", granted}, {"VirtualCurrency", currencies}};
      }
      throw Refusal(400, "ContainerNotOwned", 1018, "no container " + id);
    }
    if (path == "/Client/GetLeaderboard" || path == "/Client/GetFriendLeaderboard")
      return Leaderboard(*Text(body, "StatisticName", true), Whole(body, "StartPosition", 0, 0), Whole(body, "MaxResultsCount", 10, 1, 100),
                         path == "/Client/GetFriendLeaderboard" ? &account["PlayFabId"].get_ref<const std::string&>() : nullptr);
    if (path == "/Client/GetLeaderboardAroundPlayer" || path == "/Client/GetFriendLeaderboardAroundPlayer")
      return Leaderboard(*Text(body, "StatisticName", true), 0, Whole(body, "MaxResultsCount", 10, 1, 100),
                         &account["PlayFabId"].get_ref<const std::string&>());
    if (path == "/Client/GetPlayerStatistics") {
      Json statistics = Json::array();
      for (const auto& [name, value] : account["Statistics"].items())
        statistics.push_back({{"StatisticName", name}, {"Value", value}, {"Version", 0}});
      return Json{{"Statistics", statistics}};
    }
    if (path == "/Client/GetFriendsList") return Json{{"Friends", Json::array()}};
    if (path == "/Client/LinkFacebookAccount") {
      // Called for its check alone: a missing or non-text token is refused, and the value is not
      // used.
      Text(body, "AccessToken", true);
      account["Facebook"] = true;
      return Json::object();
    }
    if (path == "/Client/LinkGooglePlayGamesServicesAccount") {
      const std::string code = *Text(body, "ServerAuthCode", true);
      // Linking a code again to the player who already has it passes. The link flag is read only
      // once another player's account is found with the code.
      for (const auto& [key, other] : accounts)
        if (other.value("GamesCode", "") == code && other["PlayFabId"] != account["PlayFabId"] && !Flag(body, "ForceLink", false))
          throw Refusal(400, "LinkedAccountAlreadyClaimed", 1012, "the games account is linked to another player");
      account["GamesCode"] = code;
      return Json::object();
    }
    if (path == "/Client/LinkApple") {
      Text(body, "IdentityToken", true);
      return Json::object();
    }
    if (path == Function) {
      const std::string name = *Text(body, "FunctionName", true);
      const Json parameters = body.contains("FunctionParameter") && body["FunctionParameter"].is_object() ? body["FunctionParameter"]
                                                                                                           : Json::object();
      // Counted before the function runs, so refused and unknown functions count too, though calls
      // without a valid login do not get this far.
      ++counts[std::string(Function) + ":" + name];
      const Json data = name == "RedeemStorePurchase" ? RedeemPurchase(account, parameters) : RunFunction(account, name, parameters);
      Json envelope{{"Errors", Json::array()}, {"Data", data}};
      // A refusal marked "__error" moves into the "Errors" list and "Data" becomes null. The HTTP
      // reply is still a 200, so the client has to look in the envelope to see that the function
      // failed.
      if (data.is_object() && data.contains("__error")) envelope = Json{{"Errors", Json::array({data["__error"]})}, {"Data", nullptr}};
      return Json{{"FunctionName", name}, {"FunctionResult", envelope}, {"ExecutionTimeMilliseconds", 1}};
    }
    throw Refusal(404, "InvalidAPIEndpoint", 1131, "no operation " + path);
  }
};

std::string LocalBackendServer::BuiltInTablesFolder() { return DW_TUNING_JSON_DIR; }

namespace {

// Shared by the error handler and the Post handler, so both ways of exceeding the limit give the
// same text.
std::string TooLargeMessage() {
  return "the request body is larger than " + std::to_string(BackendLimits::MaxRequestBytes) + " bytes";
}

}  // namespace

LocalBackendServer::LocalBackendServer(Options options) : impl_(std::make_unique<Impl>(std::move(options))) {
  // A body over the cap is skipped unread and answered in the service's error form.
  impl_->server.set_payload_max_length(BackendLimits::MaxRequestBytes);
  // The library reports an oversized body with status 413 before the Post handler runs. Other
  // statuses are left unhandled, which keeps the replies the Post handler has already written.
  impl_->server.set_error_handler(httplib::Server::HandlerWithResponse([](const httplib::Request&, httplib::Response& response) {
    if (response.status != 413) return httplib::Server::HandlerResponse::Unhandled;
    response.status = 400;
    response.set_content(Json{{"code", 400}, {"status", "BadRequest"}, {"error", "InvalidParams"}, {"errorCode", 1000},
                              {"errorMessage", TooLargeMessage()}}
                             .dump(),
                         "application/json");
    return httplib::Server::HandlerResponse::Handled;
  }));
  // The pattern admits one word after Client or CloudScript. Operate decides whether that word
  // names a known operation.
  impl_->server.Post(R"(/(Client|CloudScript)/(\w+))", [this](const httplib::Request& request, httplib::Response& response) {
    Json reply;
    try {
      if (request.body.size() > BackendLimits::MaxRequestBytes) throw BadParams(TooLargeMessage());
      const Json body = Json::parse(request.body, nullptr, false);
      // Taken after parsing, so a large body does not hold up other requests. From here to the end
      // of the block one request at a time sees the accounts.
      const std::lock_guard hold(impl_->mutex);
      // Counts the call before it is answered, so refused ones are included.
      ++impl_->counts[request.path];
      // Unparsable text is passed on as null, which Answer refuses as no JSON object.
      const Json data = impl_->Answer(request.path, request, body.is_discarded() ? Json() : body);
      reply = Json{{"code", 200}, {"status", "OK"}, {"data", data}};
      response.status = 200;
    } catch (const Refusal& r) {
      reply = Json{{"code", r.http}, {"status", "BadRequest"}, {"error", r.error}, {"errorCode", r.code}, {"errorMessage", r.what()}};
      response.status = r.http;
    } catch (const std::exception& e) {
      reply = Json{{"code", 500}, {"status", "InternalServerError"}, {"error", "InternalError"}, {"errorCode", 1110}, {"errorMessage", e.what()}};
      response.status = 500;
    }
    response.set_content(reply.dump(), "application/json");
  });
  // Each connection serves one request and is then closed.
  impl_->server.set_keep_alive_max_count(1);
  const int32_t asked = impl_->options.port;
  // Port 0 asks for any free port, and port_ takes the number actually bound. A failed bind is -1
  // in both cases, which the next line turns into an exception.
  port_ = asked ? (impl_->server.bind_to_port("127.0.0.1", asked) ? asked : -1) : impl_->server.bind_to_any_port("127.0.0.1");
  if (port_ < 0) throw std::runtime_error("cannot listen on 127.0.0.1:" + std::to_string(asked));
  // Last, because requests can arrive from this point on: the handlers, the tables and the port
  // must be ready by then.
  impl_->listening.Listen(impl_->server);
}

LocalBackendServer::~LocalBackendServer() {
  // The handler uses impl_ through this, so the server is stopped before the members are
  // destroyed.
  impl_->listening.Stop(impl_->server);
}

std::string LocalBackendServer::BaseAddress() const { return LoopbackAddress(port_); }

// Takes a request path, or for a game function the function path, a colon and its name. A path
// that was not called gives 0.
int32_t LocalBackendServer::Count(const std::string& path) const {
  const std::lock_guard hold(impl_->mutex);
  const auto it = impl_->counts.find(path);
  return it == impl_->counts.end() ? 0 : it->second;
}

void LocalBackendServer::Wait() {
  // Waits without the mutex, since holding it would block the requests the server is meant to go
  // on answering.
  impl_->listening.Join();
}

}  // namespace Testing
