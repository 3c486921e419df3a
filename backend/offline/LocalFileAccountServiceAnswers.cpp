// The offline answers to the cloud functions: each reads its request, changes the session's player
// state and the account's data directly, and answers success at once. Those whose caller applies
// the answer to the player state (and the level result, whose caller saves in its callback)
// answer first and save after; the others save first.
#include <algorithm>

#include "backend/offline/CollectibleDatasource.h"
#include "backend/offline/InventoryDatasource.h"
#include "backend/offline/LocalFileAccountService.h"
#include "backend/offline/OfflineAnswer.h"
#include "backend/offline/OfflineGrantLedger.h"
#include "backend/requests/CloudFunctions.h"
#include "backend/offline/RewardsDatasource.h"
#include "foundation/data/DateUtils.h"
#include "platform/engine/Debug.h"
#include "platform/system/Exceptions.h"
#include "platform/vendors/TestStore.h"
#include "platform/system/RecordJson.h"
#include "session/hub/GameData.h"
#include "session/hub/NotificationBadgeData.h"
#include "session/player/AccountAnswer.h"
#include "session/player/DailyBonusRecord.h"
#include "session/player/LevelInfo.h"
#include "session/player/PlayerData.h"
#include "tuning/titledata/TuningData.h"
#include "tuning/tables/BoosterList.h"
#include "tuning/tables/Collectibles.h"
#include "tuning/tables/DailyLoginReward.h"
#include "tuning/tables/ExtraMoves.h"
#include "tuning/tables/HabitatServerData.h"
#include "tuning/tables/LevelList.h"
#include "tuning/tables/StoreProductLists.h"
#include "tuning/tables/TitleConstants.h"
#include "session/ports/StorePort.h"

