// The online account's player data, inventory, catalogue, purchases and cloud-function forwards.
#include <functional>
#include <utility>

#include "backend/online/PlayFabService.h"
#include "backend/online/RechargeTimes.h"
#include "backend/requests/CloudFunctions.h"
#include "backend/requests/StandardRequests.h"
#include "platform/rx/MessageBroker.h"

namespace TQV::PlayFabService {

namespace CM = PlayFab::ClientModels;
namespace M = Api::Models;

namespace {

// A collectible grant as it stood when asked for: the caller's record is abstract and may change.
struct CopiedCollectible : M::GrantCollectibleRewardRequest {
  // Takes the snapshot through the source's own serialised form, since the concrete type behind
  // the abstract record is unknown here: GetData is parsed once, and nothing refers to the source
  // afterwards.
  explicit CopiedCollectible(const M::GrantCollectibleRewardRequest& source)
      : type(source.GetRewardType()), fields(System::Json::parse(source.GetData())) {
    // The two flags are carried as members, so they are erased from the parsed fields; left in,
    // AddFields would write them a second time from the frozen JSON, and the member and the field
    // could then disagree.
    ShowRetryRequestPrompt = source.ShowRetryRequestPrompt;
    GeneratePlayStreamEvent = source.GeneratePlayStreamEvent;
    fields.erase("ShowRetryRequestPrompt");
    fields.erase("GeneratePlayStreamEvent");
  }
  std::string GetRewardType() const override { return type; }

 protected:
  // Puts the parsed fields back under their old names when the copy is serialised. Assignment
  // replaces an entry already in data under the same key, so the snapshot's value wins.
  void AddFields(System::Json& data) const override {
    for (const auto& [key, value] : fields.items()) data[key] = value;
  }

