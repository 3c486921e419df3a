#include "backend/offline/LocalFileAccountService.h"

#include "backend/offline/OfflineAnswer.h"
#include "backend/offline/SaveFile.h"
#include "foundation/data/TimestampHelper.h"
#include "platform/engine/Debug.h"
#include "platform/engine/PlayerPrefs.h"
#include "platform/engine/Time.h"
#include "platform/rx/MessageBroker.h"
#include "platform/system/Guid.h"
#include "platform/vendors/CrashReporter.h"
#include "session/hub/ArgBundle.h"
#include "session/hub/GameData.h"
#include "session/hub/GameManager.h"
#include "session/hub/SessionServices.h"
#include "tuning/store/TuningData.h"
#include "tuning/tables/BoosterList.h"
#include "tuning/tables/VirtualCurrency.h"

namespace Harrowind::LocalFileService {

using namespace PlayFab::ClientModels;
using ::TQV::PlayFabService::PlayFabServiceResponse;
using ::TQV::PlayFabService::UpdateUserDataRequestArgs;

namespace {

constexpr const char* CreatedFormat = "yyyy'-'MM'-'dd'T'HH':'mm':'ss.FFFFFFF'Z'";

std::shared_ptr<const Harrowind::TQV::VirtualCurrency> CurrencyTable() {
  return Harrowind::TQV::TuningData::Instance().Get<Harrowind::TQV::VirtualCurrency>();
}

void ShowLoginError() {
  std::string message = "id_string_23";
  if (GameManager* manager = GameManager::Instance()) message = manager->GetlocalizeString("id_string_23").value_or(message);
  const auto& services = SessionServices::Current();
  if (!services.showPopup) return;
  ArgBundle args;
  args.PutString("Message", message);
  args.PutBool("Support", true);
  services.showPopup("GenericConfirmPopup", args);
}

// The unlimited-lives item of the debug grant, renewed in place at each answer.
void AddDebugGrant(std::vector<InventoryItem>& inventory) {
  if (LocalFileAccountService::debugUnlimitedLivesSeconds <= 0) return;
  static const std::string GrantId = "DebugUnlimitedLives";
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
  _playerCurrLoginTime = System::DateTime::UtcNow();
  _playerLastLoginTime = _playerCurrLoginTime;
  _loginTimeStamp = Engine::Time::realtimeSinceStartup();
  TimestampHelper::SetServerTimeAtLogin(_playerCurrLoginTime);

  const bool returning = Engine::PlayerPrefs::HasKey(Prefs_AccountId) && SaveFile::Exists();
  const bool newlyCreated = returning ? false : MakeNewAccount();
  if (returning) ReadStoredAccount();

  try {
    Load();
    if (const auto table = CurrencyTable()) {
      for (auto& [code, recharge] : _saveData.VirtualCurrencyRechargeTimes)
        if (const auto* row = table->GetCurrencyData(code)) recharge.RechargeMax = row->RechargeMax;
    }
    Rx::MessageBroker::Default().Publish(LoginSuccessEvent{newlyCreated});
    if (onResponse) {
      LoginResult result;
      result.NewlyCreated = newlyCreated;
      GetPlayerCombinedInfoResultPayload payload;
      payload.UserVirtualCurrency = _saveData.VirtualCurrency;
      payload.UserVirtualCurrencyRechargeTimes = _saveData.VirtualCurrencyRechargeTimes;
      payload.UserData = CreatePlayFabUserData(_saveData.userData.Data);
      payload.UserReadOnlyData = CreatePlayFabUserData(_saveData.ReadOnlyUserData.Data);
      AddDebugGrant(_saveData.UserInventory);
      payload.UserInventory = CreateItemInstances(_saveData.UserInventory);
      result.InfoResultPayload = std::move(payload);
      onResponse(result);
    }
  } catch (const std::exception& e) {
    Engine::Debug::LogException(e);
    Vendors::CrashReporter::LogException(e.what());
    ShowLoginError();
  }
}

bool LocalFileAccountService::MakeNewAccount() {
  // An account file without its id key (the settings were lost) still holds a player's progress.
  if (const auto aside = SaveFile::MoveAside()) Engine::Debug::LogWarning("Offline account file kept as " + *aside);
  _playerCreatedTime = System::DateTime::UtcNow();
  _userID = System::Guid::NewGuid().ToString("D");
  Engine::PlayerPrefs::SetString(Prefs_AccountId, _userID);
  Engine::PlayerPrefs::SetString(Prefs_AccountCreateDate, _playerCreatedTime.ToString(CreatedFormat));
  Engine::PlayerPrefs::Save();

  std::map<std::string, int32_t> currencies;
  std::map<std::string, VirtualCurrencyRechargeTime> recharges;
  if (const auto table = CurrencyTable()) {
    for (const auto& row : table->Currencies) {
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
  WriteToDisk();
  return true;
}

void LocalFileAccountService::ReadStoredAccount() {
  _userID = Engine::PlayerPrefs::GetString(Prefs_AccountId);
  System::DateTime created;
  if (System::DateTime::TryParse(Engine::PlayerPrefs::GetString(Prefs_AccountCreateDate), created,
                                 System::DateTimeStyles::RoundtripKind))
    _playerCreatedTime = created;
}

// --- the file

bool LocalFileAccountService::Load() {
  const auto text = SaveFile::Load();
  if (!text || text->empty()) return false;
  _saveData = System::FromJsonText<SaveData>(*text);
  return true;
}

void LocalFileAccountService::WriteToDisk() { SaveFile::Save(System::ToJsonText(_saveData)); }

void LocalFileAccountService::Save() {
  if (PlayerData* player = SessionPlayer()) {
    std::map<std::string, int32_t> currencies;
    std::map<std::string, VirtualCurrencyRechargeTime> recharges;
    for (const auto& [code, currency] : player->Currencies) {
      currencies[code] = currency.Value();
      recharges[code] = currency.VirtualCurrencyRechargeTime();
    }
    _saveData.VirtualCurrency = std::move(currencies);
    _saveData.VirtualCurrencyRechargeTimes = std::move(recharges);
    player->UserInventory.ClearInvalidItems();
    _saveData.UserInventory = player->UserInventory.Items;
  }
  WriteToDisk();
}

void LocalFileAccountService::DeletePlayer(FlagCallback onResponse) {
  SaveFile::Delete();
  Engine::PlayerPrefs::DeleteKey(Prefs_AccountId);
  Engine::PlayerPrefs::DeleteKey(Prefs_AccountCreateDate);
  Succeed<bool>(onResponse, false);
}

// --- player data

GetUserDataResult LocalFileAccountService::GetUserDataCommon(const std::vector<std::string>& keys, const UserData& data) {
  GetUserDataResult result;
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
  const System::DateTime t = System::DateTime::UtcNow();
  for (const auto& [key, value] : args->PlayFabRequest.Data) {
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
  UpdateUserDataCommon(_saveData.userData, &requestArgs);
  Save();
  Succeed(onResponse, UpdateUserDataResult{});
}

void LocalFileAccountService::UpdateUserReadOnlyData(const UpdateUserDataRequestArgs& requestArgs,
                                                     Callback<UpdateUserDataResult> onResponse) {
  UpdateUserDataCommon(_saveData.ReadOnlyUserData, &requestArgs);
  Save();
  Succeed(onResponse, UpdateUserDataResult{});
}

// --- inventory

void LocalFileAccountService::GetUserInventory(Callback<GetUserInventoryResult> onResponse) {
  if (!onResponse) return;
  GetUserInventoryResult result;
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
  result.Items = CreateItemInstances(granted);
  Save();
  Succeed(onResponse, std::move(result));
}

void LocalFileAccountService::ConsumeItem(const ::TQV::PlayFabService::ConsumeItemRequestArgs& requestArgs,
                                          Callback<ConsumeItemResult> onResponse) {
  ConsumeItemResult result;
  if (PlayerData* player = SessionPlayer()) {
    if (const InventoryItem* item = player->UserInventory.GetInventoryItemByInstanceId(requestArgs.PlayFabRequest.ItemInstanceId)) {
      result.ItemInstanceId = item->InstanceId;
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
  if (item.Expiration) instance.Expiration = System::DateTime::FromUnixSeconds(*item.Expiration);
  if (item.RemainingUses) instance.RemainingUses = item.RemainingUses;
  return instance;
}

}  // namespace Harrowind::LocalFileService
