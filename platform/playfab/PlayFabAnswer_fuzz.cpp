// Feeds arbitrary bytes to the reading of the service's answers, as the body under several HTTP
// statuses (its first line also as the Retry-After header), and a success's data to every result
// record of the client. Each answer must come to exactly one outcome: data only on a 200, an error
// naming the call otherwise; a record that does not fit may only raise an exception.
#include <cstddef>
#include <cstdint>
#include <exception>
#include <string>
#include <string_view>

#include "platform/playfab/ClientModels.h"
#include "platform/playfab/PlayFabAnswer.h"

namespace {

template <typename Result>
void ReadAs(const System::Json& data) {
  try {
    Result result;
    if (!data.is_null()) System::FromJson(data, result);
  } catch (const std::exception&) {
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  namespace CM = PlayFab::ClientModels;
  const std::string_view input(reinterpret_cast<const char*>(data), size);
  Http::HttpResponse response;
  response.body = std::string(input);
  response.headers["retry-after"] = std::string(input.substr(0, input.find('\n')));
  for (const int32_t status : {200, 400, 429, 500}) {
    response.status = status;
    response.statusText = status == 200 ? "OK" : "Bad Request";
    const PlayFab::PlayFabAnswer answer = PlayFab::PlayFabAnswer::Read("/Client/GetUserData", response);
    if (answer.error) {
      if (answer.error->ApiEndpoint != "/Client/GetUserData" || !answer.data.is_null()) __builtin_trap();
      (void)answer.error->GenerateErrorReport();
      continue;
    }
    if (status != 200) __builtin_trap();
    ReadAs<CM::LoginResult>(answer.data);
    ReadAs<CM::GetUserDataResult>(answer.data);
    ReadAs<CM::UpdateUserDataResult>(answer.data);
    ReadAs<CM::GetTitleDataResult>(answer.data);
    ReadAs<CM::GetCatalogItemsResult>(answer.data);
    ReadAs<CM::GetUserInventoryResult>(answer.data);
    ReadAs<CM::PurchaseItemResult>(answer.data);
    ReadAs<CM::ConsumeItemResult>(answer.data);
    ReadAs<CM::UnlockContainerItemResult>(answer.data);
    ReadAs<CM::GetLeaderboardResult>(answer.data);
    ReadAs<CM::ExecuteFunctionResult>(answer.data);
  }
  return 0;
}
