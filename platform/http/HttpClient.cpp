/*
 * Runs HTTP requests over libcurl in two ways that share their setup and outcome steps. Send
 * queues a Transfer for a worker thread, which drives all transfers through one multi handle and
 * posts each response to the main thread; SendNow performs one on the caller's thread. curl fills
 * the Transfer through the body and header callbacks, so it must keep its address while its handle
 * is in use. Completions run, and the pending count falls, only when the main thread's dispatcher
 * is drained.
 */
#include "platform/http/HttpClient.h"

#include <algorithm>
#include <atomic>
#include <cctype>
#include <chrono>
#include <map>
#include <memory>
#include <mutex>
#include <thread>

#include "platform/engine/MainThread.h"
#include "platform/http/CurlOnDemand.h"

namespace Http {
namespace {

using Clock = std::chrono::steady_clock;

std::string Lower(std::string s) {
  std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return s;
}

// Also cuts the line end that curl leaves on each header line; blank input gives an empty string.
std::string Trim(const std::string& s) {
  size_t b = 0, e = s.size();
  while (b < e && std::isspace(static_cast<unsigned char>(s[b]))) ++b;
  while (e > b && std::isspace(static_cast<unsigned char>(s[e - 1]))) --e;
  return s.substr(b, e - b);
}

struct CurlGlobal {
  CurlGlobal() { curl_global_init(CURL_GLOBAL_DEFAULT); }
  ~CurlGlobal() { curl_global_cleanup(); }
};

// A function-local static is initialised once even when threads race here, and cleaned up at exit.
void InitCurlOnce() { static CurlGlobal global; }

// One request on its way: what was asked, what has come back so far, and the handle carrying it.
struct Transfer {
  // The deadline starts here, so time spent in the queue counts; a timeout of zero or less means
  // none.
  Transfer(HttpRequest r, HttpClient::Completion done)
      : request(std::move(r)),
        onComplete(std::move(done)),
        deadline(request.timeoutSeconds > 0 ? Clock::now() + std::chrono::seconds(request.timeoutSeconds) : Clock::time_point::max()) {}
  // The easy handle goes first, as it refers to the header list until then.
  ~Transfer() {
    if (curl) curl_easy_cleanup(curl);
    curl_slist_free_all(headerList);
  }
  Transfer(const Transfer&) = delete;
  Transfer& operator=(const Transfer&) = delete;

