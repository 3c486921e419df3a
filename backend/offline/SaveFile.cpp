/*
 * Keeps the offline account's text on disk in encrypted form and reads it back. A save encrypts
 * the text with the pair in use and replaces the file; a load reads the bytes, decrypts them and
 * strips a byte order mark. Two function-local statics carry state between calls: the pair in use,
 * and a record of the last write that lets a repeated save skip the disk. ReadSettings or
 * SetEncryption has to run before the first load or save if another pair than the built-in one is
 * to apply.
 */
#include "backend/offline/SaveFile.h"

#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "foundation/crypto/AesCbc.h"
#include "foundation/crypto/Gzip.h"
#include "platform/engine/Application.h"
#include "platform/engine/Debug.h"
#include "platform/engine/PlayerPrefs.h"
#include "platform/system/AtomicFile.h"
#include "platform/system/Clock.h"
#include "platform/system/Exceptions.h"

namespace Harrowind::LocalFileService {
namespace {

// The pair of every account file written before the pair became a setting.
constexpr const char* BuiltInKey = "6845bfb3e362d93d94315e949ee354030a9bc044cf558306ba17c715312320e3";
constexpr const char* BuiltInIV = "d9ae6a942ee5c7c4ed55b3aa134b2e75";

struct Pair {
  std::vector<uint8_t> key;
  std::vector<uint8_t> iv;
};

Pair BuildPair() { return {SaveFile::FromHex(BuiltInKey), SaveFile::FromHex(BuiltInIV)}; }

// The setting's bytes, or the built-in text's when the setting is absent or refused.
std::vector<uint8_t> SettingBytes(const char* setting, const char* builtIn, size_t size) {
  // An absent setting falls through quietly; only one that is present and unusable logs. For a
  // size of 32, a text of 62 digits decodes to 31 bytes, fails the comparison and reaches the
  // error line, as does a text that makes FromHex throw.
  if (Engine::PlayerPrefs::HasKey(setting)) {
    const std::string hex = Engine::PlayerPrefs::GetString(setting);
    try {
      std::vector<uint8_t> bytes = SaveFile::FromHex(hex);
      if (bytes.size() == size) return bytes;
    } catch (const System::ArgumentException&) {
    }
    Engine::Debug::LogError(std::string("Stored setting '") + setting + "' is not " + std::to_string(size * 2) +
                            " hex digits; the built-in value is used");
  }
  return SaveFile::FromHex(builtIn);
}

// Built on first use, so it does not depend on the order in which statics of different source
// files are set up. SetEncryption and ResetEncryption assign through the returned reference.
Pair& Current() {
  static Pair pair = BuildPair();
  return pair;
}

// No copy is made: the view holds only while the vector lives and keeps its size.
std::string_view View(const std::vector<uint8_t>& bytes) {
  return std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size());
}

void CheckPair() {
  if (Current().key.empty()) throw System::ArgumentException("Key");
  if (Current().iv.empty()) throw System::ArgumentException("IV");
}

}  // namespace

std::vector<uint8_t> SaveFile::FromHex(const std::string& hex) {
  // Checked first so that hex[i + 1] below stays inside the text. An empty text passes and gives
  // no bytes.
  if (hex.size() % 2 != 0) throw System::ArgumentException("hex text of odd length");
  std::vector<uint8_t> bytes;
  for (size_t i = 0; i < hex.size(); i += 2) {
    auto digit = [](char c) -> int {
      if (c >= '0' && c <= '9') return c - '0';
      if (c >= 'a' && c <= 'f') return c - 'a' + 10;
      if (c >= 'A' && c <= 'F') return c - 'A' + 10;
      throw System::ArgumentException("no hex digit: " + std::string(1, c));
    };
    // The first digit is the high half: "3f" gives 3 * 16 + 15 = 63.
    bytes.push_back(static_cast<uint8_t>(digit(hex[i]) * 16 + digit(hex[i + 1])));
  }
  return bytes;
}

const std::vector<uint8_t>& SaveFile::EncryptionKey() { return Current().key; }
const std::vector<uint8_t>& SaveFile::EncryptionIV() { return Current().iv; }

