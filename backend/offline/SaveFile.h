#pragma once
// The offline account's file "userdata.dat" in the data folder: the account record's JSON text,
// encrypted with AES-256-CBC (PKCS#7), the cipher bytes alone. Every write replaces the file
// whole and atomically, so a crash leaves the old account or the new one. The key and vector are
// stored settings ("account-file-key", "account-file-iv", hex text) read by ReadSettings; without
// them the built-in pair, which every file written before the settings existed needs.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace Harrowind::LocalFileService {

class SaveFile {
 public:
  static constexpr const char* EncryptedFileName = "/userdata.dat";
  static constexpr const char* ZipFileName = "/userdata.zip";

  static std::string FULL_PATH();
  static std::string SAVE_FILENAME();
  static std::string ZIP_FILENAME();

  static constexpr const char* Setting_Key = "account-file-key";
  static constexpr const char* Setting_IV = "account-file-iv";

  // The pair in use; the built-in one until SetEncryption. Raises ArgumentException for a key that
  // is not 32 bytes or a vector that is not 16.
  static const std::vector<uint8_t>& EncryptionKey();
  static const std::vector<uint8_t>& EncryptionIV();
  static void SetEncryption(std::vector<uint8_t> key, std::vector<uint8_t> iv);
  // The built-in pair again.
  static void ResetEncryption();
  // The pair from the stored settings, each half built-in where its setting is absent. A setting
  // that is not hex text of the right length is refused with one error line naming it (never its
  // value), and the built-in half serves.
  static void ReadSettings();
  // Hex text (64 and 32 digits) of a key and vector; raises ArgumentException.
  static std::vector<uint8_t> FromHex(const std::string& hex);

  // What stands at SAVE_FILENAME.
  enum class FileState { Missing, Empty, Present, NotAFile };
  static FileState State();

  static bool Exists();
  static void Save(const std::string& text) { WriteToDisk(text); }
  static void WriteToDisk(const std::optional<std::string>& text);
  static std::optional<std::string> Load() { return LoadEncrypted(); }
  // Nothing for a missing or empty file; raises System::FormatException for one that does not
  // decrypt and std::runtime_error for one that cannot be read.
  static std::optional<std::string> LoadEncrypted();
  static void Delete();
  // Renames whatever stands at the account file's path (a file, or a folder in its place) to a
  // name of its own beside it; returns that path, or nothing when nothing stands there. Raises
  // std::filesystem::filesystem_error when the rename fails.
  static std::optional<std::string> MoveAside();
  // Keeps a text of the account (one of its records) in a file of its own beside the account
  // file, in the account file's form, under a name made of the label (letters, digits, '-' and
  // '_' kept); returns the path. Raises std::runtime_error when it cannot be written.
  static std::string KeepBeside(const std::string& label, const std::string& text);
  // The encrypted file through gzip into ZIP_FILENAME; raises when there is no account file.
  static std::string CompressFile();

  static std::vector<uint8_t> EncryptStringToBytes_Aes(const std::optional<std::string>& plainText);
  // Raises System::FormatException for bytes that do not decrypt with the pair in use.
  static std::string DecryptStringFromBytes_Aes(const std::vector<uint8_t>& cipherText);
};

}  // namespace Harrowind::LocalFileService
