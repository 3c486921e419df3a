#pragma once
// A timing scope around one web request: it holds the request while the request runs and lets go
// of it when disposed. Like every tracer it measures and logs nothing.
#include <memory>
#include <utility>

#include "foundation/core/Tracer.h"
#include "platform/http/HttpClient.h"

namespace Harrowind::module::util {

class TracerWebRequest : public Tracer {
 public:
  explicit TracerWebRequest(std::shared_ptr<Http::HttpRequest> request) : webReqeust(std::move(request)) {}
  ~TracerWebRequest() override { Dispose(false); }

  using Tracer::Dispose;

  std::shared_ptr<Http::HttpRequest> webReqeust;

 protected:
  void Dispose(bool disposing) override {
    webReqeust.reset();
    Tracer::Dispose(disposing);
  }
};

}  // namespace Harrowind::module::util
