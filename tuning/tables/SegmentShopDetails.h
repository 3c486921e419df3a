/*
 * Holds the shop's tuning as nested records, each with a schema that pairs JSON names with
 * members, and offers lookups over them. Create fills the table, and the getters then follow names
 * from one map to another: a segment leads to its layout, a layout to an offer sequence, a
 * sequence to its items. Those names are plain strings that Create does not check against each
 * other, so a step can come back empty.
 */
#pragma once
// The in-game shop per player segment (title-data key "SegmentShopDetails"): the periods that sort
// a player into a segment, every item the shop may show, each segment's layout, the starter-pack,
// gold-cart and magic-pot items and the timed one-time offers with their sequences and intervals.
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/system/Record.h"
#include "tuning/tables/SalesCalendar.h"

namespace Harrowind::TQV {

// Pointers from the getters refer to the maps and vectors in this object, so keep the shared_ptr
// while using them and do not change those containers.
class SegmentShopDetails {
 public:
  // These strings are built at start-up, so another file's static initialiser should not rely on
  // them.
  static inline const std::string ShopItemType_Bundle = "bundle";
  static inline const std::string ShopItemType_CoinPack = "coin";
  static inline const std::string ShopItemType_Ad = "ad";
  static inline const std::string ShopItemType_Weekend = "weekend";
  static inline const std::string ShopItemType_StarterPack = "starterpack";
  static inline const std::string ShopItemType_LimitedOffer = "limited";
  static inline const std::string ShopItemType_SpecialOffer = "special";
  static inline const std::string ShopItemType_offerwall = "offerwall";
  static inline const std::string ShopItemType_removeAds = "remove_ads";
  static inline const std::string ShopItemType_coinsCoupon = "coinscoupon";
  // This string and the next are also keys into ShopItems; changing one breaks its lookup for
  // tables that use the present key.
  static inline const std::string ShopItemType_GoldCart = "goldcart";
  static inline const std::string ShopItemType_MagicPot = "magicpot";

  using SaleItem = SaleDetails::SaleItem;

  struct ShopItem {
    std::string CatalogVersion;
    std::string ItemId;
    std::string Banner;
    std::string BannerLocKey;
    std::string BannerVar;
    int32_t RequiredLevel = -1;
    std::string Type;
    std::string LocKey;
    int32_t DurationMinutes = 0;
    std::string TimerKey;
    std::string InactiveTimerKey;
    float SalePercent = 0.0f;
    static constexpr auto Schema = System::Record<ShopItem>(
        System::Field("CatalogVersion", &ShopItem::CatalogVersion), System::Field("ItemId", &ShopItem::ItemId),
        System::Field("Banner", &ShopItem::Banner), System::Field("BannerLocKey", &ShopItem::BannerLocKey),
        System::Field("BannerVar", &ShopItem::BannerVar), System::Field("RequiredLevel", &ShopItem::RequiredLevel),
        System::Field("Type", &ShopItem::Type), System::Field("LocKey", &ShopItem::LocKey),
        System::Field("DurationMinutes", &ShopItem::DurationMinutes), System::Field("TimerKey", &ShopItem::TimerKey),
        System::Field("InactiveTimerKey", &ShopItem::InactiveTimerKey), System::Field("SalePercent", &ShopItem::SalePercent));
  };
  struct ItemList {
    int32_t FirstPageCount = 0;
    // Keys into ShopItems, not ItemId values. Create does not check them, so a layout can still
    // name an item that was dropped on reading.
    std::vector<std::string> Items;
    static constexpr auto Schema = System::Record<ItemList>(System::Field("FirstPageCount", &ItemList::FirstPageCount),
                                                            System::Field("Items", &ItemList::Items));
  };
  struct ConditionalList {
    std::string Condition;
    std::string ConditionVar;
    std::vector<std::string> ConditionItems;
    std::vector<std::string> Items;
    static constexpr auto Schema = System::Record<ConditionalList>(
        System::Field("Condition", &ConditionalList::Condition), System::Field("ConditionVar", &ConditionalList::ConditionVar),
        System::Field("ConditionItems", &ConditionalList::ConditionItems), System::Field("Items", &ConditionalList::Items));
  };
  struct SegmentLayout {
    // Key into the offer sequences. Left unset, GetSegmentOfferSequenceId gives nothing for the
    // segment.
    std::optional<std::string> OfferSequence;
    std::optional<bool> OfferOnlyNonSpend;
    ItemList FullLayout;
    std::optional<ConditionalList> MinLayout;  // without one the shop has no short list
    static constexpr auto Schema = System::Record<SegmentLayout>(
        System::Field("OfferSequence", &SegmentLayout::OfferSequence),
        System::Field("OfferOnlyNonSpend", &SegmentLayout::OfferOnlyNonSpend),
        System::Field("FullLayout", &SegmentLayout::FullLayout), System::Field("MinLayout", &SegmentLayout::MinLayout));
  };
  struct OfferSequence {
    std::vector<SaleItem> Items;
    bool OnlyFirstDailySession = false;
    static constexpr auto Schema = System::Record<OfferSequence>(
        System::Field("Items", &OfferSequence::Items), System::Field("OnlyFirstDailySession", &OfferSequence::OnlyFirstDailySession));
  };
  struct OfferDetails {
    // Read with the whole record rather than row by row, so sequences do not get the skipping of
    // bad rows that ShopItems and Segments have.
    std::map<std::string, OfferSequence> Sequences;
    // The -1 applies when Offers is present without this number; with Offers null the accessor
    // answers 0 instead.
    int32_t IntervalSeconds = -1;
    int32_t MinLevel = 0;
    int32_t IntervalSessions = -1;
    int32_t ReofferIntervalMins = -1;
    static constexpr auto Schema = System::Record<OfferDetails>(
        System::Field("Sequences", &OfferDetails::Sequences), System::Field("IntervalSeconds", &OfferDetails::IntervalSeconds),
        System::Field("MinLevel", &OfferDetails::MinLevel), System::Field("IntervalSessions", &OfferDetails::IntervalSessions),
        System::Field("ReofferIntervalMins", &OfferDetails::ReofferIntervalMins));
  };
  struct StarterPack {
    std::vector<SaleItem> Items;
    static constexpr auto Schema = System::Record<StarterPack>(System::Field("Items", &StarterPack::Items));
  };
  struct RemoveAdsPack {
    std::vector<SaleItem> Items;
    static constexpr auto Schema = System::Record<RemoveAdsPack>(System::Field("Items", &RemoveAdsPack::Items));
  };

