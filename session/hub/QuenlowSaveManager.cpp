/*
 * Encodes and decodes older save files, and picks which of several files supplies a player's
 * progress. Writing runs from Save through Serialize and Encrypt: the text is compressed, prefixed
 * with a check value, encrypted and given a header. Reading undoes those steps in reverse inside
 * Decrypt, and GameText then takes the game's JSON out of the envelope. The vector and globalData
 * are shared by the static methods, so ReadSettings has to run before a stored vector can take
 * effect, and Initialize before Save looks up the time of the last daily backup.
 */
#include "session/hub/QuenlowSaveManager.h"

#include <filesystem>
#include <stdexcept>

#include "foundation/crypto/AesCbc.h"
#include "foundation/crypto/Gzip.h"
#include "platform/engine/Application.h"
#include "platform/engine/Debug.h"
#include "platform/engine/PlayerPrefs.h"
#include "platform/engine/SystemInfo.h"
#include "platform/system/AtomicFile.h"
#include "platform/system/Clock.h"
#include "platform/system/Exceptions.h"
#include "session/hub/Md5Util.h"
#include "session/player/RandomData.h"

namespace {

using Bytes = QuenlowSaveManager::Bytes;
using Json = nlohmann::ordered_json;

// The vector of every older file written before it became a setting.
constexpr const char* BuiltInIV = "4f1c9e27b05a83d6e2714c98a0f35b6d";
// Each purpose's key material is a run of the table of at most this many bytes.
constexpr size_t PurposeSpan = 128;
constexpr size_t FirstPurposeAt = 1024;

std::string_view View(const Bytes& bytes) { return {reinterpret_cast<const char*>(bytes.data()), bytes.size()}; }
Bytes ToBytes(std::string_view text) { return Bytes(text.begin(), text.end()); }

// Does no bounds check: the caller must know that four bytes exist from `at` on. The bytes 06 43
// 4D 50 read as 0x504D4306, which is COMPRESS_SIGNATURE.
uint32_t ReadLE32(const Bytes& bytes, size_t at) {
  return static_cast<uint32_t>(bytes[at]) | static_cast<uint32_t>(bytes[at + 1]) << 8 | static_cast<uint32_t>(bytes[at + 2]) << 16 |
         static_cast<uint32_t>(bytes[at + 3]) << 24;
}

void WriteLE32(Bytes& out, uint32_t value) {
  for (int shift = 0; shift < 32; shift += 8) out.push_back(static_cast<uint8_t>(value >> shift));
}

// An odd length or a character that is no hex digit gives nothing, while an empty text gives an
// empty vector, so callers must check the size themselves. The pair "4f" becomes 4 * 16 + 15 = 79.
std::optional<Bytes> FromHex(const std::string& hex) {
  if (hex.size() % 2 != 0) return std::nullopt;
  Bytes bytes;
  for (size_t i = 0; i < hex.size(); i += 2) {
    int value = 0;
    for (const char c : {hex[i], hex[i + 1]}) {
      const int digit = c >= '0' && c <= '9' ? c - '0' : c >= 'a' && c <= 'f' ? c - 'a' + 10 : c >= 'A' && c <= 'F' ? c - 'A' + 10 : -1;
      if (digit < 0) return std::nullopt;
      value = value * 16 + digit;
    }
    bytes.push_back(static_cast<uint8_t>(value));
  }
  return bytes;
}

// The one vector that encryption and decryption share, built on first use and handed out by
// reference so that ReadSettings can replace it. The dereference relies on BuiltInIV being valid
// hex.
Bytes& IV() {
  static Bytes iv = *FromHex(BuiltInIV);
  return iv;
}

// The check value: MD5 hex of the data followed by the first saltSize bytes of the salt.
std::string CheckValue(std::string_view data, const Bytes& salt) {
  std::string hashed(data);
  hashed.append(reinterpret_cast<const char*>(salt.data()), std::min(salt.size(), QuenlowSaveManager::saltSize));
  return Md5Util::Md5Sum(hashed);
}

// Lets Decrypt leave with a reason in a single statement; `why` may be null when the caller wants
// none.
std::optional<std::string> Unreadable(std::string* why, const char* reason) {
  if (why) *why = reason;
  return std::nullopt;
}

void LogUnreadable(const std::string& name, const std::string& why) {
  Engine::Debug::LogWarning("Older save file " + name + " is unreadable: " + why);
}

// Missing is passed over silently by the loaders, whereas Unreadable leads to a warning with the
// reason.
enum class FileRead { Missing, Unreadable, Read };

// The bytes of a data-folder file, bounded; Missing for no file or an empty one.
FileRead ReadBounded(const std::string& filename, Bytes& bytes, std::string& why) {
  const std::string path = QuenlowSaveManager::FilePath(filename);
  std::error_code ec;
  const auto status = std::filesystem::status(path, ec);
  if (!std::filesystem::exists(status)) return FileRead::Missing;
  if (!std::filesystem::is_regular_file(status)) return why = "not a file", FileRead::Unreadable;
  const auto size = std::filesystem::file_size(path, ec);
  if (ec) return why = "its size cannot be read", FileRead::Unreadable;
  if (size == 0) return FileRead::Missing;
  // Checked before reading, so that an oversized file is not brought into memory. The check after
  // the read covers a file that changed in between.
  if (size > QuenlowSaveManager::MaxReadBytes) return why = "larger than 64 MiB", FileRead::Unreadable;
  std::string text;
  if (!System::AtomicFile::Read(path, text)) return why = "it cannot be read", FileRead::Unreadable;
  if (text.empty()) return FileRead::Missing;
  if (text.size() > QuenlowSaveManager::MaxReadBytes) return why = "larger than 64 MiB", FileRead::Unreadable;
  bytes = ToBytes(text);
  return FileRead::Read;
}

// The game's JSON text of a decrypted envelope, or nothing with the reason.
std::optional<std::string> GameText(const std::string& envelopeText, std::string& why) {
  const Json envelope = Json::parse(envelopeText, nullptr, false);
  if (envelope.is_discarded() || !envelope.is_object()) return why = "the envelope is no JSON object", std::nullopt;
  const auto member = envelope.find(QuenlowSaveManager::saveManagerCorvaneSaveKey);
  if (member == envelope.end() || !member->is_string() || member->get_ref<const std::string&>().empty())
    return why = "the envelope holds no game data", std::nullopt;
  const std::string& text = member->get_ref<const std::string&>();
  // The inner text must parse by itself to an object. The text is returned as it was stored, not
  // dumped again, so its number formats and spacing stay unchanged.
  if (!Json::accept(text) || !Json::parse(text, nullptr, false).is_object()) return why = "the game data is no JSON object", std::nullopt;
  return text;
}

// A failed copy ends in a warning here, because the backup is a side step of Load and must not
// cost the player a save that was read successfully.
void CopyOver(const std::string& to, const Bytes& bytes) {
  try {
    System::AtomicFile::Write(QuenlowSaveManager::FilePath(to), View(bytes));
  } catch (const std::exception& e) {
    Engine::Debug::LogWarning("Older save file " + to + " could not be written: " + e.what());
  }
}

int64_t NowSeconds() { return (System::Clock::UtcNowTicks() - System::Clock::UnixEpochTicks) / System::Clock::TicksPerSecond; }

}  // namespace

