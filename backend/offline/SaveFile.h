#pragma once
// The offline account's file "userdata.dat" in the data folder: the account record's JSON text,
// encrypted with AES-256-CBC (PKCS#7), the cipher bytes alone. Every write replaces the file
// whole and atomically, so a crash leaves the old account or the new one. The key and vector are
// settings: the build's pair unless the application sets another.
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

  // The pair in use; the build's own until SetEncryption. Raises ArgumentException for a key that
  // is not 32 bytes or a vector that is not 16.
  static const std::vector<uint8_t>& EncryptionKey();
  static const std::vector<uint8_t>& EncryptionIV();
  static void SetEncryption(std::vector<uint8_t> key, std::vector<uint8_t> iv);
  // The build's pair again.
  static void ResetEncryption();
  // Hex text (64 and 32 digits) of a key and vector; raises ArgumentException.
  static std::vector<uint8_t> FromHex(const std::string& hex);

  static bool Exists();
  static void Save(const std::string& text) { WriteToDisk(text); }
  static void WriteToDisk(const std::optional<std::string>& text);
  static std::optional<std::string> Load() { return LoadEncrypted(); }
  // Nothing for a missing or empty file; raises for one that does not decrypt.
  static std::optional<std::string> LoadEncrypted();
  static void Delete();
  // Renames an existing account file to a name of its own beside it; returns that path, or
  // nothing when there is no file.
  static std::optional<std::string> MoveAside();
  // The encrypted file through gzip into ZIP_FILENAME; raises when there is no account file.
  static std::string CompressFile();

  static std::vector<uint8_t> EncryptStringToBytes_Aes(const std::optional<std::string>& plainText);
  // Raises System::FormatException for bytes that do not decrypt with the pair in use.
  static std::string DecryptStringFromBytes_Aes(const std::vector<uint8_t>& cipherText);
};

}  // namespace Harrowind::LocalFileService