  int32_t NewUserPeriodMinutes = 0;
  int32_t ActiveUserPaymentPeriodMinutes = 0;
  int32_t ActiveUserLastLoginPeriodMinutes = 0;
  int32_t ReactivatedUserPeriodMinutes = 0;
  int32_t StarterPackPeriodMinutes = 4320;
  std::optional<std::string> DefaultSegment;
  // Used as a key into ShopItems, unlike GoldCartItemId below.
  std::optional<std::string> StarterPackId;
  // A switch rather than a key: any value, even one matching no item, turns the goldcart entry on.
  std::optional<std::string> GoldCartItemId;
  // Create reads this map and Segments separately and assigns them last, so one bad row costs only
  // itself.
  std::map<std::string, ShopItem> ShopItems;
  std::map<std::string, SegmentLayout> Segments;
  std::vector<std::string> FTUELayoutItems;
  int32_t FTUEStoreLevelMax = -1;
  // Starts out engaged, so a text without the key keeps an OfferDetails with its defaults. An
  // explicit null empties it, and the accessors below then use their fallbacks.
  std::optional<OfferDetails> Offers = OfferDetails{};
  StarterPack StarterPackOffer;
  RemoveAdsPack RemoveAdsOffers;

  static constexpr auto Schema = System::Record<SegmentShopDetails>(
      System::Field("NewUserPeriodMinutes", &SegmentShopDetails::NewUserPeriodMinutes),
      System::Field("ActiveUserPaymentPeriodMinutes", &SegmentShopDetails::ActiveUserPaymentPeriodMinutes),
      System::Field("ActiveUserLastLoginPeriodMinutes", &SegmentShopDetails::ActiveUserLastLoginPeriodMinutes),
      System::Field("ReactivatedUserPeriodMinutes", &SegmentShopDetails::ReactivatedUserPeriodMinutes),
      System::Field("StarterPackPeriodMinutes", &SegmentShopDetails::StarterPackPeriodMinutes),
      System::Field("DefaultSegment", &SegmentShopDetails::DefaultSegment),
      System::Field("StarterPackId", &SegmentShopDetails::StarterPackId),
      System::Field("GoldCartItemId", &SegmentShopDetails::GoldCartItemId),
      System::Field("ShopItems", &SegmentShopDetails::ShopItems), System::Field("Segments", &SegmentShopDetails::Segments),
      System::Field("FTUELayoutItems", &SegmentShopDetails::FTUELayoutItems),
      System::Field("FTUEStoreLevelMax", &SegmentShopDetails::FTUEStoreLevelMax),
      System::Field("Offers", &SegmentShopDetails::Offers),
      System::Field("StarterPackOffer", &SegmentShopDetails::StarterPackOffer),
      System::Field("RemoveAdsOffers", &SegmentShopDetails::RemoveAdsOffers));

  // Throws on text that is not valid JSON.
  static std::shared_ptr<SegmentShopDetails> Create(std::string_view jsonPayload);

  // Null when StarterPackId is unset or names no entry.
  const ShopItem* GetStarterPackItem() const;
  // The item under "goldcart", switched on by GoldCartItemId.
  const ShopItem* GetGoldCartItem() const;
  // Has no switch: the entry under magicpot is enough, and without it the result is null.
  const ShopItem* GetMagicPotItem() const;
  // Null for no segment, an empty name or an unknown one. It does not fall back to DefaultSegment,
  // so a caller wanting that must pass it.
  const SegmentLayout* GetSegmentLayout(const std::optional<std::string>& segment) const;
  std::optional<std::string> GetSegmentOfferSequenceId(const std::optional<std::string>& segment) const;
  const OfferSequence* GetOfferSequence(const std::string& offerSeqId) const;
  // Null for an unknown sequence, a negative index or one past the last item, so an index that has
  // run on can be passed as it is.
  const SaleItem* GetOfferSequenceItem(const std::string& offerSeqId, int32_t offerIndex) const;
  // Only a sequence with items has an end.
  bool GetOfferSequenceReachedEnd(const std::string& offerSeqId, int32_t offerIndex) const;
  // Null offers answer 0 for the time spans but -1 for the session count, so no single value means
  // "no offers" across these accessors.
  int32_t GetOfferIntervalSeconds() const { return Offers ? Offers->IntervalSeconds : 0; }
  int32_t GetOfferIntervalSessions() const { return Offers ? Offers->IntervalSessions : -1; }
  int32_t GetReofferIntervalMins() const { return Offers ? Offers->ReofferIntervalMins : 0; }
  int32_t GetOfferLevelRequirement() const { return Offers ? Offers->MinLevel : 0; }
};

}  // namespace Harrowind::TQV
