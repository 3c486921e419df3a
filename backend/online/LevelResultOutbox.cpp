/*
 * Runs a stored queue of level results through one send at a time. Add, SignedIn, BackendReached
 * and the wait timer all end in SendNext, which sends the oldest entry of playerId_; OnAnswer then
 * either removes that entry and sends the next, or keeps it and starts a wait. The attempt id ties
 * together entries_, callbacks_ and inFlight_. Entries are written to PlayerPrefs at each change,
 * while callbacks and wait state live in memory only, so a result loaded at start-up has no caller
 * to tell.
 */
#include "backend/online/LevelResultOutbox.h"

#include <algorithm>
#include <exception>
#include <type_traits>
#include <utility>

#include "platform/engine/Debug.h"
#include "platform/engine/PlayerPrefs.h"
#include "platform/engine/Time.h"
#include "platform/rx/Observables.h"
#include "platform/system/Guid.h"

namespace TQV::PlayFabService {

namespace {

using System::Json;

// Counts from this run's start, so notBefore_ means nothing in another run and is not stored.
float Now() { return Engine::Time::realtimeSinceStartup(); }

// These member names are the stored format and FromJson reads the same ones: a field added or
// renamed must change in both.
Json ToJson(const LevelResultOutbox::Request& r) {
  return Json{{"LevelName", r.LevelName},       {"LevelCompleted", r.LevelCompleted},
              {"Level", r.Level},               {"NumSerum", r.NumSerum},
              {"UnlimitedLives", r.UnlimitedLives}, {"CoinsEarned", r.CoinsEarned},
              {"CoinsSpent", r.CoinsSpent},     {"NumSpellbooks", r.NumSpellbooks},
              {"CountryCode", r.CountryCode},   {"LevelType", r.LevelType},
              {"EGLCap", r.EGLCap},             {"MiniGameKeys", r.MiniGameKeys},
              {"AttemptId", r.AttemptId},       {"ShowRetryRequestPrompt", r.ShowRetryRequestPrompt},
              {"GeneratePlayStreamEvent", r.GeneratePlayStreamEvent}};
}

// Raises on a record of the wrong shape; a missing member keeps its default.
LevelResultOutbox::Request FromJson(const Json& j) {
  LevelResultOutbox::Request r;
  const auto read = [&j](const char* key, auto& field) {
    if (const auto it = j.find(key); it != j.end()) field = it->get<std::remove_reference_t<decltype(field)>>();
  };
  read("LevelName", r.LevelName);
  read("LevelCompleted", r.LevelCompleted);
  read("Level", r.Level);
  read("NumSerum", r.NumSerum);
  read("UnlimitedLives", r.UnlimitedLives);
  read("CoinsEarned", r.CoinsEarned);
  read("CoinsSpent", r.CoinsSpent);
  read("NumSpellbooks", r.NumSpellbooks);
  read("CountryCode", r.CountryCode);
  read("LevelType", r.LevelType);
  read("EGLCap", r.EGLCap);
  read("MiniGameKeys", r.MiniGameKeys);
  read("AttemptId", r.AttemptId);
  read("ShowRetryRequestPrompt", r.ShowRetryRequestPrompt);
  read("GeneratePlayStreamEvent", r.GeneratePlayStreamEvent);
  return r;
}

// Gives the service error if there is one, else the function's own errors joined, such as "1000 no
// such level, 1001 too late"; empty when there is neither.
std::string Describe(const PlayFabServiceError& error) {
  if (error.playFabError) return std::to_string(static_cast<int32_t>(error.playFabError->Error)) + " " + error.playFabError->ErrorMessage;
  std::string text;
  for (const auto& custom : error.functionExecutionCustomErrors)
    text += (text.empty() ? "" : ", ") + std::to_string(custom.code) + " " + custom.message;
  return text;
}

}  // namespace

// Nothing is sent yet: playerId_ stays empty until SignedIn or the first Add.
LevelResultOutbox::LevelResultOutbox(Sender send, FailureNotice failing, TransientTest transient)
    : send_(std::move(send)), failing_(std::move(failing)), transient_(std::move(transient)) {
  Load();
}

LevelResultOutbox::~LevelResultOutbox() {
  *alive_ = false;
  timer_.Dispose();
}

void LevelResultOutbox::Load() {
  if (loaded_) return;
  loaded_ = true;
  const std::string text = Engine::PlayerPrefs::GetString(PrefsKey, "");
  if (text.empty()) return;
  // Parsing without exceptions gives a discarded value for broken text, which is no array, so it
  // takes the same path as valid JSON of another shape.
  const Json stored = Json::parse(text, nullptr, false);
  if (!stored.is_array()) {
    // Kept as it stands, never overwritten by an empty list: nothing earned is thrown away.
    Engine::Debug::LogWarning("The stored level results cannot be read; they are kept under " + std::string(PrefsKey) + "_Unread");
    Engine::PlayerPrefs::SetString(std::string(PrefsKey) + "_Unread", text);
    Engine::PlayerPrefs::DeleteKey(PrefsKey);
    Engine::PlayerPrefs::Save();
    return;
  }
  for (const Json& item : stored) {
    // Caught per record, so one bad record does not cost the ones after it.
    try {
      Entry entry{item.at("PlayerId").get<std::string>(), FromJson(item.at("Request"))};
      // An empty id cannot be queued, since an empty inFlight_ means that nothing is being sent.
      if (!entry.request.AttemptId.empty()) entries_.push_back(std::move(entry));
    } catch (const std::exception& e) {
      Engine::Debug::LogWarning(std::string("A stored level result cannot be read and is left out: ") + e.what());
    }
  }
}

// Rewrites the whole list each time; an empty list removes the key instead of storing "[]".
void LevelResultOutbox::Store() const {
  Json list = Json::array();
  for (const Entry& entry : entries_) list.push_back(Json{{"PlayerId", entry.playerId}, {"Request", ToJson(entry.request)}});
  if (list.empty()) Engine::PlayerPrefs::DeleteKey(PrefsKey);
  else Engine::PlayerPrefs::SetString(PrefsKey, list.dump());
  Engine::PlayerPrefs::Save();
}

void LevelResultOutbox::Add(const std::string& playerId, Request request, Callback onResponse) {
  Load();
  if (request.AttemptId.empty()) request.AttemptId = System::Guid::NewGuid().ToString();
  // The same attempt twice is one result: the first one stands.
  if (Find(request.AttemptId) == entries_.end()) entries_.push_back({playerId, request});
  // A repeated attempt keeps its first request but takes the newest callback.
  if (onResponse) callbacks_[request.AttemptId] = std::move(onResponse);
  Store();
  if (playerId_.empty()) playerId_ = playerId;
  // During a wait the new result only queues, so playing on does not cut the backoff short; the
  // timer sends the oldest first.
  if (!waiting_) SendNext();
}

void LevelResultOutbox::SignedIn(const std::string& playerId, std::function<void(bool)> settled) {
  Load();
  if (playerId != playerId_) {
    playerId_ = playerId;
    // A new player's first failure counts as the first again: a 1 s wait, and the failure notice
    // may show. A Retry-After still running stays in force.
    failures_ = 0;
  }
  if (settled_) Settle();  // an earlier sign-in's wait ends here
  settled_ = std::move(settled);
  delivered_ = false;
  SendNow();
  // With nothing queued for this player no answer would come to end the wait, so it ends here.
  if (PendingFor(playerId_) == 0) Settle();
}

size_t LevelResultOutbox::PendingFor(const std::string& playerId) const {
  return static_cast<size_t>(
      std::count_if(entries_.begin(), entries_.end(), [&](const Entry& e) { return e.playerId == playerId; }));
}

// Empties settled_ before calling, so the callback runs once and may itself call SignedIn.
void LevelResultOutbox::Settle() {
  std::function<void(bool)> settled;
  settled.swap(settled_);
  if (settled) settled(delivered_);
}

void LevelResultOutbox::BackendReached() {
  if (!loaded_ || entries_.empty()) return;
  SendNow();
}

void LevelResultOutbox::SendNow() {
  // The timer is left running: its wait is at least the one asked for, so it will do the sending.
  if (Now() < notBefore_) return;  // the backend asked for the wait
  timer_.Dispose();
  waiting_ = false;
  SendNext();
}

size_t LevelResultOutbox::Pending() const { return entries_.size(); }

std::deque<LevelResultOutbox::Entry>::iterator LevelResultOutbox::Find(const std::string& attemptId) {
  return std::find_if(entries_.begin(), entries_.end(), [&](const Entry& e) { return e.request.AttemptId == attemptId; });
}

void LevelResultOutbox::SendNext() {
  // One send at a time holds across players too: after a change of login, the earlier player's
  // answer must come before the next send.
  if (!inFlight_.empty() || playerId_.empty()) return;
  const auto next =
      std::find_if(entries_.begin(), entries_.end(), [this](const Entry& e) { return e.playerId == playerId_; });
  if (next == entries_.end()) return;
  // Set before send_, because an answer given during the call must find it and clear it.
  inFlight_ = next->request.AttemptId;
  // The answer may outlive the outbox; alive_ dies with it, and the expired pointer keeps the
  // lambda off `this`.
  const std::weak_ptr<bool> alive = alive_;
  const std::string attemptId = inFlight_;
  send_(next->request, [this, alive, attemptId](const PlayFabServiceResponse<Api::Models::LevelCompleteResult>& response) {
    if (!alive.expired()) OnAnswer(attemptId, response);
  });
}

void LevelResultOutbox::OnAnswer(const std::string& attemptId,
                                 const PlayFabServiceResponse<Api::Models::LevelCompleteResult>& response) {
  if (inFlight_ == attemptId) inFlight_.clear();
  const auto entry = Find(attemptId);
  const auto callback = callbacks_.find(attemptId);
  // Copied, as the map's entry is erased below before the call; after a transient failure it stays
  // there for the next answer.
  Callback caller = callback != callbacks_.end() ? callback->second : nullptr;
  // Without a transient_ test, every error counts as a refusal.
  const bool transient = response.error && transient_ && transient_(*response.error);
  if (entry != entries_.end() && !transient) {
    if (response.error)
      Engine::Debug::LogWarning("The backend refused the result of " + entry->request.LevelName + " (attempt " + attemptId +
                                "): " + Describe(*response.error) + "; it is not sent again");
    entries_.erase(entry);
    if (callback != callbacks_.end()) callbacks_.erase(callback);
    Store();
  }
  if (!transient) {
    // A refusal also resets the backoff, since it shows that the backend answers.
    failures_ = 0;
    waitSeconds_ = 0.0f;
    notBefore_ = 0.0f;
    delivered_ = delivered_ || !response.error;
    if (caller) caller(response);
    SendNext();
    // Checked after the caller ran, which may have added another result for this player.
    if (settled_ && PendingFor(playerId_) == 0) Settle();
    return;
  }
  // The wait before the next try: at least the answer's Retry-After, and twice the last wait.
  ++failures_;
  const auto& service = response.error->playFabError;
  const float asked = service && service->RetryAfterSeconds ? static_cast<float>(*service->RetryAfterSeconds) : 0.0f;
  // Without a Retry-After the waits run 1, 2, 4, 8, 16, 30, 30 s. An answer asking for 5 s at the
  // first failure gives 5, and the next one without gives 10. The cap does not bind the asked
  // time: 60 s is waited in full.
  waitSeconds_ = std::max(asked, failures_ == 1 ? FirstWaitSeconds : std::min(MaxWaitSeconds, 2.0f * waitSeconds_));
  // Only an asked wait blocks SendNow; the outbox's own backoff may be cut short, and 0 means no
  // block.
  notBefore_ = asked > 0.0f ? Now() + asked : 0.0f;
  Wait(waitSeconds_);
  // Read before the caller runs, because an Add from there can invalidate the iterator.
  const bool prompt = entry != entries_.end() && entry->request.ShowRetryRequestPrompt;
  if (caller) caller(response);
  if (settled_) Settle();
  if (failures_ == 1 && prompt && failing_) {
    const std::weak_ptr<bool> alive = alive_;
    failing_(*response.error, [this, alive] {
      if (!alive.expired()) SendNow();
    });
  }
}

void LevelResultOutbox::Wait(float seconds) {
  // Drops any earlier timer, so at most one resend is scheduled.
  timer_.Dispose();
  waiting_ = true;
  const std::weak_ptr<bool> alive = alive_;
  timer_ = Rx::Observables::Timer(seconds, true).Subscribe([this, alive](int64_t) {
    if (alive.expired()) return;
    waiting_ = false;
    SendNext();
  });
}

}  // namespace TQV::PlayFabService
