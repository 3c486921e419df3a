// The offline account's catalogue: the built-in one, whole, as the backend serves it.
#include <exception>
#include <optional>
#include <string>

#include "backend/offline/LocalFileAccountService.h"
#include "backend/offline/OfflineAnswer.h"
#include "tuning/titledata/TuningResources.h"

namespace Harrowind::LocalFileService {

using namespace PlayFab::ClientModels;
using namespace ::TQV::PlayFabService;

namespace {

constexpr const char* CatalogFile = "Tuning/json/Catalog";
constexpr const char* Endpoint = "/Client/GetCatalogItems";

// The built-in catalogue as read from its text: its version and answer, or why it does not read.
struct ReadCatalog {
  bool read = false;
  std::string text;
  bool isObject = false;
  std::string version;
  std::optional<GetCatalogItemsResult> result;
  std::string error;
};

// The catalogue is asked for again after levels are won; a text unchanged since the last ask is
// not parsed again.
const ReadCatalog& Read(std::string text) {
  static ReadCatalog last;
  if (last.read && last.text == text) return last;
  last = ReadCatalog{true, std::move(text)};
  const System::Json file = System::Json::parse(last.text, nullptr, false);
  last.isObject = file.is_object();
  if (!last.isObject) return last;
  last.version = file.contains("CatalogVersion") && file["CatalogVersion"].is_string() ? file["CatalogVersion"].get<std::string>()
                                                                                        : std::string();
  try {
    last.result = System::FromJson<GetCatalogItemsResult>(file);
  } catch (const std::exception& e) {
    last.error = e.what();
  }
  return last;
}

}  // namespace

// Only the built-in version exists: another one is an empty catalogue, as online.
void LocalFileAccountService::GetCatalogItems(
    const GetCatalogItemsRequestArgs& request,
    std::function<void(const std::string&, const PlayFabServiceResponse<GetCatalogItemsResult>&)> onResponse) {
  const std::string asked = request.PlayFabRequest.CatalogVersion;
  const Callback<GetCatalogItemsResult> answer = [asked, onResponse](const PlayFabServiceResponse<GetCatalogItemsResult>& r) {
    if (onResponse) onResponse(asked, r);
  };
  auto text = Harrowind::TQV::TuningResources::LoadText(CatalogFile);
  if (!text) return Refuse(answer, Endpoint, "the built-in catalogue is missing");
  const ReadCatalog& catalog = Read(std::move(*text));
  if (!catalog.isObject) return Refuse(answer, Endpoint, "the built-in catalogue does not read");
  if (!asked.empty() && asked != catalog.version) return Succeed(answer, GetCatalogItemsResult{});
  if (!catalog.result) return Refuse(answer, Endpoint, "the built-in catalogue does not read: " + catalog.error);
  Succeed(answer, *catalog.result);
}

}  // namespace Harrowind::LocalFileService
