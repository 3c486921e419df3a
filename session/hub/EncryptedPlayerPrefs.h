#pragma once
// Stored settings written beside a check value, so that a value changed outside the game reads
// back as its default. Per key K: the value under K, the check value (MD5 of "type_private_short_
// value", 32 lower-case hex digits) under K + "_encryption_check", and the index of the short key
// used under K + "_used_key". A flag is stored as 1 or 0 and reads as true for any number above 0.
// The private key and the five short keys are stored settings ("save-check-key", and
// "save-check-short-keys" as five texts joined by commas) that ReadSettings takes before the first
// value is read or written; without them the built-in keys, which every save written before the
// settings existed needs.
//
// A Batch forms its values first and sets them all with one flush, so that storage holds all of
// them or none (the settings file is replaced atomically):
//
//   EncryptedPlayerPrefs::Batch save;
//   save.SaveInt("GameDataVer", 100);
//   save.SaveString("pd", playerJson);
//   save.Commit();
#include <array>
#include <cstdint>
#include <string>
#include <vector>

class EncryptedPlayerPrefs {
 public:
  static constexpr const char* BuiltInPrivateKey = "9ePkQ2vXa7RtLm4sWc8yNb3H";
  static constexpr std::array<const char*, 5> BuiltInKeys = {"m3Vq8ZtR", "Kp2wX9aL", "s7DnB4yE", "Hc6uJ1fQ", "t5GzW0rM"};
  static constexpr const char* Setting_PrivateKey = "save-check-key";
  static constexpr const char* Setting_Keys = "save-check-short-keys";

  static inline std::string privateKey = BuiltInPrivateKey;
  static inline std::array<std::string, 5> keys = {BuiltInKeys[0], BuiltInKeys[1], BuiltInKeys[2], BuiltInKeys[3], BuiltInKeys[4]};

  // The keys from the stored settings, built-in where a setting is absent. An empty private key or
  // a list that is not five non-empty texts is refused with one error line naming the setting
  // (never its value), and the built-in keys serve.
  static void ReadSettings();

  // Each stores the value and its check entries, then flushes the settings.
  static void SaveInt(const std::string& key, int32_t value);
  static void SaveBool(const std::string& key, bool value);  // stored as 1 or 0
  static void SaveString(const std::string& key, const std::string& value);
  // The stored value when its check passes, else the default.
  static int32_t LoadInt(const std::string& key, int32_t defaultValue);
  static bool LoadBool(const std::string& key, bool defaultValue);
  static std::string LoadString(const std::string& key, const std::string& defaultValue = "");

  // Values formed first and written together with one flush: nothing is set before Commit.
  class Batch {
   public:
    void SaveInt(const std::string& key, int32_t value);
    void SaveBool(const std::string& key, bool value);
    void SaveString(const std::string& key, const std::string& value);
    void Commit();

   private:
    struct Entry {
      std::string key;
      std::string type;
      std::string text;
      int32_t number = 0;
    };
    std::vector<Entry> entries_;
  };

  // Writes the check entries for the value text (a random short key) and flushes the settings.
  static void SaveEncryption(const std::string& key, const std::string& type, const std::string& value);
  // True only when the check entry exists and equals the value's check value.
  static bool CheckEncryption(const std::string& key, const std::string& type, const std::string& value);

  // Sets a value's check entries without flushing.
  static void SetEncryption(const std::string& key, const std::string& type, const std::string& value);
  // The check value of a value text with one short key.
  static std::string Md5Check(const std::string& type, int32_t keyIndex, const std::string& value);
};
