#pragma once
// The asset that lists every habitat: the regular ones (the episodes) in chain order, the event
// habitats, and the first habitat of a new player. The session hub holds it; until it hands one
// over (or when it holds none) an empty asset stands in. The built-in asset is
// data/Habitats/HabitatTuning.json.
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "tuning/habitats/Habitat.h"

namespace Harrowind::TQV {

class HabitatTuning {
 public:
  // A (label, key) or (label, picture) entry of the shared label containers.
  struct LabelledKey {
    std::string label;
    std::string assetKey;
  };
  struct LabelledSprite {
    std::string label;
    std::shared_ptr<Engine::AssetReferenceSprite> asset;
  };
  struct LabelledSpriteName {
    std::string label;
    std::string sprite;
    std::string desc;
  };

  std::optional<std::string> StartHabitatId;
  std::vector<Habitat> Habitats;
  std::vector<Habitat> Customs;

  static constexpr const char* ResourcePath = "Habitats/HabitatTuning";

  // The cached asset: on first use the one the session hub holds, else an empty one.
  static HabitatTuning& Instance();
  // The same asset, shared (the tuning store keeps the one it built its habitat lists from).
  static std::shared_ptr<const HabitatTuning> Shared();
  static void SetSessionAsset(std::function<std::shared_ptr<HabitatTuning>()> source);
  static void ResetCache();

  // Reads the asset's JSON; two habitats of one id, or two actions of one id within a habitat,
  // raise ArgumentException naming the id. Bad JSON raises FormatException.
  static std::shared_ptr<HabitatTuning> Create(std::string_view json);
  // The built-in asset; nothing (and logged) when it is missing or refused.
  static std::shared_ptr<HabitatTuning> LoadBuiltIn();

  // A new list each time: the regular habitats, then the event ones.
  std::vector<Habitat> HabitatList() const;
  std::vector<LabelledKey> FetchAddressableKeys() const;
  std::vector<LabelledSprite> FetchUnlockSprites() const;
  std::vector<LabelledSprite> FetchLockSprites() const;
  std::vector<LabelledSpriteName> FetchCharacterSprites() const;
  std::vector<std::string> FetchSupportedId() const;

  static constexpr auto Schema = System::Record<HabitatTuning>(
      System::Field("StartHabitatId", &HabitatTuning::StartHabitatId), System::Field("Habitats", &HabitatTuning::Habitats),
      System::Field("Customs", &HabitatTuning::Customs));
};

}  // namespace Harrowind::TQV
