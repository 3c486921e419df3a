/*
 * Plays the social network's client from one process-wide State that every static call shares.
 * Init decides from the mode whether the client counts as available, so the mode has to be set
 * before it. A login finishes later, in a function posted to the main thread; graph queries answer
 * inside the call itself. App events and purchases go to AnalyticsSink as JSON entries, while
 * dialogs end as log lines.
 */
#include "platform/vendors/TestSocialNetwork.h"

#include <utility>

#include "platform/engine/Debug.h"
#include "platform/engine/MainThread.h"
#include "platform/vendors/AnalyticsSink.h"

namespace Vendors {

namespace {

struct State {
  TestSocialNetwork::Mode mode = TestSocialNetwork::Mode::Normal;
  bool initialized = false;
  bool loggedIn = false;
  std::map<std::string, std::string> replies;
  // Bumped by every logout and reset, so that a login still waiting for its frame lands nowhere.
  uint64_t generation = 0;
};

State& Current() {
  static State state;
  return state;
}

void Log(const std::string& text) { Engine::Debug::Log("[TestSocialNetwork] " + text); }

}  // namespace

void TestSocialNetwork::SetMode(Mode mode) { Current().mode = mode; }
TestSocialNetwork::Mode TestSocialNetwork::CurrentMode() { return Current().mode; }

// The match is exact and case-sensitive: "none" gives None, but "None" or an empty text gives
// Normal.
TestSocialNetwork::Mode TestSocialNetwork::ParseMode(const std::string& text) {
  if (text == "none") return Mode::None;
  if (text == "fail") return Mode::Fail;
  return Mode::Normal;
}

// The flag is taken from the mode at this moment, so a later SetMode does not change
// IsInitialized. The completion also runs in mode None and carries no result; callers have to ask
// IsInitialized.
void TestSocialNetwork::Init(std::function<void()> onInitComplete) {
  Current().initialized = Current().mode != Mode::None;
  Log(Current().initialized ? "initialised" : "not available");
  if (onInitComplete) onInitComplete();
}

bool TestSocialNetwork::IsInitialized() { return Current().initialized; }

void TestSocialNetwork::ActivateApp() {
  if (Current().initialized) Log("app activated");
}

void TestSocialNetwork::LogInWithReadPermissions(const std::vector<std::string>& permissions,
                                                 std::function<void(const LoginResult&)> done) {
  std::string asked;
  // Joins with commas and no leading one: "a" and "b" become "a,b", and an empty list leaves the
  // text empty.
  for (const std::string& permission : permissions) asked += (asked.empty() ? "" : ",") + permission;
  Log("login asked with " + asked);
  // Taken at the call and compared when the posted function runs. If a login notes 0 and LogOut
  // then raises the count to 1, the two differ and the login does not take effect.
  const uint64_t generation = Current().generation;
  Engine::MainThread::Post([generation, done = std::move(done)] {
    State& state = Current();
    LoginResult result;
    // Mode and initialisation are read when the posted function runs, so a change made after the
    // call still counts.
    if (!state.initialized || state.mode == Mode::None) {
      result.Error = NotAvailableError;
    } else if (state.mode == Mode::Fail) {
      result.Error = LoginError;
    } else if (generation == state.generation) {
      // An outdated login skips this line and still calls done without an error, which the caller
      // reads as a cancel.
      state.loggedIn = true;
    }
    if (done) done(result);
  });
}

void TestSocialNetwork::LogOut() {
  Current().loggedIn = false;
  ++Current().generation;
  Log("logged out");
}

bool TestSocialNetwork::IsLoggedIn() { return Current().loggedIn; }

std::optional<TestSocialNetwork::AccessToken> TestSocialNetwork::CurrentAccessToken() {
  if (!Current().loggedIn) return std::nullopt;
  return AccessToken{TestAccessToken, TestUserId};
}

void TestSocialNetwork::API(const std::string& query, HttpMethod method, std::function<void(const GraphResult&)> done) {
  Log(std::string(method == HttpMethod::DELETE ? "DELETE " : method == HttpMethod::POST ? "POST " : "GET ") + query);
  GraphResult result;
  const auto& replies = Current().replies;
  // The lookup uses the whole query text and ignores the method, so a GET and a DELETE of the same
  // query get the same reply.
  if (const auto it = replies.find(query); it != replies.end()) {
    result.RawResult = it->second;
  } else {
    result.RawResult = R"({"data":[]})";
  }
  if (done) done(result);
}

void TestSocialNetwork::SetGraphReply(const std::string& query, std::string reply) {
  Current().replies[query] = std::move(reply);
}

void TestSocialNetwork::ShareLink(const std::string& link, const std::string& title, const std::string& description,
                                  const std::string& photoUrl) {
  Log("share dialog: " + nlohmann::ordered_json{{"link", link}, {"title", title}, {"description", description}, {"photo", photoUrl}}.dump());
}

void TestSocialNetwork::AppRequest(const std::string& message, const std::vector<std::string>& to, const std::string& data,
                                   const std::string& title) {
  Log("app-request dialog: " + nlohmann::ordered_json{{"message", message}, {"to", to}, {"data", data}, {"title", title}}.dump());
}

void TestSocialNetwork::LogAppEvent(const std::string& name, std::optional<float> valueToSum,
                                    const nlohmann::ordered_json& parameters) {
  nlohmann::ordered_json entry{{"service", "social-network"}, {"kind", "appEvent"}, {"name", name}};
  // Without a value the key is left out altogether, which keeps "no value" distinct from a value
  // of 0.
  if (valueToSum) entry["valueToSum"] = *valueToSum;
  // Anything but an object, such as a null JSON value, is written as {}, so "parameters" has the
  // same shape in each entry.
  entry["parameters"] = parameters.is_object() ? parameters : nlohmann::ordered_json::object();
  AnalyticsSink::Append(entry);
}

void TestSocialNetwork::LogPurchase(double amount, const std::string& currency, const nlohmann::ordered_json& parameters) {
  AnalyticsSink::Append({{"service", "social-network"},
                         {"kind", "purchase"},
                         {"amount", amount},
                         {"currency", currency},
                         {"parameters", parameters.is_object() ? parameters : nlohmann::ordered_json::object()}});
}

void TestSocialNetwork::Reset() {
  State& state = Current();
  // The count has to survive the reset. Starting again at 0 would let a login posted at 0 match
  // once Init has run again, and log the new client in.
  const uint64_t next = state.generation + 1;
  state = State{};
  state.generation = next;
}

}  // namespace Vendors
