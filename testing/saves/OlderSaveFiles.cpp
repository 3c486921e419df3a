/*
 * Builds save files from the inside out: the game object becomes text inside an envelope, and the
 * save manager's own Encrypt turns that envelope into file bytes. PlainBody and FileOfPlainBody
 * undo and redo just the header and encryption, so a test can alter the bytes between them. Both
 * use the same key and IV and must stay in step.
 */
#include "testing/saves/OlderSaveFiles.h"

#include <stdexcept>

#include "platform/system/AtomicFile.h"
#include "session/hub/QuenlowSaveManager.h"

namespace Testing::OlderSaves {
namespace {

using Q = QuenlowSaveManager;

// Borrows the bytes without copying, so the view must not outlive them.
std::string_view View(const Bytes& bytes) { return {reinterpret_cast<const char*>(bytes.data()), bytes.size()}; }

}  // namespace

Bytes FileBytesOfEnvelope(const std::string& envelopeText) {
  return Q::Encrypt(envelopeText, true, true, Q::getSaveKey(Q::keySize), Q::getSaveSalt(Q::saltSize));
}

Bytes FileBytes(const nlohmann::ordered_json& game) {
  nlohmann::ordered_json envelope = nlohmann::ordered_json::object();
  envelope[Q::saveManagerAppVersionKey] = "1.0";
  envelope[Q::saveManagerDeviceID] = "device";
  envelope[Q::saveManagerOpenID] = "device";
  // The game goes in as dumped text, not as a nested object, so a reader has to parse twice.
  envelope[Q::saveManagerCorvaneSaveKey] = game.dump();
  return FileBytesOfEnvelope(envelope.dump());
}

void WriteFile(const std::string& name, const Bytes& bytes) { System::AtomicFile::Write(Q::FilePath(name), View(bytes)); }

Bytes ReadFile(const std::string& name) {
  std::string bytes;
  // A failed read gives the same empty result as an empty file.
  if (!System::AtomicFile::Read(Q::FilePath(name), bytes)) return {};
  return Bytes(bytes.begin(), bytes.end());
}

void WriteSave(const std::string& name, const nlohmann::ordered_json& game) { WriteFile(name, FileBytes(game)); }

Bytes PlainBody(const Bytes& file) {
  // The file must be at least as long as the header.
  const Bytes body(file.begin() + Q::SaveCompressionHeader::size(), file.end());
  const auto plain = Q::DecryptBytesFromBytes(body, *Q::getSaveKey(Q::keySize), Q::AES_IV());
  if (!plain) throw std::runtime_error("not a file of the built-in key");
  return *plain;
}

Bytes FileOfPlainBody(const Bytes& plain) {
  const Bytes body = *Q::EncryptBytesToBytes(plain, *Q::getSaveKey(Q::keySize), Q::AES_IV());
  Q::SaveCompressionHeader header;
  // Taken from the newly encrypted body, so the header follows a plain body whose length was
  // changed.
  header.decompressedSz = static_cast<int32_t>(body.size());
  Bytes file = header.GetBytes();
  file.insert(file.end(), body.begin(), body.end());
  return file;
}

// The ordered type keeps the keys in the order written here when the object is dumped.
nlohmann::ordered_json SevenLevelPlayer() {
  return nlohmann::ordered_json::parse(R"({"gd": {
      "li": {"cfl": 7},
      "lty": 2024, "ltM": 3, "ltd": 4, "lth": 5, "ltm": 6, "lts": 7,
      "pd": {"tc": 1234, "l": 4, "hl": 6, "ow": 7, "ol": 2, "s": 11, "h": 3, "fi": true},
      "sd": {"c": [2, 3, -1, 4, 5], "u": [7], "p": [true, true, true, true, true, true, false, true]},
      "b": {"s": [true, false, true]},
      "soc": {"ik": "older-key"},
      "md": {"m": []},
      "dt": 42, "vn": 150, "sn": 5, "rp": true, "ia": false, "lp": false, "lls": 7, "wnb": false, "wnp": false,
      "cty": 2024, "ctM": 2, "ctd": 1, "cth": 0, "ctm": 0, "cts": 0, "lpu": 2, "tr": "receipt-7",
      "tri": [{"ty": "starterpacks", "st": 100, "ed": 200, "tt": 0, "dr": 30}]}})");
}

}  // namespace Testing::OlderSaves
