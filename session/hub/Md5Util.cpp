/*
 * Gives the foundation MD5 digest as text, with a range check and a pass-through for absent text
 * in front of it.
 */
#include "session/hub/Md5Util.h"

#include "foundation/crypto/Md5.h"
#include "platform/engine/Debug.h"

std::optional<std::string> Md5Util::Md5(std::string_view bytes, size_t offset, size_t count) {
  // Compares with the bytes left after the offset, as offset + count could wrap round. Of 10
  // bytes, offset 10 with count 0 passes and count 1 fails.
  if (offset > bytes.size() || count > bytes.size() - offset) {
    Engine::Debug::LogError("Md5 Error: the range lies outside the bytes");
    return std::nullopt;
  }
  return Harrowind::TQV::Md5::Hex(bytes.substr(offset, count));
}

std::optional<std::string> Md5Util::Md5(const std::optional<std::string>& text) {
  if (!text) return std::nullopt;
  return Md5Sum(*text);
}

std::string Md5Util::Md5Sum(std::string_view text) { return Harrowind::TQV::Md5::Hex(text); }
