#pragma once
// The online account service's sender of backend requests: it gives every request the shared
// default parameters, holds a request back while one of the same class is in flight (when the
// class has that rule and the queue is switched on), keeps the requests in flight, and on each
// answer completes the request and sends the next one of its class, or tells its listener of the
// error with a retry action for the retryable codes. A retried request goes out again no sooner
// than the answer's Retry-After, and each further failure of it at least doubles the wait (1, 2,
// 4 ... 30 s). A caller's callback that throws is reported and its request completed, so that a
// held-back class is never blocked.
#include <deque>
#include <exception>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <typeindex>
#include <vector>

#include "backend/requests/PlayFabApiRequest.h"
#include "platform/rx/Disposable.h"
#include "platform/system/RecordJson.h"

namespace TQV::PlayFabService {

class IPlayFabServiceQueueListener {
 public:
  virtual ~IPlayFabServiceQueueListener() = default;
  // `retryRequest` sends the request again; none for an error that is not retried.
  virtual void OnPlayFabServiceRequestError(const PlayFabServiceError& error, PlayFabApiRequest& request,
                                            const PlayFabApiRequestArgs& args, std::function<void()> retryRequest) = 0;
  // A value overrides the queue's retry decision; none leaves it to the queue.
  virtual std::optional<bool> PlayFabServiceCanRetryRequest(const PlayFabServiceError& error) = 0;
  virtual void PlayFabServiceLogException(const std::exception& exception) = 0;
};

class PlayFabServiceQueue {
 public:
  enum class RequestQueueType { NoQueue = 0, QueueSameOperation = 1 };
  struct RequestTemplate {
    std::optional<RequestQueueType> QueueType;
  };
  using Request = std::shared_ptr<PlayFabApiRequest>;

  // The longest wait the doubling reaches; a longer Retry-After is still kept.
  static constexpr float MaxRetryWaitSeconds = 30.0f;
  static constexpr float FirstRetryWaitSeconds = 1.0f;

  PlayFabServiceQueue();
  ~PlayFabServiceQueue();
  PlayFabServiceQueue(const PlayFabServiceQueue&) = delete;
  PlayFabServiceQueue& operator=(const PlayFabServiceQueue&) = delete;

  std::map<std::type_index, RequestTemplate> templates;
  std::vector<Request> requests;
  std::map<std::type_index, std::deque<Request>> typeQueues;
  std::shared_ptr<System::Json> DefaultParameters = std::make_shared<System::Json>(System::Json::object());
  bool logRequests = false;
  bool AllowRequestQueue = false;
  IPlayFabServiceQueueListener* QueueListener = nullptr;
  // The backend client every request goes through.
  PlayFab::IPlayFabClient* Client = nullptr;

  void Send(Request request);
  void SetDefaultParameter(const std::string& key, System::Json value);
  void RemoveDefaultParameter(const std::string& key);
  // None is ignored.
  void SetRequestTemplate(std::type_index requestClass, std::optional<RequestTemplate> requestTemplate);
  bool CanRetryPlayFabErrorCode(const std::optional<PlayFabServiceError>& error) const;
  bool RequestTypeAlreadyInProgress(const PlayFabApiRequest& request) const;
  void AddRequestToQueue(Request request);
  Request GetNextRequestInQueueOfType(std::type_index requestClass);
  void CompleteRequest(const Request& request);
  void RemoveRequest(const Request& request);
  void RetryRequest(const Request& request);

  // The seconds a retry of the request waits after its last failure; 0 for one that has none.
  float RetryWaitOf(const PlayFabApiRequest& request) const;

 private:
  struct Retry {
    int32_t failures = 0;
    float waitSeconds = 0.0f;
    float notBefore = 0.0f;
    bool scheduled = false;
    Rx::Disposable timer;
  };

  void OnPlayFabApiRequestReceivedResponse(const Request& request, const PlayFabApiRequestArgs& args,
                                           const std::optional<PlayFabServiceError>& error);
  void OnPlayFabApiRequestLogException(const Request& request, const std::exception& exception);
  // The retry action's work: the resend, once its wait is over.
  void ScheduleRetry(const Request& request);
  Request Find(const PlayFabApiRequest* request) const;
  void DebugLog(const PlayFabApiRequest& request, const std::string& text) const;
  void Retire(Request request);

  std::map<const PlayFabApiRequest*, Retry> retries_;
  // Requests let go while their own answer is still being handled; dropped on the next drain.
  std::vector<Request> retired_;
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace TQV::PlayFabService
