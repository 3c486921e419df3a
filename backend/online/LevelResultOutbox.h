#pragma once
// The online account's level results, kept until the backend has them. A result is written to the
// stored settings before it is sent and removed only when the backend answers it: with success, or
// with a refusal of the result itself (one warning line says so). A result that meets no answer, a
// lost connection, a throttle, a fault of the backend or a lapsed login is sent again, oldest first
// and one at a time, so the backend sees them in the order they were earned: at once when the
// backend is reached again (a login, another request answered, the try-again of the lost-
// connection popup), else after a wait of 1 s that doubles with each further failure up to 30 s,
// and never before the answer's Retry-After. Each result carries its level attempt's id, which a
// resend keeps, so a result the backend got but whose answer was lost is granted once.
//
// Results wait for the player who earned them: a login to another account leaves them stored.
#include <cstddef>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <string>

#include "platform/rx/Disposable.h"
#include "session/account/FunctionModels.h"
#include "session/account/PlayFabServiceResponse.h"

namespace TQV::PlayFabService {

class LevelResultOutbox {
 public:
  using Request = Api::Models::LevelCompleteRequest;
  using Callback = ResponseCallback<Api::Models::LevelCompleteResult>;
  // Sends one result to the backend; its callback gets the answer.
  using Sender = std::function<void(const Request&, Callback)>;
  // Told when results start to fail after going through; `retryNow` sends the oldest again.
  using FailureNotice = std::function<void(const PlayFabServiceError&, std::function<void()> retryNow)>;
  // Whether a failed send may go through later.
  using TransientTest = std::function<bool(const PlayFabServiceError&)>;

  static constexpr const char* PrefsKey = "PendingLevelResults";
  static constexpr float FirstWaitSeconds = 1.0f;
  static constexpr float MaxWaitSeconds = 30.0f;

  LevelResultOutbox(Sender send, FailureNotice failing, TransientTest transient);
  ~LevelResultOutbox();
  LevelResultOutbox(const LevelResultOutbox&) = delete;
  LevelResultOutbox& operator=(const LevelResultOutbox&) = delete;

  // Keeps the player's result (in the stored settings at once) and sends it when its turn comes.
  // A result without an attempt id gets one here. The callback hears every answer to it.
  void Add(const std::string& playerId, Request request, Callback onResponse);
  // The player is signed in: their results go out now. Empty: nobody is. `settled` hears, once,
  // when none of theirs is left or one meets a failure, whether any reached the backend meanwhile.
  void SignedIn(const std::string& playerId, std::function<void(bool delivered)> settled = nullptr);
  // The results of this player not yet answered.
  size_t PendingFor(const std::string& playerId) const;
  // The backend answered another request: a waiting result goes out now, unless it was told to wait.
  void BackendReached();
  // The results not yet answered, of every player.
  size_t Pending() const;

 private:
  struct Entry {
    std::string playerId;
    Request request;
  };

  void Load();
  void Store() const;
  void SendNext();
  void OnAnswer(const std::string& attemptId, const PlayFabServiceResponse<Api::Models::LevelCompleteResult>& response);
  void Wait(float seconds);
  void SendNow();
  void Settle();
  std::deque<Entry>::iterator Find(const std::string& attemptId);

  Sender send_;
  FailureNotice failing_;
  TransientTest transient_;
  bool loaded_ = false;
  std::deque<Entry> entries_;
  std::map<std::string, Callback> callbacks_;
  std::string playerId_;
  std::string inFlight_;
  int32_t failures_ = 0;
  float waitSeconds_ = 0.0f;
  float notBefore_ = 0.0f;
  bool waiting_ = false;
  Rx::Disposable timer_;
  std::function<void(bool)> settled_;
  bool delivered_ = false;
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace TQV::PlayFabService
