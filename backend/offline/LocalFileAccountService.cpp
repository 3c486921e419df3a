/*
 * Answers the game's account calls from a save file on the device instead of a server. Login reads
 * the file into _saveData or makes a new account, and FinishLogin then announces the login and
 * answers with the account's data; a file that cannot be read goes to OnUnreadableFile, which
 * moves it aside before a new game is offered. While a session player exists it holds the live
 * currencies and items, so Save copies them into _saveData before writing. Login has to come
 * first, since the other calls answer from the _saveData it fills.
 */
#include "backend/offline/LocalFileAccountService.h"

#include "backend/offline/OfflineAnswer.h"
#include "backend/offline/SaveFile.h"
#include "foundation/data/DateUtils.h"
#include "foundation/data/TimestampHelper.h"
#include "platform/engine/Application.h"
#include "platform/engine/Debug.h"
#include "platform/engine/PlayerPrefs.h"
#include "platform/engine/Time.h"
#include "platform/rx/MessageBroker.h"
#include "platform/system/Exceptions.h"
#include "platform/system/Guid.h"
#include "platform/vendors/CrashReporter.h"
#include "session/hub/ArgBundle.h"
#include "session/hub/GameData.h"
#include "session/hub/GameManager.h"
#include "session/player/AccountAnswer.h"
#include "tuning/titledata/TuningData.h"
#include "tuning/tables/BoosterList.h"
#include "tuning/tables/VirtualCurrency.h"
#include "session/ports/PopupsPort.h"

