#pragma once
// The argument records of backend requests: the flags every request carries, and the wrappers
// of plain service operations, each holding the service's own request record.
#include "platform/playfab/ClientModels.h"

namespace TQV::PlayFabService {

struct PlayFabApiRequestArgs {
  bool ShowRetryRequestPrompt = true;  // a retryable error may offer the player a retry
  bool GeneratePlayStreamEvent = false;
  virtual ~PlayFabApiRequestArgs() = default;
};

template <typename R>
struct PlayFabStandardRequestArgs : PlayFabApiRequestArgs {
  R PlayFabRequest;
};

struct ConsumeItemRequestArgs : PlayFabStandardRequestArgs<PlayFab::ClientModels::ConsumeItemRequest> {};
struct GetCatalogItemsRequestArgs : PlayFabStandardRequestArgs<PlayFab::ClientModels::GetCatalogItemsRequest> {};
struct GetLeaderboardRequestArgs : PlayFabStandardRequestArgs<PlayFab::ClientModels::GetLeaderboardRequest> {};
struct GetTitleDataRequestArgs : PlayFabStandardRequestArgs<PlayFab::ClientModels::GetTitleDataRequest> {};
// An inventory read never offers a retry, so nothing of its class waits behind a failed one.
struct GetUserInventoryRequestArgs : PlayFabStandardRequestArgs<PlayFab::ClientModels::GetUserInventoryRequest> {
  GetUserInventoryRequestArgs() { ShowRetryRequestPrompt = false; }
};
struct PurchaseItemRequestArgs : PlayFabStandardRequestArgs<PlayFab::ClientModels::PurchaseItemRequest> {};
struct UnlockContainerInstanceRequestArgs
    : PlayFabStandardRequestArgs<PlayFab::ClientModels::UnlockContainerInstanceRequest> {};
struct UpdateUserDataRequestArgs : PlayFabStandardRequestArgs<PlayFab::ClientModels::UpdateUserDataRequest> {};

}  // namespace TQV::PlayFabService
