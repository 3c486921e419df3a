#pragma once
// The grants customer support puts into the player's inventory as containers whose item ids begin
// with "cs.": rebuilt into a list of unclaimed grants at every run of the start-up schedule, read
// by the support popup when it opens. A grant may carry a premium or regular sticker (named in
// its catalogue id), an avatar ("Avatar" in the id, the avatar id after the first full stop) and
// a message in its custom data.
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "session/account/FunctionModels.h"
#include "session/player/Bundle.h"
#include "session/player/InventoryItem.h"

class UserInventory;

class CustomerSupportManager {
 public:
  static constexpr const char* KeyHead = "cs.";
  using SupportRewardCollectible = ::TQV::PlayFabService::Api::Models::SupportRewardCollectible;
  // The catalogue bundle of an item id, or none.
  using BundleLookup = std::function<const Bundle*(const std::string& itemId)>;

  struct UnclaimedContainerBundle {
    ::Bundle Bundle;
    std::string InstanceId;
    bool IsAvatar = false;
    std::optional<SupportRewardCollectible> Collectible;
    std::map<std::string, std::string> Data;
  };

  // The session player's "cs." items; empty without a player.
  std::vector<InventoryItem*> GetCustomerSupportUserInventoryItems() const;
  // Rebuilds the list from the session player's inventory and the store's catalogue.
  void ProcessPlayerSupportItems();
  void ProcessPlayerSupportItems(UserInventory& inventory, const BundleLookup& lookup);
  const std::vector<UnclaimedContainerBundle>& GetUnclaimedCustomerSupportContainerBundles() const {
    return _unclaimedCustomerSupportBundles;
  }
  bool HasUnclaimedItems() const { return !_unclaimedCustomerSupportBundles.empty(); }

  // The sticker a catalogue id names: "premiumsticker" a premium one, "regularsticker" a regular
  // one (that word wins when both occur); none otherwise.
  static std::optional<SupportRewardCollectible> StickerOf(const std::string& catalogItemId);
  // The avatar id of an avatar container: what follows the first full stop of its id.
  static std::string AvatarIdOf(const std::string& catalogItemId);
  // A copy of the bundle with every item that is itself a bundle replaced by that bundle's items;
  // the copy takes the first inner bundle's currencies when it has none. The catalogue's own
  // bundle stays as it is, so later uses of the item see its real contents.
  static Bundle GetBundlessContent(const Bundle& bundle, const BundleLookup& lookup);
  static Bundle GetBundlessContent(const Bundle& bundle);
  // False when an item is itself a bundle of more than one item or with currencies.
  static bool IsNotIAPItem(const Bundle& bundle, const BundleLookup& lookup);

  // The store's lookup through the session services; finds nothing without a store.
  static BundleLookup SessionBundles();

 private:
  std::vector<UnclaimedContainerBundle> _unclaimedCustomerSupportBundles;
};
