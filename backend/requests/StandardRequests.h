#pragma once
// The plain service operations the online account sends through its request queue, one class
// each (the queue tells them apart by class): the name, and the send of the wrapped service
// request, whose answer goes to the caller's callback and then to the queue.
#include <string>

#include "backend/requests/PlayFabStandardApiRequest.h"

namespace TQV::PlayFabService::Api {

#define DW_STANDARD_REQUEST(Class, Args, Result)                                                       \
  class Class : public PlayFabStandardApiRequest<Args, PlayFab::ClientModels::Result> {                \
   public:                                                                                             \
    using PlayFabStandardApiRequest::PlayFabStandardApiRequest;                                         \
    std::string GetFunctionName() const override { return #Class; }                                     \
    void Send() override {                                                                             \
      auto self = shared_from_this();                                                                  \
      TheClient().Class(                                                                               \
          RequestArgs.PlayFabRequest, [this, self](const PlayFab::ClientModels::Result& r) { Succeeded(r); }, \
          [this, self](const PlayFab::PlayFabError& e) { Failed(e); });                                \
    }                                                                                                  \
  };

DW_STANDARD_REQUEST(ConsumeItem, ConsumeItemRequestArgs, ConsumeItemResult)
DW_STANDARD_REQUEST(GetCatalogItems, GetCatalogItemsRequestArgs, GetCatalogItemsResult)
DW_STANDARD_REQUEST(GetLeaderboard, GetLeaderboardRequestArgs, GetLeaderboardResult)
DW_STANDARD_REQUEST(GetTitleData, GetTitleDataRequestArgs, GetTitleDataResult)
DW_STANDARD_REQUEST(GetUserInventory, GetUserInventoryRequestArgs, GetUserInventoryResult)
DW_STANDARD_REQUEST(PurchaseItem, PurchaseItemRequestArgs, PurchaseItemResult)
DW_STANDARD_REQUEST(UnlockContainerInstance, UnlockContainerInstanceRequestArgs, UnlockContainerItemResult)
DW_STANDARD_REQUEST(UpdateUserData, UpdateUserDataRequestArgs, UpdateUserDataResult)
#undef DW_STANDARD_REQUEST

}  // namespace TQV::PlayFabService::Api
