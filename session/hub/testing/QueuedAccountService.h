#pragma once
// Test support: an account that keeps the inventory, consume, level-complete and title-data
// requests with their callbacks, so a test answers each when and how it likes, and counts saves.
// Everything else answers as the recording account does.
#include <deque>
#include <utility>
#include <vector>

#include "session/player/testing/RecordingAccountService.h"

class QueuedAccountService : public RecordingAccountService {
 public:
  template <typename Request, typename Result>
  struct Pending {
    Request request;
    Callback<Result> onResponse;
  };
  struct NoRequest {};

  std::deque<Pending<NoRequest, PlayFab::ClientModels::GetUserInventoryResult>> inventoryRequests;
  std::deque<Pending<TQV::PlayFabService::ConsumeItemRequestArgs, PlayFab::ClientModels::ConsumeItemResult>> consumeRequests;
  std::deque<Pending<TQV::PlayFabService::Api::Models::LevelCompleteRequest, TQV::PlayFabService::Api::Models::LevelCompleteResult>>
      levelCompleteRequests;
  std::deque<Pending<TQV::PlayFabService::GetTitleDataRequestArgs, PlayFab::ClientModels::GetTitleDataResult>> titleDataRequests;
  int saves = 0;

  void GetUserInventory(Callback<PlayFab::ClientModels::GetUserInventoryResult> onResponse) override {
    inventoryRequests.push_back({{}, std::move(onResponse)});
  }
  void ConsumeItem(const TQV::PlayFabService::ConsumeItemRequestArgs& request,
                   Callback<PlayFab::ClientModels::ConsumeItemResult> onResponse) override {
    consumeRequests.push_back({request, std::move(onResponse)});
  }
  void LevelComplete(const TQV::PlayFabService::Api::Models::LevelCompleteRequest& request,
                     Callback<TQV::PlayFabService::Api::Models::LevelCompleteResult> onResponse) override {
    levelCompleteRequests.push_back({request, std::move(onResponse)});
  }
  void GetTitleData(const TQV::PlayFabService::GetTitleDataRequestArgs& request,
                    Callback<PlayFab::ClientModels::GetTitleDataResult> onResponse) override {
    titleDataRequests.push_back({request, std::move(onResponse)});
  }
  void Save() override { ++saves; }

  // Answers the oldest request of the queue with the result, or with an error when there is none.
  template <typename Queue, typename Result>
  static void Answer(Queue& queue, std::optional<Result> result) {
    auto pending = std::move(queue.front());
    queue.pop_front();
    TQV::PlayFabService::PlayFabServiceResponse<Result> response;
    if (result) {
      response.Result = std::move(result);
    } else {
      response.error = TQV::PlayFabService::PlayFabServiceError{};
    }
    if (pending.onResponse) pending.onResponse(response);
  }
};