// The field order is part of the file form: signature at byte 0, version at 4, size at 8. Decrypt
// reads the size at that fixed offset, so reordering the writes would break reading.
Bytes QuenlowSaveManager::SaveCompressionHeader::GetBytes() const {
  Bytes out;
  WriteLE32(out, signature);
  WriteLE32(out, static_cast<uint32_t>(version));
  WriteLE32(out, static_cast<uint32_t>(decompressedSz));
  return out;
}

void QuenlowSaveManager::ReadSettings() {
  // Restored first, so that a setting that is absent or refused gives the built-in vector and not
  // one left from an earlier call.
  IV() = *FromHex(BuiltInIV);
  if (!Engine::PlayerPrefs::HasKey(Setting_IV)) return;
  const auto iv = FromHex(Engine::PlayerPrefs::GetString(Setting_IV));
  // FromHex accepts any even length, so the size is tested as well: 32 digits give the 16 bytes of
  // a block.
  if (iv && iv->size() == blockSize) {
    IV() = *iv;
    return;
  }
  Engine::Debug::LogError(std::string("Stored setting '") + Setting_IV + "' is not 32 hex digits; the built-in value is used");
}

const Bytes& QuenlowSaveManager::AES_IV() { return IV(); }

std::string QuenlowSaveManager::FilePath(const std::string& filename) { return Engine::Application::persistentDataPath() + "/" + filename; }

