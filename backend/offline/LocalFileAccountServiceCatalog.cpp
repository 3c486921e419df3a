// The offline account's catalogue: the built-in one, whole, as the backend serves it.
#include <exception>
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

}  // namespace

// Only the built-in version exists: another one is an empty catalogue, as online.
void LocalFileAccountService::GetCatalogItems(
    const GetCatalogItemsRequestArgs& request,
    std::function<void(const std::string&, const PlayFabServiceResponse<GetCatalogItemsResult>&)> onResponse) {
  const std::string asked = request.PlayFabRequest.CatalogVersion;
  const Callback<GetCatalogItemsResult> answer = [asked, onResponse](const PlayFabServiceResponse<GetCatalogItemsResult>& r) {
    if (onResponse) onResponse(asked, r);
  };
  const auto text = Harrowind::TQV::TuningResources::LoadText(CatalogFile);
  if (!text) return Refuse(answer, Endpoint, "the built-in catalogue is missing");
  const System::Json file = System::Json::parse(*text, nullptr, false);
  if (!file.is_object()) return Refuse(answer, Endpoint, "the built-in catalogue does not read");
  const std::string version = file.contains("CatalogVersion") && file["CatalogVersion"].is_string()
                                  ? file["CatalogVersion"].get<std::string>()
                                  : std::string();
  if (!asked.empty() && asked != version) return Succeed(answer, GetCatalogItemsResult{});
  try {
    Succeed(answer, System::FromJson<GetCatalogItemsResult>(file));
  } catch (const std::exception& e) {
    Refuse(answer, Endpoint, std::string("the built-in catalogue does not read: ") + e.what());
  }
}

}  // namespace Harrowind::LocalFileService
