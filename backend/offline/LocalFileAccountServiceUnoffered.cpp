// The members the offline account does not offer.
#include "backend/offline/LocalFileAccountService.h"

#include "platform/engine/Debug.h"

namespace Harrowind::LocalFileService {

using namespace PlayFab::ClientModels;
using namespace ::TQV::PlayFabService;
using namespace ::TQV::PlayFabService::Api::Models;

void LocalFileAccountService::Unoffered(const char* operation) {
  throw NotImplementedException(std::string("Offline ") + operation);
}

void LocalFileAccountService::Login(const std::vector<std::string>&, Callback<LoginResult>) { Unoffered("Login with title keys"); }
// A social-network login offline cannot be linked: the connect prompt and the settings hear a
// failed link rather than the program ending.
void LocalFileAccountService::LinkFacebook(const std::string&, FlagCallback onResponse) {
  Engine::Debug::LogWarning("Offline LinkFacebook: the local account cannot be linked to the social network");
  PlayFab::PlayFabError error;
  error.ApiEndpoint = "/Client/LinkFacebookAccount";
  error.Error = PlayFab::PlayFabErrorCode::Unknown;
  error.ErrorMessage = "The offline account cannot be linked";
  PlayFabServiceResponse<bool> response;
  response.error = PlayFabServiceError{};
  response.error->playFabError = std::move(error);
  if (onResponse) onResponse(response);
}

}  // namespace Harrowind::LocalFileService