// XORs each byte with a value that depends on its position, so a second pass restores the input.
// Position 0 uses 60, position 1 uses 60 + 29 = 89, and position 7 uses 263 & 0xFF = 7. A length
// beyond the buffer stops at its end.
void QuenlowSaveManager::defaultMangleFunction(Bytes& bytes, size_t length) {
  for (size_t i = 0; i < std::min(length, bytes.size()); ++i) bytes[i] = static_cast<uint8_t>(bytes[i] ^ ((0x3C + 29 * i) & 0xFF));
}

// Copies the run before mangling it, which leaves the shared table unchanged for later calls.
std::optional<Bytes> QuenlowSaveManager::getSaltBytes(DataIndex purpose, size_t length) {
  const Bytes& table = RandomData::randomData();
  // SaveKeyIndex is 5, so its run starts at 1024 + 5 * 128 = 1664, and a 32-byte key needs a table
  // of at least 1696 bytes. Reordering DataIndex would move the runs and make existing files
  // unreadable.
  const size_t at = FirstPurposeAt + static_cast<size_t>(purpose) * PurposeSpan;
  // A length above the span would reach into the next purpose's bytes. An empty table fails the
  // size test too.
  if (length > PurposeSpan || table.size() < at + length) return std::nullopt;
  Bytes bytes(table.begin() + static_cast<std::ptrdiff_t>(at), table.begin() + static_cast<std::ptrdiff_t>(at + length));
  defaultMangleFunction(bytes, length);
  return bytes;
}

std::optional<Bytes> QuenlowSaveManager::getSaveKey(size_t length) { return getSaltBytes(DataIndex::SaveKeyIndex, length); }
std::optional<Bytes> QuenlowSaveManager::getSaveSalt(size_t length) { return getSaltBytes(DataIndex::SaveSaltIndex, length); }

std::optional<Bytes> QuenlowSaveManager::EncryptBytesToBytes(const Bytes& plain, const Bytes& key, const Bytes& iv) {
  if (plain.empty()) throw System::ArgumentException("plainText");
  if (key.empty() || iv.empty()) throw System::ArgumentException("Key");
  const auto cipher = Harrowind::TQV::AesCbc::Encrypt(View(key), View(iv), View(plain));
  if (!cipher) {
    Engine::Debug::LogError("AESCrypt:Encrypt Error");
    return std::nullopt;
  }
  return ToBytes(*cipher);
}

// The exceptions mark caller mistakes. Decrypt rules out an empty body, key and vector beforehand,
// so they do not arise on its path.
std::optional<Bytes> QuenlowSaveManager::DecryptBytesFromBytes(const Bytes& cipher, const Bytes& key, const Bytes& iv) {
  if (cipher.empty()) throw System::ArgumentException("cipherText");
  if (key.empty()) throw System::ArgumentException("Key");
  if (iv.empty()) throw System::ArgumentException("IV");
  const auto plain = Harrowind::TQV::AesCbc::Decrypt(View(key), View(iv), View(cipher));
  if (!plain) return std::nullopt;
  return ToBytes(*plain);
}

std::optional<Bytes> QuenlowSaveManager::EncryptStringToBytes(const std::string& text, const Bytes& key, const Bytes& iv) {
  return EncryptBytesToBytes(ToBytes(text), key, iv);
}

std::optional<std::string> QuenlowSaveManager::DecryptStringFromBytes(const Bytes& bytes, const Bytes& key, const Bytes& iv) {
  const auto plain = DecryptBytesFromBytes(bytes, key, iv);
  if (!plain) return std::nullopt;
  return std::string(View(*plain));
}

