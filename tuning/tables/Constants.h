#pragma once
// The per-language constants of the built-in byte table "Constants_<language>.bytes": one record
// of 35 values (launch and store links of another game, contact texts, lives and offer numbers,
// advert-network ids and the starter offer's levels and days). Every number is 0 and every text
// absent until a load, which keeps the starter offer off.
#include <cstdint>
#include <optional>
#include <string>

#include "tuning/sheets/ByteTableReader.h"

namespace Harrowind::TQV {

class Constants {
 public:
  using Text = std::optional<std::string>;
  static inline Text quillMereLaunchIOS, quillMereLaunchAndroid, quillMereITunes, quillMerePlayStore, quillMereAmazon;
  static inline Text legalEmail, youthProtectionEmail, phoneNumber;
  static inline int32_t maxNumLives = 0;
  static inline int32_t upgradedMaxNumLives = 0;
  static inline int32_t proOfferMovesTrigger = 0;
  static inline int32_t proOfferMovesHammersTrigger = 0;
  static inline int32_t proOfferSkipLevelTrigger = 0;
  static inline int32_t nibblordBoosterMoves = 0;
  static inline int32_t nibblordBoosterTime = 0;
  static inline int32_t proOfferMoves = 0;
  static inline int32_t proOfferTime = 0;
  static inline int32_t proOfferHammers = 0;
  static inline int32_t startingShootingStars = 0;
  static inline int32_t levelSkipMinLevel = 0;
  static inline int32_t cropCoins = 0;
  static inline Text AdColonyiOSAppID, AdColonyAndroidAppID, AdColonyAmazonAppID;
  static inline Text AdColonyiOSCoinZoneID, AdColonyAndroidCoinZoneID, AdColonyAmazonCoinZoneID;
  static inline Text AdColonyiOSShootingStarZoneID, AdColonyAndroidShootingStarZoneID, AdColonyAmazonShootingStarZoneID;
  static inline int32_t starterPack1SavingsPercent = 0;
  static inline int32_t starterPack2SavingsPercent = 0;
  static inline int32_t starterPackNumDays = 0;
  static inline int32_t starterPackStartLevel = 0;
  static inline int32_t starterPackEndLevel = 0;

  static inline std::optional<std::string> __languageLoaded;

  // The 35 values in file order, each stored as it is read.
  static void load(ByteTableReader& reader);
  // "Constants_<language>.bytes", taken only whole; the language is recorded after a good read.
  static void load(const std::string& language);
  static void load() { load(std::string("EN")); }
  // The recorded language again; nothing without one.
  static void reload();
};

}  // namespace Harrowind::TQV
