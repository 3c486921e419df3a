#pragma once
// The older save files of the data folder: "save.dat" with its backups "save.backup1" to
// "save.backup3", and "globalsave.dat". The game only reads them, to take a player's progress
// over into the stored-settings save; the writers remain because they define the form (the tests
// author older files with them). A file is a 12-byte header (signature 06 43 4D 50, version 0,
// length of the body), then AES-256-CBC over: the MD5 hex of the data and the salt, and the data,
// which is the text's length (32-bit little-endian) and the text as a gzip stream. The text is the
// envelope object whose "CorvaneSaveData" member holds the game's JSON as text.
//
// Reading is bounded and never throws: a file above 64 MiB, a header or size field that does not
// match the bytes, a body that does not decrypt, a changed check value, a stream that does not
// inflate to exactly the stated length, or an envelope that is no JSON, lacks "CorvaneSaveData" or
// holds no JSON object there, reads as unreadable (one warning naming the file and the reason)
// and the next file is tried.
//
// Key material comes from the key table (RandomData) and the vector from the stored setting
// "save-file-iv" (32 hex digits); without the setting, the built-in vector, which every older file
// of real players needs.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

class QuenlowSaveManager {
 public:
  using Bytes = std::vector<uint8_t>;

  static constexpr uint32_t COMPRESS_SIGNATURE = 0x504D4306;
  static constexpr int32_t CURR_SAVE_COMPRESSION_VERSION = 0;
  static constexpr int64_t dayInSeconds = 86400;
  static constexpr size_t saltSize = 32;
  static constexpr size_t hashSize = 32;
  static constexpr size_t keySize = 32;
  static constexpr size_t blockSize = 16;
  // The most bytes any stage of a read accepts: a file, its body, its stated text length.
  static constexpr size_t MaxReadBytes = size_t{64} << 20;
  static constexpr const char* saveManagerAppVersionKey = "SaveManagerAppVersion";
  static constexpr const char* saveManagerDeviceID = "SaveManagerDeviceID";
  static constexpr const char* saveManagerOpenID = "SaveManagerOpenID";
  static constexpr const char* saveManagerCorvaneSaveKey = "CorvaneSaveData";
  static constexpr const char* saveManagerLastDailySaveKey = "SaveManagerLastDailySave";
  static constexpr const char* globalSaveName = "globalsave.dat";
  static constexpr const char* saveFileNames[] = {"save.dat", "save.backup1", "save.backup2", "save.backup3"};
  static constexpr const char* Setting_IV = "save-file-iv";

  enum class SaveType : int32_t { CurrentSave, LastSave, DailySave, LastSuccessfullyLoadedSave, Count };
  enum class DataIndex : int32_t {
    InteractSaltIndex,
    InteractQuerySaltIndex,
    GamestateSaltIndex,
    GlobalSaveKeyIndex,
    GlobalSaveSaltIndex,
    SaveKeyIndex,
    SaveSaltIndex,
    Count
  };

  struct SaveCompressionHeader {
    uint32_t signature = COMPRESS_SIGNATURE;
    int32_t version = CURR_SAVE_COMPRESSION_VERSION;
    int32_t decompressedSz = 0;  // the byte length of the encrypted body that follows
    static constexpr size_t size() { return 12; }
    Bytes GetBytes() const;
  };

  // The global file's object; empty when the file is missing or unreadable.
  static inline nlohmann::ordered_json globalData = nlohmann::ordered_json::object();

  // The vector from the stored setting, the built-in one when it is absent or refused (one error
  // line naming the setting, never its value).
  static void ReadSettings();
  static const Bytes& AES_IV();

  static void Initialize();
  static void SaveGlobalData();
  static bool Save(const std::string& jsonString, bool shouldBackup, bool shouldHashAndEncrypt, bool shouldCompress, bool async);
  static std::optional<std::string> Load(bool shouldBackup, bool shouldDecryptAndCheckHash);
  // From bytes of the save-file form (the older social client's download).
  static std::optional<std::string> Load(const Bytes& encryptedData, bool shouldBackup, bool shouldDecryptAndCheckHash);

  static void Serialize(const std::string& filename, const std::string& dataString, bool shouldHashAndEncrypt, bool shouldCompress,
                        bool async, const std::optional<Bytes>& saveKey, const std::optional<Bytes>& saveSalt);
  static std::optional<std::string> Deserialize(const std::string& filename, bool shouldDecryptAndCheckHash,
                                                const std::optional<Bytes>& saveKey, const std::optional<Bytes>& saveSalt);
  static std::optional<std::string> Deserialize(const Bytes& bytes, bool shouldDecryptAndCheckHash, const std::optional<Bytes>& saveKey,
                                                const std::optional<Bytes>& saveSalt);

  static Bytes Encrypt(const std::string& text, bool shouldHashAndEncrypt, bool shouldCompress, const std::optional<Bytes>& saveKey,
                       const std::optional<Bytes>& saveSalt);
  // Nothing for bytes that cannot be read; empty text for a body that does not decrypt or whose
  // check value differs. `why` (when given) receives the reason.
  static std::optional<std::string> Decrypt(const Bytes& bytes, bool shouldDecryptAndCheckHash, const std::optional<Bytes>& saveKey,
                                            const std::optional<Bytes>& saveSalt, std::string* why = nullptr);

  static Bytes Compress(const Bytes& bytes);
  // Nothing for a stream that does not inflate to exactly its stated length (at most MaxReadBytes).
  static std::optional<Bytes> Decompress(const Bytes& bytes);

  // Raise System::ArgumentException ("plainText", "cipherText", "Key", "IV") for empty input;
  // nothing for a cipher failure.
  static std::optional<Bytes> EncryptBytesToBytes(const Bytes& plain, const Bytes& key, const Bytes& iv);
  static std::optional<Bytes> DecryptBytesFromBytes(const Bytes& cipher, const Bytes& key, const Bytes& iv);
  static std::optional<Bytes> EncryptStringToBytes(const std::string& text, const Bytes& key, const Bytes& iv);
  static std::optional<std::string> DecryptStringFromBytes(const Bytes& bytes, const Bytes& key, const Bytes& iv);

  static std::optional<Bytes> getSaveKey(size_t length);
  static std::optional<Bytes> getSaveSalt(size_t length);
  // `length` bytes of a purpose's key material; nothing when the table is missing or too short.
  static std::optional<Bytes> getSaltBytes(DataIndex purpose, size_t length);
  static void defaultMangleFunction(Bytes& bytes, size_t length);

  static std::string FilePath(const std::string& filename);
};
