/*
 * Plain data carriers for the calls behind the account service. Argument records derive from
 * PlayFabApiRequestArgs and so share its flags, while result records mostly pair their fields with
 * a Schema that ties each JSON name to a member. Larger results are put together from smaller
 * ones, such as CollectiblesResult and ModifiedUserDataResult. Collectible grants are the
 * exception among the arguments: they are polymorphic and write their own JSON.
 */
#pragma once
// The argument and result records of the game's cloud functions. Arguments are sent under the
// keys their function class gives; results are read from the function's "Data" (keys matched
// without regard to letter case). Records the session owns (badges, engagement, leaderboard
// status, habitat progress) are held here as their JSON until their own records are wired in.
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/playfab/ClientModels.h"
#include "platform/system/DateTime.h"
#include "platform/system/RecordJson.h"
#include "session/account/PlayFabRequestArgs.h"

namespace TQV::PlayFabService::Api::Models {

using System::Field;
using System::Record;
using CurrencyChanges = std::map<std::string, PlayFab::ClientModels::ModifyUserVirtualCurrencyResult>;

// --- argument records
struct AddLivesRequest : PlayFabApiRequestArgs { int32_t Amount = 0; };
// Has the same fields as CheatSetCurrencyRequest; only the type separates adding an amount from
// setting one.
struct CheatAddCurrencyRequest : PlayFabApiRequestArgs { int32_t Amount = 0; std::string CurrencyCode; };
struct CheatSetCurrencyRequest : PlayFabApiRequestArgs { int32_t Amount = 0; std::string CurrencyCode; };
struct CheatQASalesTimeRequest : PlayFabApiRequestArgs { int64_t Timestamp = 0; };
// An empty SessionExpire means no time was given, which no DateTime value could express by itself.
struct CheckDuplicateLoginRequest : PlayFabApiRequestArgs { std::optional<System::DateTime> SessionExpire; };
struct ClaimCollectiblesCompleteRewardRequest : PlayFabApiRequestArgs {
  std::string collectionId;
  int32_t tier = 0;
  std::string avatarId;
};
// WeekIndex and DayIndex name the reward together, and both start at 0, so a forgotten index looks
// like a valid first entry.
struct ClaimDailyRewardsRequest : PlayFabApiRequestArgs { int32_t WeekIndex = 0; int32_t DayIndex = 0; std::string Quality; };
// One request can claim several rewards under a single key: RewardIndices {0, 2} with
// RewardKey_Halloween names two of them. RewardKey is a free string, so the compiler does not
// check that it is one of the constants.
struct ClaimEventRewardRequest : PlayFabApiRequestArgs {
  // The text is what goes into RewardKey. The constant can be renamed freely, but changing its
  // text changes the request.
  static constexpr const char* RewardKey_CollectObjectives = "CollectObjectivesRewardList";
  static constexpr const char* RewardKey_TrophyRoom = "TrophyRoomRewardList";
  static constexpr const char* RewardKey_EndGameLoop = "EndGameLoopRewardList";
  static constexpr const char* RewardKey_DailyQuest = "DailyQuestSchedule";
  static constexpr const char* RewardKey_StoreAdWatch = "StoreAdWatchReward";
  static constexpr const char* RewardKey_TreasureHunt = "TreasureHuntRewardList";
  static constexpr const char* RewardKey_Halloween = "HalloweenRewardList";
  static constexpr const char* RewardKey_Christmas = "ChristmasRewardList";
  static constexpr const char* RewardKey_Decoration = "DecorationRewardList";
  std::vector<int32_t> RewardIndices;
  std::string RewardKey;
};
struct ClaimMiniGameRewardRequest : PlayFabApiRequestArgs { std::string RewardId; };
struct ClaimSurveyRewardRequest : PlayFabApiRequestArgs { std::string RewardId; };
// A promotion-code claim names its code: the account grants the code's row once and records it
// redeemed itself. Empty for a welcome-back claim.
struct ClaimWelcomeBackRewardsRequest : PlayFabApiRequestArgs {
  int32_t WaitTimeDays = 0;
  std::string PromoCode;
};
// Clear starts false, so a record that is sent without setting it does not ask for clearing.
struct ClearBadgesRequest : PlayFabApiRequestArgs {
  bool Clear = false;
  std::string Type;
  std::map<std::string, std::string> Data;
};
struct GetPlayerSegmentRequest : PlayFabApiRequestArgs {};
// Quantity starts at 0 and has to be set by the caller along with RewardId.
struct GrantRewardRequest : PlayFabApiRequestArgs { std::string RewardId; int32_t Quantity = 0; };
// events is a plain string and not a Json value, so the caller puts finished text into it.
struct CindralEventAPIRequest : PlayFabApiRequestArgs { std::string events; std::string env; std::string gameEventId; };
// Left empty when there is no previous login to report, so no made-up date has to stand for that.
struct PostLoginRequest : PlayFabApiRequestArgs { std::optional<System::DateTime> PreviousLogin; };
// Holds the count only; AccountService::PurchaseExtraMoves takes the cost and the currency as
// separate arguments.
struct PurchaseExtraMovesRequest : PlayFabApiRequestArgs { int32_t PurchaseCount = 0; };
// Has no fields of its own, since RefillLives receives cost and currency as separate arguments.
struct RefillLivesRequest : PlayFabApiRequestArgs {};
struct SaveHabitatProgressRequest : PlayFabApiRequestArgs {
  System::Json Progress;  // the session's habitat progress: "Habitats", "HabitatsCompleted", "CurrentHabitat"
  // Stars and Level start at -1, so an untouched field can be told from a real 0.
  int32_t Stars = -1;
  int32_t Level = -1;
};
struct SpendCurrencyRequest : PlayFabApiRequestArgs { int32_t Amount = 0; std::string CurrencyCode; };
struct UpdateLeaderboardStatusRequest : PlayFabApiRequestArgs { std::string LeaderboardGroup; };
// Amount is optional: leaving it empty is different from asking for 0.
struct WatchAdRewardRequest : PlayFabApiRequestArgs {
  std::string RewardId;
  std::optional<int32_t> Amount;
  std::string CurrencyCode;
};

// Describes the opening of an attempt. The matching LevelCompleteRequest must carry the same
// AttemptId for the two to be recognised as one attempt.
struct LevelStartRequest : PlayFabApiRequestArgs {
  std::string LevelName;
  int32_t Level = 0;
  std::vector<std::string> ActiveBoosters;
  bool UnlimitedLives = false;
  // The same text as LevelCompleteRequest::LevelType_Progression, which is declared further down;
  // keep the two equal.
  std::string LevelType = "progression";
  // The level attempt this start opens (a GUID); empty sends none.
  std::string AttemptId;
};

// The defaults describe an unfinished progression level without coins, so a caller has to set
// LevelCompleted to report a win.
struct LevelCompleteRequest : PlayFabApiRequestArgs {
  // These texts follow no single pattern ("EGL", "bonusLevel"), so use the constants and do not
  // derive a text from the constant's name.
  static constexpr const char* LevelType_Progression = "progression";
  static constexpr const char* LevelType_Trophy = "trophy";
  static constexpr const char* LevelType_Travel = "travel";
  static constexpr const char* LevelType_EndGameLoop = "EGL";
  static constexpr const char* LevelType_BonusLevel = "bonusLevel";
  static constexpr const char* LevelType_Treasure = "treasure";
  static constexpr const char* LevelType_Seasonal = "seasonal";
  std::string LevelName;
  bool LevelCompleted = false;
  int32_t Level = 0;
  int32_t NumSerum = 0;
  bool UnlimitedLives = false;
  // Earned and spent coins are kept apart: 50 earned and 30 spent are reported as both numbers,
  // not as a net 20.
  int32_t CoinsEarned = 0;
  int32_t CoinsSpent = 0;
  int32_t NumSpellbooks = 0;
  std::string CountryCode;
  std::string LevelType = LevelType_Progression;
  // Starts at -1, outside the range of a real cap, so a cap of 0 stays distinguishable.
  int32_t EGLCap = -1;
  int32_t MiniGameKeys = 0;
  // The level attempt this result ends (a GUID made when the level started): a result sent again
  // carries the same id, so the backend grants it once. Empty sends none.
  std::string AttemptId;
};

// Collectible grants: the record itself travels as JSON text under "data".
struct GrantCollectibleRewardRequest : PlayFabApiRequestArgs {
  // GetData does not include this text, so a sender has to pass the reward type next to the data.
  virtual std::string GetRewardType() const = 0;
  // All instance fields, the two base flags included, keyed by field name.
  std::string GetData() const;