namespace Harrowind::LocalFileService {

using namespace PlayFab::ClientModels;
using namespace ::TQV::PlayFabService;
using namespace ::TQV::PlayFabService::Api::Models;
using Harrowind::TQV::TuningData;

namespace {

// Null before the game data exists, and the ledger is handed that null as it stands. The raw
// pointer owns nothing, so use it within the call and do not store it.
LevelInfo* SessionLevels() {
  GameData* game = GameData::Instance();
  return game ? game->GetLevelInfo().get() : nullptr;
}

// May come back null when the tuning holds no such table, so test it before use. The shared
// pointer keeps the table alive for as long as the caller works with it.
std::shared_ptr<const Harrowind::TQV::Collectibles> CollectiblesTable() {
  return TuningData::Instance().Get<Harrowind::TQV::Collectibles>();
}

// Grants catalogue items into the session player's inventory; nothing without a player.
void GrantToPlayer(const std::vector<std::string>& ids) {
  // An empty list returns before the session player is even looked up. This helper does not save:
  // both of its callers do that themselves, so that the grant and their other changes land in one
  // write.
  if (ids.empty()) return;
  if (PlayerData* player = SessionPlayer()) InventoryDatasource().GrantItemsToPlayer(ids, *player);
}

}  // namespace

// Without a session player the answer is an empty list, not an error. The grant changes the
// player's inventory in memory and this method does not save it, so a caller that wants it kept
// has to call Save.
std::vector<InventoryItem> LocalFileAccountService::GrantItemsToUser(const std::string& itemId) {
  PlayerData* player = SessionPlayer();
  if (!player) return {};
  return InventoryDatasource().GrantItemsToPlayer({itemId}, *player);
}

namespace {

// The typed result of a rule's answer, read as the online request reads the envelope's data.
template <typename T>
T ResultOf(const Harrowind::Grants::GrantAnswer& answer) {
  // Data that is no object, or that does not convert to T, gives a default T instead of an
  // exception. By this point the rule has already run and its changes stand, so a misread answer
  // must not turn the call into a failure.
  try {
    if (answer.data.is_object()) return System::FromJson<T>(answer.data);
  } catch (const std::exception&) {
  }
  return T{};
}

}  // namespace

// Built anew for each caller from the present player and levels, either of which may be null. No
// currency mode is named here, so the ledger's own default applies; a caller that needs staged
// currencies goes through RunGrantRule instead.
OfflineGrantLedger LocalFileAccountService::GrantLedger() {
  return OfflineGrantLedger(SessionPlayer(), SessionLevels(), _saveData, AccountAbsenceDays());
}

// The common path of the cloud functions here: a ledger over the session and the account is made
// for this one run, and the rule named by the function text works on it. Nothing is saved or
// answered here. The caller must look at the answer's error, then choose the order of Save and the
// callback.
Harrowind::Grants::GrantAnswer LocalFileAccountService::RunGrantRule(const std::string& function, const System::Json& parameters,
                                                                     bool stagedCurrencies) {
  // Applied changes the balances during the run; Staged leaves them alone and reports the change
  // in the answer. Choose Staged exactly when the caller's callback changes the balance, or the
  // change is made twice: a price of 900 against 2000 coins would leave 200 instead of 1100.
  OfflineGrantLedger ledger(SessionPlayer(), SessionLevels(), _saveData, AccountAbsenceDays(),
                            stagedCurrencies ? OfflineGrantLedger::Currencies::Staged : OfflineGrantLedger::Currencies::Applied);
  auto answer = Harrowind::Grants::GrantRules::Run(function, parameters, ledger, OfflineGrantLedger::Tuning());
  // An empty answer means that no rule took this function name, which is different from a rule
  // that refused: a refusal comes back as an answer with its error set. A misspelled function name
  // therefore shows up as this exception.
  if (!answer) throw NotImplementedException("Offline " + function);
  return *answer;
}

void LocalFileAccountService::LevelStart(const LevelStartRequest& request, Callback<LevelStartResult> onResponse) {
  // The request object of the online call is built with an empty callback just to turn the typed
  // request into rule parameters, so both paths name their parameters alike. This method does not
  // call Save itself.
  const auto answer = RunGrantRule("LevelStart", Api::LevelStart(request, {}).Parameters());
  if (answer.error) return Refuse(onResponse, "LevelStart", answer.error->message);
  Succeed(onResponse, LevelStartResult{});
}

void LocalFileAccountService::PostLogin(const PostLoginRequest&, Callback<PostLoginResult> onResponse) {
  // No rule runs and the request is not read: the caller gets a default result at once, with no
  // change to the account.
  Succeed(onResponse, PostLoginResult{});
}

void LocalFileAccountService::LevelComplete(const LevelCompleteRequest& request, Callback<LevelCompleteResult> onResponse) {
  const auto answer = RunGrantRule("LevelComplete", Api::LevelComplete(request, {}).Parameters());
  // A refusal returns before Save, so it writes nothing to the file. The other rule answers that
  // test for an error keep the same order.
  if (answer.error) return Refuse(onResponse, "LevelComplete", answer.error->message);
  // The caller saves in its callback and must see the new counts there; the answer's currencies
  // are in the player state already.
  Succeed(onResponse, LevelCompleteResult{});
  // Succeed runs the callback before it returns, so this write also holds whatever the callback
  // changed in the player state.
  Save();
}

void LocalFileAccountService::ClaimEventRewards(const ClaimEventRewardRequest& request,
                                                Callback<ClaimEventRewardResult> onResponse) {
  const auto answer = RunGrantRule("ClaimEventRewards", Api::ClaimEventRewards(request, {}).Parameters());
  if (answer.error) return Refuse(onResponse, "ClaimEventRewards", answer.error->message);
  // Saved before the answer, so a callback that goes on to other work starts from an account that
  // is already on disk.
  Save();
  Succeed(onResponse, ClaimEventRewardResult{});
}

// The support containers open by the shared rules; the caller applies the changed data itself.
void LocalFileAccountService::ClaimSupportItems(const ClaimSupportItemsRequest& request,
                                                Callback<ClaimSupportItemsResult> onResponse) {
  // The player may be missing. The rule then works on the account's data as last stored, and the
  // avatar list is not copied back afterwards.
  PlayerData* player = SessionPlayer();
  if (player != nullptr) {
    // Offline the session's player state holds the avatars and the news records; the rules read
    // them from the account's data.
    const System::DateTime now = System::DateTime::UtcNow();
    // These three records are overwritten with the session's lists before the rule runs. With
    // older ones the rule would judge by what was unlocked or viewed at an earlier time. The news
    // gifts go to the read-only data, the other two to the user data, and all three share one time
    // stamp.
    _saveData.userData.Data[PlayerData::DataKey_AvatarsUnlocked] = UserDataRecord{now, System::ToJsonText(player->AvatarsUnlocked)};
    _saveData.userData.Data[PlayerData::DataKey_NewsViewed] = UserDataRecord{now, System::ToJsonText(player->NewsViewed)};
    _saveData.ReadOnlyUserData.Data[PlayerData::DataKey_NewsGift] = UserDataRecord{now, System::ToJsonText(player->TitleNewsGifts)};
  }
  const auto answer = RunGrantRule("ClaimSupportItems", Api::ClaimSupportItems(request, {}).Parameters());
  if (answer.error) return Refuse(onResponse, "ClaimSupportItems", answer.error->message);
  ClaimSupportItemsResult result = ResultOf<ClaimSupportItemsResult>(answer);
  // The rule's avatar list is taken back into the session when the answer holds one. If the player
  // kept the old list, the next claim would copy it over the account's record at the start of this
  // method and lose the new avatars.
  if (player != nullptr && result.UserData)
    if (const auto it = result.UserData->Value.find(PlayerData::DataKey_AvatarsUnlocked); it != result.UserData->Value.end())
      player->AvatarsUnlocked = System::FromJsonText<std::vector<std::string>>(it->second);
  Save();
  Succeed(onResponse, std::move(result));
}

void LocalFileAccountService::AnswerFlagByRule(const std::string& function, const System::Json& parameters,
                                               const std::string& operation, const FlagCallback& onResponse) {
  // The function text picks the rule, while the operation text is used for the refusal. They
  // differ for the advert reward, which runs "WatchAdReward" but is refused as "GetWatchAdReward".
  // Currencies are applied during the run, so the callback gets a bare true and must not add them
  // again.
  const auto answer = RunGrantRule(function, parameters);
  if (answer.error) return Refuse(onResponse, operation, answer.error->message);
  Save();
  Succeed<bool>(onResponse, true);
}

void LocalFileAccountService::ClaimDailyRewards(const ClaimDailyRewardsRequest& request, FlagCallback onResponse) {
  AnswerFlagByRule("ClaimDailyRewards", Api::ClaimDailyRewards(request, {}).Parameters(), "ClaimDailyRewards", onResponse);
}

// An advert pays one prize-wheel booster, or the coins of the level just won once more.
void LocalFileAccountService::GetWatchAdReward(const WatchAdRewardRequest& request, FlagCallback onResponse) {
  AnswerFlagByRule("WatchAdReward", Api::WatchAdReward(request, {}).Parameters(), "GetWatchAdReward", onResponse);
}

void LocalFileAccountService::ClaimSurveyRewards(const ClaimSurveyRewardRequest& request, FlagCallback onResponse) {
  AnswerFlagByRule("ClaimSurveyRewards", Api::ClaimSurveyRewards(request, {}).Parameters(), "ClaimSurveyRewards", onResponse);
}

void LocalFileAccountService::ClaimMiniGameRewards(const ClaimMiniGameRewardRequest& request, FlagCallback onResponse) {
  AnswerFlagByRule("ClaimMiniGameRewards", Api::ClaimMiniGameRewards(request, {}).Parameters(), "ClaimMiniGameRewards", onResponse);
}

void LocalFileAccountService::ClaimCollectiblesCompleteReward(const ClaimCollectiblesCompleteRewardRequest& request,
                                                              Callback<ClaimCollectibleCompleteResult> onResponse) {
  // Does not go through AnswerFlagByRule because its callback takes a typed result instead of a
  // flag. The order is the same: rule, refusal, save, answer.
  const auto answer =
      RunGrantRule("ClaimCollectiblesCompleteReward", Api::ClaimCollectiblesCompleteReward(request, {}).Parameters());
  if (answer.error) return Refuse(onResponse, "ClaimCollectiblesCompleteReward", answer.error->message);
  Save();
  Succeed(onResponse, ClaimCollectibleCompleteResult{});
}

void LocalFileAccountService::GrantCollectibleReward(const GrantCollectibleRewardRequest& request,
                                                     Callback<GrantCollectibleRewardResult> onResponse) {
  // The request is only read while the parameters are made.
  const std::shared_ptr<const GrantCollectibleRewardRequest> held(&request, [](const GrantCollectibleRewardRequest*) {});
  // The request type wants a shared pointer, but the caller owns the object. The empty deleter
  // lets the pointer refer to it without freeing it, so nothing may keep that pointer after this
  // call returns.
  const auto answer = RunGrantRule("GrantCollectibleReward", Api::GrantCollectibleReward(held, {}).Parameters());
  if (answer.error) return Refuse(onResponse, "GrantCollectibleReward", answer.error->message);
  Save();
  Succeed(onResponse, ResultOf<GrantCollectibleRewardResult>(answer));
}

void LocalFileAccountService::RefillLives(int32_t, const std::string&, Callback<RefillLivesResult> onResponse) {
  // The tuning prices the refill, whatever the caller says.
  if (!SessionPlayer()) {
    // With no session player the rule is skipped altogether. The call still saves and answers
    // success with a default result.
    Save();
    return Succeed(onResponse, RefillLivesResult{});
  }
  // The rule gets a default request, so the cost and currency passed to this method have no effect
  // on the price.
  const auto answer = RunGrantRule("RefillLives", Api::RefillLives(RefillLivesRequest{}, {}).Parameters());
  if (answer.error) return Refuse(onResponse, "RefillLives", answer.error->message);
  Save();
  Succeed(onResponse, ResultOf<RefillLivesResult>(answer));
}

void LocalFileAccountService::AddLives(int32_t amount, Callback<AddLivesResult> onResponse) {
  AddLivesRequest request;
  request.Amount = amount;
  const auto answer = RunGrantRule("AddLives", Api::AddLives(request, {}).Parameters());
  Save();
  Succeed(onResponse, ResultOf<AddLivesResult>(answer));
}

void LocalFileAccountService::PurchaseExtraMoves(int32_t purchaseCount, int32_t, const std::string&,
                                                 Callback<PurchaseExtraMovesResult> onResponse) {
  // Of the caller's three values the purchase count alone reaches the rule; the cost and the
  // currency are dropped. The run is staged, so the session's balance is still the old one when
  // the callback starts.
  PurchaseExtraMovesRequest request;
  request.PurchaseCount = purchaseCount;
  // The caller takes the coins in its callback; saving after keeps them taken in the file.
  const auto answer = RunGrantRule("PurchaseExtraMoves", Api::PurchaseExtraMoves(request, {}).Parameters(), true);
  if (answer.error) return Refuse(onResponse, "PurchaseExtraMoves", answer.error->message);
  Succeed(onResponse, ResultOf<PurchaseExtraMovesResult>(answer));
  Save();
}

void LocalFileAccountService::SpendCurrency(int32_t amount, const std::string& currencyCode,
                                            Callback<SpendCurrencyResult> onResponse) {
  SpendCurrencyRequest request;
  request.Amount = amount;
  request.CurrencyCode = currencyCode;
  // The caller applies the balance; a spend above it is refused and opens the out-of-coins offer.
  const auto answer = RunGrantRule("SpendCurrency", Api::SpendCurrency(request, {}).Parameters(), true);
  if (answer.error) return Refuse(onResponse, "SpendCurrency", answer.error->message);
  // The answer must come before the save. For a spend of 900 from 2000 coins the session still
  // holds 2000 here, the callback brings it to 1100, and Save then writes 1100. In the other order
  // the file would keep 2000 until the next save.
  Succeed(onResponse, ResultOf<SpendCurrencyResult>(answer));
  Save();
}

void LocalFileAccountService::CheatAddCurrency(const CheatAddCurrencyRequest& request,
                                               Callback<CheatAddCurrencyResult> onResponse) {
  // The caller adds the change.
  const auto answer = RunGrantRule("CheatAddCurrency", Api::CheatAddCurrency(request, {}).Parameters(), true);
  if (answer.error) return Refuse(onResponse, "CheatAddCurrency", answer.error->message);
  // Same order as a spend: adding 100 to a balance of 500 leaves 500 in the session until the
  // callback has added the change, and the save after it writes 600.
  Succeed(onResponse, ResultOf<CheatAddCurrencyResult>(answer));
  Save();
}

void LocalFileAccountService::SaveHabitatProgress(const SaveHabitatProgressRequest& request, FlagCallback onResponse) {
  const auto answer = RunGrantRule("SaveHabitatProgress", Api::SaveHabitatProgress(request, {}).Parameters());
  // Whatever the rule refuses ends here, before the write, and the caller hears the rule's own
  // message.
  if (answer.error) return Refuse(onResponse, "SaveHabitatProgress", answer.error->message);
  // The progress and its rewards in one write, before the answer.
  Save();
  Succeed<bool>(onResponse, true);
}

void LocalFileAccountService::ClearBadges(const ClearBadgesRequest& request, Callback<ClearBadgesResult> onResponse) {
  const auto answer = RunGrantRule("ClearBadges", Api::ClearBadges(request, {}).Parameters());
  if (answer.error) return Refuse(onResponse, "ClearBadges", answer.error->message);
  Save();
  Succeed(onResponse, ResultOf<ClearBadgesResult>(answer));
}

// --- debug answers

void LocalFileAccountService::CheatSetCurrency(int32_t amount, const std::string& currencyCode,
                                               Callback<CheatSetCurrencyResult> onResponse) {
  CheatSetCurrencyRequest request;
  request.Amount = amount;
  request.CurrencyCode = currencyCode;
  // Staged, so the callback has to set the balance from the answer; this method leaves the
  // session's currency as it was.
  const auto answer = RunGrantRule("CheatSetCurrency", Api::CheatSetCurrency(request, {}).Parameters(), true);
  if (answer.error) return Refuse(onResponse, "CheatSetCurrency", answer.error->message);
  Succeed(onResponse, ResultOf<CheatSetCurrencyResult>(answer));
  Save();
}

void LocalFileAccountService::CheatBuyIAPItem(const std::string& storeProductId, const std::string&,
                                              Callback<CheatBuyIAPItemResult> onResponse) {
  if (!storeProductId.empty()) {
    if (const auto list = TuningData::Instance().Get<Harrowind::TQV::IAPList>()) {
      // The product must have a row in the purchase list, else nothing is granted or saved. The
      // caller is answered success in either case, so success here does not prove a grant. Unlike
      // RedeemStorePurchase, no receipt is read and no transaction or purchase date is recorded.
      const bool sold = std::any_of(list->Items.begin(), list->Items.end(),
                                    [&](const auto& row) { return row.StoreProductId == storeProductId; });
      if (sold) {
        GrantToPlayer({storeProductId});
        Save();
      }
    }
  }
  Succeed(onResponse, CheatBuyIAPItemResult{});
}

void LocalFileAccountService::CheatClearCollectibles(const CheatClearCollectiblesRequest& request,
                                                     Callback<CheatClearCollectiblesResult> onResponse) {
  CheatClearCollectiblesResult result;
  if (const auto table = CollectiblesTable()) {
    // The request narrows this list. No collection id keeps all the books; a known id without a
    // tier keeps that one; an unknown id without a tier leaves the list empty, so nothing is
    // cleared; an id with a tier takes the completion path instead.
    std::vector<std::string> keys = table->GetUserKeys();
    if (!request.collectionId.empty()) {
      if (request.tier) {
        result.Collectibles = CollectibleDatasource(table).CompleteCollection(request.collectionId, *request.tier, *this);
        // Emptied so that the clearing step below is skipped; otherwise it would wipe the stickers
        // just set.
        keys.clear();
      } else {
        const bool known = std::find(keys.begin(), keys.end(), request.collectionId) != keys.end();
        keys = known ? std::vector<std::string>{request.collectionId} : std::vector<std::string>{};
      }
    }
    if (!keys.empty()) {
      // The badges are read and rewritten before the one update at the end, so a badge record that
      // does not parse leaves the stickers uncleared too. The failure is logged and the caller is
      // still answered success.
      try {
        UpdateUserDataRequestArgs changes;
        auto& data = changes.PlayFabRequest.Data;
        const auto stored = GetUserData(std::vector<std::string>{"Badges"});
        if (const auto it = stored.Data.find("Badges"); it != stored.Data.end()) {
          NotificationBadgeData badges = NotificationBadgeData::Create(it->second.Value);
          // Removes the badges of the books being cleared, so that no notification is left
          // pointing at a sticker the player no longer has. Badges of other books stay.
          for (const auto& key : keys) badges.RemoveCollectibleNotificationsFromCollection(key);
          data["Badges"] = System::ToJsonText(badges);
        }
        // try_emplace leaves an entry that is already there alone, so the badge record written
        // above cannot be replaced by a blank one.
        for (const auto& key : keys) data.try_emplace(key, "");
        UpdateUserData(changes, {});
      } catch (const std::exception& e) {
        Engine::Debug::LogWarning(std::string("Clearing collectibles: ") + e.what());
      }
    }
  }
  Save();
  Succeed(onResponse, std::move(result));
}

void LocalFileAccountService::CheatQASalesTime(int64_t timestampMs, Callback<CheatQASalesTimeResult> onResponse) {
  CheatQASalesTimeRequest request;
  // The stamp is passed on as given: the choice between storing an offset and clearing the keys is
  // made by the rule, not here.
  request.Timestamp = timestampMs;
  const auto answer = RunGrantRule("CheatQASalesTime", Api::CheatQASalesTime(request, {}).Parameters());
  if (answer.error) return Refuse(onResponse, "CheatQASalesTime", answer.error->message);
  Save();
  Succeed(onResponse, CheatQASalesTimeResult{});
}

}  // namespace Harrowind::LocalFileService

