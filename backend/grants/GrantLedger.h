#pragma once
// The account as the grant rules see it: balances, items, the two kinds of player data and the
// leaderboard statistics. The offline account keeps them in the session's player state and its
// file; the local backend in its stored account record. The rules decide what a claim earns; a
// ledger only holds it.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace Harrowind::Grants {

class GrantLedger {
 public:
  virtual ~GrantLedger() = default;

  virtual bool HasCurrency(const std::string& code) const = 0;
  virtual int32_t Balance(const std::string& code) const = 0;
  virtual int32_t RechargeMax(const std::string& code) const = 0;
  // Adds a signed change to a held currency.
  virtual void ChangeCurrency(const std::string& code, int32_t change) = 0;
  // The lives up to their recharge maximum, their refill time reset.
  virtual void RefillLives() = 0;

  // Catalogue items (or bundles) into the inventory, by the holder's catalogue.
  virtual void GrantItems(const std::vector<std::string>& itemIds) = 0;
  // The catalogue item id of an inventory instance the account holds, or nothing.
  virtual std::optional<std::string> HeldItem(const std::string& instanceId) const = 0;
  // A held container opens: the instance leaves the inventory and its items and currencies come
  // in. False, with nothing changed, when the instance is not held or its item is no container.
  virtual bool OpenContainer(const std::string& instanceId) = 0;
  virtual std::vector<std::string> UnlockedBoosters() const = 0;
  virtual void SetUnlockedBoosters(const std::vector<std::string>& itemClasses) = 0;
  // One more play of the level, and one more completion when won; gives the JSON text of the
  // whole level-progress record after it, or nothing where no record is kept.
  virtual std::optional<std::string> CountPlay(const std::string& levelName, bool completed) = 0;

  virtual std::optional<std::string> UserData(const std::string& key) const = 0;
  virtual void SetUserData(const std::string& key, const std::string& value) = 0;
  virtual std::optional<std::string> ReadOnlyData(const std::string& key) const = 0;
  virtual void SetReadOnlyData(const std::string& key, const std::string& value) = 0;

  virtual void AddStatistic(const std::string& name, int32_t value) = 0;

  // The holder's clock, in whole seconds since 1970 (UTC): the game's offline, the server's online.
  virtual int64_t NowSeconds() const = 0;
  // Whole days between the login before this one, as the account recorded it, and this login.
  virtual int32_t AbsenceDays() const = 0;
  // The promotion code redeemed, for a holder that keeps the codes in its player state too.
  virtual void NoteRedeemedPromoCode(const std::string&) {}

  // The backend holds the player to its own record of play: only levels up to the next unlocked
  // one and one result per started attempt. The offline account is the player's own device, whose
  // session decides which level is open, so it answers false.
  virtual bool KeepsAttempts() const = 0;
};

}  // namespace Harrowind::Grants