// Both lengths are checked before the assignment, so a refused pair leaves the one in use
// untouched. 32 bytes make an AES-256 key, and 16 bytes are one AES block.
void SaveFile::SetEncryption(std::vector<uint8_t> key, std::vector<uint8_t> iv) {
  if (key.size() != 32) throw System::ArgumentException("Key must be 32 bytes");
  if (iv.size() != 16) throw System::ArgumentException("IV must be 16 bytes");
  Current() = {std::move(key), std::move(iv)};
}

void SaveFile::ResetEncryption() { Current() = BuildPair(); }

// Each half falls back by itself, so a stored key can end up beside the built-in vector.
void SaveFile::ReadSettings() { SetEncryption(SettingBytes(Setting_Key, BuiltInKey, 32), SettingBytes(Setting_IV, BuiltInIV, 16)); }

std::string SaveFile::FULL_PATH() { return Engine::Application::persistentDataPath(); }
// The file name constants begin with a slash, so plain joining gives a path inside the folder.
std::string SaveFile::SAVE_FILENAME() { return FULL_PATH() + EncryptedFileName; }
std::string SaveFile::ZIP_FILENAME() { return FULL_PATH() + ZipFileName; }

SaveFile::FileState SaveFile::State() {
  std::error_code ec;
  // symlink_status does not follow links, so a link whose target is gone is not Missing.
  // is_regular_file does follow it, finds no file, and the answer is NotAFile.
  const auto status = std::filesystem::symlink_status(SAVE_FILENAME(), ec);
  if (!std::filesystem::exists(status)) return FileState::Missing;
  if (!std::filesystem::is_regular_file(SAVE_FILENAME(), ec)) return FileState::NotAFile;
  const auto size = std::filesystem::file_size(SAVE_FILENAME(), ec);
  // If the size cannot be read, the file counts as Present, so a failed query is not taken for an
  // empty file.
  return !ec && size == 0 ? FileState::Empty : FileState::Present;
}

bool SaveFile::Exists() {
  std::error_code ec;
  return std::filesystem::is_regular_file(SAVE_FILENAME(), ec);
}

namespace {
// What this process last wrote to the account file (the text, under the key and vector it was
// encrypted with), and the file as it stood after (its inode, size and change time): a save of the
// same text under the same key over a file untouched since is already on disk, flushed, and is
// neither encrypted nor written again.
struct FileStamp {
  ino_t inode = 0;
  // No real file has the size -1, so a default stamp matches no file.
  off_t size = -1;
  timespec changed{};
  bool operator==(const FileStamp& other) const {
    return inode == other.inode && size == other.size && changed.tv_sec == other.changed.tv_sec &&
           changed.tv_nsec == other.changed.tv_nsec;
  }
};
struct LastWrite {
  std::string path;
  std::string text;
  Pair pair;
  FileStamp stamp;
};
LastWrite& Last() {
  static LastWrite last;
  return last;
}

std::optional<FileStamp> StampOf(const std::string& path) {
  struct stat status {};
  if (::stat(path.c_str(), &status) != 0) return std::nullopt;
  // The system moves the change time whenever content or metadata change, and programs cannot set
  // it back as they can the modification time.
  return FileStamp{status.st_ino, status.st_size, status.st_ctim};
}

bool Unchanged(const std::string& path, const std::string& text) {
  const LastWrite& last = Last();
  // The comparisons in memory come first, so the file is looked up only when text and pair both
  // match. The pair counts because the same text under another key makes different bytes.
  if (last.path != path || last.text != text || last.pair.key != Current().key || last.pair.iv != Current().iv)
    return false;
  const std::optional<FileStamp> now = StampOf(path);
  return now && *now == last.stamp;
}
}  // namespace

