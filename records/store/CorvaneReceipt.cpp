/*
 * Turns receipt text into optional fields and back into JSON. Each text constructor parses through
 * ReadObject and then runs its own class's Deserialize, which in the store classes reads the
 * shared fields through the base before the payload. A value that is missing or not text leaves
 * its field unset, and Serialize writes an unset field as null, which reads back as unset.
 */
#include "records/store/CorvaneReceipt.h"

namespace Harrowind::IAP {

namespace {

std::optional<std::string> TextAt(const System::Json& map, const std::string& key) {
  if (!map.is_object()) return std::nullopt;
  const auto it = map.find(key);
  if (it == map.end() || !it->is_string()) return std::nullopt;
  return it->get<std::string>();
}

System::Json TextOrNull(const std::optional<std::string>& text) { return text ? System::Json(*text) : System::Json(); }

}  // namespace

System::Json CorvaneReceipt::ReadObject(const std::string& receipt) {
  // The false argument turns parse exceptions off: malformed text yields a discarded value, which
  // is not an object and so ends as {}.
  System::Json parsed = System::Json::parse(receipt, nullptr, false);
  return parsed.is_object() ? parsed : System::Json::object();
}

// Virtual calls do not reach a derived class during construction, so each derived class reads its
// own payload in its own constructor.
CorvaneReceipt::CorvaneReceipt(const std::string& receipt) { CorvaneReceipt::Deserialize(ReadObject(receipt)); }

System::Json CorvaneReceipt::Serialize() const {
  return System::Json{{TRANSACTION_ID, TextOrNull(transactionID)}, {STORE_KEY, TextOrNull(storeID)}};
}

void CorvaneReceipt::Deserialize(const System::Json& map) {
  storeID = TextAt(map, STORE_KEY);
  transactionID = TextAt(map, TRANSACTION_ID);
}

AppleReceipt::AppleReceipt(const std::string& receipt) { AppleReceipt::Deserialize(ReadObject(receipt)); }

System::Json AppleReceipt::Serialize() const {
  System::Json map = CorvaneReceipt::Serialize();
  map[PAYLOAD_ID] = TextOrNull(appReceipt);
  return map;
}

void AppleReceipt::Deserialize(const System::Json& map) {
  CorvaneReceipt::Deserialize(map);
  appReceipt = TextAt(map, PAYLOAD_ID);
}

GooglePlayReceipt::GooglePlayReceipt(const std::string& receipt) { GooglePlayReceipt::Deserialize(ReadObject(receipt)); }

System::Json GooglePlayReceipt::Serialize() const {
  System::Json map = CorvaneReceipt::Serialize();
  map[PAYLOAD_ID] = System::Json{{"json", TextOrNull(appReceipt)}, {"signature", TextOrNull(receiptSignature)}};
  return map;
}

void GooglePlayReceipt::Deserialize(const System::Json& map) {
  CorvaneReceipt::Deserialize(map);
  // Cleared before the early returns, or a reused receipt would keep the previous payload's
  // values.
  appReceipt.reset();
  receiptSignature.reset();
  if (!map.is_object()) return;
  const auto it = map.find(PAYLOAD_ID);
  if (it == map.end()) return;
  // If the payload text does not parse, the result is not an object and TextAt leaves both fields
  // unset.
  const System::Json payload = it->is_string() ? System::Json::parse(it->get<std::string>(), nullptr, false) : *it;
  appReceipt = TextAt(payload, "json");
  receiptSignature = TextAt(payload, "signature");
}

}  // namespace Harrowind::IAP