namespace Harrowind::LocalFileService {

// The checks come first and change nothing; the grants follow in memory; the records and a single
// save close the purchase before the caller is answered. Keep new refusals above the first grant,
// because nothing here takes a grant back.
void LocalFileAccountService::RedeemStorePurchase(const RedeemStorePurchaseRequest& request,
                                                  Callback<RedeemStorePurchaseResult> onResponse) {
  // Logs the reason even when there is no callback, then answers with an invalid-parameters error.
  // It captures by reference and is meant to be used within this call, as the value of a return
  // statement.
  const auto refuse = [&](const std::string& why) {
    Engine::Debug::LogWarning("Store purchase of " + request.ProductId + " refused: " + why);
    if (!onResponse) return;
    PlayFabServiceResponse<RedeemStorePurchaseResult> response;
    PlayFab::PlayFabError error;
    error.Error = PlayFab::PlayFabErrorCode::InvalidParams;
    error.ErrorMessage = why;
    response.error = PlayFabServiceError{};
    response.error->playFabError = std::move(error);
    onResponse(response);
  };
  const auto record = Vendors::TestStore::ReadReceipt(request.Receipt, _userID);
  if (!record) return refuse("the receipt names no purchase of this account");
  // A valid receipt for one product must not pay out another, so the two ids have to match
  // exactly.
  if (record->productId != request.ProductId) return refuse("the receipt is for " + record->productId);

  // No stored record means that nothing has been redeemed yet, and the list starts empty. That is
  // kept apart from a record that exists but is malformed: parsing without exceptions yields a
  // value that is no array, and the purchase is refused.
  const auto stored = _saveData.ReadOnlyUserData.Data.find(RedeemedTransactionsKey);
  System::Json redeemed = System::Json::array();
  if (stored != _saveData.ReadOnlyUserData.Data.end()) {
    redeemed = System::Json::parse(stored->second.Value, nullptr, false);
    // Never taken for an empty list: that would grant every purchase again.
    if (!redeemed.is_array()) return refuse("the redeemed transactions do not read");
  }
  // A transaction seen before is answered as a success that granted nothing, with no purchase
  // dates. Repeating a redeem call after an interrupted one therefore pays no second time and
  // raises no error. Entries that are not text are passed over.
  for (const auto& id : redeemed)
    if (id.is_string() && id.get<std::string>() == record->transactionId) {
      Succeed(onResponse, RedeemStorePurchaseResult{false, {}});
      return;
    }

  // From here on the account changes in memory.
  GrantToPlayer({request.ProductId});
  UpdateUserDataRequestArgs userChanges;
  // The pot's stored state is not written yet: its changes are collected in userChanges and merged
  // further down, just before the save. The coins paid are kept for the purchase record.
  const int32_t potCoins = PayMagicPot(request.ProductId, userChanges);
  // Stays 0 when the catalogue has no such item, the item has no bundle, or the bundle holds no
  // coins. The figure goes into the purchase record and is deducted from the gold cart's instant
  // coins.
  int32_t bundleCoins = 0;
  if (const CatalogItem* item = Ports::Store().GetCatalogItem(request.ProductId); item && item->Bundle) {
    const auto& currencies = item->Bundle->BundledVirtualCurrencies;
    if (const auto it = currencies.find(PlayerData::CURRENCY_CO); it != currencies.end())
      bundleCoins = static_cast<int32_t>(it->second);
  }
  const auto goldCart = TuningData::Instance().Get<Harrowind::TQV::GoldCartList>();
  const bool isGoldCart = goldCart && std::find(goldCart->ItemIds.begin(), goldCart->ItemIds.end(), request.ProductId) !=
                                          goldCart->ItemIds.end();
  if (isGoldCart) {
    // The cart's instant coins, once per transaction: a redeemed one never reaches this line again.
    // Coins its catalogue bundle holds were granted with it and count towards them.
    const auto constants = TuningData::Instance().Get<Harrowind::TQV::TitleConstants>();
    PlayerData* player = SessionPlayer();
    // The bundle's coins count towards the instant reward. If the reward were 5000 and the bundle
    // held 2000, 3000 more would be paid; a bundle of 5000 or more leaves nothing to add. Missing
    // constants give 0, so no coins are paid.
    const int32_t instant = constants ? constants->GoldCartInstantReward - bundleCoins : 0;
    if (player && instant > 0) ApplyAccountAnswer(*player, AccountAnswer().WithChange(PlayerData::CURRENCY_CO, instant));
  }
  // Added to the list that was read above, so the earlier transactions are kept when the whole
  // list is written back.
  redeemed.push_back(record->transactionId);
  RedeemStorePurchaseResult result;
  result.Granted = true;
  // One time text serves all the dates of this purchase, so they agree exactly.
  const std::string now = System::DateTime::UtcNow().ToString("o");
  const auto listed = [&](const std::vector<std::string>& ids) {
    return std::find(ids.begin(), ids.end(), request.ProductId) != ids.end();
  };
  if (const auto list = TuningData::Instance().Get<Harrowind::TQV::StarterPackList>(); list && listed(list->ItemIds))
    result.PurchaseDates["SPPurchaseDate"] = now;
  if (isGoldCart) result.PurchaseDates["GoldCartPurchaseDate"] = now;
  // Set for every purchase that gets this far, while the starter pack and gold cart dates depend
  // on the product being in their lists.
  result.PurchaseDates["LastIAPPurchaseDate"] = now;
  UpdateUserDataRequestArgs changes;
  // A copy of the dates, to which the two bookkeeping keys are added next. The result itself keeps
  // just the dates, so the caller does not receive the transaction list.
  changes.PlayFabRequest.Data = result.PurchaseDates;
  changes.PlayFabRequest.Data[RedeemedTransactionsKey] = redeemed.dump();
  // Replaces the record of the purchase before it. The coupon pays by this record, so a new
  // purchase starts out as not doubled.
  changes.PlayFabRequest.Data[LastRedeemedPurchaseKey] =
      System::Json{{"TransactionId", record->transactionId}, {"Coins", bundleCoins}, {"PotCoins", potCoins}, {"Doubled", false}}
          .dump();
  UpdateUserDataCommon(_saveData.ReadOnlyUserData, &changes);
  // The pot's state belongs to the user data, not to the read-only data that holds the
  // transactions. The merge is skipped when the pot changed nothing.
  if (!userChanges.PlayFabRequest.Data.empty()) UpdateUserDataCommon(_saveData.userData, &userChanges);
  Save();  // the grant, the transaction, the pot and the dates in one write
  Succeed(onResponse, std::move(result));
}

}  // namespace Harrowind::LocalFileService
