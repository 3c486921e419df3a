// Feeds arbitrary bytes to the older save reader at three depths: as a whole file, as the data
// under a valid check value and cipher (so the inflate and the JSON reach the fuzzer), and as a
// compressed stream. None may crash or throw; whatever reads must be a JSON object's text.
#include <cstddef>
#include <cstdint>

#include <nlohmann/json.hpp>

#include "session/hub/Md5Util.h"
#include "session/hub/QuenlowSaveManager.h"
#include "testing/fuzz/FuzzQuiet.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using Q = QuenlowSaveManager;
  Testing::Fuzz::QuietConsole();
  static const auto key = Q::getSaveKey(Q::keySize);
  static const auto salt = Q::getSaveSalt(Q::saltSize);
  if (!key || !salt) __builtin_trap();  // the key table is missing
  const Q::Bytes bytes(data, data + size);

  const auto game = Q::Load(bytes, false, true);
  if (game && !nlohmann::ordered_json::parse(*game, nullptr, false).is_object()) __builtin_trap();
  Q::Decompress(bytes);

  // The same bytes as the data of a file whose check value and cipher are right.
  std::string hashed(bytes.begin(), bytes.end());
  hashed.append(salt->begin(), salt->end());
  const std::string check = Md5Util::Md5Sum(hashed);
  Q::Bytes plain(check.begin(), check.end());
  plain.insert(plain.end(), bytes.begin(), bytes.end());
  const auto body = Q::EncryptBytesToBytes(plain, *key, Q::AES_IV());
  if (!body) __builtin_trap();
  Q::SaveCompressionHeader header;
  header.decompressedSz = static_cast<int32_t>(body->size());
  Q::Bytes file = header.GetBytes();
  file.insert(file.end(), body->begin(), body->end());
  const auto inner = Q::Load(file, false, true);
  if (inner && !nlohmann::ordered_json::parse(*inner, nullptr, false).is_object()) __builtin_trap();
  return 0;
}