Bytes QuenlowSaveManager::Compress(const Bytes& bytes) {
  // Decompress refuses a longer text, so writing one would produce an unreadable file. The limit
  // also ensures that the length fits the 32-bit prefix.
  if (bytes.size() > MaxReadBytes) throw std::length_error("an older save text above 64 MiB");
  Bytes out;
  WriteLE32(out, static_cast<uint32_t>(bytes.size()));
  const std::string stream = Harrowind::TQV::Gzip::Compress(View(bytes));
  out.insert(out.end(), stream.begin(), stream.end());
  return out;
}

std::optional<Bytes> QuenlowSaveManager::Decompress(const Bytes& bytes) {
  if (bytes.size() < 4) return std::nullopt;
  const uint32_t stated = ReadLE32(bytes, 0);
  if (stated > MaxReadBytes) return std::nullopt;
  // The first four bytes are the length prefix, so the gzip stream starts at offset 4. The stated
  // length is handed to the inflater, and the result must then match it exactly; a shorter text is
  // refused as well.
  const auto text = Harrowind::TQV::Gzip::Decompress(View(bytes).substr(4), stated);
  if (!text || text->size() != stated) return std::nullopt;
  return ToBytes(*text);
}

Bytes QuenlowSaveManager::Encrypt(const std::string& text, bool shouldHashAndEncrypt, bool shouldCompress, const std::optional<Bytes>& saveKey,
                                  const std::optional<Bytes>& saveSalt) {
  Bytes data = ToBytes(text);
  if (shouldCompress) data = Compress(data);
  if (!saveKey || !saveSalt || !shouldHashAndEncrypt) return data;
  // The check value covers the data as it stands after compression. Decrypt can therefore compare
  // it before inflating anything.
  Bytes plain = ToBytes(CheckValue(View(data), *saveSalt));
  plain.insert(plain.end(), data.begin(), data.end());
  const auto body = EncryptBytesToBytes(plain, *saveKey, AES_IV());
  // Throwing here keeps Serialize from reaching its write, so no empty or partial result replaces
  // a file.
  if (!body) throw std::runtime_error("an older save could not be encrypted");
  // A body without a header tells Decrypt that the data inside was not compressed.
  if (!shouldCompress) return *body;
  SaveCompressionHeader header;
  header.decompressedSz = static_cast<int32_t>(body->size());
  Bytes out = header.GetBytes();
  out.insert(out.end(), body->begin(), body->end());
  return out;
}

// The unnamed flag has no effect: the check value is compared whichever way it is set. Both
// failure results, nothing and empty text, count as unreadable for the loaders.
std::optional<std::string> QuenlowSaveManager::Decrypt(const Bytes& input, bool, const std::optional<Bytes>& saveKey,
                                                       const std::optional<Bytes>& saveSalt, std::string* why) {
  if (input.size() > MaxReadBytes) return Unreadable(why, "larger than 64 MiB");
  if (!saveKey || !saveSalt || saveKey->empty() || AES_IV().empty()) return Unreadable(why, "no key material");
  Bytes body = input;
  bool header = false;
  // Without the signature the whole input is taken as the encrypted body, and the inflate step at
  // the end is skipped.
  if (input.size() >= 4 && ReadLE32(input, 0) == COMPRESS_SIGNATURE) {
    if (input.size() < SaveCompressionHeader::size()) return Unreadable(why, "shorter than its header");
    const auto stated = static_cast<int32_t>(ReadLE32(input, 8));
    if (stated < 0 || stated == INT32_MAX) return Unreadable(why, "a negative size field");
    // The sign was checked above, so the cast keeps the value. A file of 108 bytes must state 108
    // - 12 = 96; a truncated or extended file fails here, before decryption.
    if (static_cast<size_t>(stated) != input.size() - SaveCompressionHeader::size())
      return Unreadable(why, "the stated length does not match the file");
    body.erase(body.begin(), body.begin() + static_cast<std::ptrdiff_t>(SaveCompressionHeader::size()));
    header = true;
  }
  if (body.empty()) return Unreadable(why, "no body");
  const auto plain = DecryptBytesFromBytes(body, *saveKey, AES_IV());
  if (!plain) {
    if (why) *why = "the body does not decrypt";
    return std::string();
  }
  // Needed before the split below, which takes the first 32 characters as the MD5 hex and the
  // remainder as data.
  if (plain->size() < hashSize) return Unreadable(why, "shorter than its check value");
  const std::string_view stored = View(*plain).substr(0, hashSize);
  Bytes data(plain->begin() + static_cast<std::ptrdiff_t>(hashSize), plain->end());
  if (stored != CheckValue(View(data), *saveSalt)) {
    if (why) *why = "the check value differs";
    return std::string();
  }
  if (header) {
    auto inflated = Decompress(data);
    if (!inflated) return Unreadable(why, "the data does not inflate to its stated length");
    data = std::move(*inflated);
  }
  // An intact file can still hold an empty text. Setting a reason gives the caller's warning
  // something to report.
  if (data.empty() && why) *why = "no text";
  return std::string(View(data));
}

