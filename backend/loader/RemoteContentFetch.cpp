/*
 * Hands the addressable system a fetch function built on the HTTP client, which turns each
 * response into either a body or an error text.
 */
#include "backend/loader/RemoteContentFetch.h"

#include <optional>
#include <utility>

#include "platform/engine/assets/Addressables.h"
#include "platform/http/HttpClient.h"

namespace Harrowind::TQV::Loader {

void InstallRemoteContent(const std::string& contentAddress) {
  if (contentAddress.empty()) {
    Engine::Addressables::SetRemoteContent("", nullptr);
    return;
  }
  Engine::Addressables::SetRemoteContent(
      contentAddress, [](const std::string& url, std::function<void(std::optional<std::string>, const std::string&)> done) {
        Http::HttpRequest request;
        request.method = "GET";
        request.url = url;
        Http::HttpClient::Send(std::move(request), [done = std::move(done)](const Http::HttpResponse& response) {
          // Only 200 counts as content; any other status, even another 2xx, is passed on as a
          // failure.
          if (response.status == 200) {
            done(response.body, "");
          } else if (response.status == 0) {
            done(std::nullopt, response.transportError);
          } else {
            done(std::nullopt, "HTTP " + std::to_string(response.status));
          }
        });
      });
}

}  // namespace Harrowind::TQV::Loader
