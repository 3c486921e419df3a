#pragma once
// curl's option and answer calls, one a value type. curl's own are variadic after an enum, which
// its definition here could not read portably (va_start after a promoted parameter).
#include <curl/curl.h>

namespace Http::CurlOnDemand {

CURLcode SetLong(CURL* curl, CURLoption option, long value);
CURLcode SetOffset(CURL* curl, CURLoption option, curl_off_t value);
// Text, lists and callback data: curl keeps or reads the pointer.
CURLcode SetPointer(CURL* curl, CURLoption option, const void* value);
CURLcode SetCallback(CURL* curl, CURLoption option, curl_write_callback value);
CURLcode GetLong(CURL* curl, CURLINFO info, long* value);

}  // namespace Http::CurlOnDemand
