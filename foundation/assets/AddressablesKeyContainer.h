#pragma once
// A table from label to the key of addressable content.
#include <optional>
#include <string>
#include <vector>

#include "platform/engine/assets/ScriptableObject.h"
#include "platform/system/Record.h"

namespace Harrowind::TQV {

class AddressablesKeyContainer : public Engine::ScriptableObject {
 public:
  struct Chunk {
    std::string label;
    std::string assetKey;
    static constexpr auto Schema =
        System::Record<Chunk>(System::Field("label", &Chunk::label), System::Field("assetKey", &Chunk::assetKey));
  };

  std::vector<Chunk> addressables;

  // The key of the first entry with the label, or nothing.
  std::optional<std::string> GetAddressableKeyByLabel(const std::string& label) const {
    for (const auto& entry : addressables) {
      if (entry.label == label) return entry.assetKey;
    }
    return std::nullopt;
  }

  static constexpr auto Schema =
      System::Record<AddressablesKeyContainer>(System::Field("addressables", &AddressablesKeyContainer::addressables));
};

}  // namespace Harrowind::TQV