 private:
  // Kept beside the fields because the record gives its type through a separate virtual call,
  // which has to answer after the source is gone.
  std::string type;
  System::Json fields;
};

// Starts from a fresh result and copies the one member, so whatever else the backend sent stays at
// its default and callers cannot come to rely on it.
CM::GetUserDataResult DataOnly(const CM::GetUserDataResult& result) {
  CM::GetUserDataResult data;
  data.Data = result.Data;
  return data;
}

// The caller answered with the data alone.
std::function<void(const CM::GetUserDataResult&)> AnswerWithDataOnly(const ResponseCallback<CM::GetUserDataResult>& onResponse) {
  // The callback is captured by value because the answer arrives after the calling method has
  // returned. The service itself is not captured, so this needs no check that it still exists.
  // With an empty callback the answer is dropped.
  return [onResponse](const CM::GetUserDataResult& result) {
    if (!onResponse) return;
    PlayFabServiceResponse<CM::GetUserDataResult> response;
    response.Result = DataOnly(result);
    onResponse(response);
  };
}

}  // namespace

// Goes to the client directly, so a success here does not prompt the waiting level results as a
// queued call does. A caller may hear more than once: if the first try fails and the popup's retry
// succeeds, onResponse gets the error first and the data later.
void PlayFabService::GetUserData(const std::vector<std::string>& keys, Callback<CM::GetUserDataResult> onResponse) {
  CM::GetUserDataRequest request;
  request.Keys = keys;
  const std::weak_ptr<bool> alive = alive_;
  client_->GetUserData(
      request,
      AnswerWithDataOnly(onResponse),
      [this, alive, keys, onResponse](const PlayFab::PlayFabError& error) {
        // ErrorHandler works on the service, so this check must come before it. Once the service
        // is gone, the failure ends here.
        if (alive.expired()) return;
        ErrorHandler<CM::GetUserDataResult>(
            error, onResponse,
            [this, alive, keys, onResponse] {
              // Checked again because the player may answer the popup long after the failure, and
              // the service may have gone in between. The retry is a whole new call with the same
              // keys, so a second failure takes the same road.
              if (!alive.expired()) GetUserData(keys, onResponse);
            },
            "GetUserData");
      });
}

// Unlike GetUserData, a failure here opens no popup and offers no retry; it is answered and
// reported once. The error handler uses only static functions and its own captures, which is why
// it holds neither the service nor a liveness check.
void PlayFabService::GetUserReadOnlyData(const std::vector<std::string>& keys, Callback<CM::GetUserDataResult> onResponse) {
  CM::GetUserDataRequest request;
  request.Keys = keys;
  client_->GetUserReadOnlyData(
      request,
      AnswerWithDataOnly(onResponse),
      [onResponse](const PlayFab::PlayFabError& error) {
        // The caller hears of the failure too, so that nothing waits on an answer that never comes.
        if (onResponse) {
          PlayFabServiceResponse<CM::GetUserDataResult> response;
          response.error = PlayFabApiRequest::CreateError(error);
          onResponse(response);
        }
        OnPlayFabError(error, "GetUserReadOnlyData");
      });
}

// The arguments are copied into the queued request, so the caller may change or destroy its own
// afterwards. The same holds for the other forwards that pass a const reference to Queue.
void PlayFabService::UpdateUserData(const UpdateUserDataRequestArgs& requestArgs, Callback<CM::UpdateUserDataResult> onResponse) {
  Queue<Api::UpdateUserData>(requestArgs, std::move(onResponse));
}

void PlayFabService::GetTitleData(const GetTitleDataRequestArgs& request, Callback<CM::GetTitleDataResult> onResponse) {
  Queue<Api::GetTitleData>(request, std::move(onResponse));
}

// Wraps the callback so that a successful read is converted, then published, then handed to the
// caller. Queue adds its own wrapper outside this one, so the waiting level results are told last.
void PlayFabService::GetUserInventory(Callback<CM::GetUserInventoryResult> onResponse) {
  Callback<CM::GetUserInventoryResult> wrapped = [onResponse](const PlayFabServiceResponse<CM::GetUserInventoryResult>& response) {
    if (response.IsSuccess() && response.Result) {
      // The response is const, so the recharge times are converted in a copy. This must precede
      // Publish: listeners and the caller then see the same converted times.
      PlayFabServiceResponse<CM::GetUserInventoryResult> converted = response;
      ToGameRechargeTimes(converted.Result->VirtualCurrencyRechargeTimes);
      Rx::MessageBroker::Default().Publish(UserInventoryEvent{*converted.Result});
      if (onResponse) onResponse(converted);
      return;
    }
    // Reached on failure, and also on a success that carries no result. The response passes
    // through unchanged and no inventory event is published.
    if (onResponse) onResponse(response);
  };
  Queue<Api::GetUserInventory>(GetUserInventoryRequestArgs{}, std::move(wrapped));
}

void PlayFabService::ConsumeItem(const ConsumeItemRequestArgs& requestArgs, Callback<CM::ConsumeItemResult> onResponse) {
  Queue<Api::ConsumeItem>(requestArgs, std::move(onResponse));
}

void PlayFabService::UnlockItemContainer(const UnlockContainerInstanceRequestArgs& request,
                                         Callback<CM::UnlockContainerItemResult> onResponse) {
  Queue<Api::UnlockContainerInstance>(request, std::move(onResponse));
}

void PlayFabService::GetCatalogItems(
    const GetCatalogItemsRequestArgs& requestArgs,
    std::function<void(const std::string&, const PlayFabServiceResponse<CM::GetCatalogItemsResult>&)> onResponse) {
  // Copied out first, so that the callback can name the catalogue it asked for. With two reads
  // under way, each answer, errors included, comes with its own requested version.
  const std::string version = requestArgs.PlayFabRequest.CatalogVersion;
  Callback<CM::GetCatalogItemsResult> wrapped = [version, onResponse](const PlayFabServiceResponse<CM::GetCatalogItemsResult>& r) {
    if (onResponse) onResponse(version, r);
  };
  Queue<Api::GetCatalogItems>(requestArgs, std::move(wrapped));
}

void PlayFabService::PurchaseItem(const PurchaseItemRequestArgs& requestArgs, Callback<CM::PurchaseItemResult> onResponse) {
  Queue<Api::PurchaseItem>(requestArgs, std::move(onResponse));
}

// --- cloud functions

void PlayFabService::LevelComplete(const M::LevelCompleteRequest& request, Callback<M::LevelCompleteResult> onResponse) {
  // Does not go through Queue here: the result is handed to the outbox together with the account
  // id as it stands at this call, which ties it to the player who earned it.
  levelResults.Add(playFabMasterAccountId_, request, std::move(onResponse));
}
// An ordinary queued call. If a level result is still waiting in the outbox, a successful level
// start first answers its caller and then calls BackendReached, which tells the outbox so.
void PlayFabService::LevelStart(const M::LevelStartRequest& request, Callback<M::LevelStartResult> onResponse) {
  Queue<Api::LevelStart>(request, std::move(onResponse));
}
void PlayFabService::PostLogin(const M::PostLoginRequest& request, Callback<M::PostLoginResult> onResponse) {
  Queue<Api::PostLogin>(request, std::move(onResponse));
}
void PlayFabService::ClaimEventRewards(const M::ClaimEventRewardRequest& request, Callback<M::ClaimEventRewardResult> onResponse) {
  Queue<Api::ClaimEventRewards>(request, std::move(onResponse));
}
// Queue deduces the result type from the callback, so FlagCallback must remain a Callback of some
// type for this and the other flag-answered forwards to compile.
void PlayFabService::ClaimWelcomeBackRewards(const M::ClaimWelcomeBackRewardsRequest& request, FlagCallback onResponse) {
  Queue<Api::ClaimWelcomeBackRewards>(request, std::move(onResponse));
}
void PlayFabService::ClaimSurveyRewards(const M::ClaimSurveyRewardRequest& request, FlagCallback onResponse) {
  Queue<Api::ClaimSurveyRewards>(request, std::move(onResponse));
}
void PlayFabService::ClaimMiniGameRewards(const M::ClaimMiniGameRewardRequest& request, FlagCallback onResponse) {
  Queue<Api::ClaimMiniGameRewards>(request, std::move(onResponse));
}
void PlayFabService::GetPlayerSegment(const M::GetPlayerSegmentRequest& request, Callback<M::GetPlayerSegmentResult> onResponse) {
  Queue<Api::GetPlayerSegment>(request, std::move(onResponse));
}
void PlayFabService::ClaimDailyRewards(const M::ClaimDailyRewardsRequest& request, FlagCallback onResponse) {
  Queue<Api::ClaimDailyRewards>(request, std::move(onResponse));
}
void PlayFabService::ClaimCollectiblesCompleteReward(const M::ClaimCollectiblesCompleteRewardRequest& request,
                                                     Callback<M::ClaimCollectibleCompleteResult> onResponse) {
  Queue<Api::ClaimCollectiblesCompleteReward>(request, std::move(onResponse));
}
void PlayFabService::RedeemStorePurchase(const M::RedeemStorePurchaseRequest& request,
                                         Callback<M::RedeemStorePurchaseResult> onResponse) {
  Queue<Api::RedeemStorePurchase>(request, std::move(onResponse));
}
void PlayFabService::ClaimSupportItems(const M::ClaimSupportItemsRequest& request, Callback<M::ClaimSupportItemsResult> onResponse) {
  Queue<Api::ClaimSupportItems>(request, std::move(onResponse));
}
// The request is default-built. The number and the string belong to the interface but are not
// sent, so changing them at a call site changes nothing in the request.
void PlayFabService::RefillLives(int32_t, const std::string&, Callback<M::RefillLivesResult> onResponse) {
  Queue<Api::RefillLives>(M::RefillLivesRequest{}, std::move(onResponse));
}
void PlayFabService::AddLives(int32_t amount, Callback<M::AddLivesResult> onResponse) {
  M::AddLivesRequest request;
  request.Amount = amount;
  Queue<Api::AddLives>(std::move(request), std::move(onResponse));
}
// Only the purchase count reaches the request: a call with 2, 900 and a currency string sends
// PurchaseCount 2 and nothing of the other two.
void PlayFabService::PurchaseExtraMoves(int32_t purchaseCount, int32_t, const std::string&,
                                        Callback<M::PurchaseExtraMovesResult> onResponse) {
  M::PurchaseExtraMovesRequest request;
  request.PurchaseCount = purchaseCount;
  Queue<Api::PurchaseExtraMoves>(std::move(request), std::move(onResponse));
}
// The progress is copied at the call, so changes made while the request waits are not in it; they
// need another call.
void PlayFabService::SaveHabitatProgress(const M::SaveHabitatProgressRequest& request, FlagCallback onResponse) {
  Queue<Api::SaveHabitatProgress>(request, std::move(onResponse));
}
void PlayFabService::GetWatchAdReward(const M::WatchAdRewardRequest& request, FlagCallback onResponse) {
  Queue<Api::WatchAdReward>(request, std::move(onResponse));
}
void PlayFabService::GrantReward(const M::GrantRewardRequest& request, Callback<M::GrantRewardResult> onResponse) {
  Queue<Api::GrantReward>(request, std::move(onResponse));
}
void PlayFabService::SpendCurrency(int32_t amount, const std::string& currencyCode, Callback<M::SpendCurrencyResult> onResponse) {
  M::SpendCurrencyRequest request;
  request.Amount = amount;
  request.CurrencyCode = currencyCode;
  Queue<Api::SpendCurrency>(std::move(request), std::move(onResponse));
}
void PlayFabService::ClearBadges(const M::ClearBadgesRequest& request, Callback<M::ClearBadgesResult> onResponse) {
  Queue<Api::ClearBadges>(request, std::move(onResponse));
}
void PlayFabService::UpdateLeaderboardStatus(const M::UpdateLeaderboardStatusRequest& request,
                                             Callback<M::UpdateLeaderboardStatusResult> onResponse) {
  Queue<Api::UpdateLeaderboardStatus>(request, std::move(onResponse));
}
void PlayFabService::GrantCollectibleReward(const M::GrantCollectibleRewardRequest& request,
                                            Callback<M::GrantCollectibleRewardResult> onResponse) {
  // An abstract record cannot be copied by value into the queue as the other requests are, so a
  // shared snapshot goes instead. The request shares ownership of it, and it lives as long as the
  // request needs it.
  std::shared_ptr<const M::GrantCollectibleRewardRequest> copy = std::make_shared<CopiedCollectible>(request);
  Queue<Api::GrantCollectibleReward>(std::move(copy), std::move(onResponse));
}
// Carries over the amount and the currency code alone; anything else set on the caller's request
// stays behind, and the copy keeps its defaults there.
void PlayFabService::CheatAddCurrency(const M::CheatAddCurrencyRequest& request, Callback<M::CheatAddCurrencyResult> onResponse) {
  M::CheatAddCurrencyRequest copy;
  copy.Amount = request.Amount;
  copy.CurrencyCode = request.CurrencyCode;
  Queue<Api::CheatAddCurrency>(std::move(copy), std::move(onResponse));
}
// The names change on the way: endPoint is sent as env. The events travel as the one string given,
// neither parsed nor checked here.
void PlayFabService::LogCindralEvent(const std::string& allevents, const std::string& endPoint, const std::string& gameeventId,
                                     Callback<M::CindralEventAPIResult> onResponse) {
  M::CindralEventAPIRequest request;
  request.events = allevents;
  request.env = endPoint;
  request.gameEventId = gameeventId;
  Queue<Api::CindralEvents>(std::move(request), std::move(onResponse));
}

}  // namespace TQV::PlayFabService