  // Must stay declared before deadline, whose initialiser reads it.
  HttpRequest request;
  HttpClient::Completion onComplete;
  Clock::time_point deadline;
  HttpResponse response;
  CURL* curl = nullptr;
  curl_slist* headerList = nullptr;
};

// Returning less than was handed over makes curl abort with a write error; the flag tells Finish
// the real reason. With a limit of 65536 and 60000 bytes held, a piece of 16384 is refused, while
// one of 5536 still fits exactly.
size_t OnBody(char* data, size_t size, size_t count, void* user) {
  auto& t = *static_cast<Transfer*>(user);
  const size_t n = size * count;
  const int64_t limit = t.request.maxBodyBytes;
  if (limit > 0 && static_cast<int64_t>(t.response.body.size() + n) > limit) {
    t.response.bodyTooLarge = true;
    return 0;  // ends the transfer
  }
  t.response.body.append(data, n);
  return n;
}

size_t OnHeader(char* data, size_t size, size_t count, void* user) {
  HttpResponse& response = static_cast<Transfer*>(user)->response;
  const std::string line(data, size * count);
  if (line.rfind("HTTP/", 0) == 0) {
    // A status line (again after a 100 Continue or a redirect) starts the headers afresh.
    response.headers.clear();
    const auto code = line.find(' ');
    // In "HTTP/1.1 404 Not Found" the second space precedes the reason, giving "Not Found"; a line
    // without a reason gives an empty text.
    const auto reason = code == std::string::npos ? std::string::npos : line.find(' ', code + 1);
    response.statusText = reason == std::string::npos ? "" : Trim(line.substr(reason + 1));
    return line.size();
  }
  const auto colon = line.find(':');
  // Split at the first colon only, so a value may contain colons. A repeated name keeps its last
  // value, and the blank line ending the headers is skipped.
  if (colon != std::string::npos) response.headers[Lower(Trim(line.substr(0, colon)))] = Trim(line.substr(colon + 1));
  return line.size();
}

// Makes the transfer's handle; false when curl cannot give one.
bool Prepare(Transfer& t) {
  t.curl = curl_easy_init();
  if (!t.curl) return false;
  CURL* curl = t.curl;
  const HttpRequest& request = t.request;
  for (const auto& [name, value] : request.headers)
    t.headerList = curl_slist_append(t.headerList, (name + ": " + value).c_str());
  CurlOnDemand::SetPointer(curl, CURLOPT_URL, request.url.c_str());
  CurlOnDemand::SetPointer(curl, CURLOPT_CUSTOMREQUEST, request.method.c_str());
  // A PUT carries its body as a POST does.
  if (request.method == "POST" || request.method == "PUT") {
    // curl keeps this pointer without copying the text, so the body has to live in the Transfer.
    // The explicit size lets it hold null bytes.
    CurlOnDemand::SetPointer(curl, CURLOPT_POSTFIELDS, request.body.c_str());
    CurlOnDemand::SetOffset(curl, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(request.body.size()));
  }
  CurlOnDemand::SetPointer(curl, CURLOPT_HTTPHEADER, t.headerList);
  if (t.deadline != Clock::time_point::max()) {
    // What is left of the deadline, which runs from the send.
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(t.deadline - Clock::now()).count();
    // To curl 0 means no timeout, so a deadline that has already passed becomes 1 ms.
    CurlOnDemand::SetLong(curl, CURLOPT_TIMEOUT_MS, static_cast<long>(std::max<int64_t>(1, left)));
  }
  // This refuses an answer whose stated length is too large before its body is read; OnBody counts
  // those that state none.
  if (request.maxBodyBytes > 0) CurlOnDemand::SetOffset(curl, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(request.maxBodyBytes));
  // Keeps curl from using signals for timeouts, which do not suit a program with threads.
  CurlOnDemand::SetLong(curl, CURLOPT_NOSIGNAL, 1L);
  CurlOnDemand::SetCallback(curl, CURLOPT_WRITEFUNCTION, OnBody);
  CurlOnDemand::SetPointer(curl, CURLOPT_WRITEDATA, &t);
  CurlOnDemand::SetCallback(curl, CURLOPT_HEADERFUNCTION, OnHeader);
  CurlOnDemand::SetPointer(curl, CURLOPT_HEADERDATA, &t);
  return true;
}

// Turns the transfer's outcome into its response.
void Finish(Transfer& t, CURLcode code) {
  HttpResponse& response = t.response;
  if (!t.curl) {
    response.transportError = "curl_easy_init failed";
    return;
  }
  if (code == CURLE_FILESIZE_EXCEEDED) response.bodyTooLarge = true;
  // An oversized answer still had a status line, so its status is kept although curl reports an
  // error.
  if (code == CURLE_OK || response.bodyTooLarge) {
    long status = 0;
    CurlOnDemand::GetLong(t.curl, CURLINFO_RESPONSE_CODE, &status);
    response.status = static_cast<int32_t>(status);
  }
  if (response.bodyTooLarge) {
    response.body.clear();
    response.transportError = "the answer is larger than " + std::to_string(t.request.maxBodyBytes) + " bytes";
  } else if (code != CURLE_OK) {
    // Whatever arrived before the failure is dropped, so a cut-off answer cannot pass for a
    // complete one.
    response.status = 0;
    response.statusText.clear();
    response.transportError = curl_easy_strerror(code);
    response.body.clear();
    response.headers.clear();
  }
}

// The worker thread: one curl multi handle carries every transfer at once. New requests reach it
// through a queue and a wake-up; joined when the process ends.
class Worker {
 public:
  Worker() : multi_(curl_multi_init()) {}
  // Stops and joins the thread before touching active_, which is the thread's alone while it runs.
  // Handles leave the multi handle before they are freed, and the multi handle goes last.
  // Completions of unfinished transfers do not run.
  ~Worker() {
    {
      std::lock_guard lock(mutex_);
      stopping_ = true;
    }
    curl_multi_wakeup(multi_);
    if (thread_.joinable()) thread_.join();
    for (auto& [curl, transfer] : active_) curl_multi_remove_handle(multi_, curl);
    active_.clear();
    curl_multi_cleanup(multi_);
  }

