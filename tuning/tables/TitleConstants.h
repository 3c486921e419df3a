/*
 * Holds the constants as plain public members, each with its default beside it, and a schema that
 * ties every member to its JSON name. Create fills an object from title data through that schema,
 * and LoadOverrides can then change a smaller set of members by key. The wheel limits exist as a
 * general pair and as pairs per platform, and a separate call copies the Android pair into the
 * general one.
 */
#pragma once
// The game's global numbers and switches from title data: the store catalogue, lives, level coin
// rewards, the level cap, feature unlock levels, advert, coupon and gold-cart settings, login
// switches and analytics batching. Every member has a built-in default, so a missing member or a
// missing key leaves the values below. A numeric or flag member may come as text holding one.
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "platform/system/Record.h"

namespace Harrowind::TQV {

// A new constant needs a member with a default and a Field in Schema; without the Field, Create
// leaves it at its default. To be changeable by LoadOverrides it also needs a line there.
class TitleConstants {
 public:
  // Optional, so a catalogue that was not given can be told from one given as empty text.
  std::optional<std::string> DefaultCatalog;
  float CostPerCoin = 0;
  int32_t HeartRechargeRate = 0;
  // An override that does not read as a whole number makes this 0 and does not keep the earlier
  // value. The same holds for the other members that LoadOverrides reads as whole numbers, apart
  // from LevelCap.
  int32_t HeartRefillCost = 0;
  // A currency code of the kind VirtualCurrency is keyed by. That lookup minds the case, so "co"
  // would not find "CO".
  std::string HeartRefillCurrency = "CO";
  // The default stands only while title data and overrides leave the member out; an unreadable
  // override gives 0, not 30.
  int32_t BaseLevelCoinReward = 30;
  // The bomb reward rises with difficulty by default: 2 for a normal level, 3 for a hard one and 4
  // for a super hard one.
  int32_t NormalLevelBombCoinReward = 2;
  int32_t HardLevelBombCoinReward = 3;
  int32_t SuperHardLevelBombCoinReward = 4;
  // The most coins and spell books one medium level's result may claim; a harder level's coin
  // limit grows with its difficulty as its coins do. The backend refuses a claim above them.
  int32_t LevelCoinRewardCap = 2500;
  int32_t LevelSpellbookCap = 100;
  // Create takes the smaller of this and the build's own cap, so with the member missing from the
  // JSON the 0 here stands against any positive build cap.
  int32_t LevelCap = 0;
  // Kept as text, unlike LevelCap, and empty until title data or an override gives one.
  std::optional<std::string> HabitatCap;
  int32_t StarterPackLevel = 0;
  float DuplicateConnectPulseSeconds = 60;
  int32_t SpinAgainCost = 0;
  int32_t SpinAgainCount = 0;
  // The three login switches are numbers, not flags, and any value above 0 means on. Read them
  // through the accessors below, so that this rule stays in one place.
  int32_t AllowFBLogin = 0;
  int32_t AllowGooglePlayLogin = 0;
  int32_t AllowAppleLogin = 0;
  bool EnableStreaks = false;
  bool EnableCollectObjectives = false;
  // An override turns this on only with the word true; any other text, "1" included, turns it off.
  bool DailyLoginBonus = false;
  int32_t DailyLoginBonusUnlockLevel = 4;
  bool DwimbleWheel = false;
  int32_t DwimbleWheelUnlockLevel = 4;
  int32_t DwimbleWheelLevelFailureCounter = 3;
  // The general wheel limits. They can be set from the JSON under their own names, from overrides
  // under the Android-prefixed keys, or by LoadDwimbleWheelLimit; the last of these to run
  // decides.
  int32_t DwimbleWheelSessionLimit = 1;
  int32_t DwimbleWheelLevelLimit = 1;
  // The source pair for LoadDwimbleWheelLimit. Only the JSON sets it, since LoadOverrides writes
  // the Android-prefixed keys to the general pair.
  int32_t Android_DwimbleWheelSessionLimit = 1;
  int32_t Android_DwimbleWheelLevelLimit = 1;
  // Read from the JSON like the Android pair, but LoadDwimbleWheelLimit does not copy it.
  int32_t IOS_DwimbleWheelSessionLimit = 1;
  int32_t IOS_DwimbleWheelLevelLimit = 1;
  bool EnableLeaderboards = false;
  int32_t LeaderboardUnlockLevel = 15;
  int32_t SpellbookEventMinimumCount = 5;
  int32_t CollectiblesUnlockLevel = 24;
  // This and CanStackErrorPopups are the two flags that start as true, so title data must say
  // false to switch them off; leaving the member out keeps them on.
  bool IronsourceAdNetwork = true;
  int32_t SurveyUnlock = 102;
  int32_t SurveyMvpPrice = 20;
  int32_t InterstitialUnlockLevel = 1;
  bool EnableInterstitial = false;
  int32_t InterstitialNonPayerLimitDays = 0;
  int32_t intAdsCoinsLimit = 0;
  int32_t intAdsBoosterLimit = 0;
  // The constant is declared further down, which is allowed because default initializers see the
  // whole class. The explicit std::string is needed, as a string_view does not convert to a string
  // by itself.
  std::string FacebookLikeUrl = std::string(DefaultFacebookLikeUrl);
  bool CanStackErrorPopups = true;
  bool AllowRequestQueue = false;
  bool OfferwallEnable = false;
  int32_t OfferwallUnlockLevel = 51;
  int32_t QRCodeRedeemLevel = 1;
  int32_t CoinCouponDays = 1;
  int32_t CoinCouponTime = 24;
  int32_t CoinCouponShowTime = 1;
  int32_t CoinCouponUnlockLevel = 5;
  bool CoinCouponEnableForAll = false;
  int32_t CoinCouponEnableForAllDays = 0;
  // The sense is reversed: false, the default, means the help is not turned off.
  bool TurnOffDDHelp = false;
  int32_t GoldCartUnlockLevel = 0;
  int32_t GoldCartActiveDays = 0;
  int32_t GoldCartDailyReward = 0;
  int32_t GoldCartInstantReward = 0;
  bool EnableGoldCart = false;
  bool EnableGoldCartForAllUsers = false;
  int32_t GoldCartCoolDownDays = 0;
  int32_t GoldCartExpireDays = 0;
  int32_t ConsentUnlockLevel = 2;
  int32_t BossNarativeUnlockLevel = 1;
  int32_t UnlockProfile = 99;
  int32_t batchSize = 15;
  // The only 64-bit member. The whole-number helper in LoadOverrides takes an int32_t reference
  // and cannot bind to it, so an override for it would need its own parsing.
  int64_t batchInterval = 60000;
  bool EnableTaskScene = false;

