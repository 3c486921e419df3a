/*
 * Issues one receipt, reads it back field by field, then runs a table of altered or malformed
 * receipts through VerifyReceipt, which must refuse each one. Altered unpacks the nested levels,
 * lets a lambda change one of them and packs them again without signing anew.
 */
#include "platform/vendors/receipts/TestStoreReceipt.h"

#include <gtest/gtest.h>

#include <functional>

#include <nlohmann/json.hpp>

namespace Vendors {
namespace {

using Json = nlohmann::ordered_json;

constexpr const char* kKey = "the-shared-key";

// The receipt text with one part of it replaced, as a forger would.
std::string Altered(const std::string& receipt, const std::function<void(Json& outer, Json& payload, Json& data)>& change) {
  Json outer = Json::parse(receipt);
  Json payload = Json::parse(outer["Payload"].get<std::string>());
  Json data = Json::parse(payload["json"].get<std::string>());
  change(outer, payload, data);
  // The ordered JSON type keeps the key order, so data the lambda left alone dumps back to the
  // very text that was signed. A refusal then comes from the change and not from the repacking.
  // Data set to null leaves the payload's own text in place.
  if (!data.is_null()) payload["json"] = data.dump();
  outer["Payload"] = payload.dump();
  return outer.dump();
}

TEST(TestStoreReceipt, OnlyTheKeysSignatureOverTheExactDataReadsAsAPurchase) {
  const TestStoreReceipt::Purchase bought{"TS-1", "dwimbles.coins.500", "A1", 1'800'000'000'000};
  const std::string receipt = TestStoreReceipt::Issue(bought, kKey);
  const auto read = TestStoreReceipt::VerifyReceipt(receipt, kKey);
  ASSERT_TRUE(read);
  EXPECT_EQ(read->orderId, "TS-1");
  EXPECT_EQ(read->productId, "dwimbles.coins.500");
  EXPECT_EQ(read->accountId, "A1");
  EXPECT_EQ(read->purchaseTime, 1'800'000'000'000);
  EXPECT_EQ(Json::parse(receipt)["Store"], "TestStore");
  EXPECT_EQ(receipt.find(kKey), std::string::npos) << "the key never travels";

  struct Forged {
    const char* name;
    std::string receipt;
    // Rows that name no key are checked with the shared one, including the receipt issued under
    // another key.
    std::string key = kKey;
  };
  const Forged forged[] = {
      {"another product in the data", Altered(receipt, [](Json&, Json&, Json& d) { d["productId"] = "dwimbles.coins.30000"; })},
      {"another account in the data", Altered(receipt, [](Json&, Json&, Json& d) { d["accountId"] = "B2"; })},
      {"a signature of other data",
       Altered(receipt, [](Json&, Json& p, Json&) { p["signature"] = TestStoreReceipt::Sign("{}", kKey); })},
      {"no signature", Altered(receipt, [](Json&, Json& p, Json&) { p.erase("signature"); })},
      {"another transaction outside", Altered(receipt, [](Json& o, Json&, Json&) { o["TransactionID"] = "TS-2"; })},
      {"another store", Altered(receipt, [](Json& o, Json&, Json&) { o["Store"] = "GooglePlay"; })},
      {"signed with another key", TestStoreReceipt::Issue(bought, "a-guessed-key")},
      {"checked with no key", receipt, ""},
      {"not JSON", "{\"Store\":", kKey},
      {"a payload that is no JSON", R"({"Store":"TestStore","TransactionID":"TS-1","Payload":"t-1"})"},
      {"an empty text", ""},
  };
  // The loop goes on after a failed check, and the name tells which row was accepted.
  for (const Forged& f : forged) EXPECT_FALSE(TestStoreReceipt::VerifyReceipt(f.receipt, f.key)) << f.name;
}

}  // namespace
}  // namespace Vendors