  void Push(HttpRequest request, HttpClient::Completion onComplete) {
    // Counted before the worker can see the request, so the matching decrement cannot come first.
    ++pending_;
    {
      std::lock_guard lock(mutex_);
      incoming_.push_back(std::make_unique<Transfer>(std::move(request), std::move(onComplete)));
      // The thread starts with the first request; doing it under the lock keeps two senders from
      // both starting one.
      if (!thread_.joinable()) thread_ = std::thread([this] { Run(); });
    }
    curl_multi_wakeup(multi_);
  }

  std::atomic<int32_t> pending_{0};

 private:
  void Run() {
    for (;;) {
      std::vector<std::unique_ptr<Transfer>> arrived;
      {
        std::lock_guard lock(mutex_);
        if (stopping_) return;
        // Takes the whole queue at once, so senders are not held up while handles are prepared.
        arrived.swap(incoming_);
      }
      for (auto& t : arrived) {
        if (!Prepare(*t)) {
          Complete(std::move(t), CURLE_FAILED_INIT);
          continue;
        }
        // Read before the move, which leaves t empty.
        CURL* curl = t->curl;
        active_[curl] = std::move(t);
        curl_multi_add_handle(multi_, curl);
      }
      int running = 0;
      curl_multi_perform(multi_, &running);
      int queued = 0;
      while (CURLMsg* message = curl_multi_info_read(multi_, &queued)) {
        if (message->msg != CURLMSG_DONE) continue;
        const auto it = active_.find(message->easy_handle);
        if (it == active_.end()) continue;
        curl_multi_remove_handle(multi_, message->easy_handle);
        std::unique_ptr<Transfer> t = std::move(it->second);
        active_.erase(it);
        Complete(std::move(t), message->data.result);
      }
      // Sleeps until a socket is ready, a curl timeout is due, a wake-up comes or a second passes.
      // A wake-up sent before the call still ends it at once, so a request pushed since the swap
      // does not wait.
      curl_multi_poll(multi_, nullptr, 0, 1000, nullptr);
    }
  }

  void Complete(std::unique_ptr<Transfer> t, CURLcode code) {
    Finish(*t, code);
    Engine::MainThread::Post([this, response = std::move(t->response), done = std::move(t->onComplete)] {
      // Lowered before the callback, so a completion that reads Pending does not count itself.
      --pending_;
      if (done) done(response);
    });
  }

  CURLM* multi_;
  // Guards incoming_, stopping_ and the starting of thread_.
  std::mutex mutex_;
  std::vector<std::unique_ptr<Transfer>> incoming_;
  std::map<CURL*, std::unique_ptr<Transfer>> active_;  // worker thread only
  bool stopping_ = false;
  std::thread thread_;
};

Worker& TheWorker() {
  // Must come before the static worker: statics are destroyed in reverse order, so the worker ends
  // before curl's global cleanup.
  InitCurlOnce();
  static Worker worker;
  return worker;
}

}  // namespace

// The name must already be in lower case; an absent header and an empty one both give an empty
// string.
std::string HttpResponse::Header(const std::string& lowerCaseName) const {
  auto it = headers.find(lowerCaseName);
  return it == headers.end() ? std::string() : it->second;
}

void HttpClient::Send(HttpRequest request, Completion onComplete) {
  TheWorker().Push(std::move(request), std::move(onComplete));
}

int32_t HttpClient::Pending() { return TheWorker().pending_.load(); }

// Bypasses the worker, so it blocks the caller, needs no drain and is not counted by Pending.
HttpResponse HttpClient::SendNow(const HttpRequest& request) {
  InitCurlOnce();
  Transfer t(request, nullptr);
  const CURLcode code = Prepare(t) ? curl_easy_perform(t.curl) : CURLE_FAILED_INIT;
  Finish(t, code);
  return std::move(t.response);
}

}  // namespace Http
