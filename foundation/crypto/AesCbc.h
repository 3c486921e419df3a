#pragma once
// The one AES cipher of the game: CBC mode with PKCS#7 padding over bytes, a key of 16, 24 or 32
// bytes (AES-128/192/256) and a 16-byte initialisation vector. Every file form and check that
// needs AES goes through it.
#include <optional>
#include <string>
#include <string_view>

namespace Harrowind::TQV {

class AesCbc {
 public:
  static constexpr size_t BlockSize = 16;

  // Whether AES takes a key of this many bytes.
  static bool IsKeySize(size_t size) { return size == 16 || size == 24 || size == 32; }

  // Nothing for a key AES does not take, a vector that is not one block, or a cipher failure.
  static std::optional<std::string> Encrypt(std::string_view key, std::string_view iv, std::string_view plain);
  // Nothing also for cipher text that is not whole blocks or whose padding is wrong (a wrong key).
  static std::optional<std::string> Decrypt(std::string_view key, std::string_view iv, std::string_view cipher);
};

}  // namespace Harrowind::TQV
