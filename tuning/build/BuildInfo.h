#pragma once
// What the build says about itself: version, build number, commit and the environment it was made
// for ("prod", "qa" or "dev"). Read once from the built-in asset "Build/BuildInfo"; a missing asset
// gives an empty one, so no reader ever gets nothing. The environment picks the environment-specific
// tuning files, and DisplayVersion is the version text shown to players.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "platform/system/Record.h"

namespace Harrowind::TQV {

class BuildInfo {
 public:
  std::optional<std::string> buildBranch;
  std::optional<std::string> buildNumber;
  int32_t buildTimestamp = 0;
  std::optional<std::string> buildEnvironment;
  int32_t androidVersionCode = 0;
  std::optional<std::string> commitHash;

  static constexpr const char* ResourcePath = "Build/BuildInfo";

  // The cached asset, loaded on first use.
  static BuildInfo& Instance();
  // Replaces the cached asset (a build tool or a test); nothing forgets it, so the next
  // Instance() loads the built-in asset again.
  static void SetInstance(std::shared_ptr<BuildInfo> asset);

  static std::optional<std::string> BuildBranch() { return Instance().buildBranch; }
  static void SetBuildBranch(std::optional<std::string> v) { Instance().buildBranch = std::move(v); }
  static std::optional<std::string> BuildNumber() { return Instance().buildNumber; }
  static void SetBuildNumber(std::optional<std::string> v) { Instance().buildNumber = std::move(v); }
  static std::optional<std::string> BuildEnvironment() { return Instance().buildEnvironment; }
  static void SetBuildEnvironment(std::optional<std::string> v) { Instance().buildEnvironment = std::move(v); }
  static std::optional<std::string> CommitHash() { return Instance().commitHash; }
  static void SetCommitHash(std::optional<std::string> v) { Instance().commitHash = std::move(v); }
  static int32_t BuildTimestamp() { return Instance().buildTimestamp; }
  static void SetBuildTimestamp(int32_t v) { Instance().buildTimestamp = v; }
  static int32_t AndroidVersionCode() { return Instance().androidVersionCode; }
  static void SetAndroidVersionCode(int32_t v) { Instance().androidVersionCode = v; }

  // Application version, then ".r" and the tuning revision when one is chosen, then "-env-commit"
  // unless the environment is a production one, then the build number in brackets:
  // "2.5.1.r37-qa-a1b2c3(812)", "2.5.1.r37(812)".
  static std::string DisplayVersion();

  static constexpr auto Schema = System::Record<BuildInfo>(
      System::Field("buildBranch", &BuildInfo::buildBranch), System::Field("buildNumber", &BuildInfo::buildNumber),
      System::Field("buildTimestamp", &BuildInfo::buildTimestamp),
      System::Field("buildEnvironment", &BuildInfo::buildEnvironment),
      System::Field("androidVersionCode", &BuildInfo::androidVersionCode),
      System::Field("commitHash", &BuildInfo::commitHash));
};

}  // namespace Harrowind::TQV
