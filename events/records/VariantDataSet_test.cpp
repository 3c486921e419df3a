/*
 * Pins down the record's reading rules: a good text replaces the contents, while a bad or an empty
 * one leaves them alone.
 */
#include "events/records/VariantDataSet.h"

#include <gtest/gtest.h>

#include "foundation/core/TestLogCapture.h"

namespace Harrowind::TQV {
namespace {

TEST(VariantDataSet, ReadsTheMapFormAndReplacesItsContents) {
  TrackingDataSet tracking;
  EXPECT_EQ(tracking.header, "Tracking");
  tracking.values["old"] = "1";
  // The number 3 must come back as the text "3", an entry without "val" as empty text, and "old"
  // must be gone.
  tracking.Deserialize(R"({"Serums":{"val":"12"},"rev":{"val":3},"bare":{}})");
  EXPECT_EQ(tracking.values, (std::map<std::string, std::string>{{"Serums", "12"}, {"rev", "3"}, {"bare", ""}}));
  EXPECT_ANY_THROW(tracking.Deserialize("[1]"));
  EXPECT_ANY_THROW(tracking.Deserialize("{"));
  // Both failed reads left the three entries of the good one.
  EXPECT_EQ(tracking.values.size(), 3u);
}

TEST(VariantDataSet, WrapperIgnoresEmptyTextAndLogsABadOne) {
  Utilities::Testing::TestLogCapture log;
  VariantDataSetWrapper bonus;
  EXPECT_EQ(bonus.header, "bonusLv");
  bonus.Deserialize(R"({"level":{"val":"7"}})");
  bonus.Deserialize("");
  EXPECT_EQ(bonus.values.at("level"), "7");
  bonus.Deserialize("{broken");
  EXPECT_EQ(bonus.values.at("level"), "7");
  // Only the broken text counts; the empty one logs nothing.
  EXPECT_EQ(log.Count(Engine::LogType::Error), 1u);
}

TEST(VariantDataSet, WhatItWritesReadsBackTheSame) {
  VariantDataSetWrapper bonus;
  // The inner quotes test the escaping in both directions.
  bonus.values = {{"Curr", "12"}, {"quote", "a \"b\""}};
  VariantDataSetWrapper read;
  read.Deserialize(bonus.Serialize());
  EXPECT_EQ(read.values, bonus.values);
}

}  // namespace
}  // namespace Harrowind::TQV
