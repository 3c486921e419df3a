/*
 * Reads a Google Play and an Apple receipt, writes them back, and then feeds in texts that are no
 * receipt or lack parts, expecting unset fields and no exception.
 */
#include "records/store/CorvaneReceipt.h"

#include <gtest/gtest.h>

namespace {

using Harrowind::IAP::AppleReceipt;
using Harrowind::IAP::CorvaneReceipt;
using Harrowind::IAP::GooglePlayReceipt;

TEST(CorvaneReceipt, EachStoresFormReadsItsPayloadAndWritesItBack) {
  // The payload is JSON text inside JSON text, hence the doubled escapes. Reading opens the
  // payload but leaves its "json" part as text.
  const std::string android =
      R"({"Store":"GooglePlay","TransactionID":"GPA.1","Payload":"{\"json\":\"{\\\"orderId\\\":\\\"GPA.1\\\"}\",\"signature\":\"c2ln\"}"})";
  const GooglePlayReceipt google(android);
  EXPECT_EQ(google.StoreID(), "GooglePlay");
  EXPECT_EQ(google.TransactionID(), "GPA.1");
  EXPECT_EQ(google.AppReceipt(), R"({"orderId":"GPA.1"})");
  EXPECT_EQ(google.ReceiptSignature(), "c2ln");
  // Written with its payload opened; that form reads back the same.
  const System::Json written = google.Serialize();
  EXPECT_EQ(written["Payload"]["signature"], "c2ln");
  GooglePlayReceipt back;
  // Here "Payload" is already an object, so this takes the branch that skips the second parse.
  back.Deserialize(written);
  EXPECT_EQ(back.AppReceipt(), google.AppReceipt());
  EXPECT_EQ(back.TransactionID(), "GPA.1");

  const AppleReceipt apple(R"({"Store":"AppleAppStore","TransactionID":"1000","Payload":"MIIT..."})");
  EXPECT_EQ(apple.AppReceipt(), "MIIT...");
  EXPECT_EQ(apple.Serialize()["Payload"], "MIIT...");

  // Not a receipt, or parts missing: those parts are nothing, never a failure.
  for (const char* text : {"", "not json", "[1]", R"({"Store":"TestStore","Payload":"t-1"})", R"({"Payload":{"json":3}})"}) {
    // "t-1" is text but not JSON, and the 3 under "json" is not text, so both leave the app
    // receipt unset.
    const GooglePlayReceipt odd(text);
    EXPECT_FALSE(odd.AppReceipt()) << text;
    EXPECT_FALSE(odd.ReceiptSignature()) << text;
    EXPECT_FALSE(odd.TransactionID()) << text;
  }
  // Valid JSON, but an array rather than an object.
  EXPECT_FALSE(CorvaneReceipt("[]").StoreID());
}

}  // namespace