namespace Harrowind::LocalFileService {

using namespace PlayFab::ClientModels;
using ::TQV::PlayFabService::PlayFabServiceResponse;
using ::TQV::PlayFabService::UpdateUserDataRequestArgs;

namespace {

// In .NET's format language the seven F digits keep the time down to 100 nanoseconds and drop
// trailing zeros, so half a second is written as .5Z. The full precision matters because
// ReadStoredAccount compares the stored date with the record's.
constexpr const char* CreatedFormat = "yyyy'-'MM'-'dd'T'HH':'mm':'ss.FFFFFFF'Z'";

// Can be null, so both users test it: without a table a new account starts with no currencies, and
// a login keeps the recharge limits it has saved.
std::shared_ptr<const Harrowind::TQV::VirtualCurrency> CurrencyTable() {
  return Harrowind::TQV::TuningData::Instance().Get<Harrowind::TQV::VirtualCurrency>();
}

// Falls back to the id itself when there is no game manager or no text for it, so the login popup
// can be shown that early and still says something.
std::string Localized(const std::string& id) {
  GameManager* manager = GameManager::Instance();
  return manager ? manager->GetlocalizeString(id).value_or(id) : id;
}

// The login error popup. With `startAnew` it offers a new game (the unreadable file is already
// aside); its other answer ends the game, so that the player is never left before a loading
// screen that cannot go on.
void ShowLoginError(ArgBundle::Callback startAnew) {
  ArgBundle args;
  args.PutString("Message", Localized("id_string_23"));
  args.PutBool("Support", true);
  args.PutBool("CanClose", false);
  if (startAnew) {
    args.PutString("YesText", Localized("id_account_new_game"));
    args.PutListner("OnYes", std::move(startAnew));
  }
  args.PutString("NoText", Localized("id_ui_11"));
  const ArgBundle::Callback quit = [](const ArgBundle&) { Engine::Application::Quit(); };
  args.PutListner("OnNo", quit);
  // The back key closes it too, which is no answer to go on with.
  args.PutListner("OnClose", quit);
  Ports::Popups().ShowPopup("GenericConfirmPopup", args);
}

// The unlimited-lives item of the debug grant, renewed in place at each answer.
void AddDebugGrant(std::vector<InventoryItem>& inventory) {
  // Zero or a negative setting turns the grant off.
  if (LocalFileAccountService::debugUnlimitedLivesSeconds <= 0) return;
  static const std::string GrantId = "DebugUnlimitedLives";
  // The earlier grant is removed first, so repeated answers leave one entry whose end moves on:
  // with a setting of 600 it ends 600 seconds after the latest answer. The lambda needs no capture
  // because GrantId is static.
  std::erase_if(inventory, [](const InventoryItem& item) { return item.InstanceId == GrantId; });
  InventoryItem grant;
  grant.ItemId = GrantId;
  grant.InstanceId = GrantId;
  grant.ItemClass = Harrowind::TQV::BoosterList::UnlimitedLivesBooster;
  grant.Expiration = TimestampHelper::CurrentUTCTimestamp() + LocalFileAccountService::debugUnlimitedLivesSeconds;
  inventory.push_back(std::move(grant));
}

}  // namespace

// --- login

void LocalFileAccountService::Login(std::function<void(const LoginResult&)> onResponse) {
  // The login time is set before the file is touched, because ReadStoredAccount falls back to it
  // as the creation date and RecordLoginDate writes it into the record.
  _playerCurrLoginTime = System::DateTime::UtcNow();
  _playerLastLoginTime = _playerCurrLoginTime;
  _loginTimeStamp = Engine::Time::realtimeSinceStartup();
  // Offline the device's own clock stands in for the server's time.
  TimestampHelper::SetServerTimeAtLogin(_playerCurrLoginTime);

  const std::string path = SaveFile::SAVE_FILENAME();
  const SaveFile::FileState state = SaveFile::State();
  if (state == SaveFile::FileState::NotAFile) return OnUnreadableFile("it is not a file", std::move(onResponse));
  if (state == SaveFile::FileState::Present) {
    // A returning player, whether or not the settings still name the account.
    std::optional<std::string> text;
    // Decrypting and parsing have separate try blocks, so that the log and the popup's event name
    // the step that failed. Either failure leaves _saveData as it was, since the assignment comes
    // after a successful parse.
    try {
      text = SaveFile::Load();
    } catch (const System::FormatException&) {
      return OnUnreadableFile("it does not decrypt", std::move(onResponse));
    } catch (const std::exception& e) {
      return OnUnreadableFile(e.what(), std::move(onResponse));
    }
    try {
      if (text && !text->empty()) _saveData = System::FromJsonText<SaveData>(*text);
    } catch (const std::exception&) {
      return OnUnreadableFile("its text is not an account record", std::move(onResponse));
    }
    ReadStoredAccount();
    KeepBrokenRecords();
    return FinishLogin(false, onResponse);
  }

  // No account file, or an empty one: a new account. A named account says what became of its file.
  std::optional<std::string> aside;
  // An empty file is moved aside as well; a missing one leaves aside unset, which the messages
  // below use to tell the two cases apart.
  if (state == SaveFile::FileState::Empty) aside = SaveFile::MoveAside();
  const std::string kept = aside ? "; kept as '" + *aside + "'" : "";
  // The stored id serves the warning alone. MakeNewAccount replaces it with a fresh one, so the
  // old id is not carried into the new account.
  if (Engine::PlayerPrefs::HasKey(Prefs_AccountId)) {
    Engine::Debug::LogWarning("Offline account " + Engine::PlayerPrefs::GetString(Prefs_AccountId) + ": its file '" + path +
                              "' is " + (aside ? "empty" : "gone") + kept + "; starting a new account");
  } else if (aside) {
    Engine::Debug::LogWarning("Offline account file '" + path + "' is empty" + kept + "; starting a new account");
  }
  MakeNewAccount();
  FinishLogin(true, onResponse);
}

void LocalFileAccountService::FinishLogin(bool newlyCreated, const std::function<void(const LoginResult&)>& onResponse) {
  // The try covers the event and the caller's onResponse too, so an exception thrown out of either
  // ends in the login error popup, here without the offer of a new game.
  try {
    TakeOverOlderSave();
    if (const auto table = CurrencyTable()) {
      // The limit comes from the loaded table, not from the save: a saved maximum of 5 becomes 8
      // when the table says 8. A currency the table lacks keeps its saved limit.
      for (auto& [code, recharge] : _saveData.VirtualCurrencyRechargeTimes)
        if (const auto* row = table->GetCurrencyData(code)) recharge.RechargeMax = row->RechargeMax;
    }
    // Published before the payload is built and before the caller is answered.
    Rx::MessageBroker::Default().Publish(::LoginSuccessEvent{.newlyCreated = newlyCreated});
    if (onResponse) {
      LoginResult result;
      result.NewlyCreated = newlyCreated;
      GetPlayerCombinedInfoResultPayload payload;
      payload.UserVirtualCurrency = _saveData.VirtualCurrency;
      payload.UserVirtualCurrencyRechargeTimes = _saveData.VirtualCurrencyRechargeTimes;
      payload.UserData = CreatePlayFabUserData(_saveData.userData.Data);
      payload.UserReadOnlyData = CreatePlayFabUserData(_saveData.ReadOnlyUserData.Data);
      // Has to come before the conversion, or the payload would go out without the grant.
      AddDebugGrant(_saveData.UserInventory);
      payload.UserInventory = CreateItemInstances(_saveData.UserInventory);
      result.InfoResultPayload = std::move(payload);
      // Placed after the payload, which must still hold the previous login's time, and before the
      // answer, so the login is on disk even if onResponse throws.
      RecordLoginDate();
      onResponse(result);
    } else {
      RecordLoginDate();
    }
  } catch (const std::exception& e) {
    Engine::Debug::LogException(e);
    Vendors::CrashReporter::LogException(e.what());
    ShowLoginError({});
  }
}

// The backend keeps the previous login's time in read-only data: the payload just built carries
// the last one, and this login's time waits there for the next start.
void LocalFileAccountService::RecordLoginDate() {
  // On a first login the index operator creates the record with an empty value, and
  // _previousLoginDate stays unset; it also stays unset when the stored text does not parse. After
  // logins on Monday and Tuesday, Tuesday's login finds Monday here and leaves Tuesday for the
  // next one.
  auto& record = _saveData.ReadOnlyUserData.Data["PreviousLoginDate"];
  _previousLoginDate.reset();
  System::DateTime previous;
  if (!record.Value.empty() && DateUtils::TryParseIso(record.Value, previous)) _previousLoginDate = previous;
  record.LastUpdated = _playerCurrLoginTime;
  record.Value = DateUtils::IsoDateString(_playerCurrLoginTime);
  Save();
}

void LocalFileAccountService::OnUnreadableFile(const std::string& reason, std::function<void(const LoginResult&)> onResponse) {
  const std::string path = SaveFile::SAVE_FILENAME();
  std::optional<std::string> aside;
  std::string notMoved;
  // A failed move must not end the error handling. It leaves aside unset, and with it startAnew
  // empty, so the popup can then only end the game and the file stays where it is.
  try {
    aside = SaveFile::MoveAside();
  } catch (const std::exception& e) {
    notMoved = e.what();
  }
  // One line; a new game is offered only once the file is out of its way, so that it is never replaced.
  Engine::Debug::LogError("Offline account file '" + path + "' cannot be read (" + reason + "); " +
                          (aside ? "moved aside to '" + *aside + "'" : "it could not be moved aside: " + notMoved));
  Vendors::CrashReporter::LogException("Offline account file cannot be read (" + reason + ")");
  Rx::MessageBroker::Default().Publish(LoginFailedEvent{path, reason});
  ArgBundle::Callback startAnew;
  if (aside) {
    // The popup can outlive this service. The weak pointer is checked before this is used, so a
    // late answer does nothing once _alive is gone.
    startAnew = [alive = std::weak_ptr<bool>(_alive), this, onResponse = std::move(onResponse)](const ArgBundle&) {
      if (alive.expired()) return;
      // MakeNewAccount sets the currencies, the recharge times, the id and the creation date;
      // clearing the record first keeps user data and items from an earlier state out of the new
      // account.
      _saveData = SaveData();
      MakeNewAccount();
      FinishLogin(true, onResponse);
    };
  }
  ShowLoginError(std::move(startAnew));
}

bool LocalFileAccountService::MakeNewAccount() {
  // Never over a file: whatever stands there holds a player's progress.
  if (const auto aside = SaveFile::MoveAside()) Engine::Debug::LogWarning("Offline account file kept as " + *aside);
  _playerCreatedTime = System::DateTime::UtcNow();
  _userID = System::Guid::NewGuid().ToString("D");
  // The settings keep a second copy of the id and date. When the file has its own, the file's copy
  // wins at the next login, as ReadStoredAccount shows.
  Engine::PlayerPrefs::SetString(Prefs_AccountId, _userID);
  Engine::PlayerPrefs::SetString(Prefs_AccountCreateDate, _playerCreatedTime.ToString(CreatedFormat));
  Engine::PlayerPrefs::Save();

  // Both maps are built aside and moved in at the end, so the exception for a doubled currency
  // leaves the balances in _saveData untouched.
  std::map<std::string, int32_t> currencies;
  std::map<std::string, VirtualCurrencyRechargeTime> recharges;
  if (const auto table = CurrencyTable()) {
    for (const auto& row : table->Currencies) {
      // emplace keeps the first row and reports false for a repeated code, which is refused here
      // instead of silently choosing one of two starting amounts.
      if (!currencies.emplace(row.CurrencyCode, row.InitialDeposit).second)
        throw System::ArgumentException("currency " + row.CurrencyCode + " stands twice in the currency table");
      VirtualCurrencyRechargeTime recharge;
      recharge.RechargeMax = row.RechargeMax;
      recharge.SecondsToRecharge = row.RechargeRate;
      recharges.emplace(row.CurrencyCode, recharge);
    }
  }
  _saveData.VirtualCurrency = std::move(currencies);
  _saveData.VirtualCurrencyRechargeTimes = std::move(recharges);
  _saveData.AccountId = _userID;
  _saveData.AccountCreated = _playerCreatedTime;
  // WriteToDisk and not Save: Save would first copy a session player's balance over the starting
  // amounts just set.
  WriteToDisk();
  return true;
}

// Settles which id and creation date the login goes on with, then brings the record and the
// settings into agreement. The id comes from the record if it has one, then from the settings, and
// otherwise is made new.
void LocalFileAccountService::ReadStoredAccount() {
  const std::string storedId = Engine::PlayerPrefs::GetString(Prefs_AccountId);
  System::DateTime storedCreated;
  // RoundtripKind keeps the UTC meaning of the trailing Z; without it .NET parsing converts to
  // local time.
  const bool hasStoredCreated = System::DateTime::TryParse(Engine::PlayerPrefs::GetString(Prefs_AccountCreateDate), storedCreated,
                                                           System::DateTimeStyles::RoundtripKind);
  if (!_saveData.AccountId.empty()) {
    _userID = _saveData.AccountId;
  } else if (!storedId.empty()) {
    _userID = storedId;
  } else {
    // A file from before the record kept its id, whose settings are lost: the progress goes on under a new id.
    _userID = System::Guid::NewGuid().ToString("D");
  }
  // The date follows the same order, but the settings' date counts only when they name the same
  // account. If the file belongs to A and the settings to B, B's date is passed over and this
  // login's time is used.
  if (_saveData.AccountCreated) _playerCreatedTime = *_saveData.AccountCreated;
  else if (hasStoredCreated && storedId == _userID) _playerCreatedTime = storedCreated;
  else _playerCreatedTime = _playerCurrLoginTime;
  // The record takes both at its next save.
  _saveData.AccountId = _userID;
  _saveData.AccountCreated = _playerCreatedTime;
  // The settings are written only when the id or date differs or the date could not be read, so a
  // normal login leaves them alone.
  if (storedId != _userID || !hasStoredCreated || storedCreated != _playerCreatedTime) {
    if (storedId != _userID)
      Engine::Debug::LogWarning("Stored settings " + std::string(storedId.empty() ? "name no offline account" : "name another offline account") +
                                "; going on with the account file's " + _userID);
    Engine::PlayerPrefs::SetString(Prefs_AccountId, _userID);
    Engine::PlayerPrefs::SetString(Prefs_AccountCreateDate, _playerCreatedTime.ToString(CreatedFormat));
    Engine::PlayerPrefs::Save();
  }
}

// --- the file

bool LocalFileAccountService::Load() {
  // False means there was nothing to read, and _saveData is unchanged. Text that does not parse
  // throws before the assignment, so the old record survives that as well.
  const auto text = SaveFile::Load();
  if (!text || text->empty()) return false;
  _saveData = System::FromJsonText<SaveData>(*text);
  return true;
}

// Writes the record exactly as it stands in memory. Callers that need the session player's current
// balance in the file go through Save.
void LocalFileAccountService::WriteToDisk() { SaveFile::Save(System::ToJsonText(_saveData)); }

void LocalFileAccountService::Save() {
  TakeSessionPlayer();
  WriteToDisk();
}

// Offline the session's player holds the account's live balance and items.
void LocalFileAccountService::TakeSessionPlayer() {
  if (PlayerData* player = SessionPlayer()) {
    // The maps are built anew and not merged, so a currency the player no longer has also leaves
    // the record. Without a session player the stored balance stays as it is.
    std::map<std::string, int32_t> currencies;
    std::map<std::string, VirtualCurrencyRechargeTime> recharges;
    for (const auto& [code, currency] : player->Currencies) {
      currencies[code] = currency.Value();
      recharges[code] = currency.VirtualCurrencyRechargeTime();
    }
    _saveData.VirtualCurrency = std::move(currencies);
    _saveData.VirtualCurrencyRechargeTimes = std::move(recharges);
    // Applied before the copy, so the record takes the list as this step leaves it. The assignment
    // replaces the whole stored list, including a debug grant the player does not hold.
    ApplyAccountAnswer(*player, AccountAnswer().WithCleanInventory());
    _saveData.UserInventory = player->UserInventory.Items;
  }
}

void LocalFileAccountService::DeletePlayer(FlagCallback onResponse) {
  SaveFile::Delete();
  // The settings go with the file. If the id stayed behind, the next Login would warn that a named
  // account's file is gone.
  Engine::PlayerPrefs::DeleteKey(Prefs_AccountId);
  Engine::PlayerPrefs::DeleteKey(Prefs_AccountCreateDate);
  Succeed<bool>(onResponse, false);
}

// --- player data

GetUserDataResult LocalFileAccountService::GetUserDataCommon(const std::vector<std::string>& keys, const UserData& data) {
  GetUserDataResult result;
  // A key without a record is left out of the result rather than answered with an empty value, so
  // the caller can tell it is not set. An empty key list gives an empty result.
  for (const auto& key : keys) {
    auto it = data.Data.find(key);
    if (it == data.Data.end()) continue;
    PlayFab::ClientModels::UserDataRecord record;
    record.LastUpdated = it->second.LastUpdated;
    record.Value = it->second.Value;
    result.Data[key] = record;
  }
  return result;
}

void LocalFileAccountService::UpdateUserDataCommon(UserData& data, const UpdateUserDataRequestArgs* args) {
  if (!args || args->PlayFabRequest.Data.empty()) return;
  // Taken once, so all records changed by one request carry the same time.
  const System::DateTime t = System::DateTime::UtcNow();
  for (const auto& [key, value] : args->PlayFabRequest.Data) {
    // An empty value deletes its key, so the pair of a key and an empty string is a removal, and
    // erasing a key that is not there does nothing.
    if (value.empty()) data.Data.erase(key);
    else data.Data[key] = UserDataRecord{t, value};
  }
}

GetUserDataResult LocalFileAccountService::GetUserData(const std::vector<std::string>& keys) const {
  return GetUserDataCommon(keys, _saveData.userData);
}
GetUserDataResult LocalFileAccountService::GetUserReadOnlyData(const std::vector<std::string>& keys) const {
  return GetUserDataCommon(keys, _saveData.ReadOnlyUserData);
}

void LocalFileAccountService::GetUserData(const std::vector<std::string>& Keys, Callback<GetUserDataResult> onResponse) {
  Succeed(onResponse, GetUserData(Keys));
}
void LocalFileAccountService::GetUserReadOnlyData(const std::vector<std::string>& keys, Callback<GetUserDataResult> onResponse) {
  Succeed(onResponse, GetUserReadOnlyData(keys));
}

void LocalFileAccountService::UpdateUserData(const UpdateUserDataRequestArgs& requestArgs,
                                             Callback<UpdateUserDataResult> onResponse) {
  // The change is in the file before the caller hears of success. Save runs even when the request
  // carried no data, and takes the session player's balance along.
  UpdateUserDataCommon(_saveData.userData, &requestArgs);
  Save();
  Succeed(onResponse, UpdateUserDataResult{});
}

void LocalFileAccountService::UpdateUserReadOnlyData(const UpdateUserDataRequestArgs& requestArgs,
                                                     Callback<UpdateUserDataResult> onResponse) {
  // Same path as UpdateUserData on the other record set; read-only is a matter of which map is
  // used, and RecordLoginDate writes there too.
  UpdateUserDataCommon(_saveData.ReadOnlyUserData, &requestArgs);
  Save();
  Succeed(onResponse, UpdateUserDataResult{});
}

// --- inventory

void LocalFileAccountService::GetUserInventory(Callback<GetUserInventoryResult> onResponse) {
  // Nothing is refreshed when nobody is waiting for the answer.
  if (!onResponse) return;
  GetUserInventoryResult result;
  // Answered from the live balance: the stored copy lags until the next save.
  TakeSessionPlayer();
  // Has to follow TakeSessionPlayer, which replaces the stored list and would drop a grant added
  // earlier.
  AddDebugGrant(_saveData.UserInventory);
  result.Inventory = CreateItemInstances(_saveData.UserInventory);
  result.VirtualCurrency = _saveData.VirtualCurrency;
  result.VirtualCurrencyRechargeTimes = _saveData.VirtualCurrencyRechargeTimes;
  Succeed(onResponse, std::move(result));
}

void LocalFileAccountService::PurchaseItem(const ::TQV::PlayFabService::PurchaseItemRequestArgs& requestArgs,
                                           Callback<PurchaseItemResult> onResponse) {
  const std::vector<InventoryItem> granted = GrantItemsToUser(requestArgs.PlayFabRequest.ItemId);
  PurchaseItemResult result;
  // The answer lists what this purchase made or extended, not the whole inventory. Save comes
  // before the answer, so the purchase is on disk when the caller reacts to it.
  result.Items = CreateItemInstances(granted);
  Save();
  Succeed(onResponse, std::move(result));
}

void LocalFileAccountService::ConsumeItem(const ::TQV::PlayFabService::ConsumeItemRequestArgs& requestArgs,
                                          Callback<ConsumeItemResult> onResponse) {
  ConsumeItemResult result;
  if (PlayerData* player = SessionPlayer()) {
    // Reads the session player's item as it stands at this moment. Without a session player, or
    // with an id it does not hold, the caller still gets a success with the result's defaults.
    if (const InventoryItem* item = player->UserInventory.GetInventoryItemByInstanceId(requestArgs.PlayFabRequest.ItemInstanceId)) {
      result.ItemInstanceId = item->InstanceId;
      // An item without a count, such as a timed one, answers 0.
      result.RemainingUses = item->RemainingUses.value_or(0);
    }
  }
  Succeed(onResponse, std::move(result));
  Save();
}

// --- conversions

std::map<std::string, PlayFab::ClientModels::UserDataRecord> LocalFileAccountService::CreatePlayFabUserData(
    const std::map<std::string, UserDataRecord>& data) {
  std::map<std::string, PlayFab::ClientModels::UserDataRecord> out;
  for (const auto& [key, record] : data) {
    // The stored record and the PlayFab one are different types with the same name, so the two
    // fields are copied one by one; the qualified name is needed to get the PlayFab type here.
    PlayFab::ClientModels::UserDataRecord r;
    r.LastUpdated = record.LastUpdated;
    r.Value = record.Value;
    out[key] = r;
  }
  return out;
}

std::vector<ItemInstance> LocalFileAccountService::CreateItemInstances(const std::vector<InventoryItem>& items) {
  std::vector<ItemInstance> out;
  out.reserve(items.size());
  for (const auto& item : items) out.push_back(CreateFromInventoryItem(item));
  return out;
}

ItemInstance LocalFileAccountService::CreateFromInventoryItem(const InventoryItem& item) {
  ItemInstance instance;
  instance.ItemClass = item.ItemClass;
  instance.ItemInstanceId = item.InstanceId;
  instance.ItemId = item.ItemId;
  // Stored ends are Unix seconds and PlayFab carries a date. An unset end or count stays unset, so
  // that an item without an expiry is not mistaken for one that ended in 1970, nor an uncounted
  // one for a used-up one.
  if (item.Expiration) instance.Expiration = System::DateTime::FromUnixSeconds(*item.Expiration);
  if (item.RemainingUses) instance.RemainingUses = item.RemainingUses;
  return instance;
}

}  // namespace Harrowind::LocalFileService