// Encryption completes before the file is touched, so an exception from Encrypt leaves the
// existing file as it was.
void QuenlowSaveManager::Serialize(const std::string& filename, const std::string& dataString, bool shouldHashAndEncrypt, bool shouldCompress,
                                   bool, const std::optional<Bytes>& saveKey, const std::optional<Bytes>& saveSalt) {
  // Written at once even when asked for a background write: a write nobody waits for could be
  // cut off and leave a file that reads as nothing.
  const Bytes bytes = Encrypt(dataString, shouldHashAndEncrypt, shouldCompress, saveKey, saveSalt);
  System::AtomicFile::Write(FilePath(filename), View(bytes));
}

// Gives nothing without a warning for a missing file. For other failures the result may be nothing
// or empty text, so callers test for both.
std::optional<std::string> QuenlowSaveManager::Deserialize(const std::string& filename, bool check, const std::optional<Bytes>& saveKey,
                                                           const std::optional<Bytes>& saveSalt) {
  Bytes bytes;
  std::string why;
  const FileRead read = ReadBounded(filename, bytes, why);
  if (read == FileRead::Missing) return std::nullopt;
  std::optional<std::string> text = read == FileRead::Read ? Decrypt(bytes, check, saveKey, saveSalt, &why) : std::nullopt;
  if (!text || text->empty()) LogUnreadable(filename, why);
  return text;
}

// Works on bytes already in memory and logs nothing; the reason for a failure is dropped.
std::optional<std::string> QuenlowSaveManager::Deserialize(const Bytes& bytes, bool check, const std::optional<Bytes>& saveKey,
                                                           const std::optional<Bytes>& saveSalt) {
  if (bytes.empty()) return std::nullopt;
  return Decrypt(bytes, check, saveKey, saveSalt);
}

void QuenlowSaveManager::Initialize() {
  const auto text = Deserialize(std::string(globalSaveName), true, getSaltBytes(DataIndex::GlobalSaveKeyIndex, keySize),
                                getSaltBytes(DataIndex::GlobalSaveSaltIndex, saltSize));
  // Set before the early return, so globalData is an object on every path. Save searches it and
  // assigns members to it.
  globalData = Json::object();
  if (!text || text->empty()) return;
  Json parsed = Json::parse(*text, nullptr, false);
  if (parsed.is_object()) globalData = std::move(parsed);
  else LogUnreadable(globalSaveName, "no JSON object");
}

// Replaces the whole global file with what is in memory. Run without Initialize beforehand, it
// would drop the members stored earlier.
void QuenlowSaveManager::SaveGlobalData() {
  Serialize(globalSaveName, globalData.dump(), true, true, false, getSaltBytes(DataIndex::GlobalSaveKeyIndex, keySize),
            getSaltBytes(DataIndex::GlobalSaveSaltIndex, saltSize));
}

