/*
 * Sends the account's requests, tracks those in flight and decides what follows a failure. Send
 * starts a request or, if its class is set to queue and one of that class is in flight, parks it.
 * Success or a final failure completes the request and sends the next of its class. A retryable
 * failure keeps it in flight and gives the listener a function that schedules the resend. Removed
 * requests keep their handlers until a later main-thread task, and callbacks hold a weak token
 * because they may outlive the queue.
 */
#include "backend/online/PlayFabServiceQueue.h"

#include <algorithm>
#include <utility>

#include "foundation/core/TypeName.h"
#include "foundation/data/TimestampHelper.h"
#include "platform/engine/Debug.h"
#include "platform/engine/MainThread.h"
#include "platform/engine/Time.h"
#include "platform/rx/Observables.h"
#include "platform/system/DateTime.h"
#include "platform/system/Format.h"

namespace TQV::PlayFabService {

namespace {

// The runtime class of the request is the key for templates, parked queues and the in-progress
// test, so each kind of call waits only for its own kind.
std::type_index ClassOf(const PlayFabApiRequest& request) { return std::type_index(typeid(request)); }

// The default answer when the listener has no opinion. Codes not listed here are final.
bool RetryableCode(PlayFab::PlayFabErrorCode code) {
  switch (static_cast<int32_t>(code)) {
    case 1123:  // ServiceUnavailable: the game reads it as a lost connection
    case 1127:  // DownstreamServiceUnavailable
    case 1133:  // ConcurrentEditError
    case 1199:  // APIClientRequestRateLimitExceeded
    case 1287:  // DataUpdateRateExceeded
    case 1342:  // APIConcurrentRequestLimitExceeded
    case 1473:  // CloudScriptAzureFunctionsHTTPRequestError
      return true;
    default:
      return false;
  }
}

float Now() { return Engine::Time::realtimeSinceStartup(); }

}  // namespace

PlayFabServiceQueue::PlayFabServiceQueue() = default;

PlayFabServiceQueue::~PlayFabServiceQueue() {
  *alive_ = false;
  // Timers are stopped and handlers cleared because a request can be held elsewhere and answer
  // after the queue is gone.
  for (auto& [request, retry] : retries_) retry.timer.Dispose();
  for (const Request& request : requests) {
    request->OnReceived = nullptr;
    request->LogException = nullptr;
  }
}

void PlayFabServiceQueue::SetDefaultParameter(const std::string& key, System::Json value) {
  (*DefaultParameters)[key] = std::move(value);
}

void PlayFabServiceQueue::RemoveDefaultParameter(const std::string& key) { DefaultParameters->erase(key); }

void PlayFabServiceQueue::SetRequestTemplate(std::type_index requestClass, std::optional<RequestTemplate> requestTemplate) {
  // An empty template changes nothing; it does not remove one set earlier.
  if (requestTemplate) templates[requestClass] = *requestTemplate;
}

// A request waiting for its retry still counts, since it stays in the list until it completes.
bool PlayFabServiceQueue::RequestTypeAlreadyInProgress(const PlayFabApiRequest& request) const {
  const std::type_index type = ClassOf(request);
  return std::any_of(requests.begin(), requests.end(), [&](const Request& r) { return ClassOf(*r) == type; });
}

void PlayFabServiceQueue::Send(Request request) {
  if (!request) return;
  request->DefaultParameters = DefaultParameters;
  request->Client = Client;
  if (AllowRequestQueue) {
    const auto found = templates.find(ClassOf(*request));
    // Parking needs all three: queueing allowed, a template that asks for it, and one of the same
    // class in flight. Otherwise requests of one class may run side by side.
    if (found != templates.end() && found->second.QueueType == RequestQueueType::QueueSameOperation &&
        RequestTypeAlreadyInProgress(*request)) {
      AddRequestToQueue(std::move(request));
      return;
    }
  }
  DebugLog(*request, "Send");
  const std::weak_ptr<bool> alive = alive_;
  // The handlers keep a plain pointer, used only to look the request up. A shared one stored
  // inside the request itself would keep it alive for ever.
  PlayFabApiRequest* raw = request.get();
  // The handlers only hand over to the queue: the queue may unsubscribe them while they run.
  request->OnReceived = [this, alive, raw](PlayFabApiRequest&, const PlayFabApiRequestArgs& args,
                                           const std::optional<PlayFabServiceError>& error) {
    if (alive.expired()) return;
    // Find yields a shared reference that holds the request through the handling, and an answer
    // for a request no longer listed is dropped.
    if (Request held = Find(raw)) OnPlayFabApiRequestReceivedResponse(held, args, error);
  };
  request->LogException = [this, alive, raw](const std::exception& exception) {
    if (alive.expired()) return;
    if (Request held = Find(raw)) OnPlayFabApiRequestLogException(held, exception);
  };
  // Listed before it is sent, so an answer that arrives during Send is still found.
  requests.push_back(request);
  request->Send();
  ++request->NumTimesSent;
}

void PlayFabServiceQueue::AddRequestToQueue(Request request) {
  DebugLog(*request, "Enqueue");
  typeQueues[ClassOf(*request)].push_back(std::move(request));
}

// Takes the oldest parked request, so a class is served in the order it was queued. Returns null
// when none waits.
PlayFabServiceQueue::Request PlayFabServiceQueue::GetNextRequestInQueueOfType(std::type_index requestClass) {
  const auto found = typeQueues.find(requestClass);
  if (found == typeQueues.end() || found->second.empty()) return nullptr;
  Request next = std::move(found->second.front());
  found->second.pop_front();
  return next;
}

PlayFabServiceQueue::Request PlayFabServiceQueue::Find(const PlayFabApiRequest* request) const {
  const auto found = std::find_if(requests.begin(), requests.end(), [&](const Request& r) { return r.get() == request; });
  return found != requests.end() ? *found : nullptr;
}

void PlayFabServiceQueue::OnPlayFabApiRequestReceivedResponse(const Request& request, const PlayFabApiRequestArgs& args,
                                                              const std::optional<PlayFabServiceError>& error) {
  if (!error) {
    DebugLog(*request, "Received Response with Success");
    CompleteRequest(request);
    return;
  }
  // Both are needed: a retryable error and a caller that wants the prompt. A silent request
  // therefore ends on its first failure.
  const bool retry = CanRetryPlayFabErrorCode(error) && args.ShowRetryRequestPrompt;
  DebugLog(*request, std::string("Received Response with Error (Retry Allowed ") + (retry ? "True" : "False") + ")");
  if (!retry) {
    // The listener hears of the failure, with no retry function, before completion sends the next
    // request of this class.
    if (QueueListener) QueueListener->OnPlayFabServiceRequestError(*error, *request, args, nullptr);
    CompleteRequest(request);
    return;
  }
  // The wait before the resend: at least the answer's Retry-After, and twice the last wait for a
  // further failure of the same request.
  Retry& state = retries_[request.get()];
  // A new failure cancels any resend still planned and clears the flag, so the next press of retry
  // counts again.
  state.timer.Dispose();
  state.scheduled = false;
  ++state.failures;
  const std::optional<uint32_t> retryAfter = error->playFabError ? error->playFabError->RetryAfterSeconds : std::nullopt;
  const float asked = retryAfter ? static_cast<float>(*retryAfter) : 0.0f;
  // If the last wait was 4 seconds and the cap is at least 8, this gives 8; a Retry-After of 10
  // then raises the wait to 10. The cap limits only the doubling, not the time the service asks
  // for.
  const float doubled = state.failures == 1 ? FirstRetryWaitSeconds : std::min(MaxRetryWaitSeconds, 2.0f * state.waitSeconds);
  state.waitSeconds = std::max(asked, doubled);
  // The wait runs from the failure, not from the press. With a wait of 8 seconds, a press after 5
  // leaves 3 to go, and a press after 9 sends at once.
  state.notBefore = Now() + state.waitSeconds;
  const std::weak_ptr<bool> alive = alive_;
  // The listener may keep this function for long, so it holds neither queue nor request alive and
  // does nothing once either is gone.
  const std::weak_ptr<PlayFabApiRequest> weak = request;
  std::function<void()> retryRequest = [this, alive, weak] {
    const Request held = weak.lock();
    if (!alive.expired() && held) ScheduleRetry(held);
  };
  if (QueueListener) QueueListener->OnPlayFabServiceRequestError(*error, *request, args, std::move(retryRequest));
}

void PlayFabServiceQueue::ScheduleRetry(const Request& request) {
  // A second press of the same retry sends nothing more.
  if (!Find(request.get())) return;
  Retry& state = retries_[request.get()];
  if (state.scheduled) return;
  state.scheduled = true;
  const float wait = state.notBefore - Now();
  if (wait <= 0.0f) {
    RetryRequest(request);
    return;
  }
  const std::weak_ptr<bool> alive = alive_;
  const std::weak_ptr<PlayFabApiRequest> weak = request;
  state.timer = Rx::Observables::Timer(wait, true).Subscribe([this, alive, weak](int64_t) {
    const Request held = weak.lock();
    // Checked again when the timer fires, as the request may have completed in the meantime.
    if (!alive.expired() && held && Find(held.get())) RetryRequest(held);
  });
}

void PlayFabServiceQueue::OnPlayFabApiRequestLogException(const Request& request, const std::exception& exception) {
  if (QueueListener) QueueListener->PlayFabServiceLogException(exception);
  // The throw skips the request's own report of the answer: complete it once the throw has
  // unwound, so that nothing of its class waits behind it for ever.
  const std::weak_ptr<bool> alive = alive_;
  const std::weak_ptr<PlayFabApiRequest> weak = request;
  Engine::MainThread::Post([this, alive, weak] {
    const Request held = weak.lock();
    if (!alive.expired() && held && Find(held.get())) CompleteRequest(held);
  });
}

// Removal must come before the next request is sent: otherwise Send would still see this class in
// progress and park the next one again. The retry record goes too, so later failures start from
// the first wait.
void PlayFabServiceQueue::CompleteRequest(const Request& request) {
  const Request kept = request;  // the caller's reference may be the one in `requests`
  DebugLog(*kept, "Complete");
  RemoveRequest(kept);
  if (auto found = retries_.find(kept.get()); found != retries_.end()) {
    found->second.timer.Dispose();
    retries_.erase(found);
  }
  if (Request next = GetNextRequestInQueueOfType(ClassOf(*kept))) {
    DebugLog(*next, "Dequeued");
    Send(std::move(next));
  }
}

void PlayFabServiceQueue::RemoveRequest(const Request& request) {
  const Request kept = request;
  const auto found = std::find(requests.begin(), requests.end(), kept);
  // A request that is already out of the list is not retired a second time.
  if (found == requests.end()) return;
  requests.erase(found);
  // The handlers may be the ones running now: they and the request are let go after this answer.
  Retire(kept);
  DebugLog(*kept, System::Format("Removed - Queue Count Now {0}", static_cast<int32_t>(requests.size())));
}

void PlayFabServiceQueue::Retire(Request request) {
  retired_.push_back(std::move(request));
  // Only the first entry posts a task; those added before it runs are cleared by the same one.
  if (retired_.size() > 1) return;  // a drain is already on its way
  const std::weak_ptr<bool> alive = alive_;
  Engine::MainThread::Post([this, alive] {
    if (alive.expired()) return;
    std::vector<Request> dropped;
    dropped.swap(retired_);
    for (const Request& r : dropped) {
      if (Find(r.get())) continue;  // sent again meanwhile: its new handlers stay
      r->OnReceived = nullptr;
      r->LogException = nullptr;
    }
  });
}

void PlayFabServiceQueue::RetryRequest(const Request& request) {
  const Request kept = request;
  DebugLog(*kept, "Retry");
  // Taken out first, or Send would find the request itself in progress and park it behind itself.
  // The retry record stays, so the wait keeps doubling if this attempt fails as well.
  RemoveRequest(kept);
  if (auto found = retries_.find(kept.get()); found != retries_.end()) found->second.scheduled = false;
  Send(kept);
}

// Zero means that no failure is on record for this request.
float PlayFabServiceQueue::RetryWaitOf(const PlayFabApiRequest& request) const {
  const auto found = retries_.find(&request);
  return found != retries_.end() ? found->second.waitSeconds : 0.0f;
}

// An error without a service error is never retryable. Otherwise the listener's answer wins, yes
// or no, and the code list decides only when it gives none.
bool PlayFabServiceQueue::CanRetryPlayFabErrorCode(const std::optional<PlayFabServiceError>& error) const {
  if (!error || !error->playFabError) return false;
  if (QueueListener) {
    if (const std::optional<bool> answer = QueueListener->PlayFabServiceCanRetryRequest(*error)) return *answer;
  }
  return RetryableCode(error->playFabError->Error);
}

void PlayFabServiceQueue::DebugLog(const PlayFabApiRequest& request, const std::string& text) const {
  if (!logRequests) return;
  const System::DateTime now = System::DateTime::Now();
  Engine::Debug::Log(System::Format("[RequestQueue] {0} {1} ms:{2} {3} - {4}", request.Guid.ToString(),
                                    Harrowind::Utilities::FullTypeName(typeid(request)),
                                    static_cast<int64_t>(TimestampHelper::GetTimestampMS(now)), now.ToString(), text));
}

}  // namespace TQV::PlayFabService
