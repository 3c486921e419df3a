#pragma once
// The older social client's settings: the social server's base address, a private copy of the
// first bytes of the random-data table from which every salt and key is derived, the polling
// interval, the mangle function of byte salts and keys, and the state of an app-version check.
//
// How a salt or key is derived (the social server derives the same from the same table):
//   seed = FNV-1a, 64-bit, over the copy's bytes and then the slot as 4 bytes little-endian;
//   for each position i: seed = seed * 6364136223846793005 + 1442695040888963407,
//   byte = copy[(seed >> 33) mod copy size] XOR (seed >> 56).
//   A text salt takes alphaNumeric[byte mod 62]; byte salts and keys take the bytes, then the
//   mangle function. Slots: interaction 1, interaction query 2, game state 3, save salt 4, save
//   key 5, global save salt 6, global save key 7.
// The default mangle function XORs byte i with (0xA5 + 31 i) mod 256. Salts are never logged.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

class UrlConnection;

class ServerOptions {
 public:
  using MangleFunction = std::function<bool(uint8_t* destination, uint32_t destinationSize, const uint8_t* source,
                                            uint32_t sourceSize)>;
  enum VersionCheckStatus : int32_t {
    VersionCheckStatus_Idle = 0,
    VersionCheckStatus_Started = 1,
    VersionCheckStatus_NewVersionFound = 2,
  };

  static constexpr uint32_t saltLength = 14;
  static constexpr const char* alphaNumeric = "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz";
  static constexpr uint32_t alphaNumericSize = 62;

  enum Slot : int32_t {
    InteractionSlot = 1,
    InteractionQuerySlot = 2,
    GamestateSlot = 3,
    SaveSaltSlot = 4,
    SaveKeySlot = 5,
    GlobalSaveSaltSlot = 6,
    GlobalSaveKeySlot = 7,
  };

  std::string baseUrl;
  std::string updaterUrl;
  std::vector<uint8_t> randomData;
  uint32_t randomDataSize = 0;
  int64_t socialPollingInterval = 0;
  MangleFunction mangleFunction;
  std::shared_ptr<UrlConnection> versionCheckConnection;
  VersionCheckStatus versionCheckStatus = VersionCheckStatus_Idle;

  ServerOptions(std::string baseAddress, const std::vector<uint8_t>& table, uint32_t size, int64_t pollingInterval,
                MangleFunction mangle);

  const std::string& getBaseUrl() const { return baseUrl; }
  int64_t getSocialPollingInterval() const { return socialPollingInterval; }

  std::string getSaltString(int32_t slot, uint32_t length) const;
  void getSaltBytes(int32_t slot, uint8_t* destination, uint32_t size) const;

  std::string getInteractionSalt() const { return getSaltString(InteractionSlot, saltLength); }
  std::string getInteractionQuerySalt() const { return getSaltString(InteractionQuerySlot, saltLength); }
  std::string getGamestateSalt() const { return getSaltString(GamestateSlot, saltLength); }
  void getSaveSalt(uint8_t* destination, uint32_t size) const { getSaltBytes(SaveSaltSlot, destination, size); }
  void getSaveKey(uint8_t* destination, uint32_t size) const { getSaltBytes(SaveKeySlot, destination, size); }
  void getGlobalSaveSalt(uint8_t* destination, uint32_t size) const { getSaltBytes(GlobalSaveSaltSlot, destination, size); }
  void getGlobalSaveKey(uint8_t* destination, uint32_t size) const { getSaltBytes(GlobalSaveKeySlot, destination, size); }

  bool foundNewerVersion() const { return versionCheckStatus == VersionCheckStatus_NewVersionFound; }

  // The version check's handlers; the user data is the options.
  static void CheckForAppUpdatesSuccess(void* userData, const std::vector<uint8_t>& bytes, UrlConnection& connection);
  static void CheckForAppUpdatesFail(void* userData, UrlConnection& connection);

  static bool defaultMangleFunction(uint8_t* destination, uint32_t destinationSize, const uint8_t* source,
                                    uint32_t sourceSize);

 private:
  std::vector<uint8_t> Derive(int32_t slot, uint32_t count) const;
};
