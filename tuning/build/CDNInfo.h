#pragma once
// Where the build's remote content catalogue lives: the content-delivery base address, the
// catalogue path below it and alternative addresses. Read once from "Build/CDNInfo"; a missing
// asset gives an empty one.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/system/Record.h"

namespace Harrowind::TQV {

class CDNInfo {
 public:
  std::optional<std::string> baseCdnUrl;
  std::optional<std::string> cdnPath;
  std::vector<std::string> cdnUrlOverrides;

  static constexpr const char* ResourcePath = "Build/CDNInfo";

  static CDNInfo& Instance();
  static void SetInstance(std::shared_ptr<CDNInfo> asset);

  static std::optional<std::string> CDNCatalogPath() { return Instance().cdnPath; }
  static void SetCDNCatalogPath(std::optional<std::string> v) { Instance().cdnPath = std::move(v); }

  static constexpr auto Schema = System::Record<CDNInfo>(
      System::Field("baseCdnUrl", &CDNInfo::baseCdnUrl), System::Field("cdnPath", &CDNInfo::cdnPath),
      System::Field("cdnUrlOverrides", &CDNInfo::cdnUrlOverrides));
};

}  // namespace Harrowind::TQV