void SaveFile::WriteToDisk(const std::optional<std::string>& text) {
  std::error_code ec;
  if (!FULL_PATH().empty()) std::filesystem::create_directories(FULL_PATH(), ec);
  // Without a text the call only sees to the folder. An empty string is still a text and is
  // written, as one block of padding.
  if (!text) return;
  const std::string path = SAVE_FILENAME();
  if (Unchanged(path, *text)) return;
  const std::vector<uint8_t> bytes = EncryptStringToBytes_Aes(text);
  // Forgotten before the file is touched: if Write throws, the old record must not vouch for the
  // file. An empty path matches no account path, so the next save writes. Encryption comes
  // earlier, so its failure leaves both record and file as they were.
  Last().path.clear();
  System::AtomicFile::Write(path, std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
  // The stamp is taken after the write, since replacing the file changes it. Without a stamp the
  // record stays cleared and the next save writes again.
  if (const std::optional<FileStamp> stamp = StampOf(path)) Last() = {path, *text, Current(), *stamp};
}

std::optional<std::string> SaveFile::LoadEncrypted() {
  std::string bytes;
  if (!Exists()) return std::nullopt;
  if (!System::AtomicFile::Read(SAVE_FILENAME(), bytes)) throw std::runtime_error("it cannot be read");
  // Caught here because DecryptStringFromBytes_Aes throws on empty input.
  if (bytes.empty()) return std::nullopt;
  return DecryptStringFromBytes_Aes(std::vector<uint8_t>(bytes.begin(), bytes.end()));
}

void SaveFile::Delete() {
  std::error_code ec;
  // A folder at the path is left alone. The last-write record needs no reset, because a missing
  // file has no stamp and Unchanged then answers false.
  if (Exists()) std::filesystem::remove(SAVE_FILENAME(), ec);
}

std::optional<std::string> SaveFile::MoveAside() {
  if (State() == FileState::Missing) return std::nullopt;
  std::string target;
  // A taken name gets a counter: ".T.old" first, then ".T-1.old", with the ticks T read afresh
  // each round. The check matters because a rename can replace a file already at the target; a
  // link without a target counts as taken too.
  for (int32_t n = 0;; ++n) {
    target = SAVE_FILENAME() + "." + std::to_string(System::Clock::UtcNowTicks()) + (n ? "-" + std::to_string(n) : "") + ".old";
    std::error_code ec;
    if (!std::filesystem::exists(std::filesystem::symlink_status(target, ec))) break;
  }
  std::filesystem::rename(SAVE_FILENAME(), target);
  return target;
}

std::string SaveFile::KeepBeside(const std::string& label, const std::string& text) {
  std::string name;
  // Other characters become '_', so "a/b c" turns into "a_b_c" and a label cannot point into
  // another folder.
  for (const char c : label)
    name += (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' || c == '_' ? c : '_';
  std::string target;
  for (int32_t n = 0;; ++n) {
    target = SAVE_FILENAME() + "." + name + "." + std::to_string(System::Clock::UtcNowTicks()) + (n ? "-" + std::to_string(n) : "") +
             ".broken";
    std::error_code ec;
    if (!std::filesystem::exists(std::filesystem::symlink_status(target, ec))) break;
  }
  const std::vector<uint8_t> bytes = EncryptStringToBytes_Aes(text);
  // Flushed at once: once the record is rebuilt, this is the only copy of what it held.
  System::AtomicFile::Write(target, std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()), 0600,
                            System::AtomicFile::Flush::Now);
  return target;
}

std::string SaveFile::CompressFile() {
  // The bytes are taken as they lie on disk, so the unpacked archive still needs the pair the file
  // was written with.
  std::ifstream in(SAVE_FILENAME(), std::ios::binary);
  if (!in) throw std::runtime_error("Could not find file '" + SAVE_FILENAME() + "'");
  const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  System::AtomicFile::Write(ZIP_FILENAME(), Harrowind::TQV::Gzip::Compress(bytes));
  return ZIP_FILENAME();
}

std::vector<uint8_t> SaveFile::EncryptStringToBytes_Aes(const std::optional<std::string>& plainText) {
  if (!plainText) throw System::ArgumentException("plainText");
  CheckPair();
  const auto cipher = Harrowind::TQV::AesCbc::Encrypt(View(Current().key), View(Current().iv), *plainText);
  if (!cipher) throw std::runtime_error("AES encryption failed");
  return std::vector<uint8_t>(cipher->begin(), cipher->end());
}

std::string SaveFile::DecryptStringFromBytes_Aes(const std::vector<uint8_t>& cipherText) {
  if (cipherText.empty()) throw System::ArgumentException("cipherText");
  CheckPair();
  std::optional<std::string> plain = Harrowind::TQV::AesCbc::Decrypt(View(Current().key), View(Current().iv), View(cipherText));
  if (!plain) throw System::FormatException("the account file does not decrypt");
  std::string text = std::move(*plain);
  // rfind from position 0 tests only the start of the text. The three bytes are the UTF-8 byte
  // order mark, which would otherwise reach the JSON reader.
  if (text.rfind("\xEF\xBB\xBF", 0) == 0) text.erase(0, 3);
  return text;
}

}  // namespace Harrowind::LocalFileService
