/*
 * Fills the static constants from a language's byte table, all or nothing when loading by
 * language. One walk over the fields serves both the trial read and the real one, so the two
 * cannot disagree on order or type. The language is remembered for reload only after a complete
 * load.
 */
#include "tuning/tables/Constants.h"

#include "platform/system/Exceptions.h"
#include "tuning/sheets/StaticTable.h"

namespace Harrowind::TQV {

namespace {

// The 35 values in file order: text(field) or number(field) for each.
template <typename OnText, typename OnNumber>
void Walk(OnText&& text, OnNumber&& number) {
  using C = Constants;
  // The order here is the file layout: 8 texts, 13 numbers, 9 texts, 5 numbers. Swapping two
  // entries of the same type would still read without an error but exchange their values.
  for (C::Text* t : {&C::quillMereLaunchIOS, &C::quillMereLaunchAndroid, &C::quillMereITunes, &C::quillMerePlayStore,
                     &C::quillMereAmazon, &C::legalEmail, &C::youthProtectionEmail, &C::phoneNumber})
    text(*t);
  for (int32_t* n : {&C::maxNumLives, &C::upgradedMaxNumLives, &C::proOfferMovesTrigger, &C::proOfferMovesHammersTrigger,
                     &C::proOfferSkipLevelTrigger, &C::nibblordBoosterMoves, &C::nibblordBoosterTime, &C::proOfferMoves,
                     &C::proOfferTime, &C::proOfferHammers, &C::startingShootingStars, &C::levelSkipMinLevel, &C::cropCoins})
    number(*n);
  for (C::Text* t : {&C::AdColonyiOSAppID, &C::AdColonyAndroidAppID, &C::AdColonyAmazonAppID, &C::AdColonyiOSCoinZoneID,
                     &C::AdColonyAndroidCoinZoneID, &C::AdColonyAmazonCoinZoneID, &C::AdColonyiOSShootingStarZoneID,
                     &C::AdColonyAndroidShootingStarZoneID, &C::AdColonyAmazonShootingStarZoneID})
    text(*t);
  for (int32_t* n : {&C::starterPack1SavingsPercent, &C::starterPack2SavingsPercent, &C::starterPackNumDays,
                     &C::starterPackStartLevel, &C::starterPackEndLevel})
    number(*n);
}

}  // namespace

// Stores as it goes, so a throw midway leaves the earlier fields changed; it does not touch the
// recorded language either.
void Constants::load(ByteTableReader& reader) {
  Walk([&](Text& t) { t = reader.ReadText(); }, [&](int32_t& n) { n = reader.ReadInt32(); });
}

void Constants::load(const std::string& language) {
  const std::string name = "Constants_" + language + ".bytes";
  const auto bytes = LoadByteTableResource(name);
  if (!bytes) throw System::ArgumentException("byte table resource not found: " + name);
  // A dry read first, so that a short file or one of another layout changes no value.
  ByteTableReader check(*bytes);
  try {
    Walk([&](Text&) { (void)check.ReadText(); }, [&](int32_t&) { (void)check.ReadInt32(); });
  } catch (const EndOfDataException& e) {
    // Rethrown with the resource name, which the reader's own message is not relied on to give.
    throw EndOfDataException(name + " ends before its 35 values: " + e.what());
  }
  RequireEnd(check, bytes->size(), name);
  // A fresh reader is needed because the check has already consumed its own.
  ByteTableReader reader(*bytes);
  load(reader);
  __languageLoaded = language;
}

void Constants::reload() {
  // The argument refers to the very string that load assigns at its end; that self-assignment
  // leaves it unchanged.
  if (__languageLoaded) load(*__languageLoaded);
}

}  // namespace Harrowind::TQV
