#pragma once
// How far this build's content reaches: the highest level it contains, its habitats and the
// collectibles version it supports. The session hub holds the asset; until it hands one over (or
// when it holds none) an empty asset stands in: level cap 0, no habitats, collectibles version 1.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/system/Record.h"

namespace Harrowind::TQV {

class SupportedContent {
 public:
  int32_t LevelCap = 0;
  std::optional<std::vector<std::string>> SupportedHabitats;
  int32_t CollectiblesVersion = 1;

  static constexpr const char* ResourcePath = "Build/SupportedContent";

  // The cached asset: on first use the one the session hub holds, else an empty one.
  static SupportedContent& Instance();
  // The same asset, shared (the tuning store keeps the one it built its habitat lists from).
  static std::shared_ptr<const SupportedContent> Shared();
  // The session hub registers how to reach its asset (its field may be empty).
  static void SetSessionAsset(std::function<std::shared_ptr<SupportedContent>()> source);
  // Drops the cached asset, so that the next Instance() asks the session hub again.
  static void ResetCache();
  // The build's built-in asset, for the scene that sets the session hub's field; nothing when the
  // asset is missing or unreadable.
  static std::shared_ptr<SupportedContent> LoadBuiltIn();

  static constexpr auto Schema = System::Record<SupportedContent>(
      System::Field("LevelCap", &SupportedContent::LevelCap),
      System::Field("SupportedHabitats", &SupportedContent::SupportedHabitats),
      System::Field("CollectiblesVersion", &SupportedContent::CollectiblesVersion));
};

}  // namespace Harrowind::TQV