 protected:
  // Implementations add only their own fields; GetData adds the base flags afterwards. A new field
  // in a derived record reaches the JSON only if it is also added here by hand.
  virtual void AddFields(System::Json& data) const = 0;
};
// Adds no fields, so its data consists of the two base flags alone.
struct DefaultRewardCollectible : GrantCollectibleRewardRequest {
  static constexpr const char* Type = "default";
  std::string GetRewardType() const override { return Type; }

 protected:
  // The empty body is needed: without an override the struct would stay abstract and could not be
  // created.
  void AddFields(System::Json&) const override {}
};
// With weekIndex 2 and dayIndex 4 the data holds "weekIndex":2 and "dayIndex":4 next to the two
// base flags.
struct DailyRewardCollectible : GrantCollectibleRewardRequest {
  static constexpr const char* Type = "daily";
  int32_t weekIndex = 0;
  int32_t dayIndex = 0;
  std::string GetRewardType() const override { return Type; }

 protected:
  void AddFields(System::Json& data) const override;
};
// Grants for a single rewardIndex, whereas ClaimEventRewardRequest takes a list of indices.
struct EventRewardCollectible : GrantCollectibleRewardRequest {
  static constexpr const char* Type = "event";
  int32_t rewardIndex = 0;
  std::string rewardKey;
  std::string GetRewardType() const override { return Type; }