// Copies the existing save.dat to a backup before the new one overwrites it. The result is never
// false; a failed encryption surfaces as an exception.
bool QuenlowSaveManager::Save(const std::string& jsonString, bool shouldBackup, bool shouldHashAndEncrypt, bool shouldCompress, bool async) {
  if (shouldBackup) {
    const int64_t now = NowSeconds();
    const auto last = globalData.find(saveManagerLastDailySaveKey);
    const int64_t lastDaily = last != globalData.end() && last->is_number() ? last->get<int64_t>() : 0;
    const char* target = saveFileNames[static_cast<int>(SaveType::LastSave)];
    // A missing time counts as 0, so the first backup is a daily one. With a last time of 1000000,
    // a save at 1086400 is exactly 86400 seconds later and still goes to save.backup1; one at
    // 1086401 goes to save.backup2.
    if (now - lastDaily > dayInSeconds) {
      target = saveFileNames[static_cast<int>(SaveType::DailySave)];
      globalData[saveManagerLastDailySaveKey] = now;
      SaveGlobalData();
    }
    std::string current;
    // Before the first save there is no file to read and the backup is skipped. The bytes are
    // copied in their encoded form, without decrypting them.
    if (System::AtomicFile::Read(FilePath(saveFileNames[0]), current)) System::AtomicFile::Write(FilePath(target), current);
  }
  Json envelope = Json::object();
  envelope[saveManagerAppVersionKey] = Engine::Application::version();
  envelope[saveManagerDeviceID] = Engine::SystemInfo::deviceUniqueIdentifier();
  envelope[saveManagerOpenID] = Engine::SystemInfo::deviceUniqueIdentifier();
  // Stored as a JSON string, not as a nested object, because GameText accepts a string member
  // only.
  envelope[saveManagerCorvaneSaveKey] = jsonString;
  Serialize(saveFileNames[0], envelope.dump(), shouldHashAndEncrypt, shouldCompress, async, getSaveKey(keySize), getSaveSalt(saltSize));
  return true;
}

// Returns the game's JSON from the first file that passes each check, or nothing when none does.
std::optional<std::string> QuenlowSaveManager::Load(bool shouldBackup, bool check) {
  // The order differs from the enum's: save.dat, save.backup1, save.backup3, save.backup2. The
  // daily copy is the last resort.
  static constexpr SaveType Order[] = {SaveType::CurrentSave, SaveType::LastSave, SaveType::LastSuccessfullyLoadedSave, SaveType::DailySave};
  const auto key = getSaveKey(keySize);
  const auto salt = getSaveSalt(saltSize);
  const std::string lastGood = saveFileNames[static_cast<int>(SaveType::LastSuccessfullyLoadedSave)];
  for (const SaveType type : Order) {
    const std::string name = saveFileNames[static_cast<int>(type)];
    Bytes bytes;
    std::string why;
    const FileRead read = ReadBounded(name, bytes, why);
    if (read == FileRead::Missing) continue;
    std::optional<std::string> text;
    if (read == FileRead::Read) text = Decrypt(bytes, check, key, salt, &why);
    if (text && !text->empty()) {
      if (auto game = GameText(*text, why)) {
        // Copied only once the game data has proved readable, so a damaged file does not replace
        // the last good one. When save.backup3 itself was the source, there is nothing to copy.
        if (shouldBackup && name != lastGood) CopyOver(lastGood, bytes);
        return game;
      }
    }
    // Reached when reading, decrypting or extracting the game data failed; `why` holds the reason
    // from whichever step it was, and the loop goes on to the next file.
    LogUnreadable(name, why);
  }
  return std::nullopt;
}

// Here shouldBackup concerns the local save.dat, not the bytes passed in, which are not written to
// any file.
std::optional<std::string> QuenlowSaveManager::Load(const Bytes& encryptedData, bool shouldBackup, bool check) {
  std::string why;
  // Empty input skips Decrypt and leaves `why` empty, which the warning below reports as "no
  // bytes".
  const auto text = encryptedData.empty() ? std::nullopt : Decrypt(encryptedData, check, getSaveKey(keySize), getSaveSalt(saltSize), &why);
  if (!text || text->empty()) {
    Engine::Debug::LogWarning("Downloaded older save is unreadable: " + (why.empty() ? std::string("no bytes") : why));
    return std::nullopt;
  }
  auto game = GameText(*text, why);
  if (!game) {
    Engine::Debug::LogWarning("Downloaded older save is unreadable: " + why);
    return std::nullopt;
  }
  // Runs after the download has proved readable, so an unusable one leaves save.backup3 alone. The
  // local file is copied without being decrypted or checked.
  if (shouldBackup) {
    Bytes current;
    std::string unused;
    if (ReadBounded(saveFileNames[0], current, unused) == FileRead::Read) CopyOver(saveFileNames[3], current);
    else Engine::Debug::LogWarning("No older save file save.dat to keep as save.backup3");
  }
  return game;
}
