/*
 * Writes each setting together with a digest of its type and text, and on loading forms the digest
 * again from the value found; a mismatch yields the caller's default. Saving picks one of five
 * short keys at random and stores its index, which loading needs to repeat the calculation. The
 * keys are static and shared by all calls, so ReadSettings has to run before the first save or
 * load: values written under other keys would fail their check.
 */
#include "session/hub/EncryptedPlayerPrefs.h"

#include <algorithm>
#include <cstdio>

#include "platform/engine/Debug.h"
#include "platform/engine/PlayerPrefs.h"
#include "platform/engine/Random.h"
#include "session/hub/Md5Util.h"

namespace {

constexpr const char* CheckSuffix = "_encryption_check";
constexpr const char* UsedKeySuffix = "_used_key";

void RefuseSetting(const char* setting, const char* wanted) {
  Engine::Debug::LogError(std::string("Stored setting '") + setting + "' is not " + wanted + "; the built-in value is used");
}

}  // namespace

// Starts from the built-in keys each time, so a setting removed since the last call no longer has
// effect. The two settings are judged separately: a refused list does not undo a good private key.
void EncryptedPlayerPrefs::ReadSettings() {
  privateKey = BuiltInPrivateKey;
  if (Engine::PlayerPrefs::HasKey(Setting_PrivateKey)) {
    std::string value = Engine::PlayerPrefs::GetString(Setting_PrivateKey);
    if (value.empty()) RefuseSetting(Setting_PrivateKey, "a text");
    else privateKey = std::move(value);
  }
  for (size_t i = 0; i < keys.size(); ++i) keys[i] = BuiltInKeys[i];
  if (Engine::PlayerPrefs::HasKey(Setting_Keys)) {
    const std::string list = Engine::PlayerPrefs::GetString(Setting_Keys);
    std::vector<std::string> parts;
    // Keeps empty parts, so they can be refused below: "a,,b" gives three parts, the middle one
    // empty, and an empty list gives a single empty part.
    for (size_t from = 0;;) {
      const size_t comma = list.find(',', from);
      parts.push_back(list.substr(from, comma == std::string::npos ? std::string::npos : comma - from));
      if (comma == std::string::npos) break;
      from = comma + 1;
    }
    const bool whole = parts.size() == keys.size() &&
                       std::none_of(parts.begin(), parts.end(), [](const std::string& part) { return part.empty(); });
    if (!whole) RefuseSetting(Setting_Keys, "five texts joined by commas");
    else for (size_t i = 0; i < keys.size(); ++i) keys[i] = parts[i];
  }
}

std::string EncryptedPlayerPrefs::Md5Check(const std::string& type, int32_t keyIndex, const std::string& value) {
  // A stored index outside the list checks against no short key, so it never passes by accident.
  const std::string shortKey =
      keyIndex >= 0 && keyIndex < static_cast<int32_t>(keys.size()) ? keys[static_cast<size_t>(keyIndex)] : std::string();
  // With private key "P" and short key "S", the number -42 is digested as "int_P_S_-42". Changing
  // this layout would make every stored value fail its check.
  return Md5Util::Md5Sum(type + "_" + privateKey + "_" + shortKey + "_" + value);
}

void EncryptedPlayerPrefs::SetEncryption(const std::string& key, const std::string& type, const std::string& value) {
  // The upper bound is exclusive, so the index is 0 to 4.
  const int32_t index = Engine::Random::Range(0, static_cast<int32_t>(keys.size()));
  Engine::PlayerPrefs::SetString(key + CheckSuffix, Md5Check(type, index, value));
  Engine::PlayerPrefs::SetInt(key + UsedKeySuffix, index);
}

void EncryptedPlayerPrefs::SaveEncryption(const std::string& key, const std::string& type, const std::string& value) {
  SetEncryption(key, type, value);
  Engine::PlayerPrefs::Save();
}

// A missing index entry reads as 0, while an index outside the list fails at once without a
// digest.
bool EncryptedPlayerPrefs::CheckEncryption(const std::string& key, const std::string& type, const std::string& value) {
  const std::string checkKey = key + CheckSuffix;
  if (!Engine::PlayerPrefs::HasKey(checkKey)) return false;
  const int32_t index = Engine::PlayerPrefs::GetInt(key + UsedKeySuffix, 0);
  const int32_t shortIndex = index >= 0 && index < static_cast<int32_t>(keys.size()) ? index : -1;
  if (shortIndex < 0) return false;
  return Engine::PlayerPrefs::GetString(checkKey) == Md5Check(type, shortIndex, value);
}

void EncryptedPlayerPrefs::SaveInt(const std::string& key, int32_t value) {
  Engine::PlayerPrefs::SetInt(key, value);
  SaveEncryption(key, "int", std::to_string(value));
}

void EncryptedPlayerPrefs::SaveBool(const std::string& key, bool value) {
  Engine::PlayerPrefs::SetInt(key, value ? 1 : 0);
  // LoadBool must form exactly these words, or stored flags would fail their check.
  SaveEncryption(key, "bool", value ? "True" : "False");
}

int32_t EncryptedPlayerPrefs::LoadInt(const std::string& key, int32_t defaultValue) {
  // An absent key reads as 0 here, but without a check entry the caller's default is returned, not
  // the 0.
  const int32_t value = Engine::PlayerPrefs::GetInt(key, 0);
  return CheckEncryption(key, "int", std::to_string(value)) ? value : defaultValue;
}

bool EncryptedPlayerPrefs::LoadBool(const std::string& key, bool defaultValue) {
  const bool value = Engine::PlayerPrefs::GetInt(key, 0) > 0;
  return CheckEncryption(key, "bool", value ? "True" : "False") ? value : defaultValue;
}

void EncryptedPlayerPrefs::SaveString(const std::string& key, const std::string& value) {
  Engine::PlayerPrefs::SetString(key, value);
  SaveEncryption(key, "string", value);
}

std::string EncryptedPlayerPrefs::LoadString(const std::string& key, const std::string& defaultValue) {
  const std::string value = Engine::PlayerPrefs::GetString(key, "");
  return CheckEncryption(key, "string", value) ? value : defaultValue;
}

// The number is what gets stored and the text is what gets digested, so both are kept. String
// entries store the text itself and leave the number at 0.
void EncryptedPlayerPrefs::Batch::SaveInt(const std::string& key, int32_t value) {
  entries_.push_back({key, "int", std::to_string(value), value});
}

void EncryptedPlayerPrefs::Batch::SaveBool(const std::string& key, bool value) {
  entries_.push_back({key, "bool", value ? "True" : "False", value ? 1 : 0});
}

void EncryptedPlayerPrefs::Batch::SaveString(const std::string& key, const std::string& value) {
  entries_.push_back({key, "string", value, 0});
}

// Applies the entries in the order they were added, so the later of two with the same key wins. It
// uses SetEncryption, not SaveEncryption, because the latter would flush after every entry.
// Clearing the list lets the batch be used again.
void EncryptedPlayerPrefs::Batch::Commit() {
  for (const Entry& e : entries_) {
    if (e.type == "string")
      Engine::PlayerPrefs::SetString(e.key, e.text);
    else
      Engine::PlayerPrefs::SetInt(e.key, e.number);
    SetEncryption(e.key, e.type, e.text);
  }
  entries_.clear();
  Engine::PlayerPrefs::Save();
}