 protected:
  void AddFields(System::Json& data) const override;
};
// Its only own field is waitTimeDays, written as a number under that same name.
struct WelcomeBackRewardCollectible : GrantCollectibleRewardRequest {
  static constexpr const char* Type = "welcomeback";
  int32_t waitTimeDays = 0;
  std::string GetRewardType() const override { return Type; }

 protected:
  void AddFields(System::Json& data) const override;
};
// A default-constructed record has premium false, and that value is written too, so the key is
// present for both variants.
struct SupportRewardCollectible : GrantCollectibleRewardRequest {
  static constexpr const char* Type = "support";
  bool premium = false;
  std::string GetRewardType() const override { return Type; }

 protected:
  void AddFields(System::Json& data) const override;
};

// Bundles several kinds of support gifts in one claim; the lists may be empty independently of
// each other.
struct ClaimSupportItemsRequest : PlayFabApiRequestArgs {
  std::vector<std::string> ContainerIds;
  std::vector<std::string> NewsIds;
  std::vector<std::string> Avatars;
  // Stored by its concrete type because the abstract base cannot be held by value. Empty means the
  // claim has no collectible part.
  std::optional<SupportRewardCollectible> Collectible;
  std::string collectibleVersion;  // not sent
};

// Records without a function class, for the offline service's debug operations.
struct CheatBuyIAPItemRequest : PlayFabApiRequestArgs { std::string ProductId; std::string CatalogVersion; };
// An empty tier is distinct from tier 0, so check for presence before reading the number.
struct CheatClearCollectiblesRequest : PlayFabApiRequestArgs { std::string collectionId; std::optional<int32_t> tier; };

// --- result records
struct ModifiedUserDataResult {
  // Values are texts even when they stand for numbers, such as "12", so a reader has to convert
  // them.
  std::map<std::string, std::string> Value;
  // Schema has to follow the fields: the initializer of a static member sees only the members
  // declared above it. The same holds for the records below.
  static constexpr auto Schema = Record<ModifiedUserDataResult>(Field("Value", &ModifiedUserDataResult::Value));
};
// tier and collectionId are listed with a second, shorter name ("t", "col") besides their own;
// changing either string changes the field's description, not just a label.
struct CollectibleItemResult {
  std::string id;
  int32_t tier = 0;
  std::string collectionId;
  static constexpr auto Schema = Record<CollectibleItemResult>(Field("id", &CollectibleItemResult::id),
                                                               Field("tier", &CollectibleItemResult::tier, "t"),
                                                               Field("collectionId", &CollectibleItemResult::collectionId, "col"));
};
struct CollectiblesCompleteResult {
  std::string id;
  int32_t tier = 0;
  static constexpr auto Schema = Record<CollectiblesCompleteResult>(Field("id", &CollectiblesCompleteResult::id),
                                                                    Field("tier", &CollectiblesCompleteResult::tier, "t"));
};
// Items and Complete are separate lists: a collectible item also names its collection, while a
// Complete entry has just an id and a tier. UserData may be empty, so test it before use.
struct CollectiblesResult {
  std::vector<CollectibleItemResult> Items;
  std::vector<CollectiblesCompleteResult> Complete;
  std::optional<ModifiedUserDataResult> UserData;
  System::Json Badges;
  static constexpr auto Schema = Record<CollectiblesResult>(
      Field("Items", &CollectiblesResult::Items), Field("Complete", &CollectiblesResult::Complete),
      Field("UserData", &CollectiblesResult::UserData), Field("Badges", &CollectiblesResult::Badges));
};

// Generates separate types of equal shape, so a callback for RefillLivesResult cannot be passed by
// mistake where one for SpendCurrencyResult is expected. Currencies is a map, so one answer can
// report several changes.
#define DW_CURRENCY_RESULT(Name)                                                                    \
  struct Name {                                                                                     \
    CurrencyChanges Currencies;                                                                     \
    static constexpr auto Schema = Record<Name>(Field("Currencies", &Name::Currencies));           \
  };
DW_CURRENCY_RESULT(AddLivesResult)
DW_CURRENCY_RESULT(CheatAddCurrencyResult)
DW_CURRENCY_RESULT(CheatSetCurrencyResult)
DW_CURRENCY_RESULT(PurchaseExtraMovesResult)
DW_CURRENCY_RESULT(RefillLivesResult)
DW_CURRENCY_RESULT(SpendCurrencyResult)
#undef DW_CURRENCY_RESULT

struct CheatQASalesTimeResult {
  // Milliseconds need 64 bits here: a signed 32-bit count would overflow after about 24.8 days.
  int64_t QASalesTimeOffsetMS = 0;
  static constexpr auto Schema =
      Record<CheatQASalesTimeResult>(Field("QASalesTimeOffsetMS", &CheatQASalesTimeResult::QASalesTimeOffsetMS));
};
// The inner section of ClaimCollectibleCompleteResult. It names one new avatar, where
// ClaimEventRewardResult has a list.
struct CollectibleComplete {
  std::string NewAvatarId;
  std::optional<ModifiedUserDataResult> UserData;
  System::Json Badges;
  static constexpr auto Schema = Record<CollectibleComplete>(Field("NewAvatarId", &CollectibleComplete::NewAvatarId),
                                                             Field("UserData", &CollectibleComplete::UserData),
                                                             Field("Badges", &CollectibleComplete::Badges));
};
// The payload sits one level down, so a reader has to test the optional before reaching the
// avatar, user data or badges.
struct ClaimCollectibleCompleteResult {
  std::optional<CollectibleComplete> CollectibleCompleteResult;
  static constexpr auto Schema = Record<ClaimCollectibleCompleteResult>(
      Field("CollectibleCompleteResult", &ClaimCollectibleCompleteResult::CollectibleCompleteResult));
};
// Collectibles has its own UserData and Badges besides the ones at this level, so be clear about
// which of the two you read.
struct ClaimEventRewardResult {
  std::vector<std::string> NewAvatarIds;
  std::optional<CollectiblesResult> Collectibles;
  std::optional<ModifiedUserDataResult> UserData;
  System::Json Badges;
  static constexpr auto Schema = Record<ClaimEventRewardResult>(
      Field("NewAvatarIds", &ClaimEventRewardResult::NewAvatarIds), Field("Collectibles", &ClaimEventRewardResult::Collectibles),
      Field("UserData", &ClaimEventRewardResult::UserData), Field("Badges", &ClaimEventRewardResult::Badges));
};
// The two user data sections stay separate because PlayFab lets a client read its read-only data
// but not write it.
struct ClaimSupportItemsResult {
  std::optional<ModifiedUserDataResult> UserData;
  std::optional<ModifiedUserDataResult> ReadOnlyUserData;
  std::optional<CollectiblesResult> Collectibles;
  static constexpr auto Schema = Record<ClaimSupportItemsResult>(
      Field("UserData", &ClaimSupportItemsResult::UserData),
      Field("ReadOnlyUserData", &ClaimSupportItemsResult::ReadOnlyUserData),
      Field("Collectibles", &ClaimSupportItemsResult::Collectibles));
};
// A real-money purchase the app store reported, for the account to check and grant.
struct RedeemStorePurchaseRequest : PlayFabApiRequestArgs {
  std::string ProductId;
  // Granted in the result tells a repeated transaction from a new one, so a purchase that is sent
  // again must keep its id unchanged.
  std::string TransactionId;
  std::string Receipt;
  std::string CatalogVersion;
};
// Granted set to false is a normal answer to a repeat, not an error; errors travel in the
// surrounding response.
struct RedeemStorePurchaseResult {
  bool Granted = false;  // false: the transaction was granted before and nothing was added
  std::map<std::string, std::string> PurchaseDates;  // the read-only dates written, as their texts
  static constexpr auto Schema = Record<RedeemStorePurchaseResult>(Field("Granted", &RedeemStorePurchaseResult::Granted),
                                                                   Field("PurchaseDates", &RedeemStorePurchaseResult::PurchaseDates));
};
struct ClearBadgesResult {
  System::Json Badges;
  static constexpr auto Schema = Record<ClearBadgesResult>(Field("Badges", &ClearBadgesResult::Badges));
};
struct GetSegmentResult {
  std::string ABTestParent;
  std::string Id;
  std::string name;
  static constexpr auto Schema = Record<GetSegmentResult>(Field("ABTestParent", &GetSegmentResult::ABTestParent),
                                                          Field("Id", &GetSegmentResult::Id),
                                                          Field("name", &GetSegmentResult::name));
};
// A list, since a player can belong to several segments at once; it may be empty.
struct GetPlayerSegmentResult {
  std::vector<GetSegmentResult> Segments;
  static constexpr auto Schema = Record<GetPlayerSegmentResult>(Field("Segments", &GetPlayerSegmentResult::Segments));
};
struct GrantCollectibleRewardResult {
  std::optional<CollectiblesResult> Collectibles;
  static constexpr auto Schema =
      Record<GrantCollectibleRewardResult>(Field("Collectibles", &GrantCollectibleRewardResult::Collectibles));
};
// Item and currency are independent optionals, so test the one you need before reading it.
struct GrantRewardResult {
  std::optional<PlayFab::ClientModels::GrantCharacterToUserResult> GrantItem;
  std::optional<PlayFab::ClientModels::ModifyUserVirtualCurrencyResult> AddCurrency;
  static constexpr auto Schema = Record<GrantRewardResult>(Field("GrantItem", &GrantRewardResult::GrantItem),
                                                           Field("AddCurrency", &GrantRewardResult::AddCurrency));
};
// Carries no data, so the success of the response is the whole answer. The empty Schema gives it
// the same form as the other records.
struct LevelStartResult {
  static constexpr auto Schema = Record<LevelStartResult>();
};
// The member shares its name with the response's own Result, so the currencies are reached as
// response.Result->Result.
struct CindralEventAPIResult {
  CurrencyChanges Result;
  static constexpr auto Schema = Record<CindralEventAPIResult>(Field("Result", &CindralEventAPIResult::Result));
};
// Leaderboard id to the session's leaderboard status.
using LeaderboardStatuses = std::map<std::string, System::Json>;
struct PostLoginResult {
  LeaderboardStatuses Leaderboards;
  static constexpr auto Schema = Record<PostLoginResult>(Field("Leaderboards", &PostLoginResult::Leaderboards));
};
// Has the same shape as PostLoginResult, so both deliver statuses in the one LeaderboardStatuses
// form.
struct UpdateLeaderboardStatusResult {
  LeaderboardStatuses Leaderboards;
  static constexpr auto Schema =
      Record<UpdateLeaderboardStatusResult>(Field("Leaderboards", &UpdateLeaderboardStatusResult::Leaderboards));
};
// The values remain raw JSON because no shape is fixed for them here; a reader has to check what
// it finds under a name.
struct TuningUpdateResult {
  std::map<std::string, System::Json> Updates;
  static constexpr auto Schema = Record<TuningUpdateResult>(Field("Updates", &TuningUpdateResult::Updates));
};
struct EGLVersionsUpdateResult {
  int32_t FileVersion = 0;
  static constexpr auto Schema = Record<EGLVersionsUpdateResult>(Field("FileVersion", &EGLVersionsUpdateResult::FileVersion));
};
// Has no Schema, unlike most records above, so the code that builds it fills the members directly.
struct LevelCompleteResult {
  // The Models:: prefix is needed because the member has the same name as its type; inside the
  // struct the bare name would refer to the member.
  std::optional<Models::EGLVersionsUpdateResult> EGLVersionsUpdateResult;
  System::Json Engagement;  // the section's JSON, for the session's engagement record
  LeaderboardStatuses Leaderboards;
  CurrencyChanges Currencies;
};
// Empty, but still a type of its own, so the operation can have a typed response like the others.
struct CheatBuyIAPItemResult {};
// Also without a Schema. Collectibles may be empty, so test it before use.
struct CheatClearCollectiblesResult {
  std::optional<CollectiblesResult> Collectibles;
};

}  // namespace TQV::PlayFabService::Api::Models
