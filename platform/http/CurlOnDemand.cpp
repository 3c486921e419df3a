// libcurl is opened on the first request instead of at the program's start: with the TLS, name
// and sign-in libraries it pulls in (some thirty), it cost the loader some seventeen million
// instructions on every start, and an offline game may never send a request. Each curl function HttpClient calls is
// defined here (its options and answers through the typed calls of CurlOnDemand.h) and goes on to
// the library's own; without the library it fails as curl does when it cannot start.
#include "platform/http/CurlOnDemand.h"

#include "platform/system/OnDemandLibrary.h"

namespace {

System::OnDemandLibrary& Curl() {
  static System::OnDemandLibrary library("libcurl.so.4");
  return library;
}

using SetOption = CURLcode (*)(CURL*, CURLoption, ...);
using GetInfo = CURLcode (*)(CURL*, CURLINFO, ...);

SetOption LibrarySetOption() {
  static const auto found = Curl().Find<SetOption>("curl_easy_setopt");
  return found;
}

}  // namespace

// The library's variadic call, given a value of the one type its option reads.
namespace Http::CurlOnDemand {

CURLcode SetLong(CURL* curl, CURLoption option, long value) {
  const SetOption found = LibrarySetOption();
  return found != nullptr ? found(curl, option, value) : CURLE_FAILED_INIT;
}
CURLcode SetOffset(CURL* curl, CURLoption option, curl_off_t value) {
  const SetOption found = LibrarySetOption();
  return found != nullptr ? found(curl, option, value) : CURLE_FAILED_INIT;
}
CURLcode SetPointer(CURL* curl, CURLoption option, const void* value) {
  const SetOption found = LibrarySetOption();
  return found != nullptr ? found(curl, option, value) : CURLE_FAILED_INIT;
}
CURLcode SetCallback(CURL* curl, CURLoption option, curl_write_callback value) {
  const SetOption found = LibrarySetOption();
  return found != nullptr ? found(curl, option, value) : CURLE_FAILED_INIT;
}
CURLcode GetLong(CURL* curl, CURLINFO info, long* value) {
  static const auto found = Curl().Find<GetInfo>("curl_easy_getinfo");
  return found != nullptr ? found(curl, info, value) : CURLE_FAILED_INIT;
}

}  // namespace Http::CurlOnDemand

extern "C" {

// Each function looks its namesake up once, typed as the header declares it.

CURLcode curl_global_init(long flags) {
  static const auto found = Curl().Find<decltype(&curl_global_init)>("curl_global_init");
  return found != nullptr ? found(flags) : CURLE_FAILED_INIT;
}
void curl_global_cleanup(void) {
  static const auto found = Curl().Find<decltype(&curl_global_cleanup)>("curl_global_cleanup");
  if (found != nullptr) found();
}

CURL* curl_easy_init(void) {
  static const auto found = Curl().Find<decltype(&curl_easy_init)>("curl_easy_init");
  return found != nullptr ? found() : nullptr;
}
void curl_easy_cleanup(CURL* curl) {
  static const auto found = Curl().Find<decltype(&curl_easy_cleanup)>("curl_easy_cleanup");
  if (found != nullptr) found(curl);
}
CURLcode curl_easy_perform(CURL* curl) {
  static const auto found = Curl().Find<decltype(&curl_easy_perform)>("curl_easy_perform");
  return found != nullptr ? found(curl) : CURLE_FAILED_INIT;
}
const char* curl_easy_strerror(CURLcode code) {
  static const auto found = Curl().Find<decltype(&curl_easy_strerror)>("curl_easy_strerror");
  return found != nullptr ? found(code) : "libcurl is not available";
}

curl_slist* curl_slist_append(curl_slist* list, const char* text) {
  static const auto found = Curl().Find<decltype(&curl_slist_append)>("curl_slist_append");
  return found != nullptr ? found(list, text) : nullptr;
}
void curl_slist_free_all(curl_slist* list) {
  static const auto found = Curl().Find<decltype(&curl_slist_free_all)>("curl_slist_free_all");
  if (found != nullptr) found(list);
}

CURLM* curl_multi_init(void) {
  static const auto found = Curl().Find<decltype(&curl_multi_init)>("curl_multi_init");
  return found != nullptr ? found() : nullptr;
}
CURLMcode curl_multi_cleanup(CURLM* multi) {
  static const auto found = Curl().Find<decltype(&curl_multi_cleanup)>("curl_multi_cleanup");
  return found != nullptr ? found(multi) : CURLM_BAD_HANDLE;
}
CURLMcode curl_multi_add_handle(CURLM* multi, CURL* curl) {
  static const auto found = Curl().Find<decltype(&curl_multi_add_handle)>("curl_multi_add_handle");
  return found != nullptr ? found(multi, curl) : CURLM_BAD_HANDLE;
}
CURLMcode curl_multi_remove_handle(CURLM* multi, CURL* curl) {
  static const auto found = Curl().Find<decltype(&curl_multi_remove_handle)>("curl_multi_remove_handle");
  return found != nullptr ? found(multi, curl) : CURLM_BAD_HANDLE;
}
CURLMcode curl_multi_perform(CURLM* multi, int* running) {
  static const auto found = Curl().Find<decltype(&curl_multi_perform)>("curl_multi_perform");
  return found != nullptr ? found(multi, running) : CURLM_BAD_HANDLE;
}
CURLMsg* curl_multi_info_read(CURLM* multi, int* queued) {
  static const auto found = Curl().Find<decltype(&curl_multi_info_read)>("curl_multi_info_read");
  return found != nullptr ? found(multi, queued) : nullptr;
}
CURLMcode curl_multi_poll(CURLM* multi, curl_waitfd* extra, unsigned int count, int timeoutMs, int* ready) {
  static const auto found = Curl().Find<decltype(&curl_multi_poll)>("curl_multi_poll");
  return found != nullptr ? found(multi, extra, count, timeoutMs, ready) : CURLM_BAD_HANDLE;
}
CURLMcode curl_multi_wakeup(CURLM* multi) {
  static const auto found = Curl().Find<decltype(&curl_multi_wakeup)>("curl_multi_wakeup");
  return found != nullptr ? found(multi) : CURLM_BAD_HANDLE;
}

}  // extern "C"