  // The game's page on the social network, opened from the main menu.
  static constexpr std::string_view DefaultFacebookLikeUrl = "https://www.facebook.com/DwimblesThistlewick";

  // Reads the JSON over the defaults, then lowers LevelCap to the build's supported level cap.
  // Bad JSON, or a member that does not read as its type, raises FormatException.
  static std::shared_ptr<TitleConstants> Create(std::string_view jsonPayload);

  // With 1 the login is allowed; with 0, the default, or a negative number it is not.
  bool AllowFacebookLogin() const { return AllowFBLogin > 0; }
  bool AllowGoogleLogin() const { return AllowGooglePlayLogin > 0; }
  bool AppleLogin() const { return AllowAppleLogin > 0; }

  // Takes the named members from a map of texts (a whole number that does not read gives 0, except
  // LevelCap, which keeps its value; a flag other than true or false gives false).
  void LoadOverrides(const std::map<std::string, std::string>& payload);
  // Overwrites both general wheel limits with the Android ones. Call it after Create, when the
  // JSON values are in place: an Android session limit of 3 then replaces a general limit of 1.
  void LoadDwimbleWheelLimit();

  // The quoted names are the JSON member names and must match the title data letter for letter,
  // including unusual spellings such as "BossNarativeUnlockLevel" and the lower-case "batchSize".
  // If a name no longer matches, no error follows: the member counts as missing and keeps its
  // default. A C++ member can be renamed freely as long as its quoted name stays the same.
  static constexpr auto Schema = System::Record<TitleConstants>(
      System::Field("DefaultCatalog", &TitleConstants::DefaultCatalog),
      System::Field("CostPerCoin", &TitleConstants::CostPerCoin),
      System::Field("HeartRechargeRate", &TitleConstants::HeartRechargeRate),
      System::Field("HeartRefillCost", &TitleConstants::HeartRefillCost),
      System::Field("HeartRefillCurrency", &TitleConstants::HeartRefillCurrency),
      System::Field("BaseLevelCoinReward", &TitleConstants::BaseLevelCoinReward),
      System::Field("NormalLevelBombCoinReward", &TitleConstants::NormalLevelBombCoinReward),
      System::Field("HardLevelBombCoinReward", &TitleConstants::HardLevelBombCoinReward),
      System::Field("SuperHardLevelBombCoinReward", &TitleConstants::SuperHardLevelBombCoinReward),
      System::Field("LevelCoinRewardCap", &TitleConstants::LevelCoinRewardCap),
      System::Field("LevelSpellbookCap", &TitleConstants::LevelSpellbookCap),
      System::Field("LevelCap", &TitleConstants::LevelCap),
      System::Field("HabitatCap", &TitleConstants::HabitatCap),
      System::Field("StarterPackLevel", &TitleConstants::StarterPackLevel),
      System::Field("DuplicateConnectPulseSeconds", &TitleConstants::DuplicateConnectPulseSeconds),
      System::Field("SpinAgainCost", &TitleConstants::SpinAgainCost),
      System::Field("SpinAgainCount", &TitleConstants::SpinAgainCount),
      System::Field("AllowFBLogin", &TitleConstants::AllowFBLogin),
      System::Field("AllowGooglePlayLogin", &TitleConstants::AllowGooglePlayLogin),
      System::Field("AllowAppleLogin", &TitleConstants::AllowAppleLogin),
      System::Field("EnableStreaks", &TitleConstants::EnableStreaks),
      System::Field("EnableCollectObjectives", &TitleConstants::EnableCollectObjectives),
      System::Field("DailyLoginBonus", &TitleConstants::DailyLoginBonus),
      System::Field("DailyLoginBonusUnlockLevel", &TitleConstants::DailyLoginBonusUnlockLevel),
      System::Field("DwimbleWheel", &TitleConstants::DwimbleWheel),
      System::Field("DwimbleWheelUnlockLevel", &TitleConstants::DwimbleWheelUnlockLevel),
      System::Field("DwimbleWheelLevelFailureCounter", &TitleConstants::DwimbleWheelLevelFailureCounter),
      System::Field("DwimbleWheelSessionLimit", &TitleConstants::DwimbleWheelSessionLimit),
      System::Field("DwimbleWheelLevelLimit", &TitleConstants::DwimbleWheelLevelLimit),
      System::Field("Android_DwimbleWheelSessionLimit", &TitleConstants::Android_DwimbleWheelSessionLimit),
      System::Field("Android_DwimbleWheelLevelLimit", &TitleConstants::Android_DwimbleWheelLevelLimit),
      System::Field("IOS_DwimbleWheelSessionLimit", &TitleConstants::IOS_DwimbleWheelSessionLimit),
      System::Field("IOS_DwimbleWheelLevelLimit", &TitleConstants::IOS_DwimbleWheelLevelLimit),
      System::Field("EnableLeaderboards", &TitleConstants::EnableLeaderboards),
      System::Field("LeaderboardUnlockLevel", &TitleConstants::LeaderboardUnlockLevel),
      System::Field("SpellbookEventMinimumCount", &TitleConstants::SpellbookEventMinimumCount),
      System::Field("CollectiblesUnlockLevel", &TitleConstants::CollectiblesUnlockLevel),
      System::Field("IronsourceAdNetwork", &TitleConstants::IronsourceAdNetwork),
      System::Field("SurveyUnlock", &TitleConstants::SurveyUnlock),
      System::Field("SurveyMvpPrice", &TitleConstants::SurveyMvpPrice),
      System::Field("InterstitialUnlockLevel", &TitleConstants::InterstitialUnlockLevel),
      System::Field("EnableInterstitial", &TitleConstants::EnableInterstitial),
      System::Field("InterstitialNonPayerLimitDays", &TitleConstants::InterstitialNonPayerLimitDays),
      System::Field("intAdsCoinsLimit", &TitleConstants::intAdsCoinsLimit),
      System::Field("intAdsBoosterLimit", &TitleConstants::intAdsBoosterLimit),
      System::Field("FacebookLikeUrl", &TitleConstants::FacebookLikeUrl),
      System::Field("CanStackErrorPopups", &TitleConstants::CanStackErrorPopups),
      System::Field("AllowRequestQueue", &TitleConstants::AllowRequestQueue),
      System::Field("OfferwallEnable", &TitleConstants::OfferwallEnable),
      System::Field("OfferwallUnlockLevel", &TitleConstants::OfferwallUnlockLevel),
      System::Field("QRCodeRedeemLevel", &TitleConstants::QRCodeRedeemLevel),
      System::Field("CoinCouponDays", &TitleConstants::CoinCouponDays),
      System::Field("CoinCouponTime", &TitleConstants::CoinCouponTime),
      System::Field("CoinCouponShowTime", &TitleConstants::CoinCouponShowTime),
      System::Field("CoinCouponUnlockLevel", &TitleConstants::CoinCouponUnlockLevel),
      System::Field("CoinCouponEnableForAll", &TitleConstants::CoinCouponEnableForAll),
      System::Field("CoinCouponEnableForAllDays", &TitleConstants::CoinCouponEnableForAllDays),
      System::Field("TurnOffDDHelp", &TitleConstants::TurnOffDDHelp),
      System::Field("GoldCartUnlockLevel", &TitleConstants::GoldCartUnlockLevel),
      System::Field("GoldCartActiveDays", &TitleConstants::GoldCartActiveDays),
      System::Field("GoldCartDailyReward", &TitleConstants::GoldCartDailyReward),
      System::Field("GoldCartInstantReward", &TitleConstants::GoldCartInstantReward),
      System::Field("EnableGoldCart", &TitleConstants::EnableGoldCart),
      System::Field("EnableGoldCartForAllUsers", &TitleConstants::EnableGoldCartForAllUsers),
      System::Field("GoldCartCoolDownDays", &TitleConstants::GoldCartCoolDownDays),
      System::Field("GoldCartExpireDays", &TitleConstants::GoldCartExpireDays),
      System::Field("ConsentUnlockLevel", &TitleConstants::ConsentUnlockLevel),
      System::Field("BossNarativeUnlockLevel", &TitleConstants::BossNarativeUnlockLevel),
      System::Field("UnlockProfile", &TitleConstants::UnlockProfile),
      System::Field("batchSize", &TitleConstants::batchSize),
      System::Field("batchInterval", &TitleConstants::batchInterval),
      System::Field("EnableTaskScene", &TitleConstants::EnableTaskScene));
};

}  // namespace Harrowind::TQV
