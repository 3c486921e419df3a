/*
 * Writes three kinds of report through the crash reporter, then reads its file back and checks
 * their order and content.
 */
#include "platform/vendors/CrashReporter.h"

#include <gtest/gtest.h>

#include <fstream>

#include <nlohmann/json.hpp>

#include "platform/engine/HeadlessRuntime.h"

TEST(CrashReporter, KeepsEachReportAsALineInTheDataFolder) {
  Engine::HeadlessRuntime runtime;
  Vendors::CrashReporter::Log("SystemLoader start");
  Vendors::CrashReporter::SetCustomKey("HttpCode", "429");
  Vendors::CrashReporter::LogException("APIClientRequestRateLimitExceeded slow down");
  std::ifstream in(Vendors::CrashReporter::FilePath());
  std::vector<nlohmann::json> lines;
  // parse throws on a line that is not whole JSON, which fails the test.
  for (std::string line; std::getline(in, line);) lines.push_back(nlohmann::json::parse(line));
  // Must stop the test on a mismatch, as the checks below index the lines.
  ASSERT_EQ(lines.size(), 3u);
  EXPECT_EQ(lines[0]["line"], "SystemLoader start");
  EXPECT_EQ(lines[1]["key"], "HttpCode");
  EXPECT_EQ(lines[1]["value"], "429");
  EXPECT_EQ(lines[2]["kind"], "exception");
  EXPECT_EQ(lines[2]["message"], "APIClientRequestRateLimitExceeded slow down");
}
