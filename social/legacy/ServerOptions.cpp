/*
 * Derives repeatable salts from a byte table and a slot number, and handles the reply to the check
 * for a newer app version. Derive produces the raw bytes; getSaltString maps them to characters,
 * and getSaltBytes passes them through the mangle function. The two static callbacks receive the
 * options object as user data and update its status and connection.
 */
#include "social/legacy/ServerOptions.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

#include "platform/system/Number.h"
#include "social/legacy/SystemShell.h"
#include "social/legacy/UrlConnection.h"

// The size is cut to the table's length: a size of 16 with a 10-byte table stores 10.
// randomDataSize is read from the copy, so randomData must be declared before it. An empty mangle
// function is replaced by the default, which lets getSaltBytes call it untested.
ServerOptions::ServerOptions(std::string baseAddress, const std::vector<uint8_t>& table, uint32_t size,
                             int64_t pollingInterval, MangleFunction mangle)
    : baseUrl(std::move(baseAddress)),
      randomData(table.begin(), table.begin() + std::min<size_t>(size, table.size())),
      randomDataSize(static_cast<uint32_t>(randomData.size())),
      socialPollingInterval(pollingInterval),
      mangleFunction(mangle ? std::move(mangle) : MangleFunction(&ServerOptions::defaultMangleFunction)) {}

// The same table and slot give the same bytes, and a shorter count gives the beginning of a longer
// one. An empty table returns nothing, which also avoids a modulo by zero below.
std::vector<uint8_t> ServerOptions::Derive(int32_t slot, uint32_t count) const {
  std::vector<uint8_t> out;
  if (randomData.empty()) return out;
  uint64_t seed = 14695981039346656037ull;
  const auto mix = [&seed](uint8_t byte) {
    seed ^= byte;
    seed *= 1099511628211ull;
  };
  for (const uint8_t byte : randomData) mix(byte);
  const auto slotBits = static_cast<uint32_t>(slot);
  // Mixes the slot in lowest byte first, whatever the machine's byte order: slot 258 feeds in 2,
  // 1, 0, 0.
  for (int shift = 0; shift < 32; shift += 8) mix(static_cast<uint8_t>(slotBits >> shift));
  out.reserve(count);
  for (uint32_t i = 0; i < count; ++i) {
    seed = seed * 6364136223846793005ull + 1442695040888963407ull;
    const uint8_t picked = randomData[(seed >> 33) % randomData.size()];
    out.push_back(static_cast<uint8_t>(picked ^ static_cast<uint8_t>(seed >> 56)));
  }
  return out;
}

std::string ServerOptions::getSaltString(int32_t slot, uint32_t length) const {
  std::string salt;
  for (const uint8_t byte : Derive(slot, length)) salt.push_back(alphaNumeric[byte % alphaNumericSize]);
  return salt;
}

// If nothing can be derived, the destination is left as the caller had it.
void ServerOptions::getSaltBytes(int32_t slot, uint8_t* destination, uint32_t size) const {
  if (destination == nullptr || size == 0) return;
  const std::vector<uint8_t> made = Derive(slot, size);
  if (made.empty()) return;
  mangleFunction(destination, size, made.data(), static_cast<uint32_t>(made.size()));
}

bool ServerOptions::defaultMangleFunction(uint8_t* destination, uint32_t destinationSize, const uint8_t* source,
                                          uint32_t sourceSize) {
  const uint32_t count = std::min(destinationSize, sourceSize);
  // The mask starts at 165, grows by 31 for each byte and wraps at 256: 165, 196, 227, 2.
  for (uint32_t i = 0; i < count; ++i) destination[i] = static_cast<uint8_t>(source[i] ^ ((0xA5 + 31 * i) & 0xFF));
  return count > 0;
}

void ServerOptions::CheckForAppUpdatesSuccess(void* userData, const std::vector<uint8_t>& bytes, UrlConnection&) {
  auto* options = static_cast<ServerOptions*>(userData);
  if (options == nullptr) return;
  // Set before parsing, so a reply that is empty or has no version leaves the status idle.
  options->versionCheckStatus = VersionCheckStatus_Idle;
  options->versionCheckConnection.reset();
  if (bytes.empty()) return;
  const std::string text(bytes.begin(), bytes.end());
  const std::string key = "\"version\":\"";
  const size_t at = text.find(key);
  if (at == std::string::npos) return;
  const size_t start = at + key.size();
  // The version ends at a quote or a zero byte; the explicit length 2 keeps the zero in the search
  // set. If neither follows, the rest of the text is taken.
  const size_t end = text.find_first_of(std::string("\"\0", 2), start);
  std::string version = text.substr(start, end == std::string::npos ? std::string::npos : end - start);
  // Dots are dropped to get one integer to compare, so "1.4.2" becomes 142.
  version.erase(std::remove(version.begin(), version.end(), '.'), version.end());
  int32_t number = 0;
  // Thrown so that the connection tells the failure handler, as for any failing reply.
  if (!System::Number::TryParse(version, number)) throw std::runtime_error("the version is not a number");
  if (number > SystemShell::GetAppVersionIntValue()) options->versionCheckStatus = VersionCheckStatus_NewVersionFound;
}

void ServerOptions::CheckForAppUpdatesFail(void* userData, UrlConnection&) {
  // After a throw in the success handler the connection has already been dropped, and this reset
  // changes nothing.
  if (auto* options = static_cast<ServerOptions*>(userData)) options->versionCheckConnection.reset();
}
